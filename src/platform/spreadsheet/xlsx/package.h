#pragma once
// The parts of an .xlsx package by name ("xl/workbook.xml"), whatever holds them.

#include <optional>
#include <string>

namespace spreadsheet {

class Package {
public:
    virtual ~Package() = default;
    // The part's bytes; nullopt when there is no such part. Throws EngineError when the part
    // cannot be read or is larger than the reader's caps.
    virtual std::optional<std::string> read(const std::string& name) = 0;
};

}  // namespace spreadsheet
