#include "app/controller/ArenaWorldWarController.h"
#include "app/controller/WarController.h"
#include "app/data/ArenaWorldWarData.h"
#include "app/data/PlayerData.h"
#include "app/db/SQL.h"
#include "app/lib/Asset.h"
#include "app/lib/Colors.h"
#include "app/manager/core/Dialogs.h"
#include "app/manager/core/Global.h"
#include "app/manager/core/Screen.h"
#include "app/manager/core/TaskCodeHelpViews.h"
#include "app/view/common/ItemCell.h"
#include "app/view/common/WarControllerViews.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace sortie {
namespace {

constexpr int maxStars = 3;
constexpr double stepSeconds = 0.01, openingDelay = 0.1;
/// When each star lands after the bar has filled, one after another.
constexpr std::array<double, 4> starBeats{5 / 24., 5 / 24., 4 / 24., 6 / 24.};
constexpr float closingEffectScale = 3;

/// The end of a ladder fight: stars, experience and level, the score and the coins. `_param` is the fight's reply.
class ArenaWorldWarEnd final : public Screen {
    void controlRegister() override {
        onTap("btn_report", Sound::windowOpen, [this] { open("BattleOfflineReport", {.param = _param["process"]}); });
    }

    void btnClose() override {
        Music::playMusic("homeCity");
        close();
    }

    void onEnter() override {
        Music::playEffect("battleWin");
        _isWin = _param["isWin"].toInt() == 1;
        // A level without a row, or of no experience, counts as needing 1.
        _needed = std::max<Int>(1, SQL::getLevel(PlayerData.lv)["exp"].toInt(1));
        showResult();
        after(openingDelay, [this] {
            playTimeline();
            runBar();
        });
    }

    int percentOf(const Value& exp) const {
        return std::clamp(static_cast<int>(std::floor(100.0 * exp.toDouble() / _needed)), 0, 100);
    }

    void showResult() {
        for (const char* name : {"img_bg_win", "img_win", "pnl_star", "lbl_reason", "pnl_rewards"})
            widget(name).setVisible(_isWin);
        for (const char* name : {"img_bg_lose", "img_lose"}) widget(name).setVisible(!_isWin);
        _percent = percentOf(_param["oldExp"]);
        bar("bar_exp").setPercent(_percent);
        label("lbl_lv").setText(_isWin ? _param["lv"].toInt() : PlayerData.lv);
        label("lbl_addExp").setText(_isWin ? "+" + _param["gotExp"].toText() : "");
        label("lbl_oldScore").setText(_param["oldScore"].toText());
        label("lbl_newScore").setText(ArenaWorldWarData.rankScore);
        label("lbl_change")
            .setText((_isWin ? "+" : "-") + _param["addScore"].toText())
            .setColor(_isWin ? Colors::lightgreen : Colors::red);
        if (!_isWin) return;
        BagController::createItemCellByCode(
            widget("pnl_item"), {_param["code"].toInt(), _param["type"].toInt(), _param["addCoin"].toInt()});
        const Int stars = _param["curStar"].toInt();
        for (int star = 1; star <= maxStars; ++star) widget(fmt::format("img_star{}", star)).setVisible(false);
        label("lbl_reason").setText(L(stars >= 3 ? 100481 : stars == 2 ? 100482 : 100483));
    }

    /// The bar fills up to the new experience, through a full bar first when a level was gained.
    void runBar() {
        if (!_isWin) return revealStars();
        const int target = percentOf(_param["exp"]);
        _crossesLevel = _param["oldLv"].toInt() != PlayerData.lv;
        if (_crossesLevel) {
            WarController::setAutoFight(false);
            WarController::removeAutoFightUI(*this);
        }
        _target = _crossesLevel ? 100 : target;
        _afterFull = target;
        step();
    }

    void step() {
        if (_percent < _target) {
            bar("bar_exp").setPercent(++_percent);
            return void(after(stepSeconds, [this] { step(); }));
        }
        if (_crossesLevel) {
            _crossesLevel = false;
            _isLevelled = true;
            _percent = 0;
            _target = _afterFull;
            bar("bar_exp").setPercent(0);
            return void(after(stepSeconds, [this] { step(); }));
        }
        // The new level shows once the bar stands at what the player holds of it.
        if (_isLevelled) {
            label("lbl_lv").setText(PlayerData.lv);
            open("LevelUp", {.callback = [] {}});
        }
        revealStars();
    }

    /// A beat to begin, then one for each star, which shows if it was earned; the closing effects end it.
    void revealStars() {
        const Int stars = _isWin ? _param["curStar"].toInt() : 0;
        std::vector<Action> steps{delay(starBeats[0])};
        for (int star = 1; star <= maxStars; ++star) {
            steps.push_back(delay(starBeats[star]));
            if (star <= stars)
                steps.push_back(call([this, star] {
                    widget(fmt::format("img_star{}", star)).setVisible(true);
                    Music::playEffect("starGot");
                }));
        }
        steps.push_back(call([this] {
            for (const char* effect : {"varnel_winlizi", "varnel_chuxian"})
                TaskCodeHelp::createPuEffect(widget("pnl_title"), effect, {.scale = closingEffectScale});
        }));
        run(sequence(steps));
    }

    bool _isWin = false, _crossesLevel = false, _isLevelled = false;
    Int _needed = 1;
    int _percent = 0, _target = 0, _afterFull = 0;
};

/// A promotion: the old group's emblem gives way to the new one's. OK stores the new group and shows the result.
class ArenaWorldWarRankUp final : public Screen {
    static constexpr int heldFrame = 50;

    void controlRegister() override {
        onTap("btn_ok", [this] { btnOk(); });
    }

    void onEnter() override {
        Music::playEffect("battleWin");
        const Int before = ArenaWorldWarData.group, after = _param["newGroup"].toInt();
        label("lbl_title").setText(L(111460, {ArenaWorldWarController::getFroupName(after)}));
        image("img_before").setPicture(Asset::getRankUpImg(before));
        image("img_before_1").setPicture(Asset::getRankUpImg(std::to_string(before) + "_1"));
        image("img_before_2").setPicture(Asset::getRankUpImg(std::to_string(before) + "_2"));
        image("img_after").setPicture(Asset::getRankUpImg(after));
        image("img_after_1").setPicture(Asset::getRankUpImg(after == 4 ? "4" : std::to_string(after) + "_1"));
        this->after(openingDelay, [this] { playTimeline({.to = heldFrame}); });
    }

    /// The back key moves on as OK does: the promotion is kept and the fight's result still shows.
    void btnClose() override { btnOk(); }

    void btnOk() {
        if (std::exchange(_isLeaving, true)) return;
        playTimeline({.from = heldFrame, .onLastFrame = [this] {
                          ArenaWorldWarController::enterGroup(_param["newGroup"].toInt());
                          Global::UIPushNotice(Notice::AREANWORLDWAR_REFRESH);
                          Dialogs::showDialog("ArenaWorldWarEnd", {.param = _param});
                          close();
                      }});
    }

    bool _isLeaving = false;
};

/// A demotion: the group below. The stored group changes with the next reply that names it.
class ArenaWorldWarRankDown final : public Screen {
    void controlRegister() override {
        onTap("btn_ok", [this] { btnOk(); });
    }

    void onEnter() override {
        Music::playEffect("battleWin");
        const Int after = _param["newGroup"].toInt();
        label("lbl_title").setText(L(111461, {ArenaWorldWarController::getFroupName(after)}));
        image("img_before").setPicture(Asset::getRankUpImg(ArenaWorldWarData.group));
        image("img_after").setPicture(Asset::getRankUpImg(after));
        this->after(openingDelay, [this] { playTimeline(); });
    }

    /// The back key moves on as OK does, to the fight's result.
    void btnClose() override { btnOk(); }

    void btnOk() {
        Dialogs::showDialog("ArenaWorldWarEnd", {.param = _param});
        close();
    }
};

const ScreenEntry<ArenaWorldWarEnd> end{"ArenaWorldWarEnd", {.layout = "ArenaWorldWarWin", .popup = true}};
const ScreenEntry<ArenaWorldWarRankUp> up{"ArenaWorldWarRankUp", {.layout = "ArenaWorldWarRankUp", .popup = true}};
const ScreenEntry<ArenaWorldWarRankDown> down{"ArenaWorldWarRankDown",
                                              {.layout = "ArenaWorldWarRankDown", .popup = true}};

} // namespace
} // namespace sortie
