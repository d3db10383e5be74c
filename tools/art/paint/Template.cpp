/*
 * Fills in SVG documents that carry their own defaults, conditional sections and marks in double
 * braces. fillTemplate first collects the values, then drops the sections whose condition fails,
 * and last replaces the marks that remain; paintSvg renders the outcome. findSpan does the
 * searching for all three steps.
 */
#include "tools/art/paint/Template.h"

#include "tools/art/core/Job.h"
#include "tools/art/core/Strings.h"
#include "tools/art/image/Svg.h"

#include <algorithm>
#include <optional>

namespace sortie::art {
namespace {

/// A stretch of a document from an opening mark to a closing one.
struct Span {
    // `start` and `length` take in both marks, ready for erasing or replacing, while `inside` is
    // the text between them.
    size_t start;
    size_t length;
    std::string inside;
};

std::optional<Span> findSpan(const std::string& document, std::string_view open, std::string_view close,
                             size_t from = 0) {
    const size_t start = document.find(open, from);
    if (start == std::string::npos) {
        return std::nullopt;
    }
    const size_t inside = start + open.size();
    const size_t end = document.find(close, inside);
    if (end == std::string::npos) {
        throw SourceError("the SVG has '" + std::string(open) + "' without '" + std::string(close) + "'");
    }
    return Span{start, end + close.size() - start, document.substr(inside, end - inside)};
}

/// The recipe's parameters over the document's defaults.
class Values {
public:
    Values(const std::string& document, const Recipe& recipe) : _recipe(recipe) {
        const auto declaration = findSpan(document, "<!-- defaults:", "-->");
        for (const std::string& word : splitWords(declaration ? declaration->inside : "")) {
            const std::string name = word.substr(0, word.find('='));
            // A default such as `color=gold` counts just when the recipe has no `color` of its
            // own.
            _values[name] = recipe.text(name, word.substr(word.find('=') + 1));
        }
    }

    std::string operator[](const std::string& name) const {
        return _values.contains(name) ? _values.at(name) : _recipe.text(name);
    }

private:
    // Held by reference, so a Values must not outlive its recipe.
    const Recipe& _recipe;
    std::map<std::string, std::string> _values;
};

// A bare name holds unless its value is empty or "0". With `style=round,square` it holds when the
// value of `style` is one of the two.
bool holds(const std::string& condition, const Values& values) {
    const size_t equals = condition.find('=');
    const std::string value = values[condition.substr(0, equals)];
    if (equals == std::string::npos) {
        return !value.empty() && value != "0";
    }
    return std::ranges::count(splitAt(condition.substr(equals + 1), ','), value) > 0;
}

std::string valueOf(const std::string& mark, const Values& values) {
    // Splits the mark into a name and a shading: with `color` set to gold, `color@50` is parsed as
    // the colour `gold@50`. A name in a mark therefore cannot contain a plus, a minus or an at
    // sign.
    const size_t shading = std::min(mark.find_first_of("+-@"), mark.size());
    const std::string value = values[mark.substr(0, shading)];
    if (shading < mark.size()) {
        return toCss(parseColor(value + mark.substr(shading)));
    }
    return isColor(value) ? toCss(parseColor(value)) : value;
}

Image paintSvg(const Recipe& recipe, Job& job) {
    return renderSvg(fillTemplate(job.read("svg/" + recipe.text("file") + ".svg"), recipe), recipe.size({0, 0}));
}

const Kind svgKind{"svg", paintSvg};

} // namespace

std::string fillTemplate(std::string document, const Recipe& recipe) {
    const Values values(document, recipe);
    // Sections go before marks, so a mark in a dropped section is never looked up. A section ends
    // at the first end mark, so they cannot be nested.
    for (size_t from = 0; const auto section = findSpan(document, "<!-- if ", "<!-- end -->", from);) {
        const bool keep = holds(section->inside.substr(0, section->inside.find(' ')), values);
        if (!keep) {
            document.erase(section->start, section->length);
        }
        // After an erasure the following text has moved up to `start`, so the search resumes
        // there; a kept section is skipped whole.
        from = section->start + (keep ? section->length : 0);
    }
    for (size_t from = 0; const auto mark = findSpan(document, "{{", "}}", from);) {
        const std::string value = valueOf(mark->inside, values);
        document.replace(mark->start, mark->length, value);
        // Continues behind the inserted value, so braces within a value are not expanded again.
        from = mark->start + value.size();
    }
    return document;
}

} // namespace sortie::art
