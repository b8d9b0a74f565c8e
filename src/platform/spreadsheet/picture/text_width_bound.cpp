#include "picture/text_width_bound.h"

#include "picture/cell_fonts.h"

#include <QString>

#include <algorithm>
#include <limits>

namespace spreadsheet {

namespace {

constexpr double no_bound = std::numeric_limits<double>::infinity();
constexpr double not_measured = -1.0;

// Whether the character is drawn as a glyph of its own, unshaped, wherever it stands.
bool drawn_unshaped(QChar c) {
    switch (c.category()) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Other_PrivateUse:
    case QChar::Other_NotAssigned:
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return false;
    default:
        break;
    }
    const QChar::Script script = c.script();
    return script == QChar::Script_Common || script == QChar::Script_Latin || script == QChar::Script_Han;
}

}  // namespace

TextWidthBound::TextWidthBound(const QFont& font, QPaintDevice* device) {
    for (const QString& family : cell_font_families()) {
        QFont face(font);
        face.setFamilies({family});
        const QFont device_face(face, device);
        faces_.push_back({QFontMetricsF(device_face, device), QRawFont::fromFont(device_face)});
    }
}

std::optional<double> TextWidthBound::at_most(QStringView text) {
    double width = 0;
    for (QChar c : text) {
        double& bound = known_bound(c.unicode());
        if (bound == not_measured) bound = character_bound(c.unicode());
        if (bound == no_bound) return std::nullopt;
        width += bound;
    }
    return width;
}

double& TextWidthBound::known_bound(char16_t c) {
    std::unique_ptr<Page>& page = pages_[c >> 8];
    if (!page) {
        page = std::make_unique<Page>();
        page->fill(not_measured);
    }
    return (*page)[c & 0xFF];
}

double TextWidthBound::character_bound(char16_t c) const {
    const QChar character(c);
    if (!drawn_unshaped(character)) return no_bound;
    double widest = no_bound;
    for (const Face& face : faces_) {
        if (!face.raw.isValid() || !face.raw.supportsCharacter(character)) continue;
        const double advance = face.metrics.horizontalAdvance(QString(character));
        widest = widest == no_bound ? advance : std::max(widest, advance);
    }
    return widest;
}

}  // namespace spreadsheet
