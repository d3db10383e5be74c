#pragma once

#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace sortie {

/// One element of a layout file with its includes, parameters and styles resolved. A value that does not parse is a
/// diagnostic that names the file and line, and reads as the fallback.
class LayoutElement {
public:
    std::string kind;
    std::string origin; ///< "layouts/x.xml:12"
    std::vector<LayoutElement> children;

    bool has(std::string_view name) const;
    std::string string(std::string_view name, std::string_view fallback = {}) const;
    /// A text for the player: "@1234" goes through the text resolver.
    std::string text(std::string_view name) const;
    float number(std::string_view name, float fallback = 0) const;
    std::vector<float> numbers(std::string_view name) const;
    /// "X Y", or one number for both.
    Vec2 pair(std::string_view name, Vec2 fallback = {}) const;
    Insets insets(std::string_view name) const;
    bool flag(std::string_view name, bool fallback = false) const;
    Color color(std::string_view name, Color fallback = Color::white()) const;
    /// The position of the value among `options`, or `fallback` without the attribute.
    int choice(std::string_view name, std::initializer_list<std::string_view> options, int fallback = 0) const;

    float parseNumber(std::string_view word, float fallback = 0) const;
    Color parseColor(std::string_view word, Color fallback = Color::white()) const;
    void complain(std::string_view problem) const;

    /// What a style sets may go unused; what is written on the element must be read by somebody.
    void set(std::string_view name, std::string value, bool fromStyle = false);
    void reportUnreadAttributes() const;

private:
    struct Attribute {
        std::string name;
        std::string value;
        mutable bool read = false;
    };
    const std::string* lookUp(std::string_view name) const;

    std::vector<Attribute> _attributes;
};

/// The blank-separated words of an attribute.
std::vector<std::string_view> splitWords(std::string_view text);

/// Adds a kind of element. The layout puts the node in the middle of a panel that has the element's name and place.
using ElementFactory = std::function<Owned<Node>(const LayoutElement&)>;
void registerElement(const std::string& kind, ElementFactory factory);

/// Gives the text of "@ID|ARGUMENT|ARGUMENT". Without a resolver the reference shows as it is written.
using TextResolver = std::function<std::string(const std::string& id, const std::vector<std::string>& arguments)>;
void setLayoutTextResolver(TextResolver resolver);

} // namespace sortie
