// How actions are timed and combined. What they do to a node is in Tweens.cpp.
#include "engine/scene/ActionRunner.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <limits>

namespace sortie {
namespace {

using Curve = ActionRecipe::Curve;
using Leftover = std::optional<double>;
using Steps = std::shared_ptr<const std::vector<Action>>;
constexpr double endless = std::numeric_limits<double>::infinity();

Action fromRecipe(double duration, decltype(ActionRecipe::start) start) {
    return Action(std::make_shared<ActionRecipe>(ActionRecipe{duration, std::move(start)}));
}

/// An action whose runs are made as `Runner(arguments..., curve)`.
template <class Runner, class... Args>
Action actionOf(double duration, Args... arguments) {
    return fromRecipe(duration, [=](const Curve& curve) { return std::make_unique<Runner>(arguments..., curve); });
}

/// A runner for the steps that need no class of their own.
template <class Advance>
std::unique_ptr<ActionRunner> runnerOf(Advance advance) {
    // Holding the callable by its own type lets it capture a unique_ptr, as `atSpeed` and `onNode`
    // do; a std::function would demand a copyable one.
    struct Runner final : ActionRunner {
        explicit Runner(Advance function) : step(std::move(function)) {}
        Leftover advance(const ActionContext& context, double seconds) override { return step(context, seconds); }
        Advance step;
    };
    return std::make_unique<Runner>(std::move(advance));
}

/// Runs one tween: asks the node for its setter when it starts, then feeds it the eased progress.
class TweenRunner final : public ActionRunner {
public:
    using Begin = std::function<std::function<void(float)>(Node&)>;

    TweenRunner(double duration, Begin begin, Curve curve)
        : _duration(duration), _begin(std::move(begin)), _curve(std::move(curve)) {}

    Leftover advance(const ActionContext& context, double seconds) override {
        // Made on the first advance, not on construction, so `_begin` sees the node as the steps
        // before have left it.
        if (!_apply) _apply = _begin(context.target);
        _elapsed += seconds;
        // With a duration of 0 this holds at once, which also keeps the division below away from
        // zero.
        if (_elapsed >= _duration - timeTolerance) {
            // The curve is not asked here, so the last value is exactly 1 whatever the curve gives
            // at its end.
            _apply(1);
            // The tolerance can end a tween a hair early; the clamp keeps the time handed on from
            // turning negative.
            return std::max(0.0, _elapsed - _duration);
        }
        const auto time = static_cast<float>(_elapsed / _duration);
        _apply(_curve ? _curve(time) : time);
        return std::nullopt;
    }

private:
    double _duration, _elapsed = 0;
    Begin _begin;
    Curve _curve;
    std::function<void(float)> _apply;
};

/// Runs steps one after another, handing the time that one leaves over to the next.
class SequenceRunner final : public ActionRunner {
public:
    SequenceRunner(Steps steps, double duration, Curve curve)
        : _steps(std::move(steps)), _duration(duration), _curve(std::move(curve)) {
        startNext();
    }

    Leftover advance(const ActionContext& context, double seconds) override {
        Leftover left = paced(seconds);
        while (_current) {
            // Asked before each step, since the one before may have paused or removed the node.
            // `_current` stays, so a paused run resumes with this very step.
            if (context.interrupted()) return std::nullopt;
            left = _current->advance(context, *left);
            if (!left) return std::nullopt;
            startNext();
        }
        return left;
    }

private:
    // A step is started only when the one before has ended, so `delay(0)` counts its frame from
    // there. The steps get an empty curve because `paced` has already bent their time.
    void startNext() { _current = _next < _steps->size() ? (*_steps)[_next++].recipe().start({}) : nullptr; }

    /// An eased sequence bends its own time, which never runs backwards.
    double paced(double seconds) {
        // Zero and infinite durations are not normal numbers: no share of them can be taken, so
        // time passes unbent.
        if (!_curve || !std::isnormal(_duration)) return seconds;
        _elapsed += seconds;
        // Take 2 s and a curve that squares the time. After 1 s the steps have had 0.25 * 2 = 0.5
        // s. At 2.1 s real time counts again, so 1.6 s is handed on: 1.5 s completes the steps and
        // 0.1 s is left over.
        const double bent = _elapsed >= _duration - timeTolerance
                                ? _elapsed
                                : std::min(1.f, _curve(static_cast<float>(_elapsed / _duration))) * _duration;
        // While the curve dips below what was already handed on, the steps get 0 s and simply
        // wait.
        const double step = std::max(0.0, bent - _handedOn);
        _handedOn += step;
        return step;
    }

    Steps _steps;
    double _duration, _elapsed = 0, _handedOn = 0;
    Curve _curve;
    std::size_t _next = 0;
    std::unique_ptr<ActionRunner> _current;
};

/// Runs steps side by side; it ends with the last of them.
class TogetherRunner final : public ActionRunner {
public:
    TogetherRunner(const Steps& parts, const Curve& curve) {
        // A part that takes the curve applies it over its own duration, not over that of the
        // longest part.
        for (const Action& part : *parts) _parts.push_back(part.recipe().start(curve));
    }

    Leftover advance(const ActionContext& context, double seconds) override {
        double least = seconds;
        for (auto& part : _parts) {
            if (context.interrupted()) break;
            if (const Leftover left = part->advance(context, seconds)) {
                // Parts of 0.3 s and 0.5 s given 0.6 s leave 0.3 and 0.1; the smaller is what
                // remains after the last to end.
                least = std::min(least, *left);
                part.reset();
            }
        }
        // Finished parts are only emptied inside the loop, as erasing there would upset the
        // iteration. After an interruption the parts not yet reached are still held, so the run
        // has not ended.
        std::erase(_parts, nullptr);
        return _parts.empty() ? Leftover(least) : std::nullopt;
    }

private:
    std::vector<std::unique_ptr<ActionRunner>> _parts;
};

/// Runs an action a number of rounds, or for ever.
class RepeatRunner final : public ActionRunner {
public:
    // `_round` must stay declared after `_curve`, because its initialiser reads it.
    RepeatRunner(const Action& action, double rounds, Curve curve)
        : _action(action), _rounds(rounds), _curve(std::move(curve)), _round(action.recipe().start(_curve)) {}

    Leftover advance(const ActionContext& context, double seconds) override {
        // With rounds of 0.1 s and a frame of 0.25 s, two rounds end, leaving 0.15 and then 0.05
        // s, and the third begins with that 0.05 s.
        for (bool fresh = false;; fresh = true) {
            const Leftover left = _round->advance(context, seconds);
            if (!left) return std::nullopt;
            // A double can hold infinity, which stays infinite when counted down, so `forever`
            // never returns here.
            if (--_rounds <= 0) return left;
            _round = _action.recipe().start(_curve);
            const bool tookNoTime = *left >= seconds;
            // A round that hands back all its time could loop endlessly within one frame. With a
            // duration of 0 the first such round ends the frame; otherwise only one begun in this
            // call does, since an older one may have spent its time in earlier frames.
            const bool wouldSpin = tookNoTime && (fresh || _action.duration() == 0);
            if (wouldSpin || context.interrupted()) return std::nullopt;
            seconds = *left;
        }
    }

private:
    Action _action;
    double _rounds;
    Curve _curve;
    std::unique_ptr<ActionRunner> _round;
};

Action nextFrame() {
    return fromRecipe(0, [](const Curve&) {
        // The frame is noted when the runner is made. Returning 0 drops the rest of the frame's
        // time, so the next step starts with none.
        return runnerOf([startFrame = currentFrame()](const ActionContext&, double) {
            return currentFrame() == startFrame ? std::nullopt : Leftover(0);
        });
    });
}

} // namespace

bool ActionContext::interrupted() const {
    // `stopped` is a reference, so a stop made inside a step shows at once. The host is asked, not
    // the target: pausing only the node given to `onNode` does not interrupt the run.
    return stopped || host.paused() || !host.inScene();
}

// Even an action that does nothing has a recipe, so `duration` and `recipe` can dereference it
// without a test.
Action::Action() : Action(call([] {})) {}
Action::Action(std::shared_ptr<const ActionRecipe> recipe) : _recipe(std::move(recipe)) {}
// With copies declared there is no implicit move, so std::move on an action copies the pointer and
// leaves its recipe in place.
Action::Action(const Action&) = default;
Action& Action::operator=(const Action&) = default;
Action::~Action() = default;

double Action::duration() const {
    return _recipe->duration;
}

Action Action::eased(Ease ease) const {
    return eased([ease](float time) { return applyEase(ease, time); });
}

Action Action::eased(Curve curve) const {
    // The curve passed in is ignored, so the innermost easing wins: `a.eased(x).eased(y)` runs
    // with x.
    return fromRecipe(duration(),
                      [recipe = _recipe, curve = std::move(curve)](const Curve&) { return recipe->start(curve); });
}

Action Action::atSpeed(double factor) const {
    // Such an action never ends, so steps after it in a sequence are not reached.
    if (factor <= 0) return waitUntil([] { return false; });
    // At factor 2 an action of 1 s lasts 0.5 s: a frame of 0.1 s feeds it 0.2, and 0.04 left over
    // inside comes back as 0.02.
    return fromRecipe(duration() / factor, [recipe = _recipe, factor](const Curve& curve) {
        return runnerOf([inner = recipe->start(curve), factor](const ActionContext& context, double seconds) {
            const Leftover left = inner->advance(context, seconds * factor);
            return left ? Leftover(*left / factor) : std::nullopt;
        });
    });
}

inline namespace act {

Action sequence(std::vector<Action> steps) {
    double total = 0;
    for (const Action& step : steps) total += step.duration();
    return actionOf<SequenceRunner>(total, std::make_shared<const std::vector<Action>>(std::move(steps)), total);
}

Action together(std::vector<Action> parts) {
    double longest = 0;
    for (const Action& part : parts) longest = std::max(longest, part.duration());
    return actionOf<TogetherRunner>(longest, std::make_shared<const std::vector<Action>>(std::move(parts)));
}

Action repeat(const Action& action, int times) {
    return times > 0 ? actionOf<RepeatRunner>(action.duration() * times, action, times) : Action();
}

Action forever(const Action& action) {
    return actionOf<RepeatRunner>(endless, action, endless);
}

Action onNode(Node& target, const Action& action) {
    return fromRecipe(action.duration(), [node = Handle<Node>(target), action](const Curve& curve) {
        return runnerOf([node, inner = action.recipe().start(curve)](const ActionContext& context, double seconds) {
            return node ? inner->advance({*node, context.host, context.stopped}, seconds) : Leftover(seconds);
        });
    });
}

Action delay(double seconds) {
    return seconds > 0 ? tween(seconds, [](float) {}) : nextFrame();
}

Action waitUntil(std::function<bool()> condition) {
    return fromRecipe(endless, [condition = std::move(condition)](const Curve&) {
        return runnerOf([condition](const ActionContext&, double) { return condition() ? Leftover(0) : std::nullopt; });
    });
}

Action call(std::function<void(Node&)> function) {
    // Shared, so that a mutable function keeps its state from one round of a repeat to the next.
    return fromRecipe(0, [shared = std::make_shared<std::function<void(Node&)>>(std::move(function))](const Curve&) {
        return runnerOf([shared](const ActionContext& context, double seconds) {
            (*shared)(context.target);
            return Leftover(seconds);
        });
    });
}

Action call(std::function<void()> function) {
    return call([function = std::move(function)](Node&) {
        if (function) function();
    });
}

Action tweenFrom(double seconds, TweenRunner::Begin begin) {
    const double duration = std::max(0.0, seconds);
    // The first duration goes to the recipe, the second to each runner. Negative times become 0
    // and end on the first advance.
    return actionOf<TweenRunner>(duration, duration, std::move(begin));
}

Action tween(double seconds, std::function<void(float)> apply) {
    return tweenFrom(seconds, [apply = std::move(apply)](Node&) { return apply; });
}

} // namespace act
} // namespace sortie
