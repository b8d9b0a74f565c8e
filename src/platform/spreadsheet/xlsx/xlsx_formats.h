#pragma once
// One libxlsxwriter format per distinct cell format of a workbook being written.

#include "model/sheet_data.h"

#include <xlsxwriter.h>

#include <map>

namespace spreadsheet {

class XlsxFormats {
public:
    explicit XlsxFormats(lxw_workbook* workbook) : workbook_(workbook) {}
    // The format for the cell; nullptr for the workbook's default format.
    lxw_format* format_for(const Cell& cell);

private:
    struct Key {
        double font_size = 0;         // 0: the default size
        int alignment = 0;            // LXW_ALIGN_*
        bool wrap = false;
        int left = 0, top = 0, bottom = 0, right = 0;   // LXW_BORDER_*
        auto operator<=>(const Key&) const = default;
    };
    static Key key_of(const Cell& cell);
    lxw_format* create(const Key& key);

    lxw_workbook* workbook_;
    std::map<Key, lxw_format*> formats_;
    Key last_key_;                    // consecutive cells mostly share their format
    lxw_format* last_format_ = nullptr;
};

}  // namespace spreadsheet
