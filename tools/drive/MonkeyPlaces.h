#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sortie {
class Node;
}

/// How the random player names the places it is in and the widgets it touches, so that what it learns of one holds the
/// next time it comes by, while a list scrolls or a tab changes.
namespace sortie::drive::monkey::Places {

/// Where taps land now: the newest alert or popup, or else the top screen.
std::string place();
/// The screens, then the popups over the top one, then the alerts: each place that a close or the back key leads back
/// to.
std::vector<std::string> trail();
/// The alerts that are up, but the one that says a reply is awaited. An alert goes by the place it stands over, and so
/// do its buttons: the confirm of a tower's sweep is not the confirm of a purchase.
std::vector<std::string> alertNames();
/// A screen that embeds a page, as a hub shows the page of its chosen tab, is a place for each page: so what each page
/// still holds is remembered while another is shown, each tab is the way to its page, and hubs that share the screen
/// are told apart by the page they open on.
std::string placeOf(const std::string& name);
/// The screen that a widget stands on. The page that a hub embeds counts as beside the hub's own widgets, so that the
/// monkey looks along the tabs before it goes into the page of one.
std::string screenOf(const Node& node);

/// A widget by its path, without the box that names a widget that has no name of its own, which moves as lists scroll.
/// A list's cell goes by its first text, as the same cell of a list shows another thing on another tab.
std::string keyOf(const Node& node);
/// Widgets alike: the same widget of the same layout, such as the cells of a list or the item icons of every screen.
/// "item/pnl_cell"
std::string likenessOf(const Node& node);

/// The drag of a list's next page goes by the list, its place and the page: "list on Place scroll 2".
inline constexpr std::string_view scrollMark = " scroll ";
/// A list is worth scrolling so many pages from its start; beyond, it holds more of the same.
inline constexpr int pagesWorthScrolling = 4;
bool isScroll(const std::string& key);
/// A widget within a list's cell, known by the cell's first text.
bool isCell(const std::string& key);
/// The widget's own name, without the path to it.
std::string leafOf(const std::string& key);

} // namespace sortie::drive::monkey::Places
