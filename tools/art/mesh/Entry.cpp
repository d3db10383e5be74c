/*
 * Reads an indented text format into a two-level tree of entries and converts their options on
 * request. Loading resolves `from` while it reads, so a base has to stand above the lines that
 * copy it. The typed getters all go through the raw option strings, and every problem ends in
 * fail(), which throws with the file and line of the entry.
 */
#include "tools/art/mesh/Entry.h"

#include <algorithm>
#include <charconv>
#include <sstream>

namespace sortie::art::mesh {
namespace {

Entry parseLine(const std::string& line, std::string origin) {
    Entry entry;
    // Set first, because fail() below puts the origin in its message.
    entry.origin = std::move(origin);
    std::istringstream words(line);
    words >> entry.kind;
    for (std::string word; words >> word;) {
        // Splits at the first equals sign, so a value may contain more of them. A repeated key
        // keeps its last value.
        if (const auto equals = word.find('='); equals != std::string::npos)
            entry.options[word.substr(0, equals)] = word.substr(equals + 1);
        else if (entry.name.empty() && entry.options.empty())
            entry.name = word;
        else
            entry.fail("expected key=value, not '" + word + "'");
    }
    return entry;
}

void addChild(Entry& parent, Entry child) {
    // Compares names only, so a child may replace one of another kind.
    const auto same = std::ranges::find(parent.children, child.name, &Entry::name);
    const bool replaces = parent.has("from") && !child.name.empty() && same != parent.children.end();
    if (child.kind == "drop") {
        // fail() throws, so erase() never receives the end iterator.
        if (!replaces) child.fail("nothing named '" + child.name + "' to drop");
        parent.children.erase(same);
    } else if (replaces) {
        // merge() moves only the keys that the child lacks. With `a=1 b=2` copied and `b=3`
        // written, the result is `a=1 b=3`.
        child.options.merge(same->options);
        *same = std::move(child);
    } else {
        parent.children.push_back(std::move(child));
    }
}

void inherit(Entry& entry, const Entry& root) {
    const Entry* base = root.find(entry.kind, entry.text("from"));
    if (!base) entry.fail("no earlier " + entry.kind + " named '" + entry.text("from") + "'");
    // insert() leaves existing keys alone, so the options on the line itself win. The base was
    // resolved when it was read, so chains of `from` work.
    entry.options.insert(base->options.begin(), base->options.end());
    entry.children = base->children;
}

} // namespace

Entry Entry::load(Job& job, const std::string& file) {
    Entry root;
    root.origin = "art/" + file;
    std::istringstream stream(job.read(file));
    int lineNumber = 0;
    for (std::string line; std::getline(stream, line);) {
        // Counts blank lines and comments too, so that reported numbers match the file.
        ++lineNumber;
        const auto indent = line.find_first_not_of(' ');
        if (indent == std::string::npos || line[indent] == '#') continue;
        Entry entry = parseLine(line, root.origin + ":" + std::to_string(lineNumber));
        // Depth beyond the first space makes no difference: each indented line belongs to the
        // latest unindented one.
        if (indent == 0) {
            if (entry.has("from")) inherit(entry, root);
            root.children.push_back(std::move(entry));
        } else if (root.children.empty()) {
            entry.fail("an indented line needs a line above it");
        } else {
            addChild(root.children.back(), std::move(entry));
        }
    }
    return root;
}

// Returns the first match or null. The pointer leads into `children` and ends its life when that
// vector grows.
const Entry* Entry::find(const std::string& childKind, const std::string& childName) const {
    const auto found = std::ranges::find_if(
        children, [&](const Entry& each) { return each.kind == childKind && each.name == childName; });
    return found == children.end() ? nullptr : &*found;
}

const Entry& Entry::child(const std::string& childKind, const std::string& childName) const {
    const Entry* found = find(childKind, childName);
    if (!found) fail("no " + childKind + " named '" + childName + "'");
    return *found;
}

std::string Entry::text(const std::string& key, const std::string& fallback) const {
    const auto found = options.find(key);
    return found == options.end() ? fallback : found->second;
}

std::vector<std::string> Entry::list(const std::string& key) const {
    std::string joined = text(key);
    // Semicolons and commas separate alike. An absent or empty option gives an empty list.
    std::ranges::replace(joined, ';', ',');
    std::vector<std::string> items;
    std::istringstream stream(joined);
    for (std::string item; std::getline(stream, item, ',');) items.push_back(item);
    return items;
}

std::vector<float> Entry::numbers(const std::string& key) const {
    std::vector<float> values;
    for (const std::string& item : list(key)) {
        // The new element is parsed in place. The whole item has to be consumed, so `1.5x` fails,
        // and so does the empty middle item of `1,,2`.
        const auto [end, error] = std::from_chars(item.data(), item.data() + item.size(), values.emplace_back());
        if (error != std::errc() || end != item.data() + item.size()) fail(key + ": '" + item + "' is not a number");
    }
    return values;
}

float Entry::number(const std::string& key, float fallback) const {
    const auto values = numbers(key);
    return values.empty() ? fallback : values.front();
}

vec3 Entry::vector(const std::string& key, vec3 fallback) const {
    const auto values = numbers(key);
    if (values.empty()) return fallback;
    if (values.size() != 3) fail(key + " needs three numbers");
    return {values[0], values[1], values[2]};
}

vec3 Entry::color(const std::string& key, vec3 fallback) const {
    if (!has(key)) return fallback;
    const std::string digits = text(key);
    // Only six lowercase hex digits pass, so stoul() below cannot throw.
    if (digits.size() != 6 || digits.find_first_not_of("0123456789abcdef") != std::string::npos)
        fail(key + ": '" + digits + "' is not a colour like 1a2b3c");
    return rgb(std::uint32_t(std::stoul(digits, nullptr, 16)));
}

void Entry::fail(const std::string& problem) const {
    throw SourceError(origin + ": " + problem);
}

} // namespace sortie::art::mesh
