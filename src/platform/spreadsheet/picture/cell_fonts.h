#pragma once
// The fonts of cell texts: the workbook's declared font through a metric-compatible face
// (Calibri → Carlito), Chinese glyphs from Noto Sans CJK SC; one font per size, made once per
// drawing.

#include <QFont>
#include <QFontMetricsF>
#include <QRawFont>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <map>

class QPaintDevice;

namespace spreadsheet {

// The face that stands in for a declared font: "Carlito" for "Calibri" (same widths and
// heights), the declared name itself for any other font.
QString metric_compatible_face(const QString& declared_font);

// The faces a cell text is drawn with, in order: the declared font's face, then "Noto Sans CJK SC"
// for the glyphs it lacks; faces that are not installed are left out.
QStringList cell_font_families();

// The widest of the digits 0-9 of the declared font at its default size on a 96-dpi screen, in
// whole pixels as a spreadsheet program measures it: the unit of column widths.
int max_digit_width();

// Where a line of text sits: its ascent above and descent below the baseline, in device pixels.
// Lines are spaced by the faces' own ascent and descent (their horizontal header), without the
// extra gap between lines, as spreadsheet programs lay out cell texts.
struct LineExtent {
    double ascent = 0;
    double descent = 0;
    double height() const { return ascent + descent; }
};

struct CellFont {
    QFont font;
    QFontMetricsF metrics;
    LineExtent declared_face;   // a line in the declared font's face alone
    LineExtent with_fallback;   // a line that also holds glyphs of the CJK face
    QRawFont declared_raw;      // tells which characters the declared face lacks
    // The declared face's own distance between lines, its line gap included (1.22 em for
    // Calibri and Carlito): what spreadsheet programs give each line when they size a row.
    double declared_line_spacing = 0;

    // The extent of a line: the declared face's, or the larger one of both faces when the line
    // holds a character the declared face lacks.
    LineExtent extent_of(QStringView line) const;
};

// Fonts for the given device, so that a point is a point on it.
class CellFonts {
public:
    explicit CellFonts(QPaintDevice* device) : device_(device) {}
    const CellFont& at(double points);

private:
    QPaintDevice* device_;
    std::map<double, CellFont> fonts_;
};

}  // namespace spreadsheet
