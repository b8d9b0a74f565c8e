#pragma once
// The fonts of cell texts, one per font size, made once per drawing.

#include <QFont>
#include <QFontMetricsF>
#include <QString>

#include <map>

class QPaintDevice;

namespace spreadsheet {

// "Noto Sans CJK SC" when it is installed, else the default family of the system.
QString cell_font_family();

struct CellFont {
    QFont font;
    QFontMetricsF metrics;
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
