#pragma once
// Measures cell texts as the layout that draws them does, on the picture's 96-dpi screen and on
// the printed page alike, for fitting rows and columns to them. The texts of a workbook repeat
// from sheet to sheet and nearly all are far narrower than their cells, so each distinct text is
// laid out once per font size, cell width and alignment, and a text whose widest possible width
// fits its cell is not laid out at all.

#include "model/sheet_data.h"

#include <QHash>
#include <QString>

#include <map>
#include <memory>
#include <vector>

namespace spreadsheet {

// The resolutions a sheet is drawn at: the picture's screen and the printer's page.
inline constexpr int picture_dpi = 96;
inline constexpr int print_dpi = 1200;

class MeasuringDevice;

class TextMeasure {
public:
    // Whether a text that is sure to fit, by the bounds of its characters and lines, is spared its
    // layout. Skipped, every text is laid out: the measure the shortcuts must agree with.
    enum class Shortcuts { taken, skipped };

    // Throws EngineError(operation) without a running QGuiApplication.
    explicit TextMeasure(const QString& operation, Shortcuts shortcuts = Shortcuts::taken);
    ~TextMeasure();
    TextMeasure(const TextMeasure&) = delete;
    TextMeasure& operator=(const TextMeasure&) = delete;

    // Whether the unwrapped text is wider than the room a box `box_width` 96-dpi pixels wide
    // leaves it at some resolution.
    bool wider_than_box(const Cell& cell, double box_width);

    // 96-dpi pixels the row needs below the text's top in a box `box_width` wide: every line at
    // the larger of its drawn height and the declared font's line spacing, above the bottom padding.
    int needed_pixels(const Cell& cell, double box_width);

    // Whether any unwrapped text at `points` is sure, without its layout, to need no more than
    // `row_pixels`: the tallest line a text can be drawn in fits. Never sure with the shortcuts
    // skipped.
    bool one_line_surely_fits(double points, int row_pixels);

    // How many texts have been laid out, at every resolution, to answer wider_than_box and
    // needed_pixels; answers from the bounds or from an earlier layout add none. Tells in tests
    // a text the shortcuts spare from one laid out, which both give the same answer.
    int texts_laid_out() const { return texts_laid_out_; }

private:
    // A cell's text with everything of its format that lays it out.
    struct TextKey {
        QString text;
        double points;
        double box_width;
        int alignment;
        bool operator==(const TextKey&) const = default;
        friend size_t qHash(const TextKey& key, size_t seed = 0) {
            return qHashMulti(seed, key.text, key.points, key.box_width, key.alignment);
        }
    };
    static TextKey key_of(const Cell& cell, double box_width);
    bool measured_wider_than_box(const Cell& cell, double box_width);
    int measured_pixels(const Cell& cell, double box_width);
    // 96-dpi pixels for one line of line_height(device) pixels at `points`, at every resolution.
    template <typename LineHeight>
    int one_line_pixels(double points, LineHeight&& line_height);
    // Whether the unwrapped text is sure to fit the room at every resolution by its width bound.
    bool surely_narrower_than(const Cell& cell, double room);
    // The most pixels needed_pixels gives for any unwrapped text at `points`.
    int single_line_pixels_at_most(double points);

    Shortcuts shortcuts_;
    std::vector<std::unique_ptr<MeasuringDevice>> devices_;
    std::map<double, int> single_line_bounds_;   // single_line_pixels_at_most by size
    QHash<TextKey, bool> wider_;
    QHash<TextKey, int> wrapped_pixels_;
    int texts_laid_out_ = 0;
};

}  // namespace spreadsheet
