/*
 * Turns the share of time that has passed, from 0 to 1, into the share of a change to show. Just
 * the In shape of each curve is written out; `applyEase` gets the Out and InOut shapes by
 * mirroring it.
 */
#include "engine/scene/Actions.h"

namespace sortie {
namespace {

using Curve = double (*)(double);

double sine(double t) {
    return 1 - std::cos(t * pi / 2);
}
double quad(double t) {
    return t * t;
}
double cubic(double t) {
    return t * t * t;
}
// At t = 0 this gives 1/1024, not 0; `applyEase` answers both ends itself.
double expo(double t) {
    return std::pow(2, 10 * (t - 1));
}

double back(double t) {
    constexpr double overshoot = 1.70158;
    return t * t * ((overshoot + 1) * t - overshoot);
}

double elastic(double t) {
    constexpr double period = 0.3;
    return expo(t) * std::cos((t - 1) * 2 * pi / period);
}

/// A fall and three ever lower hops, seen backwards.
double bounce(double t) {
    const double time = (1 - t) * 2.75;
    const auto hop = [time](double middle, double halfLength) {
        return halfLength * halfLength - (time - middle) * (time - middle);
    };
    if (time < 1) return hop(0, 1);
    if (time < 2) return hop(1.5, 0.5);
    return time < 2.5 ? hop(2.25, 0.25) : hop(2.625, 0.125);
}

} // namespace

float applyEase(Ease ease, float time) {
    if (time <= 0 || time >= 1) return time <= 0 ? 0 : 1;
    if (ease == Ease::Linear) return time;
    // `Ease` lists In, Out and InOut for each of these in turn.
    constexpr Curve curves[] = {sine, quad, cubic, expo, back, elastic, bounce};
    // Position 4, for example, picks curve 4 / 3 = 1, `quad`, and shape 4 % 3 = 1, Out: at time
    // 0.5 that gives 1 - 0.25 = 0.75.
    const int position = static_cast<int>(ease) - static_cast<int>(Ease::SineIn);
    const Curve in = curves[position / 3];
    switch (position % 3) {
    case 0: return static_cast<float>(in(time));
    case 1: return static_cast<float>(1 - in(1 - time));
    default: return static_cast<float>(time < 0.5f ? in(2 * time) / 2 : 1 - in(2 - 2 * time) / 2);
    }
}

} // namespace sortie
