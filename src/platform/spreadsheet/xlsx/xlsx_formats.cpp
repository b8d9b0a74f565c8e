#include "xlsx_formats.h"

#include "model/border_styles.h"

namespace spreadsheet {
namespace {

static_assert(int(XlsxBorderStyle::hair) == LXW_BORDER_HAIR);
static_assert(int(XlsxBorderStyle::slant_dash_dot) == LXW_BORDER_SLANT_DASH_DOT);

int border_of(const BorderLine& line) { return static_cast<int>(xlsx_border_style(line)); }

int alignment_of(int horizontal_alignment) {
    switch (horizontal_alignment) {
    case xl_left: return LXW_ALIGN_LEFT;
    case xl_center: return LXW_ALIGN_CENTER;
    case xl_right: return LXW_ALIGN_RIGHT;
    default: return LXW_ALIGN_NONE;
    }
}

}  // namespace

XlsxFormats::Key XlsxFormats::key_of(const Cell& cell) {
    const CellFormat& format = cell.format;
    return Key{format.font_size.value_or(0), alignment_of(format.horizontal_alignment), cell.wraps(),
               border_of(format.left), border_of(format.top), border_of(format.bottom),
               border_of(format.right)};
}

lxw_format* XlsxFormats::format_for(const Cell& cell) {
    const Key key = key_of(cell);
    if (key == Key{}) return nullptr;
    if (last_format_ && key == last_key_) return last_format_;
    auto it = formats_.find(key);
    if (it == formats_.end()) it = formats_.emplace(key, create(key)).first;
    last_key_ = key;
    last_format_ = it->second;
    return last_format_;
}

lxw_format* XlsxFormats::create(const Key& key) {
    lxw_format* format = workbook_add_format(workbook_);
    if (key.font_size > 0) format_set_font_size(format, key.font_size);
    if (key.alignment != LXW_ALIGN_NONE) format_set_align(format, static_cast<uint8_t>(key.alignment));
    if (key.wrap) format_set_text_wrap(format);
    if (key.left) format_set_left(format, static_cast<uint8_t>(key.left));
    if (key.top) format_set_top(format, static_cast<uint8_t>(key.top));
    if (key.bottom) format_set_bottom(format, static_cast<uint8_t>(key.bottom));
    if (key.right) format_set_right(format, static_cast<uint8_t>(key.right));
    return format;
}

}  // namespace spreadsheet
