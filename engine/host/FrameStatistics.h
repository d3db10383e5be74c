#pragma once

#include "engine/scene/Node.h"
#include "engine/text/Text.h"

namespace sortie {

/// The line in the bottom left corner that tells frame rate, work a frame and draw calls.
class FrameStatistics final : public Node {
public:
    FrameStatistics();

    void count(double frameLength, double workLength, int drawCalls);

private:
    void draw(DrawList& list) override;

    TextLayout _text;
    double _seconds = 0, _workSeconds = 0;
    int _frames = 0;
};

} // namespace sortie
