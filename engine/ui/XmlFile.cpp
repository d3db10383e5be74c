/*
 * Loads an XML resource and keeps its text beside the parsed tree, so that a node's byte offset
 * can be turned into a line number for diagnostics.
 */
#include "engine/ui/XmlFile.h"

#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "engine/io/Files.h"

#include <algorithm>

namespace sortie {

XmlFile::XmlFile(std::string name) : _name(std::move(name)) {
    // A file that cannot be parsed gives way to the one below it on the search paths, as a spoilt update would.
    auto content =
        Files::readChecked(_name, [this](const std::string& path, std::string_view text) -> std::optional<std::string> {
            // Stored before parsing, because `lineAt` counts in it if the parse fails.
            // `load_buffer` works on its own copy and leaves this text as it is.
            _content = text;
            if (!Utf8::isValid(_content)) diagnostic("{}: not valid UTF-8", path);
            const auto result =
                _document.load_buffer(_content.data(), _content.size(), pugi::parse_default, pugi::encoding_utf8);
            if (result) return std::nullopt;
            // A failed parse can leave a partial tree, which `root` would otherwise hand out.
            _document.reset();
            return fmt::format("{}:{}: {}", path, lineAt(result.offset), result.description());
        });
    if (!content && !Files::exists(_name)) diagnostic("{}: no such file", _name);
    if (!content) _content.clear();
}

std::ptrdiff_t XmlFile::lineAt(std::ptrdiff_t offset) const {
    const auto end = _content.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(_content));
    return 1 + std::count(_content.begin(), end, '\n');
}

std::string XmlFile::originAt(std::ptrdiff_t offset) const {
    return fmt::format("{}:{}", _name, lineAt(offset));
}

} // namespace sortie
