#include "sandbox/core/Feature.h"

// The evening tournament.
namespace sortie::sandbox {
namespace {

void forgetBet(Call& call) {
    call.player.merge({{"tourGuessId", 0}, {"isGuessed", 0}});
}

const Feature feature{"CompeteStage", {}, {.newDay = forgetBet}};

} // namespace
} // namespace sortie::sandbox
