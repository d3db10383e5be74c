#pragma once

#include "app/battle/BaseActor.h"

namespace sortie {

struct BoardRoom;

/// An actor's name, class, bars and buff strip, and the numbers and words that float up from it.
class ActorBoard final : public Node {
public:
    /// Takes over the panel.
    ActorBoard(Widget& panel, const battle::ReportUnit& unit, const ActorConfig& config);

    /// Moves the board off the controls and off the board of the place behind, when the screen is too low for the
    /// usual place below or above the plane.
    void standAt(Int place, const BoardRoom& room);

    /// Shares run from 0 to 1.
    void setBlood(double share);
    void runBloodTo(double share, std::function<void()> onArrival);
    void setEnergy(double share);
    void showBuffs(const std::vector<battle::ReportBuff>& buffs);
    void blinkMainMark();

    /// Shows nothing for a change of nothing.
    void playHpWord(const HpChange& change);
    void playDodgeWord();

private:
    struct Word;
    /// The words that are showing make room for each other, so that a dodge never lands on a number.
    using WordQueue = std::vector<Handle<Node>>;

    void playWord(const Word& word);

    Widget& _panel;
    Widget &_blood, &_energy;
    const Int _camp;
    /// The panel's usual height on the actor, and where the board's middle then is.
    const float _panelY;
    Vec2 _middle;
    WordQueue _words;
};

} // namespace sortie
