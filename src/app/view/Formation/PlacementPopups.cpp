#include "app/controller/PlaneController.h"
#include "app/db/SQL.h"
#include "app/manager/core/Dialogs.h"
#include "app/manager/core/GuideManager.h"
#include "app/manager/core/Screen.h"
#include "app/manager/core/TaskCodeHelpViews.h"
#include "app/view/common/PlaneCell.h"
#include "engine/core/Strings.h"

#include <algorithm>

namespace sortie {
namespace {

/// A popup that celebrates the placing of the plane `planeId`. Its timeline is an intro and then an outro.
class PlacementPopup : public Screen {
protected:
    const Plane& plane() const { return PlaneData.find(_param["planeId"].toInt()); }

    void playIntro(int lastFrame, std::function<void()> onShown) {
        constexpr double secondsToSecondSound = 2;
        _outroFrame = lastFrame;
        Music::playEffect("planeGrow");
        _secondSound = after(secondsToSecondSound, [] { Music::playEffect("equipGrow"); });
        playTimeline({.to = lastFrame, .onLastFrame = std::move(onShown)});
    }

    /// Only the first call counts. A back key pressed while it fades out is meant for the screen below, so it goes
    /// there once this popup is gone.
    void playOutro(std::function<void()> onGone) {
        if (std::exchange(_isClosing, true)) {
            _isBackPending = true;
            return;
        }
        _secondSound.cancel();
        playTimeline({.from = _outroFrame, .onLastFrame = [this, onGone = std::move(onGone)] {
                          const bool isBackPending = _isBackPending;
                          onGone();
                          if (isBackPending) Dialogs::goBack();
                      }});
    }

private:
    Subscription _secondSound;
    int _outroFrame = 0;
    bool _isClosing = false, _isBackPending = false;
};

/// Announces the joint attack that a plane has completed.
class FormationUnionAttack final : public PlacementPopup {
    static constexpr int glowFrame = 10, shownFrame = 85;

    void controlRegister() override {
        onTap("btn_ok", [this] { btnClose(); });
    }

    void onEnter() override {
        GuideManager::hide();
        playIntro(shownFrame, [this] {
            GuideManager::checkShow(name());
            for (const char* glow : {"pnl_glow1", "pnl_glow2"})
                TaskCodeHelp::playLayoutAni(widget(glow), "FormationUnionAttack",
                                            {.from = glowFrame, .to = shownFrame, .loop = true});
        });
        refresh();
    }

    void onExit() override { GuideManager::show(); }
    void addGuide() override { addStepUI("Btn_confirm", "btn_ok"); }

    void refreshUI() override {
        constexpr Int jointSkill = 3;
        const Row row = SQL::getPlane(plane().code);
        showTeam(Strings::splitInts(row["comList"].toText()));
        const std::vector<Int> skills = Strings::splitInts(row["skillList"].toText());
        if (std::ssize(skills) < jointSkill) return;
        const Row skill = SQL::getSkill(skills[jointSkill - 1]);
        label("lbl_skill").setText(skill["name"].toText());
        setMarkup("lbl_des", PlaneController::calcSkillDes(skill, plane().researchLv, jointSkill));
    }

    void showTeam(const std::vector<Int>& codes) {
        for (const std::size_t size : {2, 3}) {
            Widget& panel = widget(fmt::format("pnl_team{}", size));
            panel.setVisible(size == codes.size());
            for (std::size_t index = 0; panel.visible() && index < size; ++index)
                PlaneCell::in(panel.widget(fmt::format("pnl_plane{}", index + 1)), PlaneCell::TYPE_1)
                    .show(codes[index]);
        }
    }

    void btnClose() override {
        button("btn_ok").setTouchEnabled(false);
        playOutro([this] {
            // Whether a placement completes a joint attack depends on the planes, so a lesson may not expect this
            // popup.
            if (GuideManager::getDialogName() == name()) GuideManager::count();
            close();
        });
    }
};

/// Announces the fetters that a plane has opened. `fettersData` lists their ids, lowest first.
class FormationFettersShow final : public PlacementPopup {
    static constexpr int glowFrame = 6, shownFrame = 25;
    static constexpr std::size_t maxLines = 6;
    static constexpr float baseHeight = 375, lineHeight = 30;

    void refreshUI() override {
        playIntro(shownFrame, [this] { onTap("panel_bg", Sound::windowClose, [this] { btnClose(); }); });
        TaskCodeHelp::playLayoutAni(widget("pnl_effect"), "FormationJibanQDLJ",
                                    {.from = glowFrame, .to = shownFrame, .loop = true});
        PlaneCell::in(widget("pnl_plane"), PlaneCell::TYPE_7).show(plane());

        const std::vector<Int> ids = _param["fettersData"].toInts();
        const std::size_t lines = std::min(ids.size(), maxLines);
        for (std::size_t line = 0; line < lines; ++line) {
            const Value fetterName = SQL::getPlaneFetters(ids[line])["name"];
            label(fmt::format("lbl_fetter{}", line))
                .setText(L(1618, {getfetterName(ids[line]), fetterName}))
                .setVisible(true);
        }
        widget("pnl_content").setHeight(baseHeight + lineHeight * float(lines));
        label("lbl_prompt").setColor(Colors::g_yellow).run(forever(sequence(fadeIn(1), fadeOut(1))));
    }

    /// The name of the first plane of the hangar to which a fetter belongs; empty if there is none.
    static std::string getfetterName(Int fetterId) {
        for (const FormationCell& cell : FormationData.planesOnHanger.main) {
            if (std::ranges::count(PlaneController::getFettersByCode(cell.localData.id()), fetterId, &Row::id) > 0)
                return cell.localData["name"].toText();
        }
        return {};
    }

    void btnClose() override {
        widget("panel_bg").setEnabled(false);
        playOutro([this] { close(); });
    }
};

const ScreenEntry<FormationUnionAttack> jointAttackEntry{
    "FormationUnionAttack", {.layout = "FormationUnionAttack", .popup = true, .chatButton = false}};
const ScreenEntry<FormationFettersShow> fettersEntry{
    "FormationFettersShow", {.layout = "FormationJibanQDLJ", .popup = true, .chatButton = false}};

} // namespace
} // namespace sortie
