#pragma once
// The uncompressed parts of a saved .xlsx file, to deflate them with zlib for comparison.

#include <QString>

#include <string>
#include <vector>

namespace spreadsheet::bench {

std::vector<std::string> xml_parts_of(const QString& xlsx_file);

}  // namespace spreadsheet::bench
