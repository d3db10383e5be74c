#pragma once

#include "engine/core/Value.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace sortie::drive {

/// Ends a journey with a message for its author.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A line of a script that cannot mean anything, which no waiting or negation makes good.
struct Mistake : Failure {
    using Failure::Failure;
};

/// The words of a line of a script. Blanks separate them, except within double quotes, and "#" starts a comment.
/// Asking for a word that is missing or of the wrong kind is a `Mistake`.
class Words {
public:
    explicit Words(std::string_view line);

    std::size_t size() const { return _words.size(); }
    bool empty() const { return _words.empty(); }
    /// As written, with any quotes: the form in which a target is looked for.
    const std::string& operator[](std::size_t index) const;
    /// Without its quotes.
    std::string text(std::size_t index) const;
    /// All words from that one on as one text, so that a final text needs no quotes.
    std::string rest(std::size_t index) const;
    double number(std::size_t index) const;
    double number(std::size_t index, double fallback) const { return index < size() ? number(index) : fallback; }
    /// All words from that one on as JSON; absent when there are none.
    Value json(std::size_t index) const;
    Words from(std::size_t index) const;
    void allowAtMost(std::size_t count) const;

private:
    std::vector<std::string> _words;
};

/// Splits at every separator that is outside double quotes, and drops empty pieces.
std::vector<std::string> splitOutsideQuotes(std::string_view text, std::string_view separators);
/// Takes the quotes off, and reads \", \\ and \n within them.
std::string unquote(std::string_view word);

} // namespace sortie::drive
