#pragma once

#include "app/db/Row.h"
#include "engine/scene/Node.h"

#include <array>

namespace sortie {

class ClipNode;
class Layout;

/// What the player sees of the tutorial: a veil with a hole round one widget, brackets and a hand that point there, a
/// speech bubble, and the adjutant with her own text. `GuideManager` decides what it shows and which touches it takes.
class GuideOverlay final : public Node {
public:
    GuideOverlay();

    /// Without a widget, or for a row with the `alpha` 0, the veil has no hole. `introduce` plays the animations.
    void showRow(Row row, Node* widget, bool introduce);
    /// Has the brackets close in on the hole.
    void maskScale();
    void removeGuideHand();
    void removeGuideFairy();
    void setVeilOpacity(int opacity);
    /// Whether the point lies on the widget last pointed at. Before the first one, every point does.
    bool letsThrough(Vec2 point) const;

    void showDrag(Vec2 from, Vec2 to, const std::vector<Vec2>& polygon);
    void removeDrag();

private:
    /// Bottom left, bottom right, top right, top left.
    static constexpr int CORNERS = 4;

    void update(double seconds) override;
    void followTarget();
    void placeBrackets();
    void placeBubble();
    void openBubble(bool animated);
    void showFairy();

    ClipNode* _veil;
    Node* _mask;
    Layout* _guideHand;
    Layout* _guideFairy;
    std::array<Node*, CORNERS> _guideLines{};

    Row _row;
    /// Null while nothing is pointed at.
    Handle<Node> _target;
    std::optional<Rect> _hole;
    /// The frames that the brackets have had to close in.
    int _bracketFrame = 0;
    bool _isBubbleDue = false;
};

} // namespace sortie
