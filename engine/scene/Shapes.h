#pragma once

#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"

namespace sortie {

/// A box of one colour, such as the dimming behind a popup. The colour's alpha is apart from the node's opacity.
class ColorLayer : public Node {
public:
    /// As large as the screen, and stays so.
    explicit ColorLayer(Color fill);
    ColorLayer(Color fill, Size size);

    ColorLayer& setFill(Color fill);

protected:
    Owned<Node> cloneSelf() const override;
    void draw(DrawList& list) override;

private:
    Color _fill;
};

/// Shapes drawn by code, kept until `clear`.
class DrawNode : public Node {
public:
    DrawNode& clear();
    DrawNode& fillRect(const Rect& box, Color color);
    DrawNode& fillCircle(Vec2 center, float radius, Color color, int segments = 64);
    /// Any polygon that does not cross itself.
    DrawNode& fillPolygon(std::vector<Vec2> corners, Color color);
    DrawNode& line(Vec2 from, Vec2 to, float thickness, Color color);
    DrawNode& strokePolygon(const std::vector<Vec2>& corners, float thickness, Color color);
    DrawNode& strokeCircle(Vec2 center, float radius, float thickness, Color color, int segments = 64);
    DrawNode& setBlend(Blend blend);

    /// Whether a point of the node's own space lies on one of the shapes.
    bool covers(Vec2 local) const;

protected:
    Owned<Node> cloneSelf() const override;
    void draw(DrawList& list) override;

private:
    void triangle(Vec2 a, Vec2 b, Vec2 c, Color color);

    std::vector<Vertex> _vertices;
    Paint _paint;
};

/// Shows its children only inside a shape or, inverted, only outside it. Touches are not cut.
///
///     auto& clip = add<ClipNode>(true);
///     clip.shape().fillCircle(center, 120, Color::white());
class ClipNode : public Node {
public:
    explicit ClipNode(bool inverted = false);

    /// The stencil, in this node's space. Actions on it run, and a sprite added to it cuts by its alpha.
    DrawNode& shape();
    ClipNode& setInverted(bool inverted);

protected:
    Owned<Node> cloneSelf() const override;
    void cloneChildrenInto(Node& copy) const override;
    bool drawClipShape(DrawList& list) override;
    bool clipAdmits(Vec2) const override { return true; }

private:
    ClipNode(const ClipNode& other);

    Handle<DrawNode> _shape;
    bool _inverted;
};

/// Makes the pictures below it tremble in thin rows, like a bad video link.
class ShakyNode : public Node {
public:
    explicit ShakyNode(int rows = 200, float range = 1) : _rows(rows), _range(range) {}

protected:
    Owned<Node> cloneSelf() const override;
    void draw(DrawList& list) override;

private:
    int _rows;
    float _range;
};

} // namespace sortie
