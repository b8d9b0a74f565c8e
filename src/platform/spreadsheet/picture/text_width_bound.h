#pragma once
// An upper bound of how wide a text is drawn on one line in a cell font, found without laying the
// text out. Latin, Chinese and common characters are drawn unshaped and unkerned, each by one of
// the cell's faces that has it, so such a text is as wide as its characters' advances together;
// each character is bounded by its widest advance among the faces that have it.

#include <QFont>
#include <QFontMetricsF>
#include <QRawFont>
#include <QStringView>

#include <array>
#include <memory>
#include <optional>
#include <vector>

class QPaintDevice;

namespace spreadsheet {

class TextWidthBound {
public:
    // `font` is the cell font made for `device`; its faces are cell_font_families().
    TextWidthBound(const QFont& font, QPaintDevice* device);

    // Device units the text is at most wide on one line; nullopt for a text with a character
    // outside the scripts drawn unshaped, a control or a mark, or one none of the faces has.
    std::optional<double> at_most(QStringView text);

private:
    struct Face {
        QFontMetricsF metrics;
        QRawFont raw;
    };
    double character_bound(char16_t c) const;   // infinite where the text has no bound
    double& known_bound(char16_t c);             // negative until measured
    std::vector<Face> faces_;
    // Bounds by UTF-16 code unit, in pages of 256 made when a text first holds one of their units.
    using Page = std::array<double, 256>;
    std::array<std::unique_ptr<Page>, 256> pages_;
};

}  // namespace spreadsheet
