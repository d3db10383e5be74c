/*
 * A scene node that keeps a list of segments in its own space, filled through chained calls and
 * drawn anew from that list each time, so that it can be cleared and refilled between draws.
 */
#pragma once

#include "engine/model/OrientedBox.h"
#include "engine/scene/Node.h"

namespace sortie {

/// Hairlines in space, for showing boxes and rays.
class Lines3D : public Node {
public:
    Lines3D& addLine(Vec3 from, Vec3 to, Color color);
    Lines3D& addBox(const OrientedBox& box, Color color);
    void clear() { _lines.clear(); }

protected:
    Owned<Node> cloneSelf() const override;
    void draw(DrawList& list) override;

private:
    struct Line {
        Vec3 from, to;
        Color color;
    };

    std::vector<Line> _lines;
};

} // namespace sortie
