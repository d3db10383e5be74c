/*
 * Copies the player's balances from PlayerData into six labels found by name and pops those whose
 * text differs from before. Once the texts are set, the oil and energy pairs are scaled to fit
 * between their icon and plus.
 */
#include "app/view/MainCity/GameCoins.h"

#include "app/data/PlayerData.h"
#include "app/lib/util/ExWord.h"
#include "app/manager/core/TaskCodeHelpViews.h"

namespace sortie {
namespace {

/// Shrinks a count with its maximum when the pair is wider than the room that the counter leaves between its icon and
/// its plus.
void fitGauge(Widget& gauge) {
    const auto* room = dynamic_cast<const Widget*>(gauge.parent());
    if (!room) return;
    const float inside = room->width() - totalOf(room->arrangement().padding).width;
    // Child widths are summed without gaps and compared with the parent's inner width. At 100 wide
    // in a room of 80 the gauge scales to 0.8; a pair that fits, or a room without width, goes
    // back to 1.
    float wide = 0;
    for (const Widget* figure : gauge.childWidgets()) wide += figure->width();
    gauge.setScale(wide > inside && inside > 0 ? inside / wide : 1);
}

} // namespace

void showGameCoins(Widget& root, bool pulse) {
    const std::pair<std::string_view, std::string> figures[] = {
        {"lbl_oil1", std::to_string(PlayerData.oil)},
        {"lbl_oil2", std::to_string(PlayerData.maxOil)},
        {"lbl_spy1", std::to_string(PlayerData.energy)},
        {"lbl_spy2", std::to_string(PlayerData.maxSpy)},
        {"lbl_gold", ExWord::bigIntegerFormat(PlayerData.gold)},
        {"lbl_diamond", ExWord::bigIntegerFormat(PlayerData.diamond)},
    };
    for (const auto& [name, text] : figures) {
        Label& figure = root.label(name);
        if (figure.text() == text) continue;
        figure.setText(text);
        if (pulse) TaskCodeHelp::showResChangeAni(figure);
    }
    // Fitting measures the labels, so it has to follow the loop that sets their texts.
    for (const std::string_view gauge : {"pnl_oil", "pnl_spy"}) fitGauge(root.widget(gauge));
}

} // namespace sortie
