/*
 * Checks players' texts against the banned words of the database in two ways: filterWords rewrites
 * the text, and forbidWords refuses it with a message. Both share one list, read at first use and
 * kept from then on.
 */
#include "app/controller/MaskWordController.h"

#include "app/db/SQL.h"
#include "app/lib/Text.h"
#include "app/manager/core/Message.h"
#include "app/manager/core/Seams.h"
#include "engine/core/Strings.h"

#include <algorithm>

namespace sortie::MaskWordController {
namespace {

// The seam asks the opposite question, hence the negation; a refusal through it shows the message
// too.
const SeamEntry editBoxCheck{Seams::holdsBannedWord, [](std::string_view text) { return !forbidWords(text); }};

/// Read once: the list may be thousands of words long, and an edit box checks it at every key.
const std::vector<std::string>& bannedWords() {
    static const std::vector<std::string> words = [] {
        std::vector<std::string> all;
        // Empty words are left out because every text contains the empty string, so one such row
        // would make forbidWords refuse everything.
        for (const Row row : SQL::getMaskWord())
            if (std::string word = row["maskWord"].toText(); !word.empty()) all.push_back(std::move(word));
        return all;
    }();
    return words;
}

} // namespace

std::string filterWords(std::string_view text) {
    std::string filtered(text);
    for (const std::string& word : bannedWords())
        if (Strings::contains(filtered, word)) filtered = Strings::replaceAll(filtered, word, "***");
    return filtered;
}

bool forbidWords(std::string_view text) {
    std::string joined(text);
    // Only the copy loses its fillers: "a b&c" is checked as "abc".
    for (const char* filler : {"&", "＆", " "}) joined = Strings::replaceAll(joined, filler, "");
    const bool isClean =
        std::ranges::none_of(bannedWords(), [&](const std::string& word) { return Strings::contains(joined, word); });
    if (!isClean) Message::show(L(9012));
    return isClean;
}

} // namespace sortie::MaskWordController
