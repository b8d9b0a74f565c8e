#include "string_items.h"

#include "model/engine_error.h"
#include "model/sheet_editing.h"
#include "xml_parts.h"

namespace spreadsheet {

QString string_item_text(const pugi::xml_node& item) {
    QString text;
    for (pugi::xml_node child = item.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element) continue;
        if (has_local_name(child, "t")) {
            text += xml_text(child.child_value());
        } else if (has_local_name(child, "r")) {
            if (const pugi::xml_node run_text = first_child(child, "t")) text += xml_text(run_text.child_value());
        }
        if (text.size() > max_cell_text_length)
            throw EngineError(QStringLiteral("Workbooks.Open"),
                              QStringLiteral("a string is longer than the %1 characters a cell holds")
                                  .arg(max_cell_text_length),
                              QStringLiteral("文件里有超过 %1 个字符的文字").arg(max_cell_text_length));
    }
    return text;
}

}  // namespace spreadsheet
