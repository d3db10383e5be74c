/*
 * Collects coloured line segments and draws them in one go. Adding a line or box only stores end
 * points; draw turns them into vertices and hands the transparent pass a callback, which places
 * them in the scene when the list runs.
 */
#include "engine/model/Lines3D.h"

#include "engine/model/Program.h"
#include "engine/render/DrawList.h"

namespace sortie {

Lines3D& Lines3D::addLine(Vec3 from, Vec3 to, Color color) {
    _lines.push_back({from, to, color});
    return *this;
}

// Relies on the order of the corners: 0 to 3 go round one face, and corner 7 - i lies across the
// box from corner i. Each round adds an edge of either face and one between them, twelve in all.
// With front at 3, next wraps to 0, giving 3-0, 4-7 and 3-4.
Lines3D& Lines3D::addBox(const OrientedBox& box, Color color) {
    const std::array<Vec3, 8> corners = box.corners();
    for (std::size_t front = 0; front < 4; ++front) {
        const std::size_t next = (front + 1) % 4;
        addLine(corners[front], corners[next], color);
        addLine(corners[7 - front], corners[7 - next], color);
        addLine(corners[front], corners[7 - front], color);
    }
    return *this;
}

Owned<Node> Lines3D::cloneSelf() const {
    return Owned<Node>(new Lines3D(*this));
}

void Lines3D::draw(DrawList& list) {
    if (_lines.empty()) return;
    std::vector<StreamVertex> vertices;
    for (const Line& line : _lines) {
        const glm::vec4 color = toGlm(line.color * list.color());
        for (const Vec3 end : {line.from, line.to}) {
            // The colour is multiplied by its alpha here, while the alpha itself stays as it is.
            vertices.push_back({toGlm(end), {}, {glm::vec3(color) * color.a, color.a}});
        }
    }
    // The callback owns its vertices, so the lines may be changed or cleared before the list runs.
    list.custom(Pass::Transparent, [vertices = std::move(vertices)](const DrawContext& context) {
        drawStream(GL_LINES, vertices, context.projection * context.view * context.world, false);
    });
}

} // namespace sortie
