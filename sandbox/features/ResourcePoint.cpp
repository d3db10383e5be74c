#include "sandbox/core/Feature.h"

// The resource points.
namespace sortie::sandbox {
namespace {

void create(Call& call) {
    call.player.set("resourcePoints", Value::map());
}

const Feature feature{"ResourcePoint", {}, {.create = create}};

} // namespace
} // namespace sortie::sandbox
