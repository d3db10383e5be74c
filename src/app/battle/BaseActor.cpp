// An actor's model, motions, hit points and death. Its buffs and its target button are in BaseActorMarks.cpp.
#include "app/battle/BaseActor.h"

#include "app/battle/ActorBoard.h"
#include "app/battle/Algorithm.h"
#include "app/battle/BattleUI.h"
#include "app/battle/Engine.h"
#include "app/data/BesiegeData.h"
#include "app/data/Codes.h"
#include "app/db/SQL.h"
#include "app/lib/Asset.h"
#include "app/lib/event/MsgDispatcher.h"
#include "app/lib/extend/Scheduler.h"
#include "app/manager/core/TaskCodeHelpViews.h"
#include "engine/core/Random.h"
#include "engine/model/Model.h"

#include <algorithm>

namespace sortie {
namespace {

using namespace Battle;

// Only moveToPlace runs its flight under this tag, so a newer move or vanish can stop that flight
// and leave the actor's other actions running.
constexpr int moveTag = 1;

/// How high a class flies, and how large a boss of that class is.
struct ClassLook {
    float depth, scale;
};

ClassLook lookOf(Int planeType) {
    switch (planeType) {
    case PLANE_TYPE::ZDJ: return {10, 1};
    case PLANE_TYPE::HZJ: return {5, 0.6f};
    case PLANE_TYPE::YJJ: return {-10, 0.48f};
    case PLANE_TYPE::JYJ: return {-20, 0.48f};
    default: return {5, 1};
    }
}

std::vector<Node*> nozzlesOf(Model& model, Row puppet) {
    std::vector<Node*> nozzles;
    if (puppet["penqiEffect"].toText().empty()) return nozzles;
    for (const std::string& bone : Strings::split(puppet["penqiBone"].toText(), ","))
        if (Node* nozzle = model.attachNode(bone)) nozzles.push_back(nozzle);
    return nozzles;
}

/// A time in seconds, plus up to so many tenths.
double roughly(double seconds, Int extraTenths) {
    return seconds + Random::shared().between(0, extraTenths) / 10.0;
}

// A whole of zero or less counts as empty instead of being divided by, and a part outside the
// whole is cut: 150 of 100 gives 1, -5 of 100 gives 0.
double shareOf(double part, double whole) {
    return whole > 0 ? std::clamp(part / whole, 0.0, 1.0) : 0;
}

} // namespace

// The player types return early because their own row holds the plane type. For the others it is
// looked up through the puppet, so the puppet must be set first. Bosses and besiege units also
// replace the report's maximum by the table's.
ActorConfig ActorConfig::of(const battle::ReportUnit& unit, consts::ACTOR_TYPE type) {
    using enum consts::ACTOR_TYPE;
    ActorConfig config{.maxHp = unit.maxHp};
    switch (type) {
    case PVE_PLAYER:
    case PVP_PLAYER:
    case PVP_ENEMY:
        config.row = SQL::getPlane(unit.code);
        if (!config.row) config.row = SQL::getUAV(unit.code);
        config.puppet = SQL::getPuppet(config.row["puppet"]);
        config.planeType = config.row["type"].toInt();
        return config;
    case PVE_ENEMY: config.row = SQL::getMonster(unit.code); break;
    case PVE_BOSS:
        config.row = SQL::getWorldBoss(unit.lv);
        config.maxHp = config.row["hp"].toInt();
        break;
    case PVE_GUILDBOSS:
        config.row = SQL::getGuildBoss(unit.unicode);
        // Level 1 has the plain hp, so growth counts from the level above it: hp 1000 and hpGrow
        // 50 at level 3 give 1000 + 50 * 2 = 1100.
        config.maxHp = floorToInt(config.row["hp"].toDouble() + config.row["hpGrow"].toDouble() * (unit.lv - 1.0));
        break;
    case PVE_BESIEGE:
        if (BesiegeData.curEnemyData) config.row = BesiegeData.curEnemyData->unitAt(unit.place);
        config.maxHp = config.row["hp"].toInt();
        break;
    }
    config.puppet = SQL::getPuppet(type == PVE_GUILDBOSS ? Value(unit.code) : config.row["puppet"]);
    // The plane table is asked with the puppet's id. Where it yields no type the unit counts as a
    // UAV, and so has no flames, flight frames or dodge turns.
    config.planeType = SQL::getPlane(config.puppet.id())["type"].toInt(PLANE_TYPE::WRJ);
    return config;
}

HpChange HpChange::of(const battle::ReportDefender& hit) {
    return {hit.hpchange, hit.hdchange, hit.tacEfc, hit.isAlive == 1, hit.isCrit == 1};
}

HpChange HpChange::of(const battle::ReportBuff& tick) {
    return {tick.hpchange, tick.hdchange, tick.tacEfc, tick.isAlive == 1};
}

// The energy runs opposite to the report's mp: with maxMp 100 and mp 30 it starts at 70. The model
// comes before the flames, which hang on its bones, and the listeners come last because their
// callbacks use the board, the button and the clock. The node gets no position here; flyIn sets
// it.
BaseActor::BaseActor(Engine& engine, const battle::ReportUnit& unit, const ActorConfig& config)
    : _engine(engine), _unit(unit), _config(config), _pos(Algorithm::convert2Pos(unit.place, unit.camp)), _hp(unit.hp),
      _energy(static_cast<double>(unit.maxMp) - static_cast<double>(unit.mp)) {
    setName(fmt::format("actor{}_{}", unit.camp, unit.place));
    initModel();
    if (!isUav()) initFlames();

    // The layout is owned only until the constructor ends, so initTargetButton moves the button
    // out of it to the actor.
    const Owned<Layout> parts = Layout::load(camp() == CAMP_PLAYER ? "VS_blood" : "VS_blood2");
    _board = &add<ActorBoard>(parts->widget("pnl_blood"), unit, config);
    _board->setBlood(shareOf(_hp, config.maxHp));
    _board->standAt(unit.place, engine.getContext().scene->boardRoom());
    initTargetButton(parts->widget("btn_cast"));
    _marks = &add();
    _energyClock = &add();

    setRandomMove();
    registerListeners();
}

bool BaseActor::isUav() const {
    return _config.planeType == PLANE_TYPE::WRJ;
}

std::string BaseActor::ownerKey() const {
    return fmt::format("{}-{}", camp(), unicode());
}

void BaseActor::initModel() {
    constexpr Vec2 shadowOffset{26, -44};
    constexpr float shadowSize = 0.6f;
    constexpr int shadowOpacity = 64;
    const ClassLook look = lookOf(_config.planeType);
    const bool isPlayer = camp() == CAMP_PLAYER;
    const float scale = _unit.type == TARGET_TYPE_3 ? look.scale : _config.puppet["FightScale"].toDouble() / 100;

    _body = &add();
    _banking = &_body->add();
    _sprite = &_banking->add<Model>(TaskCodeHelp::getPlaneModelPath(_config.puppet["model"].toText()));
    _sprite->setMaterial("Particle3D/debug/gaoguang").setScale(scale).setPosition3D({0, 0, look.depth});
    _sprite->setRotation3D(isPlayer ? Vec3{-90, 180, 0} : Vec3{90, 0, 0});

    const Vec3 extents = _sprite->localBounds().extents;
    // Extents reach from the middle to the edge, hence the doubling. With extents 50 and 40 and a
    // scale of 1 the side is 2 * 50 * 0.6 = 60.
    const float side = 2 * std::max(extents.x, extents.z) * scale * shadowSize;
    // The shadow hangs on the body beside the banking node, so neither a bank nor the sway tilts
    // or shifts it.
    Sprite& shadow = _body->add<Sprite>(Asset::getPlaneIconTop(_config.puppet["icon"]));
    shadow.setSize({side, side}).setPosition(shadowOffset).setRotation(isPlayer ? 0 : 180);
    shadow.setColor(Colors::black).setOpacity(shadowOpacity).setGlobalOrder(BattleUI::groundOrder);
}

void BaseActor::initFlames() {
    for (Node* nozzle : nozzlesOf(*_sprite, _config.puppet))
        TaskCodeHelp::runPlistAni(*nozzle, "fadongjifire1", 16, 20, {.yOffset = -70})
            .setRotation3D({0, 90, 0})
            .setGlobalOrder(GZ_PLANE + 0.01f);
}

void BaseActor::registerListeners() {
    const auto listen = [this](std::string_view message, Callback listener) {
        MsgDispatcher::registerListener(message, std::move(listener), ownerKey(), this);
    };
    listen(BattleMessage::paused, [this] { setPaused(true); });
    listen(BattleMessage::resumed, [this] { setPaused(false); });
    listen(BattleMessage::openPlayerSkill, [this](const Value& offer) { offerAsTarget(offer); });
    listen(BattleMessage::energyNeedReset, [this] { resetEnergy(); });
}

void BaseActor::setPaused(bool isPaused) {
    for (Node* node : std::initializer_list<Node*>{this, _sprite, _energyClock})
        isPaused ? node->pause() : node->resume();
}

// ---- Motion

void BaseActor::setRandomMove() {
    constexpr float reach = 15;
    const double rest = Random::shared().between(1, 50) / 5.0;
    // The three moves add up to nothing (15 - 30 + 15), so the endless relative sway doesn't drift
    // from its middle.
    _sprite->run(forever(sequence(delay(rest), moveBy(1, {reach, 0}).eased(Ease::SineInOut),
                                  moveBy(1, {-2 * reach, 0}).eased(Ease::SineInOut),
                                  moveBy(1, {reach, 0}).eased(Ease::SineInOut))));
    if (_isAlive && !isUav()) _sprite->run(forever(playFrames(_config.puppet["flyAni"].toText())));
}

void BaseActor::runMissAnimation() {
    if (!_isAlive || _isDodging || isUav()) return;
    _isDodging = true;
    const auto flyOn = [this] {
        _isDodging = false;
        setRandomMove();
    };
    // This ends the sway and the flight frames, perhaps with the model off centre. The moveTo
    // brings it back to the middle before flyOn starts both again, or the new sway would swing
    // around the wrong point.
    _sprite->stopAllActions();
    _sprite->run(sequence(playFrames(_config.puppet["turnAni1"].toText()), moveTo(0.2, {}), call(flyOn)));
    Music::playEffect("planeEvade");
}

void BaseActor::bank(double seconds, Int degrees) {
    _banking->stopAllActions();
    _banking->run(rotateTo3D(seconds, {0, degrees, 0}).eased(Ease::SineOut));
}

void BaseActor::flyIn(double seconds, float distance, std::function<void()> onArrival) {
    // Boards that fly in at their own speeds would cross each other's.
    _board->setVisible(false);
    // With a forwardOf of 1 and a distance of 300 it starts 300 below its place, with -1 as far
    // above.
    setPosition(_pos - Vec2{0, distance * Algorithm::forwardOf(camp())});
    const auto arrive = [this, onArrival = std::move(onArrival)] {
        // A unit can die on its way in. Its board then stays hidden, but onArrival is still called
        // and so must not be empty.
        _board->setVisible(_isAlive);
        onArrival();
    };
    run(sequence(moveTo(seconds, _pos).eased(Ease::QuadOut), call(arrive)));
}

// Within a column the plane only rocks by up to 30 degrees either way; to another column it leans
// 50 to 80 degrees towards that side. levelOut then turns it back and shows the board.
void BaseActor::moveToPlace(double seconds, Int place) {
    if (!_isAlive) return;
    Random& random = Random::shared();
    const Vec2 target = Algorithm::convert2Pos(place, camp());
    const auto levelOut = [this] {
        bank(roughly(0.1, 1), 0);
        _board->setVisible(true);
    };
    if (target == _pos) return levelOut();
    if (target.x == _pos.x)
        bank(roughly(0.1, 1), random.between(-30, 30));
    else
        bank(roughly(0.5, 2), random.between(50, 80) * (target.x > _pos.x ? 1 : -1));

    // Set before the flight, so pos() already gives the destination to whatever aims at or links
    // to this actor meanwhile.
    _pos = target;
    _board->setVisible(false);
    _board->standAt(place, _engine.getContext().scene->boardRoom());
    stopAction(moveTag);
    run(sequence(moveTo(seconds + 0.01, target).eased(Ease::SineInOut), call(levelOut)), moveTag);
}

// ---- Hit points and energy

void BaseActor::playDodgeWord() {
    _board->playDodgeWord();
}

void BaseActor::setMainIconBlink() {
    _board->blinkMainMark();
}

void BaseActor::changeHP(const HpChange& change) {
    constexpr double slowMotion = 0.5;
    if (!_isAlive) return;
    // Hit points that start above the maximum aren't cut to it: 120 of 100 with +10 stays 120. The
    // 0 keeps the upper bound from falling below the lower one, which std::clamp forbids.
    const auto most = static_cast<double>(std::max({_config.maxHp, _hp, Int{0}}));
    _hp = floorToInt(std::clamp(static_cast<double>(_hp) + static_cast<double>(change.hpchange), 0.0, most));
    _board->playHpWord(change);
    // Death follows the report's flag, not the hit points. The exchange has to stand before
    // isMainPlane: it marks each dying unit, while only a main plane gets the circle and the slow
    // motion, and only once.
    if (!change.isAlive && !std::exchange(_isDying, true) && isMainPlane()) {
        _engine.getContext().scene->drawCircle(camp(), _pos);
        Scheduler::setTimeScale(slowMotion);
    }
    // The explosion waits for the bar to run down. _isDying is read only then, so a fatal hit that
    // lands during an earlier run counts as well.
    _board->runBloodTo(shareOf(_hp, _config.maxHp), [this] { _isDying ? dead() : playEffectMaoyan(); });
}

void BaseActor::changeMP(double change) {
    _energy = std::min<double>(_energy + change, _unit.maxMp);
}

void BaseActor::resetEnergy() {
    if (_energy >= _unit.maxMp - 1.0) _energy = 0;
    _board->setEnergy(shareOf(_energy, _unit.maxMp));
    // It draws before it adds. With maxMp 3 and energy 0 the ticks show 0, 1/3, 2/3 and 1, and the
    // one that shows 1 stops the clock.
    const auto tick = [this] {
        if (_energy >= _unit.maxMp) _energyClock->stopAllActions();
        _board->setEnergy(shareOf(_energy, _unit.maxMp));
        changeMP(1);
    };
    _energyClock->stopAllActions();
    _energyClock->run(forever(sequence(call(tick), delay(INTERVAL))));
}

void BaseActor::playEffectMaoyan() {
    constexpr double heavyDamage = 0.3, lightDamage = 0.6;
    const double left = shareOf(_hp, _config.maxHp);
    const std::size_t level = left <= heavyDamage ? 2 : left <= lightDamage ? 1 : 0;
    // Both are hidden first because healing can lead back to a lighter level.
    for (Sprite* smoke : _puMaoyan)
        if (smoke) smoke->setVisible(false);
    if (level == 0) return;

    Sprite*& smoke = _puMaoyan[level - 1];
    if (smoke) return void(smoke->setVisible(true));
    Node* bone = _sprite->attachNode("Bone001");
    const std::vector<std::string> names = Strings::split(_config.puppet["hurtEffect"].toText(), ",");
    // A single listed name serves both levels: level 2 then takes index 0.
    const std::string& name = names[level <= names.size() ? level - 1 : 0];
    if (!bone || name.empty()) return;
    smoke = &TaskCodeHelp::runPlistAni(*bone, name, 13, 12);
    smoke->setScale(_config.puppet["effectScale"].toDouble() / 100 * 2).setPosition3D({0, -20, -250});
    smoke->setRotation3D({90, 0, 0}).setGlobalOrder(GZ_MAOYAN + level * 0.1f);
}

// ---- Death

void BaseActor::dead() {
    // Several bar runs can end while it is dying, but only the first gets past this.
    if (!std::exchange(_isAlive, false)) return;
    Music::playEffect("planeBomb");
    const auto scale = static_cast<float>(_config.puppet["deadEffectScale"].toDouble(1));
    // The effect hangs on the actor itself, since vanish hides the body and the other parts.
    if (const std::string effect = _config.puppet["deadEffect"].toText(); !effect.empty())
        TaskCodeHelp::createPuEffect(*this, effect, {.scale = scale}).setGlobalOrder(GZ_BAOZHA + 0.5f);
    after(0.1, [this] { vanish(); });
    if (isUav()) Global::UIPushNotice(Notice::UAV_DEAD, camp());
}

void BaseActor::vanish() {
    constexpr double explosionSeconds = 2;
    MsgDispatcher::unregister(ownerKey());
    hideTauntMark();
    // Otherwise the flight's levelOut would show the board again.
    stopAction(moveTag);
    for (Node* part : std::initializer_list<Node*>{_body, _board, _targetButton, _marks, _energyClock})
        part->setVisible(false).forEachInTree([](Node& node) { node.stopAllActions(); });
    // This runs on the actor, which the loop above leaves out, and gives the explosion two seconds
    // to play.
    after(explosionSeconds, [this] { setVisible(false); });
}

} // namespace sortie
