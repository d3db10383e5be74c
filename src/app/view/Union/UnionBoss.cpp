#include "app/battle/BattleManager.h"
#include "app/data/Codes.h"
#include "app/data/Record.h"
#include "app/data/UnionData.h"
#include "app/db/SQL.h"
#include "app/lib/Colors.h"
#include "app/manager/core/Screen.h"
#include "app/view/common/ItemCell.h"
#include "app/view/common/WinController.h"

#include <algorithm>

namespace sortie {
namespace {

constexpr Int helpRow = 20;
/// A boss plane without a grade is drawn as the best.
constexpr Int gradeOfUngraded = 6;
/// Fights beyond the free ones cost diamonds while the box is ticked.
constexpr Int payWhenOut = 0, onlyFree = 1;

/// The guild's boss: the whole guild wears down its hit points, fight by fight. The hall opens it once
/// `Union_BossGetInfo` has filled `UnionData`; the server decides whether a fight may go ahead.
class UnionBoss final : public Screen {
    void controlRegister() override {
        bindHelp("btn_help", Sound::windowOpen, L(110271), helpRow);
        onTap("btn_formation", [this] { open("FormationMain"); });
        onTap("btn_fight", [] { btnFight(); });
        get<CheckBox>("cb_option").onChanged([this](bool ticked) { btnOption(ticked); });
    }

    void noticeRegister() override {
        refreshOn({Notice::UNION_BOSS_FIGHT_SUCCESS});
        // The day's fights come only with the boss's own fetch.
        on(Notice::NEW_DAY, [this] { send("Union_BossGetInfo", Value::map(), [this] { refresh(); }); });
    }

    void refreshData() override {
        _record = SQL::getGuildBoss(UnionData.guildBossInfo.bossId);
        _attackType = Record::getUnionBossAttackType();
    }

    void refreshUI() override {
        addPlaneModel();
        refreshPnlMessage();
        const Int times = UnionData.guildBossFightTimes;
        label("lbl_times").setText(times);
        widget("pnl_times").setVisible(times > 0);
        widget("lbl_fight").setVisible(times != 0);
        widget("img_diamond").setVisible(times == 0);
        get<CheckBox>("cb_option").setChecked(_attackType == payWhenOut);
    }

    void addPlaneModel() {
        const Row plane = SQL::getPlane(_record["code"]);
        WinController::addPlaneModelToPanel(widget("pnl_model"), SQL::getPuppet(plane["puppet"]).id(),
                                            {.centred = true});
    }

    void refreshPnlMessage() {
        const GuildBossInfo& boss = UnionData.guildBossInfo;
        // In double: a level from the server can be any number.
        const double most = _record["hp"].toDouble() + (boss.bossLv - 1.0) * _record["hpGrow"].toDouble();
        const double left = most - static_cast<double>(boss.totalHarm);
        label("lbl_hp").setText(fmt::format("{:.0f}/{:.0f}", left, most));
        bar("bar_hp").setPercent(most > 0 ? std::clamp(left * 100.0 / most, 0.0, 100.0) : 0);
        label("lbl_lv").setText(L(110377, {boss.bossLv}));
        const Int grade = SQL::getPlane(_record["code"])["grade"].toInt(gradeOfUngraded);
        label("lbl_name")
            .setText(_record["name"].toText())
            .setColor(Colors::ofGrade(grade))
            .setOutline(Colors::outline_black, 1);
        BagController::createItemCellByCode(widget("pnl_reward1"), {ATTR_CODE::GUILD_COIN, TOOL_TYPE::ATTR, 0});
        const Goods goods = Goods::from(_record["goods"]);
        BagController::createItemCellByCode(widget("pnl_reward2"), {goods.code, goods.type, 0});
        label("lbl_prop").setText(_record["prop"].toText());
    }

    void btnOption(bool ticked) {
        Music::playEffect(Sound::baseButton);
        _attackType = ticked ? payWhenOut : onlyFree;
        Record::setUnionBossAttackType(_attackType);
    }

    static void btnFight() {
        BattleManager.enterUnionBossFight(Record::getUnionBossAttackType() == payWhenOut ? 1 : 0);
    }

    Row _record;
    Int _attackType = payWhenOut;
};

const ScreenEntry<UnionBoss> entry{"UnionBoss", {.layout = "UnionBoss", .banner = true, .footer = false}};

} // namespace
} // namespace sortie
