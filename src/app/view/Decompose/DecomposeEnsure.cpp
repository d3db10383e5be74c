/*
 * Asks the player to confirm a recycling or rebirth, shows the estimated return, and sends the
 * request. The choice handed over by the list screen is read on entry, turned into an estimate
 * record by record, and read again when ids are sent and when the reply arrives. On success the
 * kind's own lists are updated, then a notice lets the list screen reload, and the popup closes.
 */
#include "app/controller/BagController.h"
#include "app/controller/DecomposeController.h"
#include "app/controller/PlaneController.h"
#include "app/data/PlayerData.h"
#include "app/manager/core/Screen.h"
#include "app/manager/util/SpecialEffects.h"
#include "app/view/Decompose/Decompose.h"
#include "app/view/common/ItemCell.h"

namespace sortie {
namespace {

using namespace DecomposeController;

Int kindName(Int kind) {
    // The kind is the index, so the entries must follow the kinds' numbers, with 0 as a filler;
    // isKind keeps other values from reading past the end.
    constexpr Int names[] = {0, 26001, 26002, 26003, 26004, 110152, 26005, 26006, 111324};
    return isKind(kind) ? names[kind] : 0;
}

/// Ids followed by a comma each, or joined by commas, as each message wants them.
std::string joinIds(const std::vector<Int>& ids, bool trailing) {
    // Ids 4 and 9 become "4,9," with trailing and "4,9" without; an empty list gives an empty text
    // either way.
    std::string text;
    for (const Int id : ids) {
        if (!text.empty() && !trailing) text += ",";
        text += std::to_string(id);
        if (trailing) text += ",";
    }
    return text;
}

/// Shows what recycling the chosen things gives back, and asks the server for it. What arrives is that estimate,
/// worked out from the records by the same rules as the server's.
class DecomposeEnsure final : public Screen {
    void controlRegister() override {
        onTap("Button_21", "otherGrow", [this] { btnOK(); });
    }

    void onEnter() override {
        const DecomposeChoice& choice = data<DecomposeChoice>();
        _kind = choice.kind;
        _itemGotList = obtained(estimate(choice));
        label("txt_title").setText(L(kindName(_kind)) + L(26016));
        widget("Text_1").setVisible(_kind == G_TYPE_2 || _kind == G_TYPE_3);
        widget("Panel_3").setVisible(isRebirth(_kind));
        label("lbl_price").setText(REBIRTH_PRICE);
        button("Button_21").setText(isRebirth(_kind) ? "" : L(1209));
        fillList("ScrollView_1", _itemGotList,
                 [](Widget& cell, const Goods& goods) { ItemCell::in(cell.widget("pnl_item")).show(goods); });
    }

    static Estimate estimate(const DecomposeChoice& choice) {
        Estimate returns = catalogue(choice.kind);
        for (const DecomposeCandidate& entry : choice.records) {
            // A lambda, so that the BagItem is only taken out for the bag kinds: std::get throws
            // when the record holds a plane, part or tactic.
            const auto goods = [&] {
                const BagItem& item = std::get<BagItem>(entry.record);
                return Goods{item.code, item.type, item.num};
            };
            switch (choice.kind) {
            case G_TYPE_1: addMaterial(returns, goods()); break;
            case G_TYPE_2:
            // Retiring and rebirth share addPlane; the flag is true for rebirth.
            case G_TYPE_3: addPlane(returns, std::get<Plane>(entry.record), choice.kind == G_TYPE_3); break;
            case G_TYPE_4: addPart(returns, std::get<Equipment>(entry.record)); break;
            case G_TYPE_5:
            case G_TYPE_7: addFragment(returns, goods()); break;
            case G_TYPE_6: addUAV(returns, std::get<Plane>(entry.record)); break;
            case G_TYPE_8: {
                const Tactic& tactic = std::get<Tactic>(entry.record);
                addTactic(returns, tactic.code, tactic.lv, tactic.num);
                break;
            }
            }
        }
        return returns;
    }

    std::vector<Int> ids() {
        std::vector<Int> ids;
        for (const DecomposeCandidate& entry : data<DecomposeChoice>().records) ids.push_back(entry.id());
        return ids;
    }

    std::pair<std::string_view, Value> request() {
        const std::vector<Int> chosen = ids();
        // Separators differ by message: materials with ids 12 and 15 go as "12,15,", tactics as
        // "12,15". Rebirth sends only the first id, so the list must not be empty, which btnOK
        // checks beforehand. The default serves both fragment kinds.
        switch (_kind) {
        case G_TYPE_1: return {"Equip_MaterialDecompose", {{"itemIds", joinIds(chosen, true)}}};
        case G_TYPE_2: return {"Plane_Retire", {{"planeIds", joinIds(chosen, true)}}};
        case G_TYPE_3: return {"Plane_Reborn", {{"planeId", chosen.front()}}};
        case G_TYPE_4: return {"Equip_Reborn", {{"componentId", std::to_string(chosen.front())}}};
        case G_TYPE_6: return {"Plane_UAVDecompose", {{"planeIds", joinIds(chosen, true)}}};
        case G_TYPE_8: return {"Bag_TacticDecompose", {{"ids", joinIds(chosen, false)}}};
        default: return {"Plane_FragmentDecompose", {{"itemIds", joinIds(chosen, true)}}};
        }
    }

    void btnOK() {
        if (_itemGotList.empty() || data<DecomposeChoice>().records.empty()) return close();
        // A balance equal to the price is enough. With less, the recharge dialog is offered and
        // nothing is sent.
        if (isRebirth(_kind) && PlayerData.diamond < REBIRTH_PRICE) {
            confirm(L(29032), L(10025), [] { Dialogs::showDialog("Recharge"); });
            return;
        }
        const auto [message, content] = request();
        send(message, content, [this](const Value& reply) { onRecycled(reply); });
    }

    /// The common fields have brought most of the state up to date; these lists are the kind's own.
    void onRecycled(const Value& reply) {
        const std::vector<Int> chosen = ids();
        if (_kind == G_TYPE_3) {
            PlaneController::deletePlanes(chosen);
            PlaneController::setReBornPlanes(reply["rebornPlane"]);
        } else if (_kind == G_TYPE_4) {
            BagController::deleteEquipById(chosen);
            BagController::updateGoodsOfCurrentBag(reply.has("updateItems") ? reply["updateItems"] : reply["items"]);
        } else if (_kind == G_TYPE_5 || _kind == G_TYPE_7) {
            // The removed ids come from the reply, not from the choice.
            BagController::deletePlaneFragments(reply["deletePlaneFragmentIds"].toInts());
        }
        // The notice makes the list screen read its candidates again, so the lists above have to
        // be changed first.
        Global::UIPushNotice(Notice::UPDATE_DECOMPOSE_INFO, _kind);
        SpecialEffects::showItemGot(_itemGotList);
        close();
    }

    Int _kind = 0;
    // Empty when nothing comes back, and btnOK then closes without sending.
    std::vector<Goods> _itemGotList;
};

const ScreenEntry<DecomposeEnsure> entry{"DecomposeEnsure", {.layout = "DecomposeEnsure", .popup = true}};

} // namespace
} // namespace sortie
