// The item rows of every bank's sheets, in every mode, question and answer sheets alike: at the
// larger font sizes every line of every item lies inside its row as the engine draws it, on screen
// and in print; at the standard size the rows and formats are the layout's fixed ones.

#include "bank_file_loader.h"
#include "font_size_list.h"
#include "item_builder.h"
#include "sheet_layout.h"

#include "picture/cell_fonts.h"
#include "picture/text_fit.h"

#include <gtest/gtest.h>

#include <QImage>

#include <functional>

namespace {

using spreadsheet::CellAddress;
using worksheet::Mode;
using worksheet::SheetKind;
using worksheet::SheetRole;

const bank::QuestionBank& shipped() {
    static const bank::QuestionBank banks = bank::load_question_bank(bank::builtin_bank_folder());
    return banks;
}

std::vector<Mode> modes_of(bank::Kind kind) {
    if (kind == bank::Kind::liancichengju) return {Mode::liancichengju};
    return {Mode::chinese, Mode::english, Mode::chinese_english, Mode::tiankong_A, Mode::tiankong_B, Mode::tiankong_AB};
}

// One laid-out sheet of the walk, with what it was made of.
struct LaidOutSheet {
    const spreadsheet::SheetData& data;
    SheetKind kind;
    int item_count;
    std::string description;   // bank, unit, mode, role
};

// Lays out the question sheet and, where the mode has them, the answer sheet of every unit of
// every bank in every mode of its kind at the font size, and hands each sheet to `check`.
void for_each_item_sheet(const QString& font, const std::function<void(const LaidOutSheet&)>& check) {
    worksheet::RandomGenerator random(19);
    const worksheet::LayoutOptions options{font, 1, QStringLiteral("43"), QStringLiteral("24.8")};
    for (const bank::BankAddress& address : bank::all_bank_addresses()) {
        const bank::Bank* bank = shipped().find(address);
        ASSERT_NE(bank, nullptr) << bank::bank_name(address).toStdString();
        if (bank->is_placeholder()) continue;
        for (Mode mode : modes_of(address.kind)) {
            auto application = spreadsheet::Application::start(spreadsheet::Application::Visibility::hidden);
            spreadsheet::Workbook& workbook = application->add_workbook();
            const SheetKind kind = mode == Mode::liancichengju ? SheetKind::sentence : SheetKind::word;
            for (int unit = 0; unit < bank->unit_count(); ++unit) {
                const worksheet::UnitItems items = worksheet::item_builder(*bank->unit_at(unit), mode, random);
                const std::string name = bank->name().toStdString() + " unit " + std::to_string(unit + 1) + " " +
                                         worksheet::mode_text(mode).toStdString();
                worksheet::sheet_layout(workbook, items.all_questions, unit + 1, kind, SheetRole::question,
                                        QStringLiteral("Unit"), options);
                check({workbook.active_sheet().data(), kind, int(items.all_questions.size()), name + " question"});
                if (!worksheet::mode_has_answers(mode)) continue;
                worksheet::sheet_layout(workbook, items.all_questions_answer, unit + 1, kind, SheetRole::answer,
                                        QStringLiteral("Unit"), options);
                check({workbook.active_sheet().data(), kind, int(items.all_questions_answer.size()), name + " answer"});
            }
        }
    }
}

// The item cells of a laid-out sheet: column A of a sentence sheet; columns A and B of a word
// sheet, the larger half in B.
std::vector<CellAddress> item_cells(const LaidOutSheet& sheet) {
    std::vector<CellAddress> cells;
    const int in_a = sheet.kind == SheetKind::sentence ? sheet.item_count : sheet.item_count / 2;
    for (int k = 0; k < in_a; ++k) cells.push_back({k + 2, 0});
    if (sheet.kind == SheetKind::word)
        for (int k = 0; k < sheet.item_count - in_a; ++k) cells.push_back({k + 2, 1});
    return cells;
}

// The declared font's line spacing at a size, in 96-dpi pixels.
double declared_line_spacing(double points) {
    QImage screen(1, 1, QImage::Format_RGB32);
    screen.setDotsPerMeterX(3780);
    screen.setDotsPerMeterY(3780);
    spreadsheet::CellFonts fonts(&screen);
    return fonts.at(points).declared_line_spacing;
}

// What is wrong with where the lines of one item go; empty when every line lies in its box,
// spaced at least by the declared line spacing.
std::string misplaced_lines(const spreadsheet::DrawnText& drawn, double line_spacing) {
    constexpr double tolerance = 0.01;
    const QRectF box(QPointF(0, 0), drawn.box);
    for (const QRectF& line : drawn.lines)
        if (line.top() < -tolerance || line.bottom() > box.bottom() + tolerance || line.left() < -tolerance ||
            line.right() > box.right() + tolerance)
            return "a line at y " + std::to_string(line.top()) + ", x " + std::to_string(line.left()) + " to " +
                   std::to_string(line.right()) + " lies outside its box of " + std::to_string(box.width()) + " x " +
                   std::to_string(box.height());
    if (box.height() + tolerance < drawn.lines.size() * line_spacing)
        return std::to_string(drawn.lines.size()) + " lines at " + std::to_string(line_spacing) +
               " pixels do not fit " + std::to_string(box.height());
    return {};
}

// The larger sizes of the font-size list, by their index in it.
class ItemRowsTest : public testing::TestWithParam<int> {};

TEST_P(ItemRowsTest, EveryLineOfEveryItemLiesInsideItsRowOnScreenAndInPrint) {
    const QString font = worksheet::font_size_entries()[GetParam()];
    const double points = *worksheet::item_font_size(font);
    const double spacing = declared_line_spacing(points);
    ASSERT_GT(spacing, 1.2 * points * 96 / 72) << "the declared font's line gap makes the spacing";
    spreadsheet::DrawnTextLayout screen(spreadsheet::picture_dpi), page(spreadsheet::print_dpi);
    int checked = 0;
    std::vector<std::string> faults;
    for_each_item_sheet(font, [&](const LaidOutSheet& sheet) {
        for (const CellAddress& cell : item_cells(sheet)) {
            for (spreadsheet::DrawnTextLayout* layout : {&screen, &page}) {
                const spreadsheet::DrawnText drawn = layout->of(sheet.data, cell);
                ASSERT_FALSE(drawn.lines.empty()) << sheet.description << " row " << cell.row + 1;
                const std::string fault = misplaced_lines(drawn, spacing);
                if (!fault.empty())
                    faults.push_back(sheet.description + " row " + std::to_string(cell.row + 1) + " column " +
                                     std::to_string(cell.column + 1) + ": " + fault);
                ++checked;
            }
        }
    });
    EXPECT_GT(checked, 10000);
    EXPECT_TRUE(faults.empty()) << font.toStdString() << ": " << faults.size() << " misplaced items, the first: "
                                << faults.front();
}

std::string size_name(const testing::TestParamInfo<int>& info) { return info.param == 1 ? "medium" : "large"; }

INSTANTIATE_TEST_SUITE_P(LargerFontSizes, ItemRowsTest, testing::Values(1, 2), size_name);

// At the standard size every item already fits: the rows keep the layout's heights (the row-height
// text for word rows and the title block, 70 points for sentence rows) and the item cells the
// formats the layout gives them, without a font size or wrapping of their own.
TEST(StandardSizeSheets, KeepTheLayoutsRowHeightsAndCellFormats) {
    int sheets = 0;
    for_each_item_sheet(worksheet::font_size_entries()[0], [&](const LaidOutSheet& sheet) {
        const int item_rows = sheet.kind == SheetKind::sentence ? sheet.item_count : sheet.item_count - sheet.item_count / 2;
        std::map<int, double> expected{{0, 24.8}, {1, 24.8}};
        for (int row = 2; row < item_rows + 2; ++row) expected[row] = sheet.kind == SheetKind::sentence ? 70.0 : 24.8;
        EXPECT_EQ(sheet.data.row_heights, expected) << sheet.description;
        spreadsheet::CellFormat format;
        if (sheet.kind == SheetKind::word) {
            const spreadsheet::BorderLine hairline{spreadsheet::xl_continuous, spreadsheet::xl_hairline};
            format.left = format.top = format.bottom = format.right = hairline;
        }
        for (const auto& [address, cell] : sheet.data.cells)
            if (address.row >= 2) {
                EXPECT_EQ(cell.format, format) << sheet.description << " row " << address.row + 1;
            }
        ++sheets;
    });
    EXPECT_GT(sheets, 500);
}

}  // namespace
