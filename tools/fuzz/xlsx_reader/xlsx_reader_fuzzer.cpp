// Feeds the .xlsx reader arbitrary bytes. The first byte picks the road: even, the rest is an
// .xlsx file; odd, the rest is a package's XML parts separated by "\n--part--\n" (workbook,
// workbook relationships, styles, shared strings, then the worksheets), which reaches the XML
// readers past the zip layer's checksums. A refusal is an EngineError; anything else that escapes,
// any sanitizer report and any broken promise of the returned model is a crash.
#include "model/engine_error.h"
#include "xlsx/xlsx_reader.h"

#include <QByteArray>

#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>

namespace {

using namespace spreadsheet;

class PartsPackage : public Package {
public:
    explicit PartsPackage(std::string_view parts) {
        constexpr std::string_view separator = "\n--part--\n";
        for (int index = 0;; ++index) {
            const size_t end = parts.find(separator);
            parts_[part_name(index)] = std::string(parts.substr(0, end));
            if (end == std::string_view::npos) break;
            parts.remove_prefix(end + separator.size());
        }
    }
    std::optional<std::string> read(const std::string& name) override {
        auto it = parts_.find(name);
        if (it == parts_.end()) return std::nullopt;
        return it->second;
    }

private:
    static std::string part_name(int index) {
        switch (index) {
        case 0: return "xl/workbook.xml";
        case 1: return "xl/_rels/workbook.xml.rels";
        case 2: return "xl/styles.xml";
        case 3: return "xl/sharedStrings.xml";
        default: return "xl/worksheets/sheet" + std::to_string(index - 3) + ".xml";
        }
    }
    std::map<std::string, std::string> parts_;
};

void require(bool promise) {
    if (!promise) std::abort();
}

// What every workbook the reader returns holds to.
void check_model(const WorkbookData& workbook) {
    require(!workbook.sheets.empty());
    require(workbook.active_sheet >= 0 && workbook.active_sheet < int(workbook.sheets.size()));
    for (const auto& sheet : workbook.sheets) {
        require(!sheet.name.isEmpty() && sheet.name.size() <= 31);
        for (const auto& [address, cell] : sheet.cells) {
            require(address.row >= 0 && address.row < max_rows && address.column >= 0 && address.column < max_columns);
            require(cell.value.size() <= 32767);
        }
        for (size_t i = 0; i < sheet.merges.size(); ++i)
            for (size_t j = i + 1; j < sheet.merges.size(); ++j) require(!sheet.merges[i].intersects(sheet.merges[j]));
        for (const auto& [column, width] : sheet.column_widths) require(width >= 0 && width <= max_column_width);
        for (const auto& [row, height] : sheet.row_heights) require(height >= 0 && height <= max_row_height);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const auto* rest = reinterpret_cast<const char*>(data + 1);
    try {
        if (data[0] % 2 == 0) {
            check_model(read_xlsx(QByteArray(rest, qsizetype(size - 1))));
        } else {
            PartsPackage package(std::string_view(rest, size - 1));
            check_model(read_workbook_package(package));
        }
    } catch (const EngineError&) {
        // a refusal, as it should be for bad input
    }
    return 0;
}
