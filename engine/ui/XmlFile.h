#pragma once

#include <pugixml.hpp>

#include <string>

namespace sortie {

/// A parsed XML resource that knows on which line each element stands. A missing or malformed file is a diagnostic
/// and has no root; a malformed one hides none below it on the search paths.
class XmlFile {
public:
    explicit XmlFile(std::string name);

    pugi::xml_node root() const { return _document.document_element(); }
    /// "layouts/x.xml:12"
    std::string origin(pugi::xml_node node) const { return originAt(node.offset_debug()); }

private:
    std::string originAt(std::ptrdiff_t offset) const;
    std::ptrdiff_t lineAt(std::ptrdiff_t offset) const;

    std::string _name;
    std::string _content;
    pugi::xml_document _document;
};

} // namespace sortie
