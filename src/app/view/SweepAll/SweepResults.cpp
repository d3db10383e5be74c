/*
 * Brings four differently shaped fight records into one row type. A table pairs each list field
 * with the function that reads its entries; `readSweepResults` takes the first field present and
 * numbers the rows from 1. A raid's captured fragment is not part of its entries, so it is added
 * to the last row afterwards.
 */
#include "app/view/SweepAll/SweepResults.h"

#include "app/lib/Text.h"

#include <algorithm>

namespace sortie {
namespace {

SweepResult fromGift(const Value& entry, Int number) {
    return {L(9022, {number}), entry["exp"].toText(), entry["gold"].toText(), Goods::parseList(entry["rewordItem"])};
}

SweepResult fromRaid(const Value& entry, Int number) {
    SweepResult result{L(9022, {number}), entry["gotExp"].toText(), entry["gotGold"].toText(), {}};
    const Value& boxes = entry["openBoxList"];
    // Only the first opened box counts, and only if it holds an item; otherwise the row has no
    // goods.
    if (boxes.size() > 0 && (*boxes.begin())["openItem"])
        result.items.push_back(Goods::from((*boxes.begin())["openItem"]));
    return result;
}

SweepResult fromStage(const Value& entry, Int number) {
    return {L(17004, {number}), entry["gotExp"].toText(), entry["gotGold"].toText(),
            Goods::parseList(entry["updateItems"])};
}

SweepResult fromSpyStage(const Value& entry, Int) {
    const Int kind = entry["curType"].toInt();
    const std::string outcome = L(kind == 1 ? 111445 : kind == 2 ? 111446 : 111447);
    return {L(10002, {entry["curMap"]}), outcome, L(110163, {entry["num"]}), {Goods::from(entry)}, true};
}

struct ListKind {
    std::string_view field;
    SweepResult (*read)(const Value& entry, Int number);
};
// The order is the precedence when a record holds more than one of these lists.
constexpr ListKind LIST_KINDS[]{
    {"giftList", fromGift}, {"robResultList", fromRaid}, {"rewardList", fromStage}, {"spyScoreList", fromSpyStage}};

} // namespace

std::vector<SweepResult> readSweepResults(const Value& param) {
    const auto kind = std::ranges::find_if(LIST_KINDS, [&](const ListKind& one) { return bool(param[one.field]); });
    if (kind == std::end(LIST_KINDS)) return {};
    std::vector<SweepResult> results;
    bool lastTookFragment = false;
    for (const Value& entry : param[kind->field]) {
        results.push_back(kind->read(entry, std::ssize(results) + 1));
        // Overwritten by each entry, so after the loop it tells whether the last fight took the
        // fragment; an earlier success alone adds nothing.
        lastTookFragment = entry["robSuccess"] == 1;
    }
    // The flag can only be set by an entry, so there is a last row to add to. The amount is 1, and
    // the type comes from the goods gained, or is the default when the code is not among them.
    if (lastTookFragment)
        results.back().items.push_back({param["code"].toInt(), raidedFragment(param).value_or(Goods{}).type, 1});
    return results;
}

std::optional<Goods> raidedFragment(const Value& param) {
    if (!param["robResultList"]) return std::nullopt;
    for (const Goods& gained : Goods::parseList(param["updateItems"])) {
        if (gained.code == param["code"].toInt()) return gained;
    }
    return std::nullopt;
}

} // namespace sortie
