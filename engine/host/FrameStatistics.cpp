/*
 * Sums frame and work times over at least half a second, then turns them into one line of text.
 * `draw` shows the last finished line until `count` replaces it.
 */
#include "engine/host/FrameStatistics.h"

#include <fmt/core.h>

#include <limits>

namespace sortie {
namespace {

constexpr double averagedSeconds = 0.5;

} // namespace

FrameStatistics::FrameStatistics() {
    setPosition(8, 8).setGlobalOrder(std::numeric_limits<float>::max());
}

void FrameStatistics::count(double frameLength, double workLength, int drawCalls) {
    ++_frames;
    _seconds += frameLength;
    _workSeconds += workLength;
    if (_seconds < averagedSeconds) return;
    // With 30 frames in 0.5 s and 0.12 s of work, this shows 60 fps and 4.0 ms. The call count is
    // the latest frame's, not an average.
    _text = TextLayout(
        fmt::format("{:.0f} fps   {:.1f} ms   {} calls", _frames / _seconds, _workSeconds * 1000 / _frames, drawCalls),
        {.size = 20, .outline = 2});
    _frames = 0;
    _seconds = _workSeconds = 0;
}

void FrameStatistics::draw(DrawList& list) {
    _text.draw(list);
}

} // namespace sortie
