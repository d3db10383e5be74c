#pragma once

#include "engine/scene/Actions.h"

#include <cstdint>
#include <optional>

namespace sortie {

/// Forgives the rounding of summed frame times, so that forty frames make a second.
inline constexpr double timeTolerance = 1e-6;

/// A number that changes with every tick of a stage.
std::uint64_t currentFrame();

/// The node that an action changes, and the run that it is part of.
struct ActionContext {
    Node& target;
    const Node& host;
    const bool& stopped;

    /// True once a step has stopped the run, or paused or removed its node: no further step may follow in this frame.
    bool interrupted() const;
};

/// One run of an action.
class ActionRunner {
public:
    virtual ~ActionRunner() = default;
    /// Returns the seconds left over once it has finished, and nothing until then.
    virtual std::optional<double> advance(const ActionContext& context, double seconds) = 0;
};

/// What an `Action` holds: how long it takes and how to start a run. An empty curve is an even pace.
struct ActionRecipe {
    using Curve = std::function<float(float)>;

    double duration = 0;
    std::function<std::unique_ptr<ActionRunner>(const Curve&)> start;
};

} // namespace sortie
