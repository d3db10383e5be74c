/*
 * Reads JSON by letting the nlohmann parser send events to a `Builder`, and writes it by walking a
 * `Value` recursively. While reading, `_open` holds the containers begun but not ended, innermost
 * last, and a finished value goes into the last of them or, when none is open, becomes `root`. For
 * {"a":[1]} the map opens, then the list; 1 goes into the list, the list into the map under "a",
 * and the map into `root`. An event that returns false stops the parser, and `parse` then hands
 * out `error` and drops what was built.
 */
#include "engine/core/Json.h"

#include "engine/core/Strings.h"
#include "engine/core/Utf8.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <ostream>

namespace sortie::Json {
namespace {

constexpr std::size_t maxDepth = 100;
/// Numbers beyond it are read as it, so that the sum or difference of two numbers read never overflows.
constexpr Int largestNumber = Int{1} << 61;

/// Builds a `Value` from the parser's events.
class Builder final : public nlohmann::json::json_sax_t {
public:
    Value root;
    std::string error;

    bool null() override { return put({}); }
    bool boolean(bool flag) override { return put(flag); }
    bool number_integer(std::int64_t number) override { return put(std::clamp(number, -largestNumber, largestNumber)); }
    bool number_unsigned(std::uint64_t number) override {
        // Limited while still unsigned: a number above 2^63 - 1 would turn negative in the cast.
        return put(static_cast<Int>(std::min<std::uint64_t>(number, largestNumber)));
    }
    bool number_float(double number, const std::string&) override {
        return put(std::clamp(number, -static_cast<double>(largestNumber), static_cast<double>(largestNumber)));
    }
    bool string(std::string& text) override { return put(std::move(text)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return open(Value::map()); }
    bool start_array(std::size_t) override { return open(Value::list()); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }
    bool key(std::string& name) override {
        // The name waits in its map's level until the value is complete, so a container nested
        // under it can collect names of its own meanwhile.
        _open.back().key = std::move(name);
        return true;
    }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&) override {
        // Counts bytes of the text that was parsed. After a repair in `parse` that can lie further
        // on than in the caller's text.
        error = fmt::format("malformed JSON at byte {}", position);
        return false;
    }

private:
    struct Level {
        Value container;
        std::string key;
    };

    bool put(Value value) {
        if (_open.empty())
            root = std::move(value);
        else if (Level& level = _open.back(); level.container.isList())
            level.container.push(std::move(value));
        else
            level.container.set(level.key, std::move(value));
        return true;
    }

    bool open(Value container) {
        _open.push_back({std::move(container), {}});
        // The hundredth level is still accepted; the next one sets `error`, and the false returned
        // below ends the parse.
        if (_open.size() > maxDepth) error = "JSON nested too deeply";
        return error.empty();
    }

    bool close() {
        // Moved out and taken off the stack before `put`, which would otherwise add the container
        // to itself instead of to its parent.
        Value finished = std::move(_open.back().container);
        _open.pop_back();
        return put(std::move(finished));
    }

    std::vector<Level> _open;
};

void writeText(std::string& out, std::string_view text) {
    out += '"';
    for (std::size_t position = 0; position < text.size();) {
        // `next` moves `position` on; the loop has no other step.
        switch (const char32_t character = Utf8::next(text, position)) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (character < ' ')
                out += fmt::format("\\u{:04x}", static_cast<int>(character));
            else
                Utf8::append(out, character);
        }
    }
    out += '"';
}

/// `depth` is the indentation level, or nothing for the one-line form.
void write(std::string& out, const Value& value, std::optional<int> depth) {
    if (value.isText()) return writeText(out, value.text());
    if (!value.isContainer()) {
        out += std::isfinite(value.toDouble()) ? value.toText("null") : "null";
        return;
    }
    const auto breakLine = [&](int extra) {
        // Each level is two blanks: at depth 1, members are indented by 4 and the closing bracket
        // by 2. The one-line form has no depth and adds nothing.
        if (depth) out.append("\n").append(2 * (*depth + extra), ' ');
    };
    bool first = true;
    out += value.isList() ? '[' : '{';
    for (const auto& [key, member] : value.entries()) {
        // An absent member of a map is left out with its key. In a list it must be written, or the
        // members after it would move to another index.
        if (member.isAbsent() && !value.isList()) continue;
        // `first` changes only when a member is really written, so skipped ones leave no stray
        // comma, and a map with nothing to show stays "{}" even when indented.
        if (!std::exchange(first, false)) out += ',';
        breakLine(1);
        if (!value.isList()) {
            writeText(out, key.text());
            out += depth ? ": " : ":";
        }
        write(out, member, depth ? std::optional(*depth + 1) : std::nullopt);
    }
    if (!first) breakLine(0);
    out += value.isList() ? ']' : '}';
}

} // namespace

std::optional<Value> parse(std::string_view text, std::string* error) {
    // One bad byte in a text stands for one character, rather than costing the whole document.
    std::string repaired;
    // `text` becomes a view of `repaired`, which therefore has to live until the parser is done.
    if (!Utf8::isValid(text)) text = repaired = Utf8::encode(Utf8::decode(text));
    Builder builder;
    if (nlohmann::json::sax_parse(text, &builder)) return std::optional<Value>(std::in_place, std::move(builder.root));
    if (error) *error = builder.error;
    return {};
}

Value decode(std::string_view text) {
    auto parsed = parse(text);
    // A text that is just "null" also gives an absent value, so callers that must tell it from bad
    // input need `parse`.
    return parsed ? std::move(*parsed) : Value();
}

std::string encode(const Value& value) {
    std::string out;
    write(out, value, std::nullopt);
    return out;
}

std::string pretty(const Value& value) {
    std::string out;
    write(out, value, 0);
    return out + '\n';
}

} // namespace sortie::Json

std::ostream& sortie::operator<<(std::ostream& stream, const Value& value) {
    return stream << Json::encode(value);
}
