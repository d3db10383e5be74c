/*
 * Prepares the replies about equipment for the screens that show a piece before and after a
 * change, and removes pieces that were used up. The comparisons depend on order: they must be made
 * in the reply callback, while the bag still has the old attributes. `StrenCallback` serves both
 * kinds of strengthening and, through `PolishCallback`, polishing.
 */
#include "app/controller/BagController.h"
#include "app/controller/EquipController.h"
#include "app/manager/Protocols.h"
#include "app/manager/core/Global.h"

// Equipment and parts.
namespace sortie {
namespace {

/// A piece before and after a reply. The bag still holds the old record, as the common fields come later.
Value changeOf(const Value& updated) {
    const Equipment* old = EquipController::getEquipInfoById(updated["id"].toInt());
    // A piece that the bag does not know has an empty `predata`, so the new state still gets
    // through.
    return {{"predata", old ? old->attributes : Value()}, {"nextdata", updated}};
}

Value StrenCallback(const Reply& reply) {
    Value result = reply.content;
    if (result.has("updateEquip")) result.merge(changeOf(result["updateEquip"]));
    return result;
}

Value StrenAllCallback(const Reply& reply) {
    Value changes = Value::list();
    // Goes through the ids fitted to the plane, not through the updated pieces, so the list
    // follows the plane's order. With 11, 12 and 13 fitted, 11 and 13 updated and 13 a component,
    // `equipList` holds the change of 11 alone.
    for (const Int id : reply.content["updatePlane"]["equip"].toInts()) {
        const Value& updated = reply.content["updateEquipments"][id];
        if (updated && !EquipController::isComponent(updated["code"].toInt())) changes.push(changeOf(updated));
    }
    // The reply is const, so the list is added to a copy of its content.
    return Value(reply.content).set("equipList", changes);
}

Value PolishCallback(const Reply& reply) {
    // Runs first, so that the notice carries `predata` and `nextdata` too.
    const Value result = StrenCallback(reply);
    Global::UIPushNotice(Notice::EQUIP_POLIST_SUCCESS, result);
    return result;
}

Value RebornCallback(const Reply& reply) {
    Value result = reply.content;
    // Gives the same goods a second name; `updateItems` itself stays in the result.
    if (result.has("updateItems")) result.set("items", result["updateItems"]);
    return result;
}

Value ExchangeCallback(const Reply& reply) {
    EquipController::ExchangeCallback(reply.content);
    return reply.content;
}

/// A reply that names, in a field, the pieces which were used up.
std::function<Value(const Reply&)> consuming(std::string_view field) {
    // The lambda keeps a view of the field name and not a copy, so pass a string that lives as
    // long as the module, such as a literal. The pieces are deleted before the notice, so that the
    // bag screen redraws without them.
    return [field](const Reply& reply) {
        BagController::deleteEquipById(reply.content[field].toInts());
        Global::UIPushNotice(Notice::REFRESH_BAG_MAIN);
        return reply.content;
    };
}

Value GetEquipmentsCallback(const Reply& reply) {
    // Just the fragments are stored here, replacing the former set; the rest of the reply goes on
    // to the caller.
    BagData.fragments = readBagItems(reply.content["equipFragments"]);
    return reply.content;
}

const MessageModule EquipProtocol{
    "Equip",
    {
        {.method = "Stren", .reply = StrenCallback},
        {.method = "StrenToTop", .reply = StrenCallback},
        {.method = "StrenAll", .reply = StrenAllCallback, .keepsRedDots = true},
        {.method = "Polish", .reply = PolishCallback},
        {.method = "Change"},
        {.method = "PutOn"},
        {.method = "PutOnAll"},
        {.method = "PutOff"},
        {.method = "PutOffAll"},
        {.method = "MaterialDecompose"},
        {.method = "Decompose"},
        {.method = "Reborn", .reply = RebornCallback},
        {.method = "Exchange", .reply = ExchangeCallback, .handler = EquipController::ExchangeCallback},
        {.method = "QuickBuyExchange", .reply = ExchangeCallback},
        {.method = "FragmentCompose"},
        {.method = "ComponentUpgrade", .reply = consuming("deleteIds")},
        {.method = "ComponentResearch", .reply = consuming("deleteEquipIds")},
        {.method = "GetEquipments", .reply = GetEquipmentsCallback, .onlyReads = true},
    }};

} // namespace
} // namespace sortie
