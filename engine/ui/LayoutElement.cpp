#include "engine/ui/LayoutElement.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/ui/Theme.h"

#include <algorithm>
#include <cmath>

namespace sortie {

namespace {

TextResolver& textResolver() {
    static TextResolver resolver;
    return resolver;
}

} // namespace

void setLayoutTextResolver(TextResolver resolver) {
    textResolver() = std::move(resolver);
}

std::vector<std::string_view> splitWords(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    std::vector<std::string_view> words;
    for (auto start = text.find_first_not_of(blanks); start != text.npos;) {
        const auto end = text.find_first_of(blanks, start);
        words.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(blanks, end);
    }
    return words;
}

const std::string* LayoutElement::lookUp(std::string_view name) const {
    const auto found = std::ranges::find(_attributes, name, &Attribute::name);
    if (found == _attributes.end()) return nullptr;
    found->read = true;
    // An empty value counts as none, so that an unused parameter of a part leaves the default.
    return found->value.empty() ? nullptr : &found->value;
}

void LayoutElement::set(std::string_view name, std::string value, bool fromStyle) {
    if (name == "size") {
        const auto words = splitWords(value);
        if (words.size() > 2) complain(fmt::format("size=\"{}\" has more than two values", value));
        if (words.empty()) return;
        set("w", std::string(words.front()), fromStyle);
        set("h", std::string(words.back()), fromStyle);
        return;
    }
    auto found = std::ranges::find(_attributes, name, &Attribute::name);
    if (found == _attributes.end()) found = _attributes.insert(found, {std::string(name)});
    found->value = std::move(value);
    found->read = fromStyle;
}

void LayoutElement::reportUnreadAttributes() const {
    for (const Attribute& attribute : _attributes)
        if (!std::exchange(attribute.read, true))
            complain(fmt::format("<{}> has no attribute \"{}\"", kind, attribute.name));
}

void LayoutElement::complain(std::string_view problem) const {
    diagnostic("{}: {}", origin, problem);
}

bool LayoutElement::has(std::string_view name) const {
    return lookUp(name) != nullptr;
}

std::string LayoutElement::string(std::string_view name, std::string_view fallback) const {
    const std::string* value = lookUp(name);
    return value ? *value : std::string(fallback);
}

std::string LayoutElement::text(std::string_view name) const {
    const std::string value = string(name);
    if (value.starts_with("@@")) return value.substr(1);
    if (!value.starts_with('@') || !textResolver()) return value;
    const auto pieces = Strings::split(std::string_view(value).substr(1), "|");
    return textResolver()(pieces.front(), {pieces.begin() + 1, pieces.end()});
}

float LayoutElement::parseNumber(std::string_view word, float fallback) const {
    constexpr double largest = 1e7;
    const auto value = Strings::toDouble(word);
    if (value && std::abs(*value) <= largest) return static_cast<float>(*value);
    complain(fmt::format("\"{}\" is not a number", word));
    return fallback;
}

float LayoutElement::number(std::string_view name, float fallback) const {
    const std::string* value = lookUp(name);
    return value ? parseNumber(*value, fallback) : fallback;
}

std::vector<float> LayoutElement::numbers(std::string_view name) const {
    std::vector<float> result;
    if (const std::string* value = lookUp(name))
        for (const auto word : splitWords(*value)) result.push_back(parseNumber(word));
    return result;
}

Vec2 LayoutElement::pair(std::string_view name, Vec2 fallback) const {
    const auto values = numbers(name);
    if (values.size() > 2) complain(fmt::format("{} takes one or two numbers", name));
    return values.empty() ? fallback : Vec2{values.front(), values.back()};
}

Insets LayoutElement::insets(std::string_view name) const {
    const auto values = numbers(name);
    Insets insets;
    if (values.empty()) return insets;
    if (values.size() == 3 || values.size() > 4) complain(fmt::format("{} takes one, two or four numbers", name));
    insets.top = values[0];
    insets.right = values[1 % values.size()];
    insets.bottom = values[2 % values.size()];
    insets.left = values[3 % values.size()];
    return insets;
}

bool LayoutElement::flag(std::string_view name, bool fallback) const {
    return choice(name, {"false", "true"}, fallback) == 1;
}

int LayoutElement::choice(std::string_view name, std::initializer_list<std::string_view> options, int fallback) const {
    const std::string* value = lookUp(name);
    if (!value) return fallback;
    const auto found = std::ranges::find(options, *value);
    if (found != options.end()) return static_cast<int>(found - options.begin());
    const std::vector<std::string> allowed(options.begin(), options.end());
    complain(fmt::format("{}=\"{}\" is none of {}", name, *value, Strings::join(allowed, ", ")));
    return fallback;
}

Color LayoutElement::parseColor(std::string_view word, Color fallback) const {
    if (const auto color = Theme::findColor(word)) return *color;
    complain(fmt::format("\"{}\" is not a colour", word));
    return fallback;
}

Color LayoutElement::color(std::string_view name, Color fallback) const {
    const std::string* value = lookUp(name);
    return value ? parseColor(*value, fallback) : fallback;
}

} // namespace sortie
