/*
 * Turns HTML into plain text in one pass, without building a tree. The main loop copies letters,
 * folds blanks and decodes entities, and hands each "<" to readTag, which adds line breaks to the
 * same text and returns where to go on. Positions found in the lower-case copy are used in the
 * original, so both must have the same length.
 */
#include "engine/ui/PageText.h"

#include "engine/core/Strings.h"
#include "engine/core/Utf8.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <map>

namespace sortie {

namespace {

constexpr std::string_view paragraphTags[] = {"p", "h1", "h2", "h3", "h4", "h5", "h6", "ul", "ol", "table", "hr"};
constexpr std::string_view lineTags[] = {"br", "div", "li", "tr", "section", "article", "dt", "dd"};
constexpr std::string_view unseenTags[] = {"script", "style", "title"};
// Counted from behind the ampersand and with the semicolon, so a name has at most nine characters.
constexpr std::size_t longestEntity = 10;

bool isAmong(std::string_view tag, const auto& tags) {
    return std::ranges::find(tags, tag) != std::end(tags);
}

/// The character of "amp" or "#x4e2d"; 0 for an unknown name.
char32_t entityCharacter(std::string_view name) {
    static const std::map<std::string_view, char32_t> named = {
        {"amp", '&'},    {"lt", '<'},     {"gt", '>'},     {"quot", '"'},   {"apos", '\''},
        {"nbsp", ' '},   {"copy", U'©'},  {"ndash", U'–'}, {"mdash", U'—'}, {"lsquo", U'‘'},
        {"rsquo", U'’'}, {"ldquo", U'“'}, {"rdquo", U'”'}, {"hellip", U'…'}};
    if (const auto found = named.find(name); found != named.end()) return found->second;
    if (!name.starts_with('#')) return 0;
    const bool isHex = name.starts_with("#x");
    std::uint32_t code = 0;
    // Digits that cannot be read or that overflow leave the code at 0, and the caller then shows
    // the ampersand as it stands.
    std::from_chars(name.begin() + (isHex ? 2 : 1), name.end(), code, isHex ? 16 : 10);
    return code <= 0x10FFFF ? code : 0;
}

// Adds only the breaks that are lacking: "a\n" gets one more for a blank line, and a blank line
// already there satisfies "\n". Empty text gets none, so a page does not start with blank lines.
void endLines(std::string& text, std::string_view ending) {
    while (text.ends_with(' ')) text.pop_back();
    while (!text.empty() && !text.ends_with(ending)) text += '\n';
}

/// Returns the position after the tag at `start`, and after its content if that is not shown.
std::size_t readTag(std::string_view lowerHtml, std::size_t start, std::string& text) {
    // A mark that is not found gives the end of the page, which ends the caller's loop.
    const auto after = [&](std::string_view mark, std::size_t from) {
        const auto found = lowerHtml.find(mark, from);
        return found == lowerHtml.npos ? lowerHtml.size() : found + mark.size();
    };
    if (lowerHtml.substr(start).starts_with("<!--")) return after("-->", start);
    const bool closes = lowerHtml.substr(start).starts_with("</");
    const auto rest = lowerHtml.substr(start + (closes ? 2 : 1));
    const auto tag = rest.substr(0, rest.find_first_of(" \t\r\n/>"));
    // Searches for the closing tag first and then for its ">", so a "<" inside a script is not
    // taken for a tag.
    if (!closes && isAmong(tag, unseenTags)) return after(">", after("</" + std::string(tag), start));
    if (isAmong(tag, paragraphTags)) endLines(text, "\n\n");
    if (isAmong(tag, lineTags)) endLines(text, "\n");
    if (tag == "li" && !closes) text += "• ";
    return after(">", start);
}

} // namespace

std::string pageText(std::string_view html) {
    // Text without a tag is returned as it is apart from the trimming: its line breaks stay and
    // its entities are not decoded.
    if (!Strings::contains(html, "<")) return std::string(Strings::trim(html));
    const std::string lowerHtml = Strings::lower(html);
    std::string text;
    for (std::size_t position = 0; position < html.size();) {
        const char letter = html[position];
        if (letter == '<') {
            position = readTag(lowerHtml, position, text);
            continue;
        }
        ++position;
        const auto length = letter == '&' ? html.substr(position, longestEntity).find(';') : html.npos;
        if (const char32_t character = length == html.npos ? 0 : entityCharacter(html.substr(position, length))) {
            Utf8::append(text, character);
            position += length + 1;
        } else if (!std::isspace(static_cast<unsigned char>(letter))) {
            // A run of blanks becomes one space, and none at the start of a line: "a \n b" reads
            // "a b".
            text += letter;
        } else if (!text.empty() && text.back() != ' ' && text.back() != '\n') {
            text += ' ';
        }
    }
    return std::string(Strings::trim(text));
}

} // namespace sortie
