/*
 * Turns the open screens and the widgets on them into strings that can serve as map keys. The
 * trail runs from the stacked screens through the popups to the alerts, and its last entry is the
 * current place. Widget keys come from a cell's text inside a list and from the node's path
 * elsewhere, and the small helpers at the end read such keys by their text alone.
 */
#include "tools/drive/MonkeyPlaces.h"

#include "app/manager/core/Alerts.h"
#include "app/manager/core/Dialogs.h"
#include "app/manager/core/Screen.h"
#include "engine/core/Strings.h"
#include "engine/core/Utf8.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RecyclingView.h"
#include "tools/drive/Tree.h"

#include <algorithm>

namespace sortie::drive::monkey::Places {
namespace {

/// A cell is known by the start of its first text, which tells it from the other cells better than its place does.
constexpr std::size_t cellTextLength = 24;

// Goes depth first and skips a hidden child with all beneath it, so a page counts only while its
// ancestors below the start are visible too.
const Screen* pageWithin(const Node& node) {
    for (const Node* child : node.children()) {
        if (!child->visible()) continue;
        if (const auto* page = dynamic_cast<const Screen*>(child)) return page;
        if (const Screen* page = pageWithin(*child)) return page;
    }
    return nullptr;
}

} // namespace

std::string place() {
    const std::vector<std::string> places = trail();
    return places.empty() ? "" : places.back();
}

std::vector<std::string> trail() {
    std::vector<std::string> places;
    for (const std::vector<std::string>& names : {Dialogs::stackedNames(), Dialogs::popupNames()})
        std::ranges::transform(names, std::back_inserter(places), placeOf);
    // Taken before alerts are added, so two alerts over Hub give "A over Hub" and "B over Hub",
    // not a nested name.
    const std::string beneath = places.empty() ? "" : places.back();
    for (const std::string& alert : alertNames()) places.push_back(alert + " over " + beneath);
    return places;
}

std::vector<std::string> alertNames() {
    std::vector<std::string> names;
    for (const std::string& id : Alerts::getAlertsTbl())
        if (const Screen* alert = Alerts::find(id); alert && id != Alerts::loading) names.push_back(alert->name());
    return names;
}

std::string placeOf(const std::string& name) {
    const Screen* screen = Dialogs::find(name);
    const Screen* page = screen ? pageWithin(*screen) : nullptr;
    return page ? name + ":" + page->name() : name;
}

std::string screenOf(const Node& node) {
    for (const Node* at = &node; at; at = at->parent())
        if (dynamic_cast<const Screen*>(at)) return at->name();
    return "";
}

std::string keyOf(const Node& node) {
    const auto withoutBox = [](const std::string& path) { return path.substr(0, path.find(" (")); };
    if (node.name().empty()) return withoutBox(pathOf(node));
    // The names from the node up to the cell that holds it.
    std::vector<std::string> within;
    for (const Node* at = &node; at->parent(); at = at->parent()) {
        const auto* list = dynamic_cast<const RecyclingView*>(at->parent()->parent());
        // A cell is recognised two levels below its list; until one is met, names are gathered on
        // the way up.
        if (!list || !list->indexOf(*at)) {
            if (!at->name().empty()) within.push_back(at->name());
            continue;
        }
        const std::vector<std::string> texts = textsWithin(*at);
        // A cell without texts has nothing to be known by, so the key falls back to the path.
        if (texts.empty()) break;
        std::string key =
            fmt::format("{}/\"{}\"", withoutBox(pathOf(*list)), Utf8::prefix(texts.front(), cellTextLength));
        // Names were gathered from the inside out, hence the reversal: "buy" inside "row" ends the
        // key with /row/buy.
        for (auto name = within.rbegin(); name != within.rend(); ++name) key += "/" + *name;
        return key;
    }
    return withoutBox(pathOf(node));
}

std::string likenessOf(const Node& node) {
    std::string path = node.name();
    for (const Node* ancestor = node.parent(); ancestor; ancestor = ancestor->parent()) {
        // Stops at the nearest enclosing layout, so widgets at the same named path in two
        // instances of one layout file are alike.
        if (const auto* layout = dynamic_cast<const Layout*>(ancestor)) return layout->file() + ":" + path;
        if (!ancestor->name().empty()) path = ancestor->name() + "/" + path;
    }
    return path;
}

bool isScroll(const std::string& key) {
    return Strings::contains(key, scrollMark);
}

bool isCell(const std::string& key) {
    return Strings::contains(key, "/\"");
}

std::string leafOf(const std::string& key) {
    // Without a slash, rfind gives npos, which wraps to 0 when 1 is added, and the whole key is
    // returned.
    return key.substr(key.rfind('/') + 1);
}

} // namespace sortie::drive::monkey::Places
