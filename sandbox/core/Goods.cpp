/*
 * Moves goods in and out of a player record and rolls random drops. Each operation first
 * normalises the goods' type, then looks up the handlers registered for that type and lets them
 * read or change the record. Spending checks ownership before it takes, and granting also merges
 * the goods into the reply. Drops are drawn by weight from the call's random numbers, so the
 * number and order of draws decide all that follow.
 */
#include "sandbox/core/Goods.h"

#include "app/data/Codes.h"
#include "app/data/Currencies.h"
#include "app/data/ErrorCodes.h"
#include "app/db/SQL.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"

#include <map>

namespace sortie::sandbox {
namespace {

// The map is made on first use, so a GoodsKind constructed during static initialisation in another
// source file finds it ready.
std::map<Int, GoodsKind::Operations>& kinds() {
    static std::map<Int, GoodsKind::Operations> registered;
    return registered;
}

Goods normalised(Goods goods) {
    if (isPlaneType(goods.type)) goods.type = TOOL_TYPE::PLANE;
    if (isEquipType(goods.type)) goods.type = TOOL_TYPE::EQUIP;
    // The currency test comes last and looks only at the code, so it overrides whatever type was
    // passed in.
    if (!Currencies::fieldOf(goods.code).empty()) goods.type = TOOL_TYPE::ATTR;
    return goods;
}

const GoodsKind::Operations& kindOf(const Call& call, const Goods& goods) {
    const auto found = kinds().find(goods.type);
    if (found != kinds().end()) return found->second;
    diagnostic("sandbox: nothing holds goods of type {} (code {})", goods.type, goods.code);
    // No return follows, so this relies on refuse never coming back.
    call.refuse(badRequest);
}

Int shortageCode(Int code) {
    switch (code) {
    case ATTR_CODE::DIAMOND: return ErrorCode::LACK_DIAMOND;
    case ATTR_CODE::GOLD: return ErrorCode::LACK_GOLD;
    case ATTR_CODE::OIL: return ErrorCode::WAR_LACK_OIL;
    case ATTR_CODE::SPY: return ErrorCode::ROB_LACK_ENERGY;
    default: return notEnoughItems;
    }
}

void listAsGained(Call& call, const Goods& goods) {
    Value& gained = call.reply.edit("addItems");
    for (const auto& [position, item] : gained.entries()) {
        if (item["code"] != goods.code || item["type"] != goods.type) continue;
        // With 3 of an item listed, a further 4 turn that entry into 7 instead of adding a second
        // one. The loop must end here, since the list it walks has just been edited.
        gained.edit(position.toInt()).add("num", goods.num);
        return;
    }
    gained.push(goods.toValue());
}

/// Entries are lists of numbers that end in their weight.
std::vector<Int> pickByWeight(Random& random, const std::vector<std::vector<Int>>& entries) {
    Int total = 0;
    for (const auto& entry : entries) total += entry.back();
    // With weights 3, 1 and 6 the ticket lies in 1 to 10. A ticket of 4 falls to 1 after the first
    // entry and to 0 at the second, which is picked: 1 to 3 mean the first, 4 the second, 5 to 10
    // the third.
    Int ticket = random.between(1, total);
    for (const auto& entry : entries) {
        ticket -= entry.back();
        if (ticket <= 0) return entry;
    }
    return {};
}

} // namespace

GoodsKind::GoodsKind(std::initializer_list<Int> types, const Operations& operations) {
    // Registering a type again replaces its earlier operations.
    for (const Int type : types) kinds()[type] = operations;
}

Int owned(const Call& call, Int code, Int type) {
    const Goods goods = normalised({code, type});
    return kindOf(call, goods).owned(call.player, goods);
}

void give(Call& call, const Goods& goods) {
    const Goods gift = normalised(goods);
    // A count of zero or less ends here, before the type is looked up, so even an unknown type is
    // not refused.
    if (gift.num > 0) kindOf(call, gift).give(call, gift);
}

void grant(Call& call, const Goods& goods) {
    give(call, goods);
    // Listed after giving, so that goods nobody holds are refused before they reach the reply.
    if (goods.num > 0) listAsGained(call, normalised(goods));
}

void grant(Call& call, const std::vector<Goods>& list, Int times) {
    for (const Goods& goods : list) grant(call, Goods{goods.code, goods.type, goods.num * times});
}

void grant(Call& call, const Value& goods, Int times) {
    grant(call, Goods::parseList(goods), times);
}

void spend(Call& call, const Goods& goods) {
    // A negative count would pass the ownership check below and reach take as a negative price.
    call.require(goods.num >= 0);
    if (goods.num == 0) return;
    const Goods price = normalised(goods);
    const GoodsKind::Operations& kind = kindOf(call, price);
    // The test for take comes first: goods that can never be a price are refused with the same
    // code as a shortage.
    call.require(kind.take && kind.owned(call.player, price) >= price.num, shortageCode(price.code));
    kind.take(call, price);
}

void spend(Call& call, const Value& goods, Int times) {
    // Each price is checked just before it is taken, so two entries for the same item must both be
    // covered.
    for (const Goods& price : Goods::parseList(goods)) spend(call, Goods{price.code, price.type, price.num * times});
}

void spendCurrency(Call& call, Int code, Int amount) {
    spend(call, Goods{code, TOOL_TYPE::ATTR, amount});
}

void spendUnreported(Call& call, const Goods& goods) {
    spend(call, goods);
    call.notes.edit("unreported").add(goods.code, goods.num);
}

bool isUnreported(const Call& call, Int code, Int before, Int after) {
    // With 100 before, 70 after and 30 noted, this holds. Had the request also given 5, the
    // difference would be 25 and no longer match.
    return call.notes["unreported"][code].optInt() == before - after;
}

std::optional<Goods> rollGroup(Call& call, Int groupId) {
    std::vector<Goods> rolled = rollGroupApart(call, groupId, 1);
    if (rolled.empty()) return std::nullopt;
    return rolled.front();
}

std::vector<Goods> rollGroupApart(Call& call, Int groupId, std::size_t count) {
    constexpr std::size_t fields = 4; // code, type, count, weight
    const Row group = SQL::getDropGroups(groupId);
    std::vector<std::vector<Int>> entries;
    // Columns count from 1, and the first empty cell ends the list.
    for (Int column = 1; const Value cell = group.cell("dropItems", column); ++column) {
        entries.push_back(Strings::splitInts(cell.toText()));
        // Makes the last number the weight in every entry: "501,3" becomes 501, 3, 1, 1, so a
        // missing count or weight is 1, and numbers past the fourth are dropped.
        entries.back().resize(fields, 1);
    }
    std::vector<Goods> rolled;
    while (rolled.size() < count) {
        const std::vector<Int> picked = pickByWeight(call.random, entries);
        if (picked.empty()) break;
        rolled.push_back({picked[0], picked[1], picked[2]});
        // Erases by content, so identical entries leave together and cannot be rolled twice.
        std::erase(entries, picked);
    }
    return rolled;
}

std::vector<Goods> rollDrops(Call& call, const Value& dropSpec) {
    const Drops spec = Drops::parse(dropSpec);
    if (spec.entries.empty()) return {};
    std::vector<std::vector<Int>> entries;
    for (const Drops::Entry& entry : spec.entries) entries.push_back({entry.group, entry.count, entry.weight});
    std::vector<Goods> drops;
    for (Int rounds = spec.rounds; rounds > 0; --rounds) {
        const std::vector<Int> picked = pickByWeight(call.random, entries);
        // A spec of "2|501,3,1" makes two rounds of three rolls, six goods at most. Every roll
        // starts from the full group, so the same goods can come again.
        for (Int roll = 0; !picked.empty() && roll < picked[1]; ++roll) {
            if (const auto goods = rollGroup(call, picked[0])) drops.push_back(*goods);
        }
    }
    return drops;
}

} // namespace sortie::sandbox
