#pragma once
// Parsing the XML parts of a package and finding their elements by local name, whatever
// namespace prefix the program that wrote them chose.

#include "package.h"

#include <QString>

#include <pugixml.hpp>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace spreadsheet {

// The part parsed; nullopt when the package has none. Throws EngineError for malformed XML.
// The document keeps pointers into its own copy of the bytes.
struct XmlPart {
    std::string bytes;
    pugi::xml_document document;
};
std::unique_ptr<XmlPart> parse_part(Package& package, const std::string& name);

std::string_view local_name(const char* qualified_name);
bool has_local_name(const pugi::xml_node& node, std::string_view name);
pugi::xml_node first_child(const pugi::xml_node& node, std::string_view name);
// The attribute of that local name, with or without prefix.
pugi::xml_attribute attribute(const pugi::xml_node& node, const char* name);

// Text of the file format's strings: "_xHHHH_" escapes decoded.
QString xml_text(const char* utf8);
bool xml_true(const pugi::xml_attribute& attribute);   // "1" or "true"

// Calls f(child) for every child element of that local name.
template <typename F>
void for_each_child(const pugi::xml_node& node, std::string_view name, F&& f) {
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling())
        if (child.type() == pugi::node_element && has_local_name(child, name)) f(child);
}

}  // namespace spreadsheet
