// The screens on which the rows of tests/res/tables/DB_Tempguide9.tsv are played.
#include "app/data/PlayerData.h"
#include "app/manager/core/GuideManager.h"
#include "app/manager/core/Screen.h"
#include "app/view/common/WarControllerViews.h"
#include "tools/drive/Command.h"

namespace sortie {
namespace {

// Selects the rows of the lesson; `initWidget` stores it in `PlayerData`.
constexpr Int sampleGuideType = 9;
constexpr Int sampleDialogue = 5;

/// Starts the sample lesson, and has the campaign's overlays for when that is over.
class SampleLesson final : public Screen {
    // The type must be set before `start`, which takes no argument that could tell it which lesson
    // to play.
    void initWidget() override {
        PlayerData.guideType = sampleGuideType;
        GuideManager::start();
    }

    // Ties the step names on the left to the layout's widgets on the right. The two need not be
    // alike: `Btn_drag` stands for `btn_from`, where the drag begins.
    void addGuide() override {
        addStepUI("Btn_load", "btn_load");
        addStepUI("Btn_drag", "btn_from");
        addStepUI("Btn_next", "btn_next");
    }

    void controlRegister() override {
        onTap("btn_load", [this] { load(); });
        // Ends the moving plane that `load` set going, then counts the step.
        onTap("btn_from", [] {
            GuideManager::stopMoveHostPlane();
            GuideManager::count(true);
        });
        // Counts the step before the debrief opens, because that screen registers a step of its
        // own and asks for its row.
        onTap("btn_next", [this] {
            GuideManager::count();
            open("SampleDebrief");
        });
        onTap("btn_auto", [this] { WarController::addAutoFightUI(*this); });
        onTap("btn_talk", [this] {
            WarController::resetDialogueInBattle(
                sampleDialogue, [this] { label("lbl_state").setText("Over and out"); }, *this);
        });
    }

    void checkUIHint() override { GuideManager::checkWeakGuide(&button("btn_auto")); }

    // Moves the lesson on and shows the drag from `btn_from` to `btn_to`. All positions are taken
    // as screen boxes, so widgets with different parents share one set of coordinates. The last
    // argument lists the corners of `pnl_bays` in order around it: for a box from (100, 50) to
    // (500, 250) they are (100, 50), (500, 50), (500, 250) and (100, 250).
    void load() {
        label("lbl_state").setText("Loaded");
        GuideManager::count(true);
        const Rect bays = widget("pnl_bays").screenBox();
        GuideManager::MoveHostPlane(
            button("btn_from").screenBox().center(), button("btn_to").screenBox().center(),
            {bays.origin(), {bays.right(), bays.y}, {bays.right(), bays.top()}, {bays.x, bays.top()}});
    }
};

/// Asks for its row only after a while, as a result screen does.
class SampleDebrief final : public Screen {
    // Registers the step first, so that the button is known by the time the delayed check looks
    // for it.
    void onEnter() override {
        addStepUI("Btn_close", "btn_close");
        GuideManager::checkShowWithDelay(*this, 0.5);
    }

    // Counts the step on the way out, so closing the popup is itself what completes it.
    void btnClose() override {
        GuideManager::count();
        close();
    }
};

const ScreenEntry<SampleLesson> lesson{"SampleLesson",
                                       {.layout = "test/SampleLesson", .background = Background::common}};
// Borrows the layout of `SampleCrate`, so a change to that layout reaches this popup too.
const ScreenEntry<SampleDebrief> debrief{"SampleDebrief", {.layout = "test/SampleCrate", .popup = true}};

const drive::JourneyScreens onlyInJourneys{"SampleLesson", "SampleDebrief"};

} // namespace
} // namespace sortie
