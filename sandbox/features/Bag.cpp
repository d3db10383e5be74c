#include "sandbox/features/Bag.h"

#include "app/data/Codes.h"
#include "app/db/SQL.h"
#include "sandbox/core/Feature.h"
#include "sandbox/core/Goods.h"

#include <algorithm>

// How the bag's goods are held, and the common fields that report their changes. A stack's id is its code, which
// vouchers and head frames rely on.
namespace sortie::sandbox {
namespace {

constexpr Int voucherBag = 4;

/// One kind of bag entry and the player record's field that holds it.
struct Bucket {
    const char* field;
    /// The common field that removes entries, if there is one.
    const char* deleteField;
};
constexpr Bucket tools{"tools", "deleteToolIds"}, materials{"materials", "deleteMaterialIds"},
    tactics{"tactics", "deleteTacticsIds"}, planeFragments{"planeFragments", nullptr},
    equipFragments{"equipFragments", nullptr}, headFrames{"headFrames", nullptr};
constexpr Bucket stackBuckets[] = {tools, materials, tactics, planeFragments, equipFragments, headFrames};

using Filter = bool (*)(const Value& entry);

bool anyEntry(const Value&) {
    return true;
}

/// Only pieces that are neither fitted nor improved are ever given up as a price.
bool isSparePiece(const Value& piece) {
    return piece["place"].toInt() == 0 && piece["lv"].toInt(1) == 1 && piece["transformLv"].toInt() == 0;
}

Int countIn(const Value& bucket, Int code, Filter counts = anyEntry) {
    Int total = 0;
    for (const Value& entry : bucket) {
        if (entry["code"] == code && counts(entry)) total += entry["num"].toInt();
    }
    return total;
}

void takeFrom(Value& bucket, const Goods& goods, Filter mayGo = anyEntry) {
    Int missing = goods.num;
    for (const Value& entry : Value(bucket)) {
        if (missing == 0 || entry["code"] != goods.code || !mayGo(entry)) continue;
        const Int id = entry["id"].toInt();
        const Int taken = std::min(missing, entry["num"].toInt());
        missing -= taken;
        // A tactic stays, at its level, when its spare copies are gone.
        if (bucket.edit(id).add("num", -taken) == 0 && goods.type != TOOL_TYPE::TACTIC) bucket.erase(id);
    }
}

/// `extraFields` are those of a new stack beside id, code, type and count.
GoodsKind::Operations stacksIn(Bucket bucket, const Value& extraFields = {}) {
    return {
        .owned = [=](const Value& player, const Goods& goods) { return countIn(player[bucket.field], goods.code); },
        .give =
            [=](Call& call, const Goods& goods) {
                Value& stack = call.player.edit(bucket.field).edit(goods.code);
                if (stack.empty())
                    stack.merge({{"id", goods.code}, {"code", goods.code}, {"type", goods.type}}).merge(extraFields);
                stack.add("num", goods.num);
            },
        .take = [=](Call& call, const Goods& goods) { takeFrom(call.player.edit(bucket.field), goods); },
    };
}

void giveEquipment(Call& call, const Goods& goods) {
    const Row row = SQL::getEquip(goods.code);
    Value& pieces = call.player.edit("equipments");
    const bool stacks = row["type"] == EQUIP_TYPE::HK_XK_PJ;
    for (Int copy = 0; copy < (stacks ? 1 : goods.num); ++copy) {
        const Int id = stacks ? goods.code : call.newId();
        const Int num = stacks ? pieces[id]["num"].toInt() + goods.num : 1;
        pieces.set(id, newEquipment(id, goods.code).set("num", num));
    }
}

const GoodsKind kinds[] = {
    {{TOOL_TYPE::COST, TOOL_TYPE::GIFT, TOOL_TYPE::EQCL, TOOL_TYPE::LTDJ}, stacksIn(tools)},
    {{TOOL_TYPE::CL}, stacksIn(materials)},
    {{TOOL_TYPE::ZJSP, TOOL_TYPE::UAVSP}, stacksIn(planeFragments)},
    {{TOOL_TYPE::ZBSP}, stacksIn(equipFragments)},
    {{TOOL_TYPE::FRAME}, stacksIn(headFrames, {{"isUse", 0}})},
    {{TOOL_TYPE::TACTIC}, stacksIn(tactics, {{"lv", 1}, {"place", 0}, {"isNew", 1}})},
    {{TOOL_TYPE::EQUIP},
     {
         .owned = [](const Value& player,
                     const Goods& goods) { return countIn(player["equipments"], goods.code, isSparePiece); },
         .give = giveEquipment,
         .take = [](Call& call, const Goods& goods) { takeFrom(call.player.edit("equipments"), goods, isSparePiece); },
     }},
};

void reportStacks(Call& call, const Bucket& bucket, const Value& before) {
    const Value& now = call.player[bucket.field];
    const auto clientKnows = [&](const Value& old, const Value& current) {
        return isUnreported(call, old["code"].toInt(), old["num"].toInt(), current["num"].toInt());
    };
    for (const auto& [id, stack] : now.entries()) {
        const Value& old = before[id.toText()];
        if (stack != old && !clientKnows(old, stack)) call.reply.edit("updateItems").push(stack);
    }
    for (const auto& [id, old] : before.entries()) {
        if (now.has(id.toText()) || clientKnows(old, {})) continue;
        if (bucket.deleteField)
            call.reply.edit(bucket.deleteField).push(old["id"]);
        else
            call.reply.edit("updateItems").push(Value(old).set("num", 0));
    }
}

/// No common field removes equipment: a message that does so names the pieces in a field of its own.
void reportEquipment(Call& call, const Value& before) {
    for (const auto& [id, piece] : call.player["equipments"].entries()) {
        const Value& old = before[id.toText()];
        if (!old)
            call.reply.edit("updateItems").push(piece);
        else if (piece != old && !isUnreported(call, old["code"].toInt(), old["num"].toInt(), piece["num"].toInt()))
            call.reply.edit("updateEquipments").set(id.toText(), piece);
    }
}

void reportChanges(Call& call, const Value& before) {
    if (call.reply.has("player")) return;
    for (const Bucket& bucket : stackBuckets) reportStacks(call, bucket, before[bucket.field]);
    reportEquipment(call, before["equipments"]);
}

void create(Call& call) {
    for (const Bucket& bucket : stackBuckets) call.player.set(bucket.field, Value::map());
    call.player.set("equipments", Value::map());
}

Int veteranStock(const Row& item) {
    switch (item["type"].toInt()) {
    case TOOL_TYPE::COST: return 2000;
    case TOOL_TYPE::CL: return 10;
    case TOOL_TYPE::LTDJ: return 10;
    case TOOL_TYPE::FRAME: return 1;
    default: return 0;
    }
}

/// Plenty of every material, a few gift bags of each way to open them, and fragments both enough and too few.
void stockVeteran(Call& call) {
    constexpr Int bagsOfEachKind = 2, fragmentStride = 12;
    for (const Row item : SQL::getItem()) give(call, {item.id(), item["type"].toInt(), veteranStock(item)});
    for (const Row material : SQL::getEquipMaterial()) give(call, {material.id(), TOOL_TYPE::EQCL, 50});
    for (const Int code : {BAG_CODE::OIL, BAG_CODE::SPY}) give(call, {code, TOOL_TYPE::GIFT, 10});
    for (const Int code : {EQ_CODE_FITTING_EXP_S, EQ_CODE_FITTING_EXP_L}) give(call, {code, TOOL_TYPE::EQUIP, 50});
    Value bagsGiven;
    for (const Row bag : SQL::getGiftBag()) {
        const Int kind = bag["type"].toInt();
        const bool isRefill = bag.id() == BAG_CODE::OIL || bag.id() == BAG_CODE::SPY;
        if (!isRefill && kind != voucherBag && bagsGiven.add(kind, 1) <= bagsOfEachKind)
            give(call, {bag.id(), TOOL_TYPE::GIFT, 5});
    }
    for (const auto& [type, table] :
         {std::pair{TOOL_TYPE::ZJSP, SQL::getPlaneFragment}, {TOOL_TYPE::UAVSP, SQL::getUAVFragment}}) {
        const Rows rows = table().getAllData();
        for (std::size_t index = 0; index < rows.size(); index += fragmentStride) {
            const Int needed = rows[index]["needNum"].toInt();
            give(call, {rows[index].id(), type, index / fragmentStride % 2 == 0 ? needed * 2 : needed - 5});
        }
    }
}

const Feature feature{"Bag", {}, {.order = 20, .create = create, .veteran = stockVeteran}};
// Last, so that it sees what other features' `after` hooks change: the attributes of equipment, for one.
const Feature changes{"BagChanges", {}, {.order = 900, .after = reportChanges}};

} // namespace

Value newEquipment(Int id, Int code) {
    return {{"id", id},
            {"code", code},
            {"type", TOOL_TYPE::EQUIP},
            {"grade", SQL::getEquip(code)["grade"]},
            {"num", 1},
            {"lv", 1},
            {"exp", 0},
            {"transformLv", 0},
            {"realTransLv", 0},
            {"place", 0},
            {"planeId", 0}};
}

} // namespace sortie::sandbox
