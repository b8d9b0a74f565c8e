// The shortcuts of fitting item rows decide as the full layout does: a text whose width bound fits
// its cell at both resolutions stays on one line, and a one-line text whose tallest possible line
// fits its row leaves the row alone, just as when every text is laid out. Checked on every text
// the builds put into item cells from the shipped banks, at each size of the font-size list, in
// the standard and the narrow column, and on texts that have no width bound.

#include "bank_file_loader.h"
#include "font_size_list.h"
#include "generation_options.h"
#include "intermediate_files.h"
#include "item_builder.h"
#include "sheet_layout.h"
#include "spreadsheet.h"

#include "picture/cell_fonts.h"
#include "picture/text_fit.h"
#include "picture/text_measure.h"
#include "picture/text_width_bound.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QSet>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using spreadsheet::CellAddress;
using spreadsheet::CellRange;
using spreadsheet::SheetData;
using spreadsheet::TextMeasure;
using worksheet::Mode;
using worksheet::SheetKind;

// Texts each once, in the order they first come.
class DistinctTexts {
public:
    void add(const QStringList& texts) {
        for (const QString& text : texts)
            if (!seen_.contains(text)) {
                seen_.insert(text);
                texts_ << text;
            }
    }
    const QStringList& texts() const { return texts_; }

private:
    QSet<QString> seen_;
    QStringList texts_;
};

// The texts of word and of sentence item cells.
struct ItemTexts {
    QStringList word;
    QStringList sentence;
};

// Every question and answer item of every unit of the bank, in every mode of its kind (blanks and
// scrambles drawn once): as a unit build writes them into cells, and as a super build reads them
// back from its intermediate files, one line each, trimmed.
void add_items_of(const bank::Bank& bank, DistinctTexts& texts, worksheet::RandomGenerator& random) {
    for (Mode mode : {Mode::chinese, Mode::english, Mode::chinese_english, Mode::tiankong_A, Mode::tiankong_B,
                      Mode::tiankong_AB, Mode::liancichengju}) {
        if (worksheet::bank_kind(mode) != bank.address().kind) continue;
        for (const bank::BankUnit& unit : bank.units()) {
            const worksheet::UnitItems items = worksheet::item_builder(unit, mode, random);
            for (const QStringList& sheet_items : {items.all_questions, items.all_questions_answer}) {
                texts.add(sheet_items);
                texts.add(super::items_of_text(sheet_items.join(QLatin1Char('\n')), mode));
            }
        }
    }
}

const ItemTexts& shipped_item_texts() {
    static const ItemTexts texts = [] {
        const bank::QuestionBank banks = bank::load_question_bank(bank::builtin_bank_folder());
        worksheet::RandomGenerator random(23);
        DistinctTexts word, sentence;
        for (const bank::BankAddress& address : bank::all_bank_addresses()) {
            const bank::Bank* bank = banks.find(address);
            if (bank && !bank->is_placeholder())
                add_items_of(*bank, address.kind == bank::Kind::word ? word : sentence, random);
        }
        return ItemTexts{word.texts(), sentence.texts()};
    }();
    return texts;
}

// Word texts without a width bound, which every measure lays out: short ones that fit every
// column and long ones wider than the standard column at the standard size.
const QStringList unbounded_texts{
    QStringLiteral("a\tb"),
    QStringLiteral("cafe\u0301  咖啡馆"),
    QStringLiteral("What day is today?\t今天星期几？"),
    QStringLiteral("first floor\t（美式英语）一楼；（英式英语）二楼"),
    QStringLiteral("Papa Westra\u0301y  帕帕韦斯特雷岛（英国苏格兰北部岛屿）"),
};

struct LayoutCase {
    const char* name;
    int font_entry;             // index in the font-size list
    const char* column_width;   // as the layout dialog hands it on
};

void PrintTo(const LayoutCase& layout, std::ostream* out) { *out << layout.name; }

std::string describe(const LayoutCase& layout) {
    return worksheet::font_size_entries()[layout.font_entry].toStdString() + ", column width " + layout.column_width;
}

// Sets the texts down one a row from A3 as the layout sets down items before fitting their rows:
// in columns A and B of the case's width, at the size of its font entry, in the layout's item
// rows, on a sentence sheet each in a merge of A:B. Gives the item rows.
spreadsheet::Range set_down(spreadsheet::Worksheet& sheet, const QStringList& texts, SheetKind kind,
                            const LayoutCase& layout) {
    sheet.range(QStringLiteral("A1:B1")).set_column_width(QString::fromLatin1(layout.column_width));
    sheet.range(QStringLiteral("A3")).write_column(texts);
    const QString last_row = QString::number(texts.size() + 2);
    if (kind == SheetKind::sentence)
        for (qsizetype row = 3; row < texts.size() + 3; ++row) sheet.range(QStringLiteral("A%1:B%1").arg(row)).merge();
    spreadsheet::Range items = sheet.range(QStringLiteral("A3:B") + last_row);
    if (const auto size = worksheet::item_font_size(worksheet::font_size_entries()[layout.font_entry]))
        items.set_font_size(*size);
    items.set_row_height(kind == SheetKind::word ? worksheet::LayoutSizes{}.putongtixing_row_height
                                                 : QStringLiteral("70"));
    return items;
}

// The sheet's item rows fitted as Range::wrap_overwide_texts and Range::raise_rows_to_fit_texts
// fit them, by the measure.
SheetData fitted(SheetData sheet, const CellRange& items, SheetKind kind, TextMeasure& measure) {
    if (kind == SheetKind::word)
        for (const CellAddress& cell : spreadsheet::overwide_cells(sheet, items, measure))
            sheet.cells[cell].format.wrap_text = true;
    for (const auto& [row, points] : spreadsheet::rows_lower_than_their_texts(sheet, items, measure))
        sheet.row_heights[row] = points;
    return sheet;
}

std::string yes_no(bool yes) { return yes ? "yes" : "no"; }

std::string points_text(double points) { return QString::number(points).toStdString() + " pt"; }

// The item texts whose wrapping or row the two fittings of the same sheet set differently, each
// with both.
std::vector<std::string> differences(const SheetData& with_shortcuts, const SheetData& laid_out,
                                     const CellRange& items) {
    std::vector<std::string> found;
    for (int row = items.first_row; row <= items.last_row; ++row) {
        const spreadsheet::Cell& cell = with_shortcuts.cells.at({row, 0});
        const bool wraps = laid_out.cells.at({row, 0}).wraps();
        if (cell.wraps() == wraps && with_shortcuts.row_height(row) == laid_out.row_height(row)) continue;
        found.push_back("\"" + cell.value.toStdString() + "\" wraps " + yes_no(cell.wraps()) + ", laid out " +
                        yes_no(wraps) + "; row " + points_text(with_shortcuts.row_height(row)) + ", laid out " +
                        points_text(laid_out.row_height(row)));
    }
    return found;
}

std::string first_of(const std::vector<std::string>& lines, size_t count) {
    std::string text;
    for (size_t index = 0; index < std::min(count, lines.size()); ++index) text += "\n  " + lines[index];
    return text;
}

// The texts of the list that have a width bound at the size, on the screen or the printed page.
QStringList bounded_at(const QStringList& texts, double points) {
    QStringList bounded;
    for (int dpi : {spreadsheet::picture_dpi, spreadsheet::print_dpi}) {
        QImage device(1, 1, QImage::Format_RGB32);
        const int dots_per_meter = static_cast<int>(std::lround(dpi / 0.0254));
        device.setDotsPerMeterX(dots_per_meter);
        device.setDotsPerMeterY(dots_per_meter);
        spreadsheet::CellFonts fonts(&device);
        spreadsheet::TextWidthBound bound(fonts.at(points).font, &device);
        for (const QString& text : texts)
            if (bound.at_most(text)) bounded << text;
    }
    return bounded;
}

int wrapped_count(const SheetData& sheet, const QStringList& texts) {
    int wrapped = 0;
    for (const auto& [address, cell] : sheet.cells) wrapped += texts.contains(cell.value) && cell.wraps();
    return wrapped;
}

// A sheet of texts fitted by the engine's own Range calls, which take the shortcuts, and a copy of
// it as it was before, fitted with a measure that skips them.
struct BothFittings {
    SheetData with_shortcuts;
    SheetData laid_out;
    CellRange items;
};

BothFittings fit_both_ways(spreadsheet::Workbook& workbook, const QStringList& texts, SheetKind kind,
                           const LayoutCase& layout, TextMeasure& full_layout) {
    spreadsheet::Worksheet& sheet = workbook.add_sheet();
    spreadsheet::Range items = set_down(sheet, texts, kind, layout);
    const SheetData unfitted = sheet.data();
    if (kind == SheetKind::word) items.wrap_overwide_texts();
    items.raise_rows_to_fit_texts();
    return {sheet.data(), fitted(unfitted, items.cells(), kind, full_layout), items.cells()};
}

class FitShortcutsTest : public testing::TestWithParam<LayoutCase> {
protected:
    // Fits the texts both ways and expects every one fitted alike, naming those that are not.
    SheetData expect_fitted_alike(const QStringList& texts, SheetKind kind) {
        const BothFittings fittings = fit_both_ways(workbook, texts, kind, GetParam(), full_layout);
        const std::vector<std::string> found = differences(fittings.with_shortcuts, fittings.laid_out, fittings.items);
        EXPECT_TRUE(found.empty()) << (kind == SheetKind::word ? "word" : "sentence") << " sheet, "
                                   << describe(GetParam()) << ": " << found.size() << " of " << texts.size()
                                   << " texts fitted otherwise than the full layout fits them:" << first_of(found, 10);
        return fittings.laid_out;
    }

    std::unique_ptr<spreadsheet::Application> application =
        spreadsheet::Application::start(spreadsheet::Application::Visibility::hidden);
    spreadsheet::Workbook& workbook = application->add_workbook();
    TextMeasure full_layout{QStringLiteral("full layout"), TextMeasure::Shortcuts::skipped};
};

TEST_P(FitShortcutsTest, FitEveryBankTextAsTheFullLayoutDoes) {
    const ItemTexts& texts = shipped_item_texts();
    ASSERT_GT(texts.word.size(), 10000);
    ASSERT_GT(texts.sentence.size(), 1000);
    const double points = worksheet::item_font_size(worksheet::font_size_entries()[GetParam().font_entry])
                              .value_or(spreadsheet::default_font_size);
    EXPECT_EQ(bounded_at(unbounded_texts, points), QStringList()) << describe(GetParam());
    const SheetData word_sheet = expect_fitted_alike(texts.word + unbounded_texts, SheetKind::word);
    const int wrapped = wrapped_count(word_sheet, unbounded_texts);
    EXPECT_GT(wrapped, 0) << describe(GetParam()) << ": some unbounded text is too wide for its cell";
    EXPECT_LT(wrapped, unbounded_texts.size()) << describe(GetParam()) << ": some unbounded text fits its cell";
    expect_fitted_alike(texts.sentence, SheetKind::sentence);
}

INSTANTIATE_TEST_SUITE_P(FontSizesAndColumns, FitShortcutsTest,
                         testing::Values(LayoutCase{"standard_43", 0, "43"}, LayoutCase{"medium_43", 1, "43"},
                                         LayoutCase{"large_43", 2, "43"}, LayoutCase{"standard_25", 0, "25"},
                                         LayoutCase{"medium_25", 1, "25"}, LayoutCase{"large_25", 2, "25"}),
                         [](const testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

}  // namespace
