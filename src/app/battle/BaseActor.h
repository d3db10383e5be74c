#pragma once

#include "app/battleX/Battle.h"
#include "app/battleX/Report.h"
#include "app/battleX/consts.h"
#include "app/db/Row.h"
#include "engine/scene/Node.h"

#include <functional>

namespace sortie {

class ActorBoard;
class Engine;
class Model;
class Sprite;
class Widget;

/// The table rows that describe a unit of a report.
struct ActorConfig {
    /// Without a puppet when the tables don't know the unit.
    static ActorConfig of(const battle::ReportUnit& unit, consts::ACTOR_TYPE type);

    /// A plane, UAV, monster or boss.
    Row row;
    Row puppet;
    Int planeType = 0;
    Int maxHp = 0;
};

/// A change of hit points, from a hit or from a buff's tick.
struct HpChange {
    static HpChange of(const battle::ReportDefender& hit);
    static HpChange of(const battle::ReportBuff& tick);

    Int hpchange = 0, hdchange = 0, tacEfc = 0;
    bool isAlive = true, isCrit = false;
};

/// One unit as the player sees it: its model, its board, and all that the report makes happen to it. It only shows.
/// A fallen one stays on its layer, hidden, because later records may still name it.
class BaseActor final : public Node {
public:
    BaseActor(Engine& engine, const battle::ReportUnit& unit, const ActorConfig& config);

    Int camp() const { return _unit.camp; }
    Int unicode() const { return _unit.unicode; }
    /// The place that it began at.
    Int place() const { return _unit.place; }
    const ActorConfig& config() const { return _config; }
    bool isMainPlane() const { return _unit.type == Battle::TARGET_TYPE_1; }
    bool isUav() const;
    /// True until it explodes, which is after its bar has run down.
    bool isAlive() const { return _isAlive; }
    Int hp() const { return _hp; }
    /// The point of the place that it stands at or is moving to.
    Vec2 pos() const { return _pos; }
    /// What it listens under on the dispatcher.
    std::string ownerKey() const;

    /// Comes from so far behind its place; its board shows once it has arrived.
    void flyIn(double seconds, float distance, std::function<void()> onArrival);
    void moveToPlace(double seconds, Int place);
    void runMissAnimation();
    void playDodgeWord();
    void changeHP(const HpChange& change);
    void changeMP(double change);
    /// Starts the energy bar filling, from empty if it was full.
    void resetEnergy();
    void setMainIconBlink();

    // ---- Buffs
    void addBuff(const battle::ReportBuff& buff);
    void removeBuffByCode(Int code);
    void refreshBuffShow();
    /// Marks it as the target of a player skill.
    void lockOn(double seconds);
    void hideTauntMark();

private:
    void initModel();
    void initFlames();
    void initTargetButton(Widget& button);
    void registerListeners();
    void setPaused(bool isPaused);
    void setRandomMove();
    void bank(double seconds, Int degrees);
    void playEffectMaoyan();
    void dead();
    void vanish();

    void offerAsTarget(const Value& offer);
    void chooseAsTarget();

    void addLightningLinks(Sprite& animation, Int grade);

    Engine& _engine;
    const battle::ReportUnit _unit;
    const ActorConfig _config;
    Vec2 _pos;
    Int _hp;
    double _energy;
    bool _isAlive = true, _isDying = false, _isDodging = false;
    std::vector<battle::ReportBuff> _buffList;
    /// The player-skill slot that its target button would fire.
    Int _aimingSlot = 0;

    /// Holds the model and its shadow; moves turn `_banking`, the sway shifts `_sprite`.
    Node* _body = nullptr;
    Node* _banking = nullptr;
    Model* _sprite = nullptr;
    ActorBoard* _board = nullptr;
    /// Holds the buff animations, and runs the energy's ticks.
    Node* _marks = nullptr;
    Node* _energyClock = nullptr;
    Widget* _targetButton = nullptr;
    Sprite* _reticle = nullptr;
    std::array<Sprite*, 2> _puMaoyan{};
};

} // namespace sortie
