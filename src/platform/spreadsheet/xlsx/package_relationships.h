#pragma once
// Relationships of a package part: which parts it refers to, and as what.

#include "package.h"

#include <string>
#include <string_view>
#include <vector>

namespace spreadsheet {

struct Relationship {
    std::string id;
    std::string type;     // the full type URI
    std::string target;   // resolved to a part name: "xl/worksheets/sheet1.xml"
};

// The relationships of `part` ("" for the package itself), from its .rels part; none when it has
// no such part. External targets are left out.
std::vector<Relationship> read_relationships(Package& package, const std::string& part);

// The first relationship whose type ends in "/<kind>" ("officeDocument", "styles", …).
const Relationship* find_relationship(const std::vector<Relationship>& relationships, std::string_view kind);
const Relationship* find_relationship_by_id(const std::vector<Relationship>& relationships, std::string_view id);

}  // namespace spreadsheet
