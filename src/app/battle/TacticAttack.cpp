// The full-screen effects of the player skills.
#include "app/battle/BaseActor.h"
#include "app/battle/BaseAttack.h"
#include "app/battle/BattleUI.h"
#include "app/lib/Asset.h"
#include "engine/scene/Stage.h"

namespace sortie {
namespace {

using namespace Battle;

constexpr Int blueGrade = 3, purpleGrade = 4, orangeGrade = 5;
/// The scale at which a small plain picture covers the field.
constexpr float coveringScale = 100;

/// One cast, on the layer of its camp.
class Cast {
public:
    // A negative `round` counts as 0. The duration is the number of rounds times `INTERVAL`, so
    // the timings below stretch with the flight time of the skill.
    Cast(BattleContext& context, const Shot& shot)
        : _context(context), _shot(shot), _layer(context.scene->tacticLayer(shot.attack.camp)),
          _seconds(std::max<Int>(shot.attack.round, 0) * INTERVAL), _grade(shot.skill["grade"].toInt()) {}

    void bomberRun() const;
    void missilesFromTheSides() const;
    void carriers() const;
    void lightning(int variant) const;

private:
    Sprite& addPicture(const std::string& name, float scale) const;
    /// The anchors of a kind are numbered from 1, and used again from the start when there are too few.
    Widget& anchor(std::string_view kind, std::size_t index, std::size_t count) const;
    // Anchors may sit at any depth of the layout, so their position goes through world coordinates
    // into those of the layer, where the missiles are placed.
    Vec2 pointOf(const Node& anchor) const { return _layer.toLocal(anchor.worldPosition()); }
    void fireAt(const battle::ReportDefender& target, Vec2 from, bool isSplit) const;
    void strike(int variant) const;

    BattleContext& _context;
    // A copy, so that a `Cast` copied into a callback still has its targets after the caller's
    // shot has gone.
    Shot _shot;
    Widget& _layer;
    /// From the cast to the impact; all timings are parts of it.
    double _seconds;
    Int _grade;
};

Sprite& Cast::addPicture(const std::string& name, float scale) const {
    Sprite& picture = _layer.add<Sprite>(Asset::getSkillIcon(name));
    picture.setName(name).setScale(scale).setPosition(_layer.size().center());
    return picture;
}

Widget& Cast::anchor(std::string_view kind, std::size_t index, std::size_t count) const {
    // Index 11 with 10 anchors gives 11 % 10 + 1 = 2, the second anchor again.
    return _layer.widget(fmt::format("{}{}", kind, index % count + 1));
}

void Cast::fireAt(const battle::ReportDefender& target, Vec2 from, bool isSplit) const {
    BaseActor* actor = _context.actor(target.camp, target.unicode);
    if (!actor) return;
    BaseAttack& missile = _layer.add<BaseAttack>(_shot, std::to_string(target.unicode), false);
    if (isSplit) missile.releasedByCarrier();
    missile.setPosition(from);
    missile.runSkillAction(actor->pos());
    // The lock lasts for the whole time to the impact, and is set only for a target that is on the
    // field.
    actor->lockOn(_seconds);
}

// The run is cut into 16 beats. The bomber fades in for 1, flies for 13 and fades out for 2, which
// matches its movement of 16 beats. The glow appears at beat 6 and is gone at beat 14.
void Cast::bomberRun() const {
    constexpr float margin = 50;
    constexpr Size bomberSize{84, 84};
    const double beat = _seconds / 16;
    addPicture("glow", coveringScale)
        .setVisible(false)
        .run(sequence(delay(6 * beat), show(), fadeOut(8 * beat), removeSelf()));

    Sprite& bomber = addPicture("b52_1", 8);
    bomber.setSize(bomberSize).setY(-margin).setOpacity(0).setGlobalOrder(GZ_BAOZHA + 0.6f);
    bomber.run(sequence(fadeIn(beat), delay(13 * beat), fadeOut(2 * beat)));
    // Runs beside the fades and takes the bomber from 50 below the layer to 50 above it, hence
    // twice the margin.
    bomber.run(sequence(moveBy(_seconds, {0, _layer.height() + 2 * margin}), removeSelf()));

    // The anchors stand in five rows, of three and of two in turn.
    using Rows = std::vector<std::pair<int, int>>;
    // The grade decides how many rows explode. With any other grade the bomber passes without
    // explosions.
    const Rows rows = _grade == blueGrade     ? Rows{{4, 5}, {9, 10}}
                      : _grade == purpleGrade ? Rows{{1, 3}, {6, 8}, {11, 13}}
                      : _grade == orangeGrade ? Rows{{1, 3}, {4, 5}, {6, 8}, {9, 10}, {11, 13}}
                                              : Rows{};
    // The first row goes off at beat 5 and each further one 2 beats later, so the five rows of the
    // highest grade end at beat 13, before the bomber fades.
    double time = 5 * beat;
    for (const auto& [first, last] : rows) {
        for (int number = first; number <= last; ++number) {
            Widget& place = _layer.widget(fmt::format("Node_{}", number));
            place.after(time, [&place] {
                playSkillFrames(place, "baozha_yuan", 7, 10, {.loops = 1, .scale = {1.4, 1.4}})
                    .setGlobalOrder(GZ_BAOZHA);
            });
        }
        time += 2 * beat;
    }
}

void Cast::missilesFromTheSides() const {
    constexpr std::size_t anchorsPerSide = 10;
    const auto& targets = _shot.attack.targets;
    // With 7 targets, 7 / 2 = 3 come from the left and the other 4 from the right. The anchors of
    // each side are counted from its own first target.
    const std::size_t fromLeft = targets.size() / 2;
    for (std::size_t i = 0; i < targets.size(); ++i) {
        const Widget& start =
            i < fromLeft ? anchor("Node_L_", i, anchorsPerSide) : anchor("Node_R_", i - fromLeft, anchorsPerSide);
        fireAt(targets[i], pointOf(start), false);
    }
}

void Cast::carriers() const {
    constexpr std::size_t load = 5, anchorCount = 5;
    // Each carrier serves five targets in a row: group 1 takes indexes 5 to 9. The division rounds
    // down, so a carrier is sent only for a full group and the index stays inside the list.
    for (std::size_t group = 0; group < _shot.attack.targets.size() / load; ++group) {
        BaseAttack& carrier = _layer.add<BaseAttack>(_shot, BaseAttack::bombKey, true);
        carrier.setPosition(pointOf(anchor("Node_D_", group, anchorCount)));
        // The `Cast` is copied, because the one in `TacticAttack::play` is a local that is gone
        // when the carrier arrives.
        carrier.runParentAction(_shot.attack.camp, [cast = *this, group](Vec2 point) {
            for (std::size_t i = 0; i < load; ++i)
                cast.fireAt(cast._shot.attack.targets[group * load + i], point, true);
        });
    }
}

// Two copies of the background work together. The black one darkens the field until the impact at
// beat 15 and then clears; the other flashes up at beat 13, stays for 2 beats and fades from the
// impact on.
void Cast::lightning(int variant) const {
    constexpr int darkest = 204;
    const double beat = _seconds / 15;
    const std::string background = fmt::format("shandian_{}_bg", variant);
    addPicture(background, coveringScale)
        .setColor(Colors::black)
        .setOpacity(0)
        .run(sequence(fadeTo(_seconds, darkest), fadeTo(_seconds, 0), removeSelf()));
    addPicture(background, coveringScale)
        .setVisible(false)
        .run(sequence(delay(13 * beat), show(), delay(2 * beat), fadeOut(_seconds / 2), removeSelf()));
    strike(variant);
}

// The bolts stand in a panel that opens upwards in three jumps.
void Cast::strike(int variant) const {
    const double beat = _seconds / 15;
    const Size screen = stage().visibleSize();
    Node& panel = _layer.add().setName("pnl_strike").setClipsChildren(true).setVisible(false).setAnchor({0.5, 0});
    panel.setPosition(_layer.width() / 2, (_layer.height() - screen.height) / 4);
    const auto openTo = [&](float share) {
        return call([size = Size{screen.width, screen.height * share}](Node& opening) { opening.setSize(size); });
    };
    // The panel takes a fifth of the height while still hidden, appears at beat 13, jumps to about
    // two thirds at beat 14 and to full height 0.025 seconds later. The bolts are its children, so
    // its removal at the end takes them along.
    panel.run(sequence(openTo(0.2f), delay(13 * beat), show(), delay(beat), openTo(0.66f), delay(0.025), openTo(1),
                       fadeOut(_seconds), removeSelf()));

    const auto addBolt = [&](int number, double time, const Action& ending) {
        Sprite& bolt = panel.add<Sprite>(Asset::getSkillIcon(fmt::format("shandian_{}", number)));
        bolt.setPosition(screen.center()).setScale(3).setOpacity(125);
        bolt.run(sequence(delay(time), fadeIn(2 * beat), ending));
    };
    // Captures the layer instead of `this`, since the shake comes long after the `Cast` has gone.
    const auto rumble = [&layer = _layer] { layer.run(shake(0.5, {25, 25})); };
    // Higher grades add bolts ahead of this one: they start at beats 13, 15 and 17, and only the
    // last shakes the layer. Variant 1 uses pictures 1, 3 and 5, variant 2 uses 2, 4 and 6.
    addBolt(variant, 17 * beat, sequence(call(rumble), delay(0.5), fadeOut(_seconds / 2)));
    if (_grade >= purpleGrade) addBolt(variant + 2, 13 * beat, fadeOut(2 * beat));
    if (_grade >= orangeGrade) addBolt(variant + 4, _seconds, fadeOut(2 * beat));
}

} // namespace

void TacticAttack::play(BattleContext& context, const Shot& shot) {
    // Lives only for this call, while the actions it starts run on for seconds. A callback must
    // therefore hold a copy of it or the nodes themselves, never a reference to it.
    const Cast cast(context, shot);
    switch (shot.skill["iconType"].toInt()) {
    case ICON_TYPE_1: return cast.bomberRun();
    case ICON_TYPE_2: return cast.missilesFromTheSides();
    case ICON_TYPE_3: return cast.carriers();
    case ICON_TYPE_4: return cast.lightning(1);
    case ICON_TYPE_5: return cast.lightning(2);
    default: return;
    }
}

} // namespace sortie
