/*
 * Turns tagged text into styled runs and breaks those runs into lines. The parser works in passes:
 * colour spans first, then break segments within them, then centring per segment, and last the
 * removal of the invisible marks that kept a player's brackets from being read as tags. The strict
 * parser is a separate, flat loop that shares only the tag search and the number reader. Wrapping
 * takes the finished runs, asks the caller's measure for widths and decides the cuts, moving a
 * word that spans two runs down as a whole.
 */
#include "app/lib/text/Markup.h"

#include "app/lib/util/SubString.h"

#include <algorithm>
#include <set>
#include <span>

namespace sortie::Markup {
namespace {

constexpr size_t npos = std::string_view::npos;
constexpr std::string_view openColorStart = "[color";
// The word joiner has no width, and no tag can contain it.
constexpr std::string_view literalMark = "\u2060";
// Spans nested deeper than this stay text, which bounds the work that a hostile text can cause.
constexpr int maxSpanDepth = 16;
// Caps the colour figures as well as the scale, and keeps readNumber from overflowing however many
// digits a tag holds.
constexpr int maxScale = 1000;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isLetterOrDigit(char c) {
    return isDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool isVisibleAscii(char c) {
    return c > ' ' && c <= '~';
}

bool removeAll(std::string& text, std::string_view part) {
    std::string kept;
    size_t from = 0;
    for (size_t at; (at = text.find(part, from)) != npos; from = at + part.size()) kept.append(text, from, at - from);
    // A match moves `from` past the part, so 0 here means that nothing was found and the text is
    // left untouched.
    if (from == 0) return false;
    text = kept.append(text, from);
    return true;
}

// An opening colour tag: where it starts, where the text after it starts, and what follows its name.
struct OpeningTag {
    size_t begin = 0;
    size_t end = 0;
    std::string_view value;
};

std::optional<OpeningTag> findOpeningTag(std::string_view text, size_t from) {
    for (size_t begin; (begin = text.find(openColorStart, from)) != npos; from = begin + 1) {
        const size_t nameEnd = begin + openColorStart.size();
        // A letter or digit here means a longer name, such as "[colors", which is not a colour
        // tag.
        if (nameEnd < text.size() && isLetterOrDigit(text[nameEnd])) continue;
        size_t at = std::min(text.find_first_not_of(" =", nameEnd), text.size());
        const size_t valueBegin = at;
        while (at < text.size() && (isLetterOrDigit(text[at]) || text[at] == ' ' || text[at] == ',')) ++at;
        // Only letters, digits, spaces and commas may stand before the bracket. Anything else, a
        // literal mark included, rejects this candidate, and the search resumes one byte on. The
        // value is a view into the caller's text.
        if (at < text.size() && text[at] == ']')
            return OpeningTag{begin, at + 1, text.substr(valueBegin, at - valueBegin)};
    }
    return std::nullopt;
}

// Every closing tag that has an opening tag right before it belongs to an inner span, as long as another follows.
size_t findClosingTag(std::string_view text, size_t from) {
    size_t match = npos;
    for (size_t close; (close = text.find(closeColorTag, from)) != npos; from = close + closeColorTag.size()) {
        match = close;
        // In "a[color=1,2,3]b[/color]c[/color]" the first closing tag has an opening before it, so
        // the search goes on and the second is the match. Without that second tag the first one
        // stands.
        if (!findOpeningTag(text.substr(0, close), from)) break;
    }
    return match;
}

int readNumber(std::string_view text, size_t& at) {
    int number = 0;
    // The cap applies after each digit while `at` still passes over them all: "12345" reads as 1,
    // 12, 123, 1000, 1000.
    for (; at < text.size() && isDigit(text[at]); ++at) number = std::min(number * 10 + (text[at] - '0'), maxScale);
    return number;
}

Style styleOf(const std::vector<int>& numbers) {
    // Needs at least three numbers, which both callers make sure of. Without a fourth the scale
    // keeps its default, and further ones are ignored.
    Style style{.color = {numbers[0], numbers[1], numbers[2]}};
    if (numbers.size() > 3) style.scale = numbers[3];
    return style;
}

// The first three or more numbers that only commas and spaces separate.
std::optional<Style> getColor(std::string_view value) {
    std::vector<int> numbers;
    for (size_t at = 0; at < value.size();) {
        if (isDigit(value[at])) {
            numbers.push_back(readNumber(value, at));
            continue;
        }
        if (value[at] != ',' && value[at] != ' ') {
            // A letter ends the list once three numbers are in, and otherwise starts it afresh:
            // "10 a 20,30,40" gives 20, 30, 40.
            if (numbers.size() >= 3) break;
            numbers.clear();
        }
        ++at;
    }
    return numbers.size() >= 3 ? std::optional(styleOf(numbers)) : std::nullopt;
}

std::optional<Style> getStrictColor(std::string_view tag) {
    std::vector<int> numbers;
    size_t at = openColorStart.size();
    for (const char separator : {'=', ',', ',', ','}) {
        // No bounds check is needed because the tag ends in ']'. That is no separator, so the
        // character after it is not read. "[color=255,0,0]" fails here, where a fourth separator
        // is due.
        if (tag[at] != separator || !isDigit(tag[at + 1])) return std::nullopt;
        numbers.push_back(readNumber(tag, ++at));
    }
    return tag[at] == ']' ? std::optional(styleOf(numbers)) : std::nullopt;
}

void addRun(std::vector<Run>& runs, std::string_view content, const std::optional<Style>& style) {
    if (!content.empty()) runs.push_back({.content = std::string(content), .style = style});
}

void splitByPairLabel(std::string_view text, const std::optional<Style>& style, int depth, std::vector<Run>& runs) {
    while (depth < maxSpanDepth) {
        const auto open = findOpeningTag(text, 0);
        const size_t close = open ? findClosingTag(text, open->end) : npos;
        // An opening tag without a closing one ends the loop, and the whole rest, tag included,
        // becomes plain text.
        if (close == npos) break;
        addRun(runs, text.substr(0, open->begin), style);
        // The loop walks spans side by side, the recursion goes inside one. A span whose value
        // holds no colour passes on an absent style, so its text takes the block's own colour
        // rather than that of the outer span.
        splitByPairLabel(text.substr(open->end, close - open->end), getColor(open->value), depth + 1, runs);
        text.remove_prefix(close + closeColorTag.size());
    }
    addRun(runs, text, style);
}

std::vector<Run> splitByBrLabel(const std::vector<Run>& spans) {
    std::vector<Run> runs;
    int segment = 1;
    for (const Run& span : spans) {
        for (const std::string_view part : segments(span.content)) {
            if (!part.empty()) runs.push_back({.content = std::string(part), .style = span.style, .br = segment});
            ++segment;
        }
        // The last part of a span and the first part of the next share a segment, since no break
        // lies between them. Spans "a[/br]b" and "c" give a in 1, b and c in 2. Empty parts still
        // count, so a blank segment shows as a gap in the numbers.
        --segment;
    }
    return runs;
}

void addCenterAttr(std::vector<Run>& runs) {
    // Two passes are needed because a tag centres its whole segment, including the runs that come
    // before it.
    std::set<int> centered;
    for (Run& run : runs)
        if (removeAll(run.content, centerTag)) centered.insert(run.br);
    for (Run& run : runs) run.center = centered.contains(run.br);
}

size_t nextCharacter(std::string_view text, size_t at) {
    return at + static_cast<size_t>(SubString::getByteCount(text.substr(at), 1));
}

size_t previousCharacter(std::string_view text, size_t at) {
    // Steps back over UTF-8 continuation bytes to the lead byte. `at` must be above 0, or the
    // first decrement wraps round.
    do --at;
    while (at > 0 && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80);
    return at;
}

// Wide punctuation that a line neither starts with (closing) nor ends with (opening); the narrow kind stays with its
// word anyway.
constexpr std::string_view closingMarks[] = {"％", "，", "。", "、", "；", "：", "！",
                                             "？", "）", "】", "》", "」", "』", "…"};
constexpr std::string_view openingMarks[] = {"（", "【", "《", "「", "『"};

bool startsWithAnyOf(std::string_view text, std::span<const std::string_view> marks) {
    return std::ranges::any_of(marks, [&](std::string_view mark) { return text.starts_with(mark); });
}

// The bytes of the longest beginning that fits. Only about two lines' worth of a long text is ever measured.
size_t fittingPrefix(std::string_view text, float available, const Measure& measure) {
    constexpr size_t firstGuess = 32;
    std::vector<size_t> ends;
    for (size_t guess = firstGuess, at = 0;; guess *= 2) {
        while (ends.size() < guess && at < text.size()) ends.push_back(at = nextCharacter(text, at));
        // The guess doubles from 32 characters until the prefix is too wide or the text ends. With
        // characters 10 wide and 95 available, a long text stops at 32 characters, 320 wide, and
        // the search below settles on 9.
        if (measure(text.substr(0, at)) > available) break;
        if (at == text.size()) return at;
    }
    // The binary search relies on a longer prefix not measuring narrower than a shorter one. The
    // result is 0 when not even the first character fits.
    const auto tooWide = std::partition_point(ends.begin(), ends.end(),
                                              [&](size_t end) { return measure(text.substr(0, end)) <= available; });
    return tooWide == ends.begin() ? 0 : *(tooWide - 1);
}

} // namespace

std::string literal(std::string_view text) {
    // The marks at both ends keep the surrounding text from completing a tag with the player's
    // words; the one after each '[' splits the tags inside, so that a search for "[/br]" finds
    // nothing.
    std::string marked(literalMark);
    for (const char c : text) {
        marked += c;
        if (c == '[') marked += literalMark;
    }
    return marked.append(literalMark);
}

std::string withoutLiteralMarks(std::string_view text) {
    std::string plain(text);
    removeAll(plain, literalMark);
    return plain;
}

std::vector<std::string_view> segments(std::string_view text) {
    std::vector<std::string_view> parts;
    for (size_t at; (at = text.find(breakTag)) != npos; text.remove_prefix(at + breakTag.size()))
        parts.push_back(text.substr(0, at));
    // The rest is added even when empty, so there is one part more than there are breaks and the
    // result is not empty. The parts are views into the caller's text.
    parts.push_back(text);
    return parts;
}

std::vector<Run> parse(std::string_view text) {
    std::vector<Run> spans;
    splitByPairLabel(text, std::nullopt, 0, spans);
    std::vector<Run> runs = splitByBrLabel(spans);
    addCenterAttr(runs);
    // This has to come last: while the marks are in place, the passes above cannot take a literal
    // bracket for a tag.
    for (Run& run : runs) removeAll(run.content, literalMark);
    return runs;
}

std::vector<Run> parseStrict(std::string_view text) {
    std::vector<Run> runs;
    size_t from = 0;
    while (const auto open = findOpeningTag(text, from)) {
        const auto style = getStrictColor(text.substr(open->begin, open->end - open->begin));
        from = open->end;
        // A tag that fails the strict form is only stepped over. It stays in `text` and comes out
        // later as part of a plain or coloured run.
        if (!style) continue;
        const size_t close = text.find(closeColorTag, open->end);
        if (close == npos) break;
        addRun(runs, text.substr(0, open->begin), std::nullopt);
        addRun(runs, text.substr(open->end, close - open->end), style);
        text.remove_prefix(close + closeColorTag.size());
        // The offsets start over because `text` has just lost its front.
        from = 0;
    }
    addRun(runs, text, std::nullopt);
    for (Run& run : runs) removeAll(run.content, literalMark);
    return runs;
}

size_t cut(std::string_view text, float available, bool lineIsEmpty, const Measure& measure) {
    const size_t fitting = fittingPrefix(text, available, measure);
    if (fitting == text.size()) return fitting;
    // A space at the cut hangs over the edge rather than indenting the next line.
    if (text[fitting] == ' ') return fitting + 1;
    size_t wordStart = fitting;
    // A closing mark must not open the next line, so the character before it moves down with it.
    if (wordStart > 0 && startsWithAnyOf(text.substr(fitting), closingMarks))
        wordStart = previousCharacter(text, wordStart);
    while (wordStart > 0 && isVisibleAscii(text[wordStart - 1]) && isVisibleAscii(text[wordStart])) --wordStart;
    while (wordStart > 0 && startsWithAnyOf(text.substr(previousCharacter(text, wordStart)), openingMarks))
        wordStart = previousCharacter(text, wordStart);
    // In "go home" with room for 5 characters, the steps above go back from 5 to 3, so "go "
    // stays. A result of 0 on a line in use sends the whole text to the next line.
    if (wordStart > 0 || !lineIsEmpty) return wordStart;
    // A word too long for an empty line is broken where it stops fitting. At least one character
    // is taken, or the loop in `wrap` would not advance.
    return std::max(fitting, nextCharacter(text, 0));
}

namespace {

/// A run that goes on with the word at the end of the line, as a full stop after a coloured figure does, takes that
/// word with it onto the next line. False when the word is all that the line holds.
bool carryWordOver(std::vector<Run>& pieces, int line, const Measure& measure, float& used) {
    for (auto piece = pieces.rbegin(); piece != pieces.rend() && piece->line == line; ++piece) {
        const std::string& content = piece->content;
        const auto gap = std::find_if(content.rbegin(), content.rend(), [](char c) { return !isVisibleAscii(c); });
        // A piece without a gap belongs to the word entirely, so the search moves on to the piece
        // before it.
        if (gap == content.rend()) continue;
        // The index just after the last byte that is not visible ASCII: 4 for "see 12". If the
        // piece ends in such a byte, nothing is split and only the pieces after it move.
        const std::size_t wordStart = content.size() - std::size_t(gap - content.rbegin());
        auto moved = piece.base();
        if (wordStart < content.size()) {
            Run tail = *piece;
            tail.content = content.substr(wordStart);
            piece->content.resize(wordStart);
            // The insertion invalidates `piece` and `content`, so neither may be used after it;
            // `moved` is taken anew from the result.
            moved = pieces.insert(moved, std::move(tail));
        }
        used = 0;
        for (; moved != pieces.end(); ++moved) {
            moved->line = line + 1;
            used += measure(moved->content);
        }
        return true;
    }
    return false;
}

} // namespace

std::vector<Run> wrap(const std::vector<Run>& runs, float width, const Measure& measure) {
    std::vector<Run> pieces;
    int line = 0;
    float used = 0;
    for (const Run& run : runs) {
        bool startsLine = pieces.empty() || pieces.back().br != run.br;
        std::string_view rest = run.content;
        for (bool more = true; more;) {
            if (startsLine) {
                ++line;
                used = 0;
            }
            const std::string_view paragraph = rest.substr(0, rest.find('\n'));
            const std::string_view piece =
                width > 0 ? paragraph.substr(0, cut(paragraph, width - used, used == 0, measure)) : paragraph;
            // Nothing fitted, and the text would go on directly from a visible ASCII character at
            // the end of this line, so both belong to one word.
            const bool continuesWord = piece.empty() && !paragraph.empty() && isVisibleAscii(paragraph.front()) &&
                                       !pieces.empty() && pieces.back().line == line &&
                                       !pieces.back().content.empty() && isVisibleAscii(pieces.back().content.back());
            if (continuesWord && carryWordOver(pieces, line, measure, used)) {
                ++line;
                // The carried word has already opened the new line, so the same rest is tried
                // again without counting another.
                startsLine = false;
                continue;
            }
            pieces.push_back({std::string(piece), run.style, run.br, run.center, line});
            used += measure(piece);
            rest.remove_prefix(piece.size());
            // Whatever is left, a line feed or text that did not fit, begins a new line. After a
            // final line feed one more round adds an empty piece, which keeps the blank line.
            startsLine = !rest.empty();
            if (rest.starts_with('\n')) rest.remove_prefix(1);
            more = startsLine;
        }
    }
    return pieces;
}

} // namespace sortie::Markup
