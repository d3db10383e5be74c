#pragma once

#include "engine/ui/Widget.h"

namespace sortie {

/// Makes the widgets that layout elements describe.
class WidgetBuilder {
public:
    /// Whether an element of that name is built here; any other names a part to include.
    static bool isKnownKind(std::string_view kind);
    /// Makes `root` what a file's root element describes, and arranges it for a parent of that size.
    static void buildRoot(Widget& root, const LayoutElement& element, Size room);

private:
    static void build(Widget& widget, const LayoutElement& element, const Arrangement& around);
    static void buildChild(Widget& parent, const LayoutElement& element);
    static void makePortable(Widget& widget, const LayoutElement& element);
    static void attachTimeline(Widget& widget, const LayoutElement& element);
};

} // namespace sortie
