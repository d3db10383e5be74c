/*
 * Shows what the player's mines and raid store hold, one row for each entry of mineKinds, and
 * sends the collects and the choice of the protected kind. The amounts come from `_param`, while
 * the protected kind, the limits and the time of the last collect come from MiningWarData. Each
 * reply is written to one or both of these, and then refreshUI draws everything again. A new
 * action has to keep that order, since refreshUI knows nothing of the reply itself.
 */
#include "app/controller/MiningWarController.h"
#include "app/data/PlayerData.h"
#include "app/lib/Asset.h"
#include "app/lib/text/PlayerText.h"
#include "app/lib/util/ExWord.h"
#include "app/manager/core/Screen.h"
#include "app/manager/util/SpecialEffects.h"
#include "app/view/common/MiningWarViews.h"
#include "engine/core/Strings.h"

#include <algorithm>

namespace sortie {
namespace {

using namespace MiningWarController;

/// The player's own side of the mining war: mines and raid store by kind, the protected kind, and the collects. It
/// works on the user info that it was opened with, which it changes as its replies say.
class MiningWarDefense final : public Screen {
    void controlRegister() override {
        onTap("btn_getStore", Sound::baseButton, [this] { btnGetStore(); });
        onTap("btn_getMines", Sound::baseButton, [this] { btnGetMines(); });
        ui_binding("btnProtect", [this](Widget&, const std::string& kind) { btnProtect(kind); });
    }

    void refreshUI() override {
        const Mines mines = Mines::from(_param["miningData"]);
        const Value& store = _param["miningWarExData"];
        const std::string uid = store["uid"].toText();
        for (std::size_t row = 0; row < std::size(mineKinds); ++row) {
            const Int kind = mineKinds[row].kind;
            // Row 0 goes with img_kind1, bar_mine1 and so on; the layout needs one such numbered
            // set for each entry of mineKinds.
            const std::string suffix = std::to_string(row + 1);
            const Stock stock = getMiningdata(mines, uid, kind);
            const Int stored = store[mineKinds[row].storeField].toInt();
            // The raid store's limit is the mine capacity times a factor, rounded down: 5001 at a
            // factor of 0.5 gives 2500.
            const Int room = floorToInt(static_cast<double>(stock.capacity) * MiningWarData.config("exResource"));
            image("img_kind" + suffix).setPicture(Asset::getCommonImg(mineKinds[row].title));
            bar("bar_mine" + suffix).setPercent(percentOf(stock.amount, stock.capacity));
            label("lbl_mine" + suffix).setText(L(111328, {stock.amount, stock.capacity}));
            bar("bar_store" + suffix).setPercent(percentOf(stored, room));
            label("lbl_store" + suffix).setText(L(111328, {stored, room}));
            const bool isProtected = MiningWarData.protectType == kind;
            image("img_protect" + suffix).setVisible(isProtected);
            // The protected kind's own button is off, so the protection can be moved to another
            // kind but not asked for twice.
            button("btn_protect" + suffix).setEnabled(!isProtected);
            button("btn_protect" + suffix).setText(L(isProtected ? 119911 : 119912));
        }
        image("img_head").setPicture(Asset::getRoleHead(PlayerData.image));
        label("lbl_name").setText(PlayerText::name(PlayerData.name));
        label("lbl_force").setText(L(110451) + " " + std::to_string(PlayerData.force));
        label("lbl_lv").setText(L(2103, {PlayerData.lv}));
        label("lbl_score").setText(store["score"].toInt());
        // This counts what is spent, so 25 is shown as 75%.
        const Int spent = _param["miningWarData"]["dVP"].toInt();
        label("lbl_dVP_caption").setText(L(111405));
        Label& vitality = label("lbl_dVP");
        vitality.setText(fmt::format("{}%", 100 - spent));
        setUiColor(spent, vitality, Vitality::defence);
        playTimeline({.loop = true});
        storeTimer();
        everySecond("MiningWarDefenseTimer", [this] { storeTimer(); });
    }

    void storeTimer() {
        const double wait = MiningWarData.config("getResourceTime");
        // The wait is in seconds and the server times are in milliseconds: with a wait of 3600 and
        // a collect 600'000 ms ago, 3000 s are left. The button comes on when this reaches 0.
        const double left =
            wait - static_cast<double>(PlayerData.KAV_SERVER_TIME - MiningWarData.lastGetResourceTime) / 1000;
        Button& collect = button("btn_getStore");
        collect.setEnabled(left <= 0);
        collect.setText(left > 0 ? ExWord::timeConvert2(left) + "\n" + L(110498) : L(110498));
    }

    void btnGetStore() {
        // Only the yes button leads on to the request; cancelling sends nothing.
        alert({.alertType = AlertType::TWO,
               .alertTitle = L(29032),
               .alertContent = L(111404),
               .yesBtnTitle = L(1209),
               .cancelBtnTitle = L(12070),
               .yesCallback = [this] { collectStore(); }});
    }

    void collectStore() {
        send("MiningWar_GetResource", Value::map(), [this](const Value& reply) {
            MiningWarController::storeCollected(reply);
            // The reply's amounts are not copied into `_param`, so the stores are set to 0 here.
            // Otherwise refreshUI would go on showing what has just been collected.
            for (const MineKind& mine : mineKinds) _param.edit("miningWarExData").set(mine.storeField, 0);
            SpecialEffects::showItemGot(reply["addItems"]);
            refreshUI();
        });
    }

    void btnGetMines() {
        send("Mining_Get", {{"type", 0}, {"subType", 0}}, [this](const Value& reply) {
            // Replaces the mines as a whole; refreshUI then builds its Mines from the new value.
            _param.set("miningData", reply["miningData"]);
            SpecialEffects::showItemGot(reply["addItems"]);
            refreshUI();
        });
    }

    void btnProtect(const std::string& kind) {
        // The kind arrives as text from the widget's binding; text that is not a number is sent as
        // 0.
        send("MiningWar_ProtectResource", {{"type", Strings::toInt(kind).value_or(0)}}, [this](const Value& reply) {
            MiningWarController::storeProtection(reply);
            refreshUI();
        });
    }
};

const ScreenEntry<MiningWarDefense> entry{"MiningWarDefense", {.layout = "Mining_defense", .popup = true}};

} // namespace
} // namespace sortie
