#include "engine/ui/XmlFile.h"

#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "engine/io/Files.h"

#include <algorithm>

namespace sortie {

XmlFile::XmlFile(std::string name) : _name(std::move(name)) {
    auto content = Files::read(_name);
    if (!content) {
        diagnostic("{}: no such file", _name);
        return;
    }
    _content = std::move(*content);
    if (!Utf8::isValid(_content)) diagnostic("{}: not valid UTF-8", _name);
    const auto result =
        _document.load_buffer(_content.data(), _content.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) {
        diagnostic("{}: {}", originAt(result.offset), result.description());
        _document.reset();
    }
}

std::string XmlFile::originAt(std::ptrdiff_t offset) const {
    const auto end = _content.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(_content));
    return fmt::format("{}:{}", _name, 1 + std::count(_content.begin(), end, '\n'));
}

} // namespace sortie
