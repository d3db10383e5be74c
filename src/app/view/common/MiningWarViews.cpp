/*
 * Colours a label by how much vitality is spent, and plays a figure that counts up above the
 * scene. The figure's texts are all worked out beforehand by counterText and queued as timed
 * actions on the figure itself, so nothing here keeps state between calls.
 */
#include "app/view/common/MiningWarViews.h"

#include "app/lib/Colors.h"
#include "app/manager/core/Dialogs.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Label.h"

#include <fmt/core.h>

namespace sortie::MiningWarController {
namespace {

// Both bounds are inclusive: 19 spent gives icon 1 and green, 20 to 69 icon 2 and yellow, 70 and
// up icon 3 and red.
constexpr Int TIRED_FROM = 20, WORN_OUT_FROM = 70;

constexpr float COUNTER_SCALE = 0.7f;
constexpr double COUNTER_WAIT = 1.5, COUNTER_STEP_SECONDS = 0.05;
constexpr int COUNTER_STEPS = 10;

std::string counterText(Int amount, std::optional<Int> start, int step) {
    // A start at or above the amount never counts down; each step shows the amount.
    if (start && *start >= amount) return std::to_string(amount);
    const Int from = start.value_or(0);
    // Rounded up, so the last step lands exactly on the amount: from 100 to 125, step 1 shows 103
    // and step 10 shows 125.
    const Int shown = from + ceilToInt(static_cast<double>(amount - from) * step / COUNTER_STEPS);
    return fmt::format("{}{}", start ? "" : "+", shown);
}

} // namespace

std::string setUiColor(Int spent, Label& label, Vitality kind) {
    constexpr Color colors[] = {Colors::c_green, Colors::c_yellow, Colors::red};
    const int wear = (spent >= TIRED_FROM) + (spent >= WORN_OUT_FROM);
    label.setTextColor(colors[wear]);
    return fmt::format("{}{}", kind == Vitality::attack ? "Miningattack" : "Miningdurability", wear + 1);
}

void showUpdateMiningWin(const Node& anchor, Int amount, std::optional<Int> start, int tag) {
    Node& scene = stage().scene();
    Label& figure = scene.addChild(makeNode<BitmapLabel>("", "ui/bmfont/GreenVS.fnt"), ZOrder::effects);
    figure.setTag(tag).setName("lbl_counter").setAnchor({1, 0.5}).setScale(COUNTER_SCALE);
    figure.setPosition(scene.toLocal(anchor.worldPosition()));
    std::vector<Action> steps{delay(COUNTER_WAIT)};
    for (int step = 0; step <= COUNTER_STEPS; ++step) {
        steps.push_back(call([&figure, text = counterText(amount, start, step)] { figure.setText(text); }));
        steps.push_back(delay(COUNTER_STEP_SECONDS));
    }
    figure.run(sequence(std::move(steps)));
}

} // namespace sortie::MiningWarController
