#include "engine/ui/Layout.h"

#include "engine/core/Value.h"
#include "engine/io/Files.h"
#include "engine/scene/Stage.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Theme.h"
#include "engine/ui/WidgetBuilder.h"

namespace sortie {

namespace {

Size screenSize() {
    return Stage::current() ? stage().visibleSize() : designSize;
}

} // namespace

Owned<Layout> Layout::load(std::string_view name) {
    auto layout = makeNode<Layout>();
    layout->_file = LayoutReader::pathOf(name);
    WidgetBuilder::buildRoot(*layout, *LayoutReader::read(name), screenSize());
    return layout;
}

bool Layout::exists(std::string_view name) {
    return Files::exists(LayoutReader::pathOf(name));
}

void Layout::purgeCache() {
    LayoutReader::purgeCache();
    Theme::purgeCache();
}

Owned<Node> Layout::cloneSelf() const {
    return Owned<Node>(new Layout(*this));
}

void Layout::entered() {
    Widget::entered();
    if (dynamic_cast<Widget*>(parent())) return;
    _resizeListener = onNotice(EngineNotice::resized, [this] { fitHost(); });
    fitHost();
}

void Layout::exited() {
    _resizeListener.cancel();
}

void Layout::fitHost() {
    fitInto(parent() && !parent()->size().empty() ? parent()->size() : screenSize());
}

} // namespace sortie
