/*
 * Turns the text parameters of a recipe into typed values and notes which ones were asked for. The
 * getters all end in `find`, which marks the key, so that the leftovers can be reported once
 * painting is done. These marks change inside const methods and without a lock, so threads should
 * not share one recipe object while reading it.
 */
#include "tools/art/core/Recipe.h"

#include "tools/art/core/Strings.h"

#include <fmt/format.h>

namespace sortie::art {

const std::string* Recipe::find(std::string_view key) const {
    // Marked even when the parameter is absent; asking is what counts.
    _read.emplace(key);
    const auto found = parameters.find(key);
    // A parameter written as "tint=" counts as missing, so a fallback applies.
    return found == parameters.end() || found->second.empty() ? nullptr : &found->second;
}

bool Recipe::has(std::string_view key) const {
    return find(key) != nullptr;
}

std::string Recipe::text(std::string_view key) const {
    if (const std::string* value = find(key)) {
        return *value;
    }
    throw SourceError(fmt::format("'{}' needs the parameter '{}'", kind, key));
}

std::string Recipe::text(std::string_view key, std::string_view fallback) const {
    return has(key) ? text(key) : std::string(fallback);
}

float Recipe::number(std::string_view key) const {
    return requireNumber(text(key));
}

float Recipe::number(std::string_view key, float fallback) const {
    return has(key) ? number(key) : fallback;
}

int Recipe::integer(std::string_view key) const {
    // Drops the fraction: 2.9 becomes 2 and -2.9 becomes -2.
    return static_cast<int>(number(key));
}

int Recipe::integer(std::string_view key, int fallback) const {
    return has(key) ? integer(key) : fallback;
}

bool Recipe::flag(std::string_view key, bool fallback) const {
    // An explicit 0 switches off a flag whose fallback is true.
    return has(key) ? number(key) != 0 : fallback;
}

Color Recipe::color(std::string_view key) const {
    return parseColor(text(key));
}

Color Recipe::color(std::string_view key, std::string_view fallback) const {
    return parseColor(text(key, fallback));
}

Color Recipe::color(std::string_view key, Color fallback) const {
    return has(key) ? color(key) : fallback;
}

std::vector<std::string> Recipe::list(std::string_view key) const {
    return splitAt(text(key, ""), ',');
}

std::vector<float> Recipe::numbers(std::string_view key) const {
    std::vector<float> result;
    for (const std::string& part : list(key)) {
        result.push_back(requireNumber(part));
    }
    return result;
}

glm::ivec2 Recipe::size(glm::ivec2 fallback) const {
    constexpr int largestSide = 4096;
    if (!has("size")) {
        return fallback;
    }
    const auto sides = splitAt(text("size"), 'x');
    // "96" has a single part, which is both front and back and gives 96 by 96. Fractions are cut
    // before the range check, so 0.5 becomes 0 and is refused.
    const glm::ivec2 result(requireNumber(sides.front()), requireNumber(sides.back()));
    if (std::min(result.x, result.y) < 1 || std::max(result.x, result.y) > largestSide) {
        throw SourceError(fmt::format("the sides of a picture run from 1 to {}", largestSide));
    }
    return result;
}

unsigned Recipe::seed() const {
    // Eight hex digits fill 32 bits. A number is hashed like a word, so "seed=7" does not yield 7,
    // and "7" and "07" differ.
    return static_cast<unsigned>(std::stoul(digest(text("seed", output)).substr(0, 8), nullptr, 16));
}

std::vector<std::string> Recipe::unreadParameters() const {
    std::vector<std::string> unread;
    for (const auto& [key, value] : parameters) {
        if (!_read.contains(key)) {
            unread.push_back(key);
        }
    }
    return unread;
}

// Call it after the work is done; before that, parameters still waiting to be read would be
// rejected.
void Recipe::rejectUnreadParameters() const {
    if (const auto unread = unreadParameters(); !unread.empty()) {
        throw SourceError(fmt::format("'{}' has no use for '{}'", kind, fmt::join(unread, "', '")));
    }
}

std::string Recipe::fingerprint() const {
    // The output path belongs here because `seed` falls back on it. The location is left out, so
    // moving a line changes nothing, and the map's sorting makes the order of parameters in the
    // source irrelevant.
    std::string result = output + '\n' + kind;
    for (const auto& [key, value] : parameters) {
        result += fmt::format("\n{}={}", key, value);
    }
    return result;
}

} // namespace sortie::art
