#pragma once

#include "app/battleX/Report.h"
#include "app/db/Row.h"
#include "engine/scene/Node.h"

namespace sortie {

class Engine;
class Widget;

/// A player skill as its button and its tip show it.
struct TacticInfo {
    static TacticInfo of(Row skill, Int level);

    std::string name, des;
    /// Seconds between two casts, and uses in a battle.
    double cd = 0;
    Int times = 0;
    Int grade = 0;
    std::string imgCircle, imgSquart;
    /// Diamonds for one more use.
    Int cost = 0;
};

/// Drives the button of one player-skill slot, whose child it is: the cooldown, the cast, the choice of a target and
/// the purchase of another use.
class BaseTactic final : public Node {
public:
    BaseTactic(Engine& engine, Widget& button, const battle::ReportTactic& record);

    /// How the slot stands after a round.
    void updateInfo(const battle::ReportCast& state);

private:
    void bindingButton();
    void followTutorial(const battle::ReportCast& state);
    void showCooldown(const battle::ReportCast& state);
    void showUses();
    void setSkillEnabled(bool isEnabled);
    void setSelectionShown(bool isShown);

    void btnSkill();
    void buyUse();
    void handleClickSkill();
    void flyWord();

    Engine& _engine;
    Widget& _button;
    const Int _place;
    /// No row for an empty slot.
    const Row _skill;
    const TacticInfo _info;
    /// Uses left, a bought one included.
    Int _limit = 0;
    bool _skillEnabled = false, _isBuying = false;
};

} // namespace sortie
