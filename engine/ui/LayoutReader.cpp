/*
 * Expands a layout file into a tree of elements with no includes, slots, parameters or repeats
 * left in it. An Expansion walks the XML from the root; each use of a file gets its own Scope,
 * while the nesting depth and the element count run on across all the files of one expansion. An
 * included file yields its root element, which then takes the leftover attributes of the tag that
 * included it. XML files and finished trees stay in the cache until it is purged.
 */
#include "engine/ui/LayoutReader.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/io/Files.h"
#include "engine/ui/Theme.h"
#include "engine/ui/WidgetBuilder.h"
#include "engine/ui/XmlFile.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace sortie::LayoutReader {

namespace {

// A file that includes or repeats itself without end runs into these.
constexpr int maxDepth = 48;
constexpr int maxElements = 20000;
// Limits a chain of styles that name other styles. The first style is at depth 0, so eight links
// resolve and a ninth is refused.
constexpr int maxStyleDepth = 8;

using Attributes = Theme::Style;
using Elements = std::vector<LayoutElement>;
using Styles = std::map<std::string, Theme::Style, std::less<>>;
using Slots = std::map<std::string, Elements>;

/// What the elements of one use of one file can refer to.
struct Scope {
    const XmlFile& file;
    // The file's defaults overlaid with what the includer passed, and the counters of the repeats
    // that are being expanded right now.
    std::map<std::string, std::string> parameters;
    Styles styles;
    Slots slots;
    // How many repeats of this file surround the current element; it picks the letter of the next
    // counter.
    int repeatDepth = 0;
};

/// Layout files read once, and the layouts built from them, by path.
struct Cache {
    std::map<std::string, XmlFile> files;
    std::map<std::string, std::shared_ptr<const LayoutElement>> layouts;
};

Cache& cache() {
    static Cache instance;
    return instance;
}

// The reference outlives later insertions, since a map does not move its entries. A Scope relies
// on that while included files are added, so the cache must not be purged during an expansion.
const XmlFile& xmlFile(const std::string& path) {
    return cache().files.try_emplace(path, path).first->second;
}

// Removes what it returns, so a consumed attribute, such as a condition or a declared parameter,
// is not set on the element afterwards.
std::optional<std::string> take(Attributes& attributes, std::string_view name) {
    const auto found = std::ranges::find(attributes, name, &Attributes::value_type::first);
    if (found == attributes.end()) return {};
    std::string value = std::move(found->second);
    attributes.erase(found);
    return value;
}

bool isTrue(std::string_view value) {
    return !value.empty() && value != "false" && value != "0";
}

void apply(LayoutElement& element, const Attributes& attributes, const Styles& local, int styleDepth = 0);

// A local style hides the theme's style of the same name as a whole; the two are not merged. For
// an element's kind the result is ignored, since a kind needs no style.
bool applyStyle(LayoutElement& element, std::string_view name, const Styles& local, int styleDepth) {
    const auto found = local.find(name);
    const Theme::Style* style = found != local.end() ? &found->second : Theme::findStyle(name);
    if (!style || styleDepth >= maxStyleDepth) return false;
    apply(element, *style, local, styleDepth + 1);
    return true;
}

// Goes over the attributes twice, so that styles are laid down before the element's own values
// wherever "style" stands in the tag. Several styles are applied in the order of their words.
void apply(LayoutElement& element, const Attributes& attributes, const Styles& local, int styleDepth) {
    for (const auto& [name, value] : attributes) {
        if (name != "style") continue;
        for (const auto style : splitWords(value))
            if (!applyStyle(element, style, local, styleDepth))
                element.complain(fmt::format("style \"{}\" is unknown or builds on itself", style));
    }
    for (const auto& [name, value] : attributes)
        if (name != "style") element.set(name, value, styleDepth > 0);
}

// A name is made of letters, digits and underscores, and braces end it early: with i = 3, "$i_bg"
// looks for "i_bg" while "${i}_bg" gives "3_bg". "$$" gives one dollar, and a dollar without a
// name stays. An unknown parameter leaves nothing in its place. Inserted values are not scanned
// again.
std::string substitute(std::string_view text, const Scope& scope, pugi::xml_node node) {
    const auto isNameLetter = [](unsigned char letter) { return std::isalnum(letter) || letter == '_'; };
    std::string result;
    for (auto dollar = text.find('$'); dollar != text.npos; dollar = text.find('$')) {
        result += text.substr(0, dollar);
        text.remove_prefix(dollar + 1);
        const bool braced = text.starts_with('{') && text.find('}') != text.npos;
        const std::size_t end = braced ? text.find('}') : std::ranges::find_if_not(text, isNameLetter) - text.begin();
        const std::string name(braced ? text.substr(1, end - 1) : text.substr(0, end));
        const bool doubled = text.starts_with('$');
        text.remove_prefix(braced || doubled ? end + 1 : end);
        if (name.empty())
            result += '$';
        else if (const auto found = scope.parameters.find(name); found != scope.parameters.end())
            result += found->second;
        else
            diagnostic("{}: no parameter \"{}\"", scope.file.origin(node), name);
    }
    return result += text;
}

Attributes attributesOf(pugi::xml_node node, const Scope& scope) {
    Attributes attributes;
    for (const auto attribute : node.attributes())
        attributes.emplace_back(attribute.name(), substitute(attribute.value(), scope, node));
    return attributes;
}

/// Expands one layout with everything that it includes.
class Expansion {
public:
    /// Takes the file's parameters out of `arguments`, and the slots that it has out of `slots`.
    LayoutElement expandFile(const std::string& path, Attributes& arguments, Slots& slots) {
        Scope scope{xmlFile(path), {}, {}, std::move(slots)};
        const pugi::xml_node root = scope.file.root();
        // Taking the declared parameters out leaves the arguments that the file does not know,
        // which expandElement later sets on the included root. A default is used as written,
        // without substitution.
        for (const auto declaration : root.children("param"))
            for (const auto parameter : declaration.attributes())
                scope.parameters[parameter.name()] = take(arguments, parameter.name()).value_or(parameter.value());
        // Styles follow the parameters, which their values may use, and precede the root, whose
        // attributes may name them.
        for (const auto declaration : root.children("style")) {
            Attributes style = attributesOf(declaration, scope);
            const std::string name = take(style, "name").value_or("");
            scope.styles[name] = std::move(style);
        }
        LayoutElement element = root ? expandElement(root, attributesOf(root, scope), scope) : styled("layout", "");
        // Slots that were filled have been extracted by now, so the caller gets back what found no
        // place.
        slots = std::move(scope.slots);
        return element;
    }

private:
    // The order of steps decides which value is set last: the kind's style or the whole included
    // root comes first, then the styles named on the tag, then its own attributes.
    LayoutElement expandElement(pugi::xml_node node, Attributes attributes, Scope& scope) {
        LayoutElement element;
        element.kind = node.name();
        element.origin = scope.file.origin(node);
        if (_depth >= maxDepth || ++_count > maxElements) {
            // The flag also stops expandChildren and the repeats, so a runaway layout gives one
            // complaint and not thousands.
            if (!std::exchange(_overflowed, true)) element.complain("the layout is nested too deeply or too large");
            element.kind = "panel";
            return element;
        }
        ++_depth;
        if (WidgetBuilder::isKnownKind(element.kind)) {
            applyStyle(element, element.kind, scope.styles, 0);
            element.children = expandChildren(node, scope);
        } else {
            expandInclude(element, node, attributes, scope);
        }
        --_depth;
        apply(element, attributes, scope.styles);
        return element;
    }

    // An unknown kind such as "foo" is read from layouts/parts/foo.xml, while "include" names its
    // file in the "layout" attribute.
    void expandInclude(LayoutElement& element, pugi::xml_node node, Attributes& attributes, Scope& scope) {
        const bool isPart = element.kind != "include";
        const std::string path = pathOf(isPart ? "parts/" + element.kind : take(attributes, "layout").value_or(""));
        if (!Files::exists(path)) {
            element.complain(fmt::format("<{}> is no element, and there is no {}", element.kind, path));
            element.kind = "panel";
            // Without this, expandElement would set the attributes meant for the absent file on
            // the empty panel.
            attributes.clear();
            return;
        }
        // The children are expanded in the includer's scope, so they see its parameters and styles
        // and not those of the included file. Without a "slot" attribute they gather under the
        // empty name.
        Slots slots;
        for (LayoutElement& child : expandChildren(node, scope))
            slots[child.string("slot")].push_back(std::move(child));
        const std::string origin = element.origin;
        element = expandFile(path, attributes, slots);
        element.origin = fmt::format("{} ({})", origin, element.origin);
        // Leftover content is appended to the root either way, but only a named slot that does not
        // exist is worth a complaint.
        for (auto& [name, unplaced] : slots) {
            if (!name.empty()) element.complain(fmt::format("no slot \"{}\"", name));
            std::ranges::move(unplaced, std::back_inserter(element.children));
        }
    }

    Elements expandChildren(pugi::xml_node parent, Scope& scope) {
        Elements children;
        for (const auto node : parent.children()) {
            const std::string_view kind = node.name();
            // Declarations count only directly below the root, where expandFile has already
            // handled them.
            const bool isDeclaration = (kind == "param" || kind == "style") && parent == scope.file.root();
            if (isDeclaration || _overflowed) continue;
            if (node.type() != pugi::node_element)
                diagnostic("{}: stray text inside <{}>", scope.file.origin(parent), parent.name());
            else if (node.attribute("repeat"))
                appendRepeated(children, node, scope);
            else
                append(children, node, scope);
        }
        return children;
    }

    // "3" runs from 1 to 3 and "2-5" from 2 to 5. The counter is "i", then "j" for a repeat inside
    // that one. The node is expanded afresh in each round, because its attributes and children may
    // use the counter.
    void appendRepeated(Elements& siblings, pugi::xml_node node, Scope& scope) {
        const auto range = Strings::splitInts(substitute(node.attribute("repeat").value(), scope, node), "-");
        if (range.empty() || range.size() > 2 || range.back() > maxElements) {
            diagnostic("{}: repeat takes a count or FIRST-LAST", scope.file.origin(node));
            return;
        }
        const std::string counter(1, static_cast<char>('i' + scope.repeatDepth++));
        for (Int index = range.size() == 2 ? range.front() : 1; index <= range.back() && !_overflowed; ++index) {
            scope.parameters[counter] = std::to_string(index);
            append(siblings, node, scope);
        }
        scope.parameters.erase(counter);
        --scope.repeatDepth;
    }

    void append(Elements& siblings, pugi::xml_node node, Scope& scope) {
        Attributes attributes = attributesOf(node, scope);
        take(attributes, "repeat");
        // Decided before the children are expanded, so a dropped element adds nothing to the
        // count. An "if" that is empty, "false" or "0" drops it; without the attribute it stays.
        if (!isTrue(take(attributes, "if").value_or("true")) || isTrue(take(attributes, "unless").value_or(""))) return;
        if (std::string_view(node.name()) != "slot") {
            siblings.push_back(expandElement(node, std::move(attributes), scope));
            return;
        }
        // Extracting uses the content up: a second slot of the same name falls back to its own
        // children, as does one that was given nothing.
        auto given = scope.slots.extract(take(attributes, "name").value_or(""));
        ++_depth;
        Elements content = given               ? std::move(given.mapped())
                           : _depth < maxDepth ? expandChildren(node, scope)
                                               : Elements();
        --_depth;
        // A slot inside an include can hand its content on to a slot of that include. The value is
        // set as if by a style, so that nobody has to read it.
        const std::string passedOnTo = take(attributes, "slot").value_or("");
        for (LayoutElement& element : content) {
            element.set("slot", passedOnTo, true);
            siblings.push_back(std::move(element));
        }
    }

    int _depth = 0;
    int _count = 0;
    bool _overflowed = false;
};

} // namespace

std::string pathOf(std::string_view name) {
    return fmt::format("{}{}{}", name.starts_with("layouts/") ? "" : "layouts/", name,
                       name.ends_with(".xml") ? "" : ".xml");
}

std::shared_ptr<const LayoutElement> read(std::string_view name) {
    const std::string path = pathOf(name);
    // Only a null entry is expanded. The tree is shared and const, and whoever holds it keeps it
    // after a purge.
    auto& layout = cache().layouts[path];
    if (!layout) {
        Attributes arguments;
        Slots slots;
        layout = std::make_shared<LayoutElement>(Expansion().expandFile(path, arguments, slots));
    }
    return layout;
}

// There is no file and so no local styles: names are looked up in the theme alone, first the kind
// and then the words of `styles`.
LayoutElement styled(std::string_view kind, std::string_view styles) {
    LayoutElement element;
    element.kind = kind;
    element.origin = fmt::format("a <{}> made in code", kind);
    applyStyle(element, kind, {}, 0);
    apply(element, {{"style", std::string(styles)}}, {});
    return element;
}

void purgeCache() {
    cache() = {};
}

} // namespace sortie::LayoutReader
