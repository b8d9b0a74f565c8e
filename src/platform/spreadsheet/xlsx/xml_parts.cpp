#include "xml_parts.h"

#include "model/engine_error.h"
#include "text_escapes.h"

#include <cstring>

namespace spreadsheet {

std::unique_ptr<XmlPart> parse_part(Package& package, const std::string& name) {
    auto bytes = package.read(name);
    if (!bytes) return nullptr;
    auto part = std::make_unique<XmlPart>();
    part->bytes = std::move(*bytes);
    const auto result = part->document.load_buffer_inplace(
        part->bytes.data(), part->bytes.size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
    if (!result)
        throw EngineError(QStringLiteral("Workbooks.Open"),
                          QStringLiteral("the part %1 is no well-formed XML (%2 at byte %3)")
                              .arg(QString::fromStdString(name), QString::fromUtf8(result.description()))
                              .arg(result.offset),
                          QStringLiteral("文件已损坏"));
    return part;
}

std::string_view local_name(const char* qualified_name) {
    const char* colon = std::strrchr(qualified_name, ':');
    return colon ? std::string_view(colon + 1) : std::string_view(qualified_name);
}

bool has_local_name(const pugi::xml_node& node, std::string_view name) {
    return local_name(node.name()) == name;
}

pugi::xml_node first_child(const pugi::xml_node& node, std::string_view name) {
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling())
        if (child.type() == pugi::node_element && has_local_name(child, name)) return child;
    return {};
}

pugi::xml_attribute attribute(const pugi::xml_node& node, const char* name) {
    if (pugi::xml_attribute plain = node.attribute(name)) return plain;
    for (pugi::xml_attribute a = node.first_attribute(); a; a = a.next_attribute())
        if (local_name(a.name()) == name) return a;
    return {};
}

QString xml_text(const char* utf8) { return decoded_text(QString::fromUtf8(utf8)); }

bool xml_true(const pugi::xml_attribute& attribute) {
    const std::string_view value = attribute.value();
    return value == "1" || value == "true";
}

}  // namespace spreadsheet
