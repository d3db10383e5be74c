#pragma once

#include "app/battle/BattleContext.h"
#include "app/battleX/consts.h"
#include "engine/scene/Node.h"

namespace sortie {

/// Plays a battle: flies the actors in, shows a round every `INTERVAL`, and hands over to the battle's end. It is the
/// node whose actions are the battle's clock, and lives inside the battle screen, so neither outlasts the other.
class Engine final : public Node {
public:
    /// Null while there is no battle scene.
    static Engine* getInstance();
    /// Opens the scene. With a simulation, the report is the one that it writes.
    static void start(std::shared_ptr<battle::BattleEngine> simulation, std::shared_ptr<battle::Report> report);

    BattleContext& getContext() { return _context; }

    /// These do not count: one `resume` undoes any number of pauses.
    void pauseBattle();
    void resumeBattle();
    bool isPaused() const { return _isPaused; }
    /// False once the last round has been played or skipped.
    bool isRunning() const { return _isRunning; }

    /// Goes straight to the end; a simulation first works out its remaining rounds.
    void skip();
    /// Closes the scene.
    void dispose();

private:
    void exited() override;

    // ---- The start
    void initStep();
    void nameBoss();
    void initActor(const std::map<Int, battle::ReportUnit>& units, Int camp, consts::ACTOR_TYPE type);
    void enterAnimation();
    void startBattle();
    void startForward();
    void playNextRound();
    void sendNotice();

    // ---- A round. A record that names nothing on the field is logged and skipped.
    void play(const battle::ReportRound& round);
    void handleBuff(const battle::ReportBuff& buff);
    void handleEffect(Int round, const battle::ReportEffect& effect);
    void handleMove(const battle::ReportMove& move);
    void handleAttack(Int round, const battle::ReportAttack& attack);
    void handleCast(const battle::ReportCast& cast);

    // ---- The end
    void requestRound();
    void handOver();

    BattleContext _context;
    std::size_t _roundsPlayed = 0;
    int _flyingIn = 0;
    bool _isRunning = true, _isPaused = false, _handedOver = false;
};

/// Writes a report to "log2.txt" in the writable folder, on the macOS desktop only.
void dumpBattleReport(const battle::Report& report);

} // namespace sortie
