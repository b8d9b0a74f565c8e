#include "shared_strings_reader.h"

#include "model/engine_error.h"
#include "reader_limits.h"
#include "string_items.h"
#include "xml_parts.h"

namespace spreadsheet {

std::vector<QString> read_shared_strings(Package& package, const std::string& part) {
    std::vector<QString> strings;
    const auto xml = parse_part(package, part);
    if (!xml) return strings;
    const pugi::xml_node table = first_child(xml->document, "sst");
    for_each_child(table, "si", [&](const pugi::xml_node& item) {
        if (int64_t(strings.size()) >= reader_limits::max_shared_strings)
            throw EngineError(QStringLiteral("Workbooks.Open"),
                              QStringLiteral("the shared string table holds more than %1 strings")
                                  .arg(reader_limits::max_shared_strings),
                              QStringLiteral("文件太大"));
        strings.push_back(string_item_text(item));
    });
    return strings;
}

}  // namespace spreadsheet
