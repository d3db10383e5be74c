#pragma once

#include "app/manager/core/Screen.h"

namespace sortie {

class Engine;
struct TacticInfo;

/// The heights of the actor layer that the controls leave free: from the top of the skill buttons to the foot of the
/// bar with the timer.
struct BoardRoom {
    float bottom = 0, top = 0;
};

/// The screen that every battle runs in: the ground, the layers of the actors and effects, and the controls.
class BattleUI final : public Screen {
public:
    static constexpr std::string_view screenName = "BattleUI", layoutName = "VS";
    /// The global order of what lies on the ground, under the models.
    static constexpr float groundOrder = -1;

    static bool isInBattle();
    /// Shows the tutorial's hand on a button for a while, and then taps in the player's place.
    static void demonstrateTap(Widget& button, double seconds, std::function<void()> tap);

    Widget& actorLayer() { return widget("pnl_plane"); }
    /// Where the actors' name boards may stand without covering the controls, at this screen's height.
    BoardRoom boardRoom();
    /// Where a camp's player skills play. It has the actor layer's coordinates.
    Widget& tacticLayer(Int camp);
    /// Null for a slot that does not exist.
    Widget* tacticButton(Int slot);

    /// The actors and skill buttons exist.
    void init(Engine& engine);
    /// The battle stands still while a skill's tip shows.
    void showTacticInfo(const Widget& button, const TacticInfo& info);
    void hideTacticInfo();
    /// Darkens all but a closing circle round a fallen main plane.
    void drawCircle(Int camp, Vec2 position);

    /// The tutorial has stopped this battle for the first cast.
    bool isGuide = false;

private:
    void initWidget() override;
    void controlRegister() override;
    void noticeRegister() override;
    void onEnter() override;
    void onExit() override;
    void addGuide() override;

    void addLights();
    void startTimer();
    void showReplayBanner();
    void enterBattle();
    void introduceMainPlane();
    void initUavBuffShow(Int camp);
    void setPaused(bool isPaused);
    void continueTutorial();

    // ---- The controls, in BattleUIControls.cpp
    void showControls();
    void setSpeed(Int index);
    void checkWeakGuide();
    void setAutoCast(bool isOn);
    bool maySkip() const;
    void skipBattle();

    Engine* _engine = nullptr;
    Int _speedIndex = 1;
    /// A tower floor may be given up while its condition is failing.
    bool _canOilfieldSkip = false;
};

} // namespace sortie
