#pragma once
// The text of a string item, as shared strings (<si>) and inline strings (<is>) hold it.

#include <QString>

#include <pugixml.hpp>

namespace spreadsheet {

// The plain <t> and the <t> of every rich-text run <r>, in order; phonetic runs left out.
// Throws EngineError for a text longer than a cell may hold.
QString string_item_text(const pugi::xml_node& item);

}  // namespace spreadsheet
