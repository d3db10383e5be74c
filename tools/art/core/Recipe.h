#pragma once

#include "tools/art/image/Color.h"

#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace sortie::art {

/// A mistake in an art source. The build prints it after the file and line of the recipe being made.
struct SourceError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// What one output is made from: a line of an art source, with its lists and table columns filled in.
/// A getter without a fallback throws `SourceError` when the parameter is missing; all throw when it is malformed.
class Recipe {
public:
    std::string output;   ///< Resource path, as the game asks for it.
    std::string kind;     ///< The painter that makes it.
    std::string location; ///< "file:line".
    std::map<std::string, std::string, std::less<>> parameters;

    bool has(std::string_view key) const;
    std::string text(std::string_view key) const;
    std::string text(std::string_view key, std::string_view fallback) const;
    float number(std::string_view key) const;
    float number(std::string_view key, float fallback) const;
    int integer(std::string_view key) const;
    int integer(std::string_view key, int fallback) const;
    bool flag(std::string_view key, bool fallback = false) const;
    Color color(std::string_view key) const;
    Color color(std::string_view key, std::string_view fallback) const;
    Color color(std::string_view key, Color fallback) const;
    /// The parts of a comma-separated parameter; empty when it is missing.
    std::vector<std::string> list(std::string_view key) const;
    std::vector<float> numbers(std::string_view key) const;
    /// The parameter `size`, written "96" or "750x1334".
    glm::ivec2 size(glm::ivec2 fallback) const;
    /// The parameter `seed`, a number or a word; by default the output path, so that siblings differ.
    unsigned seed() const;

    /// The parameters that no getter has been asked for, which are probably misspelt.
    std::vector<std::string> unreadParameters() const;
    /// Throws `SourceError` if there are any.
    void rejectUnreadParameters() const;
    /// Everything that decides the output, as one text.
    std::string fingerprint() const;

private:
    const std::string* find(std::string_view key) const;

    mutable std::set<std::string, std::less<>> _read;
};

} // namespace sortie::art
