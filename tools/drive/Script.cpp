/*
 * Cuts a line of a script into words and reads them as texts, numbers or JSON. The words are
 * stored with their quotes, which operator[] and json() pass on and text(), rest() and number()
 * take off. Asking for a single word goes through operator[], where a missing one becomes a
 * Mistake.
 */
#include "tools/drive/Script.h"

#include "engine/core/Json.h"
#include "engine/core/Strings.h"

#include <fmt/core.h>

#include <algorithm>

namespace sortie::drive {

std::vector<std::string> splitOutsideQuotes(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces(1);
    bool quoted = false, escaped = false;
    for (const char letter : text) {
        if (!quoted && separators.find(letter) != separators.npos)
            pieces.emplace_back();
        else
            pieces.back() += letter;
        if (letter == '"' && !escaped) quoted = !quoted;
        // True only for the letter right after a backslash that isn't itself escaped, so the last
        // quote of "a\\" closes the text. The line above needs the value from the previous letter,
        // so it has to come first.
        escaped = quoted && letter == '\\' && !escaped;
    }
    std::erase(pieces, "");
    return pieces;
}

std::string unquote(std::string_view word) {
    if (word.size() < 2 || !word.starts_with('"') || !word.ends_with('"')) return std::string(word);
    std::string text;
    for (std::size_t index = 1; index + 1 < word.size(); ++index) {
        const bool escaped = word[index] == '\\';
        index += escaped;
        text += escaped && word[index] == 'n' ? '\n' : word[index];
    }
    return text;
}

Words::Words(std::string_view line) : _words(splitOutsideQuotes(line, " \t\r")) {
    // Only a "#" that begins a word starts a comment: a#b and "#1" in quotes stay.
    _words.erase(std::ranges::find_if(_words, [](const std::string& word) { return word.starts_with('#'); }),
                 _words.end());
}

const std::string& Words::operator[](std::size_t index) const {
    if (index >= size()) throw Mistake("a word is missing");
    return _words[index];
}

std::string Words::text(std::size_t index) const {
    return unquote((*this)[index]);
}

std::string Words::rest(std::size_t index) const {
    std::string joined = text(index);
    while (++index < size()) joined += " " + text(index);
    return joined;
}

double Words::number(std::size_t index) const {
    if (const auto value = Strings::toDouble(text(index))) return *value;
    throw Mistake(fmt::format("{} is not a number", _words[index]));
}

Value Words::json(std::size_t index) const {
    std::string text, error;
    for (; index < size(); ++index) text += _words[index] + " ";
    if (text.empty()) return {};
    if (std::optional<Value> value = Json::parse(text, &error)) return *value;
    throw Mistake("not JSON: " + error);
}

Words Words::from(std::size_t index) const {
    Words later = *this;
    // The min keeps the erase in range: from(5) of three words is empty.
    later._words.erase(later._words.begin(), later._words.begin() + std::min(index, size()));
    return later;
}

void Words::allowAtMost(std::size_t count) const {
    if (size() > count)
        throw Mistake(fmt::format("{} is a word too many (a text with blanks needs quotes)", _words[count]));
}

} // namespace sortie::drive
