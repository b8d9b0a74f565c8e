#include "package_relationships.h"

#include "xml_parts.h"

#include <QDir>

namespace spreadsheet {
namespace {

std::string folder_of(const std::string& part) {
    const size_t slash = part.rfind('/');
    return slash == std::string::npos ? std::string() : part.substr(0, slash + 1);
}

std::string rels_part_of(const std::string& part) {
    const size_t slash = part.rfind('/');
    const std::string name = slash == std::string::npos ? part : part.substr(slash + 1);
    return folder_of(part) + "_rels/" + name + ".rels";
}

// A target relative to the source's folder, or absolute from the package root.
std::string resolve(const std::string& source_folder, std::string_view target) {
    const std::string joined = !target.empty() && target.front() == '/' ? std::string(target)
                                                                        : source_folder + std::string(target);
    QString clean = QDir::cleanPath(QStringLiteral("/") + QString::fromStdString(joined));
    return clean.mid(1).toStdString();
}

bool ends_with_kind(std::string_view type, std::string_view kind) {
    return type.size() > kind.size() && type.ends_with(kind) && type[type.size() - kind.size() - 1] == '/';
}

}  // namespace

std::vector<Relationship> read_relationships(Package& package, const std::string& part) {
    std::vector<Relationship> relationships;
    const auto xml = parse_part(package, part.empty() ? std::string("_rels/.rels") : rels_part_of(part));
    if (!xml) return relationships;
    const pugi::xml_node root = first_child(xml->document, "Relationships");
    for_each_child(root, "Relationship", [&](const pugi::xml_node& node) {
        if (std::string_view(attribute(node, "TargetMode").value()) == "External") return;
        relationships.push_back({attribute(node, "Id").value(), attribute(node, "Type").value(),
                                 resolve(folder_of(part), attribute(node, "Target").value())});
    });
    return relationships;
}

const Relationship* find_relationship(const std::vector<Relationship>& relationships, std::string_view kind) {
    for (const auto& relationship : relationships)
        if (ends_with_kind(relationship.type, kind)) return &relationship;
    return nullptr;
}

const Relationship* find_relationship_by_id(const std::vector<Relationship>& relationships, std::string_view id) {
    for (const auto& relationship : relationships)
        if (relationship.id == id) return &relationship;
    return nullptr;
}

}  // namespace spreadsheet
