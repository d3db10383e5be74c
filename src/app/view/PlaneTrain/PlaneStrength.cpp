/*
 * Shows the result popup of a growth step: two cards side by side, the attributes before and
 * after, and an optional activation line. Everything it draws comes from the parameters it was
 * opened with. On entry the opening timeline and the row-by-row reveal start together and run
 * independently. The end of the reveal unlocks the confirm button, and btnClose then plays the
 * rest of the timeline before it closes the screen.
 */
#include "app/lib/Asset.h"
#include "app/manager/core/GuideManager.h"
#include "app/manager/core/TaskCodeHelpViews.h"
#include "app/view/PlaneTrain/GrowthPanel.h"
#include "app/view/common/PlaneCell.h"

namespace sortie {
namespace {

// Positions on the screen's timeline: it opens up to frame 25, the title then loops over frames 6
// to 25, and closing plays on from 25.
constexpr int framesPerSecond = 24, titleLoopFrame = 6, openedFrame = 25;
constexpr double frameSeconds = 1. / framesPerSecond;
// Each key is joined to "cur" and "next" to read _extparam, and its position plus one is the
// number of its row.
constexpr std::array attributeKeys{"Hp", "RealAttack", "PhysicalDefense", "MagicDefense"};

/// Compares a unit before and after a reform, a research level or a whole star.
class PlaneStrength final : public Screen {
    void onEnter() override {
        // Paired with the show() in onExit, so the guide stays hidden for as long as this screen
        // is up.
        GuideManager::hide();
        refresh();
        playTimeline({.to = openedFrame, .onLastFrame = [this] { opened(); }});
        reveal();
    }

    void onExit() override { GuideManager::show(); }
    void addGuide() override { addStepUI("Btn_confirm", "btn_confirm"); }

    void refreshUI() override {
        const Plane before = Plane::from(_param["old"]), now = Plane::from(_param["new"]);
        // Any kind other than the first two is treated as a star upgrade.
        const char* title = isKind("reform") ? "titleReform" : isKind("research") ? "titleResearch" : "titlestar";
        image("img_title").setPicture(Asset::getFontImg(title));
        showCard(widget("pnl_before"), before);
        PlaneCell& card = showCard(widget("pnl_after"), now);
        if (isKind("upgradeStar")) {
            constexpr float swollen = 1.4f;
            // Two and a half frames, about 0.1 seconds, for each half of the beat.
            constexpr double pulse = 2.5 * frameSeconds;
            Widget& star = card.widget(fmt::format("img_star{}", now.star));
            star.run(forever(sequence(scaleTo(pulse, swollen), scaleTo(pulse, 1))));
        }

        int line = 1;
        // The key is made a std::string so that "cur" + key joins text. "Hp" fills row 1 from
        // curHp and nextHp.
        for (const std::string key : attributeKeys) {
            Widget& row = rowAt(line++);
            row.label("lbl_cur").setText(_extparam["cur" + key].toText());
            row.label("lbl_next").setText(_extparam["next" + key].toText());
        }
        // Row 2 is RealAttack, the second key; reordering attributeKeys would put this caption on
        // the wrong row.
        rowAt(2).label("lbl_caption").setText(_extparam["realAttackName"].toText() + " : ");
        widget("row_activation").setVisible(hasActivation());
        // The check guards begin(), which must not be dereferenced on an empty list.
        if (hasActivation()) label("lbl_activation").setText((*_extparam["nextActivation"].begin()).toText());
    }

    PlaneCell& showCard(Widget& side, const Plane& unit) {
        const std::string level =
            isKind("reform") ? L(2161) + std::to_string(unit.reformLv) : L(2162) + std::to_string(unit.researchLv);
        side.label("lbl_level").setText(level).setVisible(!isKind("upgradeStar"));
        return PlaneCell::in(side.widget("pnl_card"), PlaneCell::TYPE_6).show(unit);
    }

    /// Sweeps over the rows in turn. Only then does the button answer, so that a stray tap can't skip the result.
    void reveal() {
        constexpr double pause = 8 * frameSeconds, nextRow = 2 * frameSeconds;
        constexpr float wideSweep = 1.6f;
        std::vector<Action> steps;
        // A sweep only starts its animation, so the sequence goes on at once. Each sweep lasts
        // half a second and the next row starts 1/12 second later, so they overlap. Four rows
        // start within about 0.58 seconds, and the button answers a further third of a second
        // after that.
        for (int line = 1; line <= std::ssize(attributeKeys); ++line)
            steps.push_back(sequence(delay(line == 1 ? pause : nextRow), sweep(rowAt(line), wideSweep)));
        if (hasActivation()) steps.push_back(sequence(delay(nextRow), sweep(widget("row_activation"), 1)));
        const auto showForce = [this] { showHeldForceChange(widget("pnl_force").screenBox().center()); };
        run(sequence(sequence(steps), call(showForce), delay(pause), call([this] {
                         _canClose = true;
                         onTap("btn_confirm", [this] { btnClose(); });
                     })));
    }

    // The row is captured by reference, so it must still exist when the sequence reaches this
    // step.
    static Action sweep(Widget& row, float stretch) {
        constexpr int frames = 12;
        return call([&row, stretch] {
            TaskCodeHelp::runPlistAni(row, "unlock3", frames, framesPerSecond, {.loops = 1, .scale = {stretch, 1}});
        });
    }

    void opened() {
        GuideManager::checkShow(name());
        widget("pnl_title")
            .run(Timeline::load("PlaneStrength").play({.from = titleLoopFrame, .to = openedFrame, .loop = true}));
    }

    void btnClose() override {
        // The exchange clears the flag as it reads it. Calls before the reveal ends do nothing,
        // and a second call can't start the closing again.
        if (!std::exchange(_canClose, false)) return;
        button("btn_confirm").setTouchEnabled(false);
        playTimeline({.from = openedFrame, .onLastFrame = [this] {
                          GuideManager::count();
                          close();
                      }});
    }

    bool isKind(std::string_view kind) const { return _param["type"].toText() == kind; }
    bool hasActivation() const { return !_extparam["nextActivation"].empty(); }
    // Rows count from 1, unlike the positions in attributeKeys.
    Widget& rowAt(int line) { return widget(fmt::format("row_attr{}", line)); }

    bool _canClose = false;
};

const ScreenEntry<PlaneStrength> entry{
    "PlaneStrength", {.layout = "PlaneStrength", .popup = true, .noBannerAni = true, .chatButton = false}};

} // namespace
} // namespace sortie
