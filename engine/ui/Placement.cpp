/*
 * Reads from a layout element how a widget is sized, placed and arranges its children, and
 * resolves lengths against a parent. Where an attribute is absent, the present value stays, so the
 * structs can be filled with defaults before reading.
 */
#include "engine/ui/Placement.h"

#include "engine/ui/LayoutElement.h"

#include <fmt/core.h>

#include <algorithm>

namespace sortie {

namespace {

// "50%+10" gives 10 units and a share of 0.5, and "50%" the share alone. The plus is dropped,
// while the minus of "50%-10" stays as the number's sign. "fill*2" is a fill of weight 2.
Length parseLength(const LayoutElement& element, std::string_view text) {
    constexpr std::string_view weightedFill = "fill*";
    if (text == "auto") return {};
    if (text == "fill") return Length::fill();
    if (text.starts_with(weightedFill)) return Length::fill(element.parseNumber(text.substr(weightedFill.size()), 1));
    const auto percent = text.find('%');
    if (percent == text.npos) return Length::fixed(element.parseNumber(text));
    std::string_view rest = text.substr(percent + 1);
    if (rest.starts_with('+')) rest.remove_prefix(1);
    return Length::fixed(rest.empty() ? 0 : element.parseNumber(rest),
                         element.parseNumber(text.substr(0, percent)) / 100);
}

void readLengths(const LayoutElement& element, std::string_view prefix, std::array<Length, 2>& lengths) {
    for (const int axis : {0, 1}) {
        const std::string name = fmt::format("{}{}", prefix, "wh"[axis]);
        if (element.has(name)) lengths[axis] = parseLength(element, element.string(name));
    }
}

// Two words are a point and one is an edge; without "at" neither is set.
void readAt(const LayoutElement& element, Placement& placement) {
    const std::string at = element.string("at");
    if (const auto words = splitWords(at); words.size() == 2) {
        placement.point = {parseLength(element, words[0]), parseLength(element, words[1])};
    } else if (!words.empty()) {
        constexpr int center = 4;
        const int place = element.choice(
            "at", {"bottom-left", "bottom", "bottom-right", "left", "center", "right", "top-left", "top", "top-right"},
            center);
        // The names run in rows of three from the bottom left: "right" is number 5, so x is 5 % 3
        // * 0.5 = 1 and y is 5 / 3 * 0.5 = 0.5. The division must stay one of integers.
        placement.edge = Vec2{place % 3 * 0.5f, place / 3 * 0.5f};
    }
}

} // namespace

// With 10 units and a share of 0.5, a parent of 200 gives 110.
std::optional<float> Length::resolve(std::optional<float> parent) const {
    if (kind != Kind::Fixed || (share != 0 && !parent)) return {};
    return units + share * parent.value_or(0);
}

void Placement::read(const LayoutElement& element) {
    readLengths(element, "", size);
    readLengths(element, "min-", minSize);
    readLengths(element, "max-", maxSize);
    readAt(element, *this);
    if (element.has("margin")) margin = element.insets("margin");
    if (element.has("anchor")) anchor = element.pair("anchor");
    shift = {element.number("x", shift.x), element.number("y", shift.y)};
    keepsRoom = element.flag("keep", keepsRoom);
    floats = element.flag("float", floats);
}

void Arrangement::read(const LayoutElement& element) {
    // The words must keep the order of the enum, since their position is cast to it; the same
    // holds for "justify".
    flow = static_cast<Flow>(element.choice("flow", {"free", "row", "column", "grid"}, static_cast<int>(flow)));
    if (element.has("pad")) padding = element.insets("pad");
    gap = element.pair("gap", gap);
    // A free flow leaves the attributes below unread, so they can show up among the element's
    // unread ones.
    if (flow == Flow::Free) return;
    justify = static_cast<Justify>(element.choice("justify", {"start", "center", "end", "between", "evenly", "around"},
                                                  static_cast<int>(justify)));
    // Turns the alignment back into a position in the lists below: 0, 0.5 and 1 become 0, 1 and 2.
    const int side = static_cast<int>(align * 2);
    if (flow == Flow::Row) align = 0.5f * element.choice("align", {"bottom", "center", "top"}, side);
    if (flow == Flow::Column) align = 0.5f * element.choice("align", {"left", "center", "right"}, side);
    if (flow == Flow::Grid) columns = std::max(1, static_cast<int>(element.number("columns", columns)));
}

// The lower edge moves by the bottom inset because y grows upwards. Negative insets enlarge the
// box, and insets wider than the box leave a size of 0.
Rect inset(const Rect& box, const Insets& insets) {
    const Size lost = totalOf(insets);
    return {box.x + insets.left, box.y + insets.bottom, std::max(0.f, box.width - lost.width),
            std::max(0.f, box.height - lost.height)};
}

} // namespace sortie
