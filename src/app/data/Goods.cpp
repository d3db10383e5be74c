/*
 * Converts item references between server records, compact table texts and Goods values. The list
 * readers build on the single reader or on numbered slots, and toList writes the record form that
 * from can read back.
 */
#include "app/data/Goods.h"

#include "engine/core/Strings.h"

namespace sortie {

Goods Goods::from(const Value& recordOrText) {
    if (!recordOrText.isText()) {
        return {recordOrText["code"].toInt(), recordOrText["type"].toInt(), recordOrText["num"].toInt()};
    }
    const Value parts = Value::listOf(Strings::split(recordOrText.text(), ","));
    return {parts.at(0).toInt(), parts.at(1).toInt(), parts.at(2).toInt()};
}

std::vector<Goods> Goods::parseList(const Value& recordsOrText) {
    // Both loops run on whatever comes in. This relies on a text yielding no records and on a list
    // yielding no text, so that only one of them adds goods.
    std::vector<Goods> list;
    for (const Value& record : recordsOrText) list.push_back(from(record));
    for (const std::string& triple : Strings::split(recordsOrText.text(), ";")) {
        if (!triple.empty()) list.push_back(from(triple));
    }
    return list;
}

Drops Drops::parse(const Value& text) {
    // For "2|7,1,50;8,3,50" the halves give 2 rounds and two entries, group 7 with count 1 and
    // group 8 with count 3, both of weight 50.
    const std::vector<std::string> halves = Strings::split(text.toText(), "|");
    if (halves.size() != 2) return {};
    Drops drops{.rounds = Strings::toInt(halves[0]).value_or(1)};
    for (const std::string& entry : Strings::split(halves[1], ";")) {
        std::vector<Int> numbers = Strings::splitInts(entry);
        // Pads a short entry with zeros and cuts a long one, so the three reads below stay in
        // range.
        numbers.resize(3);
        drops.entries.push_back({numbers[0], numbers[1], numbers[2]});
    }
    return drops;
}

std::vector<Goods> Goods::fromSlots(const Value& record) {
    std::vector<Goods> list;
    for (const std::string slot : {"1", "2", "3", "4"}) {
        const Goods goods{record["code" + slot].toInt(), record["type" + slot].toInt(), record["num" + slot].toInt()};
        // Empty slots are skipped, so an index in the list need not match the slot number.
        if (goods.code > 0) list.push_back(goods);
    }
    return list;
}

Value Goods::toValue() const {
    return {{"code", code}, {"type", type}, {"num", num}};
}

Value Goods::toList(const std::vector<Goods>& goods) {
    Value list = Value::list();
    for (const Goods& item : goods) list.push(item.toValue());
    return list;
}

} // namespace sortie
