#include "app/controller/UnionController.h"
#include "app/data/UnionData.h"
#include "app/db/SQL.h"
#include "app/lib/text/PlayerText.h"
#include "app/manager/core/GlobalTouch.h"
#include "app/manager/core/Message.h"
#include "app/manager/core/RedPoint.h"
#include "app/manager/core/Unlock.h"
#include "app/view/Union/UnionTabs.h"
#include "app/view/Union/UnionViews.h"

#include <algorithm>

namespace sortie {
namespace {

/// A held level button steps this often.
constexpr double repeatSeconds = 0.15;
constexpr int repeatTag = 4101;

/// What the settings tab shows, and what its Confirm sends.
struct WorkingCopy {
    std::string image;
    Int joinVerify = 0, joinLevel = 0;
    std::string name;
    Int curLv = 0, nextLv = 0;
    Int cost = 1; ///< Of the current level; a row without one counts 1.

    /// Only the level and its cost.
    void readLevel() {
        curLv = UnionData.unionLv;
        nextLv = std::min(curLv + 1, UnionData.GUILD_UPGRADE_LV_MAX);
        cost = std::max<Int>(SQL::getGuildUpgrade(curLv)["activeValueCost"].toInt(), 1);
    }

    static WorkingCopy read() {
        const GuildInfo& guild = UnionData.UnionGetInfoTbl;
        WorkingCopy copy{guild.image, guild.joinVerify, guild.joinLevel, UnionData.unionName};
        copy.readLevel();
        return copy;
    }
};

/// The guild's badge, name and who may join, which one Confirm sends; and raising the guild's level.
class UnionSet final : public Component {
public:
    UnionSet() : Component("UnionSet") {}

private:
    void controlRegister() override {
        onTap("btn_changeIcon", [this] { btnChangeIcon(); });
        onTap("btn_changeName", [] { btnChangeName(); });
        onTap("btn_preJoin", [this] { btnPreJoin(); });
        onTap("btn_nextJoin", [this] { btnNextJoin(); });
        btnPreLvBegan();
        btnNextLvBegan();
        onTap("btn_confirm", [this] { btnConfirm(); });
        onTap("btn_upgrade", [this] { btnUpgrade(); });
    }

    void noticeRegister() override {
        on(Notice::UNION_SETTING_SUCCESS, [this](const Value& sent) {
            UnionController::storeSettings(sent);
            reread();
        });
        on(Notice::UNION_CHANGE_NAME_SUCCESS, [this](const Value& sent) {
            UnionController::storeName(sent);
            reread();
        });
        on(Notice::UNION_SELECT_ICON_SUCCESS, [this](const Value& chosen) {
            _copy.image = chosen["icon"].toText();
            showBadge();
        });
    }

    void onEnter() override { reread(); }

    void onExit() override {
        for (const auto name : {"btn_preLv", "btn_nextLv"}) button(name).stopAction(repeatTag);
    }

    void checkUIHint() override { RedPoint::hint(button("btn_upgrade"), UnionController::checkUnionUpgradeHint()); }

    void reread() {
        _copy = WorkingCopy::read();
        refreshUI();
        checkUIHint();
    }

    // Drawn again from what the server now holds, as after the check of an upgrade whose reply was lost: the level
    // is read anew, the choices being made are kept.
    void refreshData() override { _copy.readLevel(); }

    void refreshUI() override {
        showBadge();
        label("lbl_name").setText(PlayerText::name(_copy.name));
        label("lbl_joinMode").setText(UnionController::getJoinDesByType(_copy.joinVerify));
        label("lbl_joinLv").setText(_copy.joinLevel);
        label("lbl_guildLv").setText(L(1019, {_copy.curLv}));
        refreshSteppers();
    }

    void showBadge() {
        if (SQL::getGuildIconByPicture(_copy.image)) UnionViews::showBadge(image("img_icon"), _copy.image);
    }

    void refreshSteppers() {
        button("btn_preJoin").setEnabled(_copy.joinVerify > UnionState::UNION_JOIN_INSTANT);
        button("btn_nextJoin").setEnabled(_copy.joinVerify < UnionState::UNION_JOIN_REFUSE);
        button("btn_preLv").setEnabled(_copy.joinLevel > Unlock::getUnionLv());
        button("btn_nextLv").setEnabled(_copy.joinLevel < UnionState::UNION_JOIN_MAX_LV);
    }

    static void btnChangeName() { Dialogs::showDialog("UnionName"); }
    void btnPreJoin() { stepJoin(-1); }
    void btnNextJoin() { stepJoin(1); }
    void btnPreLvBegan() { holdToStep("btn_preLv", -1); }
    void btnNextLvBegan() { holdToStep("btn_nextLv", 1); }

    void stepJoin(int direction) {
        _copy.joinVerify = std::clamp<Int>(_copy.joinVerify + direction, UnionState::UNION_JOIN_INSTANT,
                                           UnionState::UNION_JOIN_REFUSE);
        label("lbl_joinMode").setText(UnionController::getJoinDesByType(_copy.joinVerify));
        refreshSteppers();
    }

    void stepLevel(int direction) {
        const Int lowest = Unlock::getUnionLv();
        _copy.joinLevel = direction < 0 ? std::max(_copy.joinLevel - 1, lowest)
                                        : std::min(_copy.joinLevel + 1, UnionState::UNION_JOIN_MAX_LV);
        label("lbl_joinLv").setText(_copy.joinLevel);
        refreshSteppers();
    }

    /// A step on the press, then one every little while until the finger lifts, even from a button that the steps
    /// have disabled meanwhile.
    void holdToStep(std::string_view name, int direction) {
        Button& stepper = button(name);
        Global::UIEventRegisterSpecial(Global::PressEvent::began, stepper, [this, &stepper, direction](auto event) {
            stepper.stopAction(repeatTag);
            if (event != Global::PressEvent::began || !stepper.enabled()) return;
            Music::playEffect(Sound::baseButton);
            stepLevel(direction);
            stepper.run(forever(sequence(delay(repeatSeconds), call([this, direction] { stepLevel(direction); }))),
                        repeatTag);
        });
    }

    void btnChangeIcon() { Dialogs::showDialog("UnionSelectIcon", {.param = {{"icon", _copy.image}}}); }

    void btnConfirm() {
        const Value sent{{"guildId", UnionData.guildId},
                         {"image", _copy.image},
                         {"verify", _copy.joinVerify},
                         {"lv", _copy.joinLevel}};
        send("Union_Setting", sent, [sent](const Value& reply) {
            Value notice = sent;
            Global::UIPushNotice(Notice::UNION_SETTING_SUCCESS, notice.set("servData", reply));
            Message::show(L(13009));
        });
    }

    void btnUpgrade() {
        if (UnionData.guildRole == UnionState::UNION_ROLE_MEMBER) return void(Message::show(L(13051)));
        if (_copy.curLv >= UnionData.GUILD_UPGRADE_LV_MAX) return void(Message::show(L(13049)));
        // The button stays as it is while the request goes: a lost answer must not leave it dead.
        confirm(L(13052), L(13053, {_copy.cost, _copy.nextLv}), [this] {
            send("Union_Upgrade", {{"guildId", UnionData.guildId}}, [this](const Value& reply) {
                // Choices not yet confirmed stay as they are shown.
                _copy.readLevel();
                refreshUI();
                Global::UIPushNotice(Notice::UNION_UPGRADE_SUCCESS, reply);
                Message::show(L(13050));
                checkUIHint();
            });
        });
    }

    WorkingCopy _copy;
};

} // namespace

Component& UnionTabs::createSet(Component& host, Widget& panel) {
    return host.embed<UnionSet>(panel);
}

} // namespace sortie
