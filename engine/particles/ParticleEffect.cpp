/*
 * Reads particle effects from text files, one instruction per line, into lists of emitters. load
 * looks in a cache and otherwise calls read, which has parse go through the lines; readLine
 * applies options to emitters and calls read again for effects it derives from. Each problem is
 * thrown as a runtime_error that gains file and line on its way up, until load turns it into a
 * diagnostic and returns null.
 */
#include "engine/particles/ParticleEffect.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <iterator>
#include <map>
#include <sstream>
#include <variant>

namespace sortie {
namespace {

// The file asked for has depth 0, so a chain of six `from` steps passes and a seventh is refused.
// This is also what ends a circle.
constexpr int deepestDerivation = 6;
constexpr float largestNumber = 1e4f, shortestTime = .01f;

[[noreturn]] void reject(const std::string& problem) {
    throw std::runtime_error(problem);
}

// An empty text has no parts and is refused, so the result holds at least one. A comma at the end
// adds nothing: "1,2," has two parts, while "1,,2" has an empty one in the middle.
std::vector<std::string> partsOf(const std::string& text) {
    std::vector<std::string> parts;
    std::istringstream stream(text);
    for (std::string part; std::getline(stream, part, ',');) parts.push_back(part);
    if (parts.empty()) reject("a value is missing");
    return parts;
}

void parse(const std::string& text, float& number) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be a number, so "1.5x" fails. The comparison is negated so that NaN,
    // which compares false with everything, is refused too.
    if (error != std::errc() || end != text.data() + text.size() || !(std::abs(number) <= largestNumber)) {
        reject("'" + text + "' is no usable number");
    }
}

void parse(const std::string& text, bool& flag) {
    if (text != "0" && text != "1") reject("'" + text + "' is neither 0 nor 1");
    flag = text == "1";
}

/// A single number stands for all of them.
template <int count>
void parse(const std::string& text, glm::vec<count, float>& vector) {
    const std::vector<std::string> parts = partsOf(text);
    // For three numbers, "2" gives (2,2,2) as the index wraps around the single part; "1,2" is
    // refused.
    if (parts.size() != 1 && parts.size() != count) reject(fmt::format("'{}' should be {} numbers", text, count));
    for (int index = 0; index < count; ++index)
        parse(parts[static_cast<std::size_t>(index) % parts.size()], vector[index]);
}

// Replaces the former colours rather than adding to them. On success at least one colour is there,
// which `tint` relies on when it takes the first.
void parse(const std::string& text, std::vector<glm::vec4>& colors) {
    colors.clear();
    for (const std::string& part : partsOf(text)) {
        const std::optional<Color> color = Color::parse(part);
        if (!color) reject("'" + part + "' is no colour");
        colors.push_back(toGlm(*color));
    }
}

// The position in the list becomes the enum's value, so the names must stand in the enum's order:
// "flame" is third among the shapes and gives 2.
template <class Choice>
Choice choose(const std::string& text, std::initializer_list<std::string_view> names) {
    const auto found = std::ranges::find(names, text);
    if (found == names.end()) reject("'" + text + "' is unknown");
    return static_cast<Choice>(found - names.begin());
}

void parse(const std::string& text, Emitter::Shape& shape) {
    shape = choose<Emitter::Shape>(text, {"glow", "smoke", "flame", "spark", "ring", "star", "rays", "dial", "beam",
                                          "cone", "shard", "arc", "bolt", "chevron"});
}

void parse(const std::string& text, Emitter::Align& align) {
    align = choose<Emitter::Align>(text, {"viewer", "heading", "beam", "ground"});
}

// The table leads from a key to a member of Emitter, and the member's type selects the parse
// overload. A new option of a type listed in Field needs just another entry.
void setOption(Emitter& emitter, const std::string& key, const std::string& text) {
    using Field = std::variant<float Emitter::*, bool Emitter::*, glm::vec2 Emitter::*, glm::vec3 Emitter::*,
                               std::vector<glm::vec4> Emitter::*, Emitter::Shape Emitter::*, Emitter::Align Emitter::*>;
    static const std::map<std::string, Field> fields{
        {"shape", &Emitter::shape},   {"align", &Emitter::align},   {"additive", &Emitter::additive},
        {"trail", &Emitter::trail},   {"burst", &Emitter::burst},   {"every", &Emitter::every},
        {"rate", &Emitter::rate},     {"delay", &Emitter::delay},   {"duration", &Emitter::duration},
        {"at", &Emitter::at},         {"area", &Emitter::area},     {"direction", &Emitter::direction},
        {"spread", &Emitter::spread}, {"planar", &Emitter::planar}, {"radius", &Emitter::radius},
        {"life", &Emitter::life},     {"speed", &Emitter::speed},   {"size", &Emitter::size},
        {"angle", &Emitter::angle},   {"spin", &Emitter::spin},     {"gravity", &Emitter::gravity},
        {"drag", &Emitter::drag},     {"grow", &Emitter::grow},     {"length", &Emitter::length},
        {"colors", &Emitter::colors}};
    const auto field = fields.find(key);
    if (field == fields.end()) reject("unknown option '" + key + "'");
    std::visit([&](auto member) { parse(text, emitter.*member); }, field->second);
}

// Only these six members change; times, rates, `drag` and `length` stay. A factor of 2 turns a
// size of 1,3 into 2,6.
void scale(Emitter& emitter, float factor) {
    for (glm::vec3* vector : {&emitter.at, &emitter.area, &emitter.gravity}) *vector *= factor;
    for (glm::vec2* range : {&emitter.radius, &emitter.speed, &emitter.size}) *range *= factor;
}

/// White stays white, and the more colourful a colour is, the more it becomes the tint.
void tint(Emitter& emitter, glm::vec3 hue) {
    for (glm::vec4& color : emitter.colors) {
        const float least = std::min({color.r, color.g, color.b}), most = std::max({color.r, color.g, color.b});
        // With a hue of (0,0,1), the colour (1,.2,.2) has least .2 and most 1 and becomes
        // (.2,.2,1). Greys have no difference between the two and stay as they are, and so does
        // alpha.
        color = {least + (most - least) * hue, color.a};
    }
}

/// `scale` and `tint` change what is there; any other option replaces its value.
void applyOptions(Emitter& emitter, const std::vector<std::string>& options) {
    // Order matters: "size=2 scale=3" ends with size 6, "scale=3 size=2" with size 2.
    for (const std::string& option : options) {
        const std::size_t equals = option.find('=');
        if (equals == std::string::npos) reject("expected key=value, not '" + option + "'");
        const std::string key = option.substr(0, equals), text = option.substr(equals + 1);
        if (key == "scale") {
            float factor = 1;
            parse(text, factor);
            scale(emitter, factor);
        } else if (key == "tint") {
            std::vector<glm::vec4> hue;
            parse(text, hue);
            tint(emitter, hue.front());
        } else {
            setOption(emitter, key, text);
        }
    }
    // Checked after the last option, so that the values judged are the final ones, inherited or
    // new. Both ends of the life range must be long enough, whichever is the larger.
    if (std::min(emitter.life.x, emitter.life.y) < shortestTime) reject("life is too short");
    // An `every` of exactly 0 is let through.
    if (emitter.every != 0 && emitter.every < shortestTime) reject("every is too short");
    if (std::min({emitter.burst, emitter.rate, emitter.delay, emitter.duration, emitter.drag}) < 0)
        reject("an amount is negative");
    if (glm::length(emitter.direction) == 0) reject("direction has no length");
}

// Declared ahead because readLine and read call each other.
ParticleEffect read(const std::string& file, int depth);

void readLine(ParticleEffect& effect, const std::string& line, int depth) {
    std::istringstream words(line);
    std::string keyword, name;
    if (!(words >> keyword) || keyword.starts_with('#')) return;
    words >> name;
    // Options are split at white space, so none can contain a blank: "colors=red, blue" would be
    // two options.
    const std::vector<std::string> options(std::istream_iterator<std::string>(words), {});
    if (keyword == "flat") {
        effect.flat = true;
    } else if (keyword == "from") {
        // The other effect is read afresh, so its emitters can be changed and moved from freely.
        // The options apply to each of them. Its `flat` is not taken over, and emitters are
        // appended even if their names are already present.
        for (Emitter& emitter : read(ParticleEffect::fileOf(name), depth + 1).emitters) {
            applyOptions(emitter, options);
            effect.emitters.push_back(std::move(emitter));
        }
    } else if (keyword == "emitter" && !name.empty()) {
        // A known name changes the first emitter that bears it, which lets an effect adjust what
        // an earlier `from` line brought in. An unknown name starts from Emitter's defaults.
        const auto known = std::ranges::find(effect.emitters, name, &Emitter::name);
        Emitter& emitter = known == effect.emitters.end() ? effect.emitters.emplace_back() : *known;
        emitter.name = name;
        applyOptions(emitter, options);
    } else {
        reject("expected 'flat', 'from NAME' or 'emitter NAME'");
    }
}

ParticleEffect parse(const std::string& file, std::string_view text, int depth) {
    ParticleEffect effect;
    std::istringstream lines{std::string(text)};
    int number = 1;
    for (std::string line; std::getline(lines, line); ++number) {
        try {
            readLine(effect, line, depth);
        } catch (const std::runtime_error& error) {
            reject(fmt::format("{}:{}: {}", file, number, error.what()));
        }
    }
    if (effect.emitters.empty()) reject(file + " has no emitter");
    return effect;
}

// A broken copy (an update's) gives way to the next one on the search paths.
ParticleEffect read(const std::string& file, int depth) {
    if (depth > deepestDerivation) reject("effects derive from each other in a circle");
    std::optional<ParticleEffect> effect;
    std::string problem;
    // Returning nothing accepts the copy, a message refuses it. `effect` is assigned only when
    // parse succeeds, and `problem` keeps the message of the copy refused last.
    Files::readChecked(file, [&](const std::string& path, std::string_view content) {
        try {
            effect = parse(file, content, depth);
            return std::optional<std::string>();
        } catch (const std::runtime_error& error) {
            problem = error.what();
            return std::optional(fmt::format("Broken effect {}: {}", path, problem));
        }
    });
    // Without a message no copy was ever parsed, so the file counts as missing.
    if (!effect) reject(problem.empty() ? file + " is missing" : problem);
    return *std::move(effect);
}

} // namespace

// Folder and extension are dropped: "ui/boom.fx" and "boom" both lead to "effects/boom.fx" and so
// share one cache entry.
std::string ParticleEffect::fileOf(std::string_view effect) {
    return "effects/" + std::filesystem::path(effect).stem().string() + ".fx";
}

// Returns null for an effect that cannot be read. Its cache entry then stays null, so the next
// call reads the file again and repeats the diagnostic. The map has no lock, so calls must not
// overlap across threads.
std::shared_ptr<const ParticleEffect> ParticleEffect::load(std::string_view effect) {
    static std::map<std::string, std::shared_ptr<const ParticleEffect>> effects;
    const std::string file = fileOf(effect);
    std::shared_ptr<const ParticleEffect>& loaded = effects[file];
    try {
        if (!loaded) loaded = std::make_shared<const ParticleEffect>(read(file, 0));
    } catch (const std::runtime_error& error) {
        diagnostic("Broken effect: {}", error.what());
    }
    return loaded;
}

} // namespace sortie
