#pragma once
// The shared string table of a workbook (xl/sharedStrings.xml).

#include "package.h"

#include <QString>

#include <string>
#include <vector>

namespace spreadsheet {

// Every string of the table in order, rich-text runs joined into plain text, phonetic hints left
// out; empty when the package has no such part. Throws EngineError past the reader's caps.
std::vector<QString> read_shared_strings(Package& package, const std::string& part);

}  // namespace spreadsheet
