#include "picture/cell_fonts.h"

#include <QFontDatabase>

namespace spreadsheet {

QString cell_font_family() {
    static const QString family = [] {
        const QString cjk = QStringLiteral("Noto Sans CJK SC");
        return QFontDatabase::hasFamily(cjk) ? cjk : QFont().family();
    }();
    return family;
}

const CellFont& CellFonts::at(double points) {
    auto it = fonts_.find(points);
    if (it != fonts_.end()) return it->second;
    QFont font(cell_font_family());
    font.setPointSizeF(points);
    // Latin and Chinese need no shaping; unshaped glyphs are the font's own mapping of the
    // characters, so a printed PDF maps every glyph back to its text (Qt's PDF writer cannot
    // map the glyphs that shaping picks for digits in the CJK font).
    font.setStyleStrategy(QFont::PreferNoShaping);
    QFont device_font(font, device_);
    return fonts_.try_emplace(points, CellFont{device_font, QFontMetricsF(device_font, device_)})
        .first->second;
}

}  // namespace spreadsheet
