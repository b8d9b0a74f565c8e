// The measure's shortcuts spare only the layout, never change an answer, and are skipped when asked
// to be: with them skipped every text is laid out, even one whose width bound fits its box, and no
// one-line text is sure to fit its row unmeasured. The fit of the bank texts is checked against
// such a measure, so one that takes its shortcuts all the same would check them against themselves.
#include "picture/text_measure.h"

#include "picture_probe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace spreadsheet {
namespace {

using testing::text_cell;

struct FitCase {
    std::string what;
    Cell cell;
    double box_width;   // 96-dpi pixels
    bool wider;
    bool laid_out_with_shortcuts;   // whether the width bound leaves the text to its layout
};

const std::vector<FitCase>& fit_cases() {
    static const std::vector<FitCase> cases{
        {"short Latin text", text_cell(QStringLiteral("cat")), 200, false, false},
        {"centred Chinese text at 16.5 pt", text_cell(QStringLiteral("猫头鹰"), xl_center, 16.5), 200, false, false},
        {"right-aligned text at 22 pt", text_cell(QStringLiteral("red apple"), xl_right, 22), 200, false, false},
        {"text with a tab, which has no bound", text_cell(QStringLiteral("a\tb")), 200, false, true},
        {"text wider than its box", text_cell(QStringLiteral("What day is today?")), 40, true, true},
    };
    return cases;
}

TEST(TextMeasure, TakesTheWidthBoundShortcutForTextsSureToFit) {
    for (const FitCase& fit : fit_cases()) {
        TextMeasure measure(QStringLiteral("measure"));
        EXPECT_EQ(measure.wider_than_box(fit.cell, fit.box_width), fit.wider) << fit.what;
        EXPECT_EQ(measure.texts_laid_out(), fit.laid_out_with_shortcuts ? 1 : 0) << fit.what;
    }
}

TEST(TextMeasure, LaysOutEveryTextOnceWithTheShortcutsSkipped) {
    TextMeasure measure(QStringLiteral("measure"), TextMeasure::Shortcuts::skipped);
    for (const FitCase& fit : fit_cases()) {
        const int laid_out = measure.texts_laid_out();
        EXPECT_EQ(measure.wider_than_box(fit.cell, fit.box_width), fit.wider) << fit.what;
        EXPECT_EQ(measure.texts_laid_out(), laid_out + 1) << fit.what << ": laid out";
        EXPECT_EQ(measure.wider_than_box(fit.cell, fit.box_width), fit.wider) << fit.what << ", again";
        EXPECT_EQ(measure.texts_laid_out(), laid_out + 1) << fit.what << ": laid out again";
    }
}

// A row of 300 pixels fits a line of any text at the sizes of the builds; a row of 1 pixel none.
TEST(TextMeasure, IsSureOfAOneLineRowOnlyWithTheShortcutsTaken) {
    TextMeasure with_shortcuts(QStringLiteral("measure"));
    TextMeasure laid_out(QStringLiteral("measure"), TextMeasure::Shortcuts::skipped);
    for (double points : {11.0, 16.5, 22.0}) {
        EXPECT_TRUE(with_shortcuts.one_line_surely_fits(points, 300)) << points << " pt";
        EXPECT_FALSE(with_shortcuts.one_line_surely_fits(points, 1)) << points << " pt";
        EXPECT_FALSE(laid_out.one_line_surely_fits(points, 300)) << points << " pt, shortcuts skipped";
    }
}

}  // namespace
}  // namespace spreadsheet
