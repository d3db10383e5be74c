/*
 * Reads the text form of a bitmap font line by line and serves its letters, kerning and line
 * metrics as a Font. openBitmapFont feeds the lines to readLine in file order, which matters: a
 * letter uses the page and the base that were read before it. Lengths stay in the units of the
 * description, and the methods scale them by the requested size over _size.
 */
#include "engine/io/Files.h"
#include "engine/text/Font.h"

#include <charconv>
#include <map>
#include <sstream>

namespace sortie {
namespace {

/// What follows " key=" in a line, without its quotes.
std::string_view attribute(std::string_view line, std::string_view key) {
    const std::size_t start = line.find(" " + std::string(key) + "=");
    if (start == line.npos) return {};
    line.remove_prefix(start + key.size() + 2);
    if (!line.starts_with('"')) return line.substr(0, line.find(' '));
    return line.substr(1, line.find('"', 1) - 1);
}

int number(std::string_view line, std::string_view key) {
    const std::string_view digits = attribute(line, key);
    // Stays 0 when the attribute is missing or does not start with a number.
    int value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

/// Letters cut from pictures, as a ".fnt" text describes them. A glyph's index is its character.
class BitmapFont final : public Font {
public:
    void readLine(std::string_view line, const std::string& folder) {
        const auto real = [line](std::string_view key) { return static_cast<float>(number(line, key)); };
        if (line.starts_with("info ")) {
            _size = std::abs(real("size"));
        } else if (line.starts_with("common ")) {
            // A base of 26 in a line height of 32 gives 26 above the baseline and 6 below.
            _line = {real("base"), real("lineHeight") - real("base")};
            if (_size == 0) _size = real("lineHeight");
        } else if (line.starts_with("page ")) {
            _pages[number(line, "id")] = Texture::load(folder + std::string(attribute(line, "file")));
        } else if (line.starts_with("char ")) {
            const Picture picture{_pages[number(line, "page")], {real("x"), real("y"), real("width"), real("height")}};
            // The description counts yoffset down from the top of the line, while the offset here
            // goes up from the baseline to the picture's bottom. With a base of 26, a letter 20
            // high at yoffset 8 gets 26 - 8 - 20 = -2 and so reaches below the baseline.
            const Vec2 offset{real("xoffset"), _line.above - real("yoffset") - real("height")};
            _letters[number(line, "id")] = {picture, offset, real("xadvance")};
        } else if (line.starts_with("kerning ")) {
            _kerning[{number(line, "first"), number(line, "second")}] = real("amount");
        }
    }

    // The scaling methods divide by _size, so a font without one is refused, as is one without
    // letters.
    bool usable() const { return _size > 0 && !_letters.empty(); }

    std::optional<unsigned> glyphOf(char32_t character) override {
        return _letters.contains(character) ? std::optional<unsigned>(character) : std::nullopt;
    }

    float advance(unsigned glyph, float size) override { return _letters.at(glyph).advance * size / _size; }

    float kerning(unsigned left, unsigned right, float size) override {
        const auto pair = _kerning.find({left, right});
        return pair == _kerning.end() ? 0 : pair->second * size / _size;
    }

    LineMetrics lineMetrics(float size) const override {
        return {_line.above * size / _size, _line.below * size / _size};
    }
    float naturalSize() const override { return _size; }

    GlyphImage image(const GlyphRequest& request) override {
        // A picture can't be grown, so an outline request yields an empty image.
        if (request.outline > 0) return {};
        const Letter& letter = _letters.at(request.index);
        const float scale = request.size / _size;
        return {letter.picture, {letter.offset * scale + Vec2{request.phase, 0}, letter.picture.size() * scale}};
    }

private:
    struct Letter {
        Picture picture;
        Vec2 offset;
        float advance = 0;
    };

    float _size = 0;
    LineMetrics _line;
    std::map<int, std::shared_ptr<Texture>> _pages;
    std::map<unsigned, Letter> _letters;
    std::map<std::pair<unsigned, unsigned>, float> _kerning;
};

} // namespace

std::unique_ptr<Font> openBitmapFont(std::string_view path, const std::string& file) {
    auto font = std::make_unique<BitmapFont>();
    // Without a slash, rfind gives npos, and npos + 1 wraps to 0: the folder is empty.
    const std::string folder(path.substr(0, path.rfind('/') + 1));
    std::istringstream lines(Files::readPath(file).value_or(""));
    for (std::string line; std::getline(lines, line);) font->readLine(line, folder);
    return font->usable() ? std::move(font) : nullptr;
}

} // namespace sortie
