#pragma once

#include "app/battle/BaseActor.h"

namespace sortie {

/// An actor's name, class, bars and buff strip, and the numbers and words that float up from it.
class ActorBoard final : public Node {
public:
    /// Takes over the panel.
    ActorBoard(Widget& panel, const battle::ReportUnit& unit, const ActorConfig& config);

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
    /// Words of one queue make room for each other.
    using WordQueue = std::vector<Handle<Node>>;

    void playWord(const Word& word, WordQueue& queue);

    Widget& _panel;
    Widget &_blood, &_energy;
    WordQueue _hpWords, _dodgeWords;
};

} // namespace sortie
