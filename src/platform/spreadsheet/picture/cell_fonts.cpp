#include "picture/cell_fonts.h"

#include "model/sheet_data.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QtEndian>

#include <algorithm>
#include <cmath>

namespace spreadsheet {

namespace {

const QString cjk_face = QStringLiteral("Noto Sans CJK SC");

// A face's ascent, descent and line gap as fractions of its em, from its horizontal header; the
// font engine's own figures where the face has no such table.
struct FaceExtent {
    double ascent;
    double descent;
    double line_gap = 0;
};

FaceExtent face_extent(const QRawFont& raw) {
    const QByteArray hhea = raw.fontTable("hhea");
    const double units = raw.unitsPerEm();
    if (hhea.size() >= 10 && units > 0) {
        const auto* bytes = reinterpret_cast<const uchar*>(hhea.constData());
        const double ascender = qFromBigEndian<qint16>(bytes + 4);
        const double descender = qFromBigEndian<qint16>(bytes + 6);
        const double line_gap = qFromBigEndian<qint16>(bytes + 8);
        if (ascender > 0 && descender <= 0) return {ascender / units, -descender / units, std::max(0.0, line_gap / units)};
    }
    const double pixels = raw.pixelSize() > 0 ? raw.pixelSize() : 1;
    return {raw.ascent() / pixels, raw.descent() / pixels, raw.leading() / pixels};
}

QRawFont raw_face(const QString& family, double pixels) {
    QFont font(family);
    font.setPixelSize(std::max(1, int(std::lround(pixels))));
    QRawFont raw = QRawFont::fromFont(font);
    raw.setPixelSize(pixels);
    return raw;
}

LineExtent line_extent(const FaceExtent& face, double pixels) {
    return {face.ascent * pixels, face.descent * pixels};
}

}  // namespace

QString metric_compatible_face(const QString& declared_font) {
    if (declared_font.compare(QLatin1String("Calibri"), Qt::CaseInsensitive) == 0) return QStringLiteral("Carlito");
    return declared_font;
}

QStringList cell_font_families() {
    static const QStringList families = [] {
        QStringList installed;
        for (const QString& face : {metric_compatible_face(QLatin1String(declared_font_name)), cjk_face})
            if (QFontDatabase::hasFamily(face)) installed << face;
        if (installed.isEmpty()) installed << QFont().family();
        return installed;
    }();
    return families;
}

int max_digit_width() {
    constexpr int calibri_at_96_dpi = 7;
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return calibri_at_96_dpi;
    static const int width = [] {
        QImage screen(1, 1, QImage::Format_RGB32);
        screen.setDotsPerMeterX(3780);
        screen.setDotsPerMeterY(3780);
        QFont font(cell_font_families().front());
        font.setPointSizeF(default_font_size);
        const QFontMetricsF metrics(QFont(font, &screen), &screen);
        double widest = 0;
        for (char digit = '0'; digit <= '9'; ++digit)
            widest = std::max(widest, metrics.horizontalAdvance(QLatin1Char(digit)));
        return std::max(1, int(std::floor(widest)));
    }();
    return width;
}

LineExtent CellFont::extent_of(QStringView line) const {
    if (!declared_raw.isValid()) return declared_face;
    for (QChar c : line)
        if (!c.isSpace() && !declared_raw.supportsCharacter(c)) return with_fallback;
    return declared_face;
}

const CellFont& CellFonts::at(double points) {
    auto it = fonts_.find(points);
    if (it != fonts_.end()) return it->second;
    QFont font;
    font.setFamilies(cell_font_families());
    font.setPointSizeF(points);
    // Latin and Chinese need no shaping; unshaped glyphs are the font's own mapping of the
    // characters, so a printed PDF maps every glyph back to its text (Qt's PDF writer cannot
    // map the glyphs that shaping picks for digits in the CJK font).
    font.setStyleStrategy(QFont::PreferNoShaping);
    QFont device_font(font, device_);
    const double pixels = points * device_->logicalDpiY() / 72.0;
    const QStringList families = cell_font_families();
    const QRawFont declared = raw_face(families.front(), pixels);
    const FaceExtent declared_extent = face_extent(declared);
    FaceExtent both = declared_extent;
    if (families.size() > 1) {
        const FaceExtent fallback = face_extent(raw_face(families.back(), pixels));
        both = {std::max(both.ascent, fallback.ascent), std::max(both.descent, fallback.descent)};
    }
    const double declared_spacing =
        (declared_extent.ascent + declared_extent.descent + declared_extent.line_gap) * pixels;
    CellFont cell_font{device_font, QFontMetricsF(device_font, device_), line_extent(declared_extent, pixels),
                       line_extent(both, pixels), declared, declared_spacing};
    return fonts_.try_emplace(points, std::move(cell_font)).first->second;
}

}  // namespace spreadsheet
