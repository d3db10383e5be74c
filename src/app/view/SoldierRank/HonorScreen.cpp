/*
 * Gives two tabbed screens their hints, their bonus texts and the turn of a strip of numbered
 * widgets.
 */
#include "app/view/SoldierRank/HonorScreen.h"

#include "app/controller/PlayerController.h"
#include "app/controller/SoldierRankController.h"

#include <cmath>

namespace sortie {
namespace {

// Below turnSeconds (0.21), so the glide has ended before input returns.
constexpr double glideSeconds = 0.2;

Action glideIn(Widget& slot, const Widget& from) {
    // Offset and scales are captured before any slot moves, so neighbours that glide at the same
    // time don't shift the start. At share 0 the slot covers its neighbour, at 1 it stands at
    // home.
    return tween(glideSeconds, [&slot, offset = from.position() - slot.position(), fromScale = from.scale(),
                                toScale = slot.scale()](float share) {
        slot.setDisplacement(offset * (1 - share));
        slot.setScale(std::lerp(fromScale, toScale, share));
    });
}

} // namespace

void HonorScreen::checkUIHint() {
    RedPoint::hint(button("btn_SoldierRank"), SoldierRankController::checkCityExploitHint());
    RedPoint::hint(button("btn_Honor"), PlayerController::checkPlayerHonorUpHint());
}

void HonorScreen::turnCarousel(std::string_view prefix, int slots, int step) {
    const auto slotAt = [&](int number) -> Widget& { return widget(fmt::format("{}{}", prefix, number)); };
    std::vector<Action> moves;
    for (int number = 1; number <= slots; ++number) {
        Widget& slot = slotAt(number);
        const int from = number + step;
        // With 7 slots and a step of 1, slot 1 comes from slot 2, while slot 7 has no slot 8 and
        // fades in.
        if (from >= 1 && from <= slots)
            moves.push_back(glideIn(slot, slotAt(from)));
        else
            moves.push_back(onNode(slot.setOpacity(0), fadeIn(glideSeconds)));
    }
    run(together(std::move(moves)));
}

void HonorScreen::showWhereToGet(Int currency) {
    openPopup("DropGuide", {.param = {{"code", currency}}});
}

std::string HonorScreen::bonusText(Int value, bool isPercent) {
    // So 150 gives "1.5%", or plain "150" if it is no percentage.
    return isPercent ? fmt::format("{:.1f}%", value / 100.0) : std::to_string(value);
}

} // namespace sortie
