/*
 * Flies a swarm of small pictures from a collected mine to the top bar's counter of its resource.
 * The mine type picks the panel and the picture, both end points are turned into scene
 * coordinates, and each piece gets its own chain of actions. The pieces are made together but wait
 * unseen for different times, so they set off one after another. Pieces and swarm remove
 * themselves, so a caller has nothing to clean up.
 */
#include "app/view/Mining/MiningCoins.h"

#include "app/data/MiningData.h"
#include "app/manager/core/Dialogs.h"
#include "app/view/MainCity/Banner.h"
#include "engine/core/Random.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

namespace sortie::MiningCoins {
namespace {

constexpr Int mostCoins = 30;
constexpr double goldPerCoin = 1000;
constexpr float coinScale = 0.6f;
constexpr float startAbove = 50, bounce = 20;
constexpr Int dropBase = 263, dropLeastCut = 90, dropMostCut = 140;
// Keep this odd: the turns of 20 then add up to -20, which the two turns of 10 around them cancel.
constexpr int wobbleTurns = 7;
/// Longer than the last coin takes to arrive.
constexpr double swarmSeconds = 4;

struct Target {
    std::string_view panel;
    std::string_view picture;
};

Target targetOf(Int type) {
    if (type == MiningState::OIL_MINE_TYPE) return {"pnl_oil", "ui/City/banner_oil.png"};
    if (type == MiningState::SPY_MINE_TYPE) return {"pnl_spy", "ui/City/banner_spy.png"};
    return {"pnl_btgold", "ui/City/banner_gold.png"};
}

/// One coin's way: the stagger, the drop and bounce, the wobble, and the flight into the counter.
Action coinWay(int coin, Vec2 target) {
    Random& random = Random::shared();
    const auto drop = static_cast<float>(dropBase - random.between(dropLeastCut, dropMostCut));
    // Every turn is by so much from where the last one left it, and they add up to none, so the coin ends level.
    std::vector<Action> wobble{rotateBy(0.04, 10)};
    for (int turn = 0; turn < wobbleTurns; ++turn) wobble.push_back(rotateBy(0.04, turn % 2 == 0 ? -20 : 20));
    wobble.push_back(rotateBy(0.04, 10));
    // The first scaleTo goes to the scale that the piece already has, so it is a plain wait: 0.06
    // s for coin 1, 1.51 s for coin 30. Coin 30 is then done after about 2.94 s, within
    // swarmSeconds.
    return sequence(fadeTo(0.001, 0), scaleTo(0.01 + 0.05 * coin, coinScale), fadeIn(0.01), moveBy(0.3, {0, -drop}),
                    together(moveBy(0.08, {0, bounce}), rotateBy(0.08, -20)),
                    together(moveBy(0.08, {0, -bounce}), rotateBy(0.08, 20)), scaleTo(0.1, coinScale),
                    sequence(std::move(wobble)), together(moveTo(0.5, target), fadeOut(0.5)), removeSelf());
}

} // namespace

Int countFor(Int type, Int amount) {
    // Gold is scaled down: 2500 gives ceil(2.5) + 1 = 4 pieces, and 0 still gives 1. Other kinds
    // fly one piece per unit, up to the same cap.
    if (type == MiningState::GOLD_MINE_TYPE)
        return std::min<Int>(static_cast<Int>(std::ceil(static_cast<double>(amount) / goldPerCoin)) + 1, mostCoins);
    return std::min(amount, mostCoins);
}

void fly(const Node& minePicture, Int type, Int amount) {
    const Target target = targetOf(type);
    Widget* counter = Banner::panel(target.panel);
    if (!counter) return;
    Node& scene = stage().scene();
    Node& swarm = scene.addChild(makeNode<Node>(), ZOrder::effects);
    const Vec2 start = scene.toLocal(minePicture.worldPosition());
    const Vec2 end = scene.toLocal(counter->worldPosition());
    const Int count = countFor(type, amount);
    Random& random = Random::shared();
    const Int spread = 100 + count / 2;
    for (int coin = 1; coin <= count; ++coin) {
        Image& piece = swarm.addChild(makeNode<Image>(std::string(target.picture)));
        // The difference of two draws centres the pieces on the mine and makes small offsets
        // likelier than large ones.
        const auto jitter = static_cast<float>(random.between(1, spread) - random.between(1, spread));
        piece.setScale(coinScale).setPosition(start + Vec2{jitter, startAbove});
        piece.run(coinWay(coin, end));
    }
    swarm.run(sequence(delay(swarmSeconds), removeSelf()));
}

} // namespace sortie::MiningCoins
