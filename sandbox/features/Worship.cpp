#include "sandbox/core/Feature.h"

// Worship of the arena's top three.
namespace sortie::sandbox {
namespace {

void create(Call& call) {
    call.player.set("guildWorshipIncome", 0);
}

void resetTimes(Call& call) {
    call.player.set("guildWorshipTimes", 0);
}

const Feature feature{"Worship", {}, {.create = create, .newDay = resetTimes}};

} // namespace
} // namespace sortie::sandbox
