/*
 * Plays the celebration of a new master level, with the old and new bonuses side by side. onEnter
 * fills in the texts, starts the timeline and chains the sweeps; at the shown frame the title goes
 * into its loop. The chain runs on pnl_skip, which is how skip can break it off and jump to the
 * same shown frame. Closing plays the timeline's remaining frames first.
 */
#include "app/controller/PlaneController.h"
#include "app/manager/core/Screen.h"
#include "app/manager/core/TaskCodeHelpViews.h"
#include "app/model/StrengthMasterModel.h"
#include "app/view/Equip/StrengthMaster.h"

namespace sortie {
namespace {

constexpr std::string_view layoutName = "StrengthMaster_animation";
constexpr int titleLoopFrame = 6, shownFrame = 25;
constexpr Int firstTitleText = 22014;
constexpr std::size_t bonusPanels = 4;
constexpr int sweepFrames = 12, framesPerSecond = 24;
constexpr double leadSeconds = 8.0 / framesPerSecond, sweepInterval = 2.0 / framesPerSecond;

/// The "+80" of "Attack +80".
std::string amountOf(const std::string& line) {
    // Without a plus sign find gives npos, on which substr would throw; the minimum turns that
    // into an empty text.
    return line.substr(std::min(line.find('+'), line.size()));
}

/// Celebrates a master level. It is opened with the unit's id, and the kind of mastery as extparam.
class StrengthMasterAni final : public Screen {
    void controlRegister() override {
        onTap("pnl_skip", "", [this] { skip(); });
        onTap("btn_ok", [this] { btnClose(); });
    }

    void onEnter() override {
        refresh();
        Music::playEffect("planeGrow");
        playTimeline({.to = shownFrame, .onLastFrame = [this] { loopTitle(); }});

        std::vector<Action> steps;
        for (std::size_t number = 1; number <= bonusPanels; ++number) {
            // At 24 frames a second the sweeps begin at about 0.33, 0.42, 0.50 and 0.58 seconds.
            steps.push_back(delay(number == 1 ? leadSeconds : sweepInterval));
            steps.push_back(call([this, number] {
                TaskCodeHelp::runPlistAni(widget(fmt::format("pnl_oilEffect{}", number)), "unlock3", sweepFrames,
                                          framesPerSecond, {.loops = 1, .scale = {1.6f, 1}});
            }));
        }
        // pnl_skip hides itself about 0.33 seconds after the last sweep starts.
        widget("pnl_skip").run(sequence(sequence(steps), delay(leadSeconds), act::hide()));
    }

    void refreshUI() override {
        // An extparam below the first kind, such as 0, counts as EQUIP_STREN.
        const Int kind = std::max(_extparam.toInt(), StrengthMasterModel::EQUIP_STREN);
        const Int level = PlaneController::getMasterLv(kind, PlaneData.find(_param.toInt()));
        image("img_emblem").setPicture(StrengthMaster::getEmblem(kind));
        label("BitmapFontLabel_2").setText(L(firstTitleText + kind - StrengthMasterModel::EQUIP_STREN));
        label("lbl_NO1").setText(std::to_string(level - 1));
        label("lbl_NO2").setText(std::to_string(level));

        const auto before = StrengthMaster::getBonusLines(kind, level - 1);
        const auto after = StrengthMaster::getBonusLines(kind, level);
        // Lines beyond the four panels aren't shown.
        for (std::size_t index = 0; index < std::min(after.size(), bonusPanels); ++index) {
            Widget& panel = widget(fmt::format("pnl_{}", index + 1));
            panel.setVisible(true);
            panel.label("lbl_attr_des1").setText(after[index].substr(0, after[index].find('+')));
            // Lines pair by position; one that the level before lacks starts from "+0".
            panel.label("lbl_attr_num1").setText(index < before.size() ? amountOf(before[index]) : "+0");
            panel.label("lbl_attr_num2").setText(amountOf(after[index]));
        }
    }

    void loopTitle() {
        TaskCodeHelp::playLayoutAni(widget("pnl_title"), layoutName,
                                    {.from = titleLoopFrame, .to = shownFrame, .loop = true});
    }

    void skip() {
        widget("pnl_skip").stopAllActions();
        widget("pnl_skip").setVisible(false);
        playTimeline({.from = shownFrame, .to = shownFrame});
        // The jump above has no onLastFrame, so the title loop has to be started here.
        loopTitle();
    }

    void btnClose() override {
        // Only the first call gets through; another during the closing frames would start them
        // again.
        if (std::exchange(_isClosing, true)) return;
        widget("btn_ok").setTouchEnabled(false);
        playTimeline({.from = shownFrame, .onLastFrame = [this] { close(); }});
    }

    bool _isClosing = false;
};

const ScreenEntry<StrengthMasterAni> entry{"StrengthMasterAni", {.layout = layoutName, .popup = true}};

} // namespace
} // namespace sortie
