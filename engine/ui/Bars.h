#pragma once

#include "engine/ui/Widget.h"

namespace sortie {

/// A bar that shows a part of its picture, over the widget's background as the track.
class ProgressBar : public Widget {
public:
    /// The side that it fills from.
    enum class Origin { Left, Right, Bottom, Top };

    explicit ProgressBar(std::string_view picture = {});

    double percent() const { return _percent; }
    /// Kept within 0 to 100; not-a-number counts as 0. Tells no listener.
    ProgressBar& setPercent(double percent);
    ProgressBar& setPicture(std::string_view picture);
    /// Tints the filled part alone.
    ProgressBar& setFillColor(Color color);
    ProgressBar& setOrigin(Origin origin);

    std::string_view kind() const override { return "bar"; }
    std::string shownText() const override;

protected:
    Owned<Node> cloneSelf() const override;
    void configure(const LayoutElement& element) override;
    Size measureContent(Extent known) override;
    void draw(DrawList& list) override;

    float share() const { return static_cast<float>(_percent / 100); }
    const Skin& fill() const { return _fill; }
    Color fillColor() const { return _fillColor * brightness(); }

private:
    Skin _fill;
    Color _fillColor;
    Origin _origin = Origin::Left;
    double _percent = 100;
};

/// A bar that uncovers its picture like the hand of a clock, from the top.
class RadialBar : public ProgressBar {
public:
    using ProgressBar::ProgressBar;

    /// Anticlockwise.
    RadialBar& setReversed(bool reversed);

    std::string_view kind() const override { return "radial-bar"; }

protected:
    Owned<Node> cloneSelf() const override;
    void configure(const LayoutElement& element) override;
    void draw(DrawList& list) override;

private:
    bool _reversed = false;
};

/// A bar whose percent the player sets by dragging a thumb.
class Slider : public ProgressBar {
public:
    Slider();

    /// Hears what the player does, not `setPercent`.
    Slider& onChanged(std::function<void(double percent)> listener);

    std::string_view kind() const override { return "slider"; }

protected:
    Owned<Node> cloneSelf() const override;
    void configure(const LayoutElement& element) override;
    void draw(DrawList& list) override;
    bool containsPoint(Vec2 local) const override;
    void touched(TouchPhase phase, const Touch& touch) override;
    bool interceptTouch(TouchPhase phase, const Touch& touch) override;

private:
    Skin _thumb;
    Size _thumbSize;
    Listener<double> _onChanged;
};

inline namespace act {
/// Moves a `ProgressBar` from where it stands.
Action progressTo(double seconds, double percent);
} // namespace act

} // namespace sortie
