#include "app/view/CompeteStage/CompeteStageViews.h"

#include "app/manager/core/TaskCodeHelpViews.h"

namespace sortie::CompeteStageViews {

void showHead(Widget& panel, const PlayerBrief& player, Int place) {
    // Rank 4 and beyond tints a head by whose it is.
    constexpr Int unplaced = 4;
    TaskCodeHelp::createRankPlayerCell(panel, player.toValue(), place >= 1 && place <= 2 ? place : unplaced,
                                       player.isSelf());
}

} // namespace sortie::CompeteStageViews
