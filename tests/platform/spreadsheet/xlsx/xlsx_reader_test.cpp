#include "model/a1_notation.h"
#include "model/engine_error.h"
#include "model_comparison.h"
#include "openpyxl.h"
#include "sample_workbooks.h"
#include "xlsx/worksheet_reader.h"
#include "xlsx/xlsx_reader.h"
#include "xlsx/xlsx_writer.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace spreadsheet {
namespace {

using namespace spreadsheet::testing;

const Cell& cell_at(const SheetData& sheet, const char* a1) {
    static const Cell none;
    auto it = sheet.cells.find(*parse_cell_reference(std::string_view(a1)));
    return it == sheet.cells.end() ? none : it->second;
}

class ReaderTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder_.isValid()); }
    QString path(const char* name) const { return folder_.filePath(QString::fromUtf8(name)); }
    QTemporaryDir folder_;
};

TEST_F(ReaderTest, ReadsBackWhatItsOwnSaveWrote) {
    const WorkbookData saved = sample_workbook();
    const QString file = save_xlsx(saved, path("ours"));
    const OpenedWorkbook opened = open_xlsx(path("ours"));   // without the extension
    EXPECT_EQ(opened.path, file);
    expect_same_workbook(saved, opened.data);
}

TEST_F(ReaderTest, ReadsOurWorkbookAfterAnotherProgramResavedIt) {
    const WorkbookData saved = sample_workbook();
    resave_with_openpyxl(save_xlsx(saved, path("ours")), path("resaved.xlsx"));
    expect_same_workbook(saved, open_xlsx(path("resaved.xlsx")).data);
}

TEST_F(ReaderTest, ReadsEveryWidthAndHeightTheModelAllows) {
    WorkbookData saved;
    saved.sheets.resize(1);
    SheetData& sheet = saved.sheets[0];
    sheet.name = QStringLiteral("Sizes");
    const double widths[] = {0, 0.5, 1, 8.43, 10, 43, 100, 255};
    for (int i = 0; i < 8; ++i) sheet.column_widths[i] = widths[i];
    const double heights[] = {0, 0.75, 14.25, 24.8, 70, 409};
    for (int i = 0; i < 6; ++i) sheet.row_heights[i * 2] = heights[i];
    expect_same_workbook(saved, open_xlsx(save_xlsx(saved, path("sizes"))).data);
}

TEST(ColumnWidths, ConvertFileWidthsToCharacters) {
    const std::pair<double, double> cases[] = {
        {43.7109375, 43}, {9.140625, 8.43}, {0, 0}, {0.85546875, 0.5}, {1.7109375, 1}, {43.71, 43}, {13, 12.29},
    };
    for (const auto& [file_width, characters] : cases)
        EXPECT_DOUBLE_EQ(characters_of_file_width(file_width), characters) << file_width;
}

TEST_F(ReaderTest, ReadsPackagesShapedByOtherPrograms) {
    write_workbook_packages(folder_.path(), save_xlsx(sample_workbook(), path("valid")), {QStringLiteral("foreign.xlsx")});
    const WorkbookData workbook = open_xlsx(path("foreign.xlsx")).data;
    ASSERT_EQ(workbook.sheets.size(), 2u);   // the chart sheet is left out
    EXPECT_EQ(workbook.sheets[0].name, QStringLiteral("Data"));
    EXPECT_EQ(workbook.sheets[1].name, QStringLiteral("Empty"));
    EXPECT_EQ(workbook.active_sheet, 0);     // the active tab, counted past the chart sheet
    const SheetData& data = workbook.sheets[0];
    EXPECT_EQ(cell_at(data, "A1").value, QStringLiteral("Hello 世界"));   // runs joined, phonetics left out
    EXPECT_EQ(cell_at(data, "A1").format.horizontal_alignment, xl_center);
    EXPECT_TRUE(cell_at(data, "A1").format.wrap_text);
    EXPECT_EQ(cell_at(data, "B1").value, QStringLiteral("inline"));      // position after A1
    EXPECT_EQ(cell_at(data, "B1").format.font_size, 22);
    EXPECT_EQ(cell_at(data, "B1").format.left, (BorderLine{xl_continuous, xl_hairline}));
    EXPECT_EQ(cell_at(data, "B1").format.right, (BorderLine{xl_continuous, xl_thin}));
    EXPECT_EQ(cell_at(data, "B1").format.top, (BorderLine{xl_continuous, xl_medium}));
    EXPECT_EQ(cell_at(data, "B1").format.bottom, (BorderLine{xl_dash, xl_thin}));
    EXPECT_EQ(cell_at(data, "A2").value, QStringLiteral("run1run2"));    // row after row 1
    EXPECT_EQ(cell_at(data, "C2").value, QStringLiteral("3.5"));
    EXPECT_EQ(cell_at(data, "D2").value, QStringLiteral("TRUE"));
    EXPECT_EQ(cell_at(data, "E2").value, QStringLiteral("x\ry"));        // "_x000D_" decoded
    EXPECT_EQ(data.column_width(0), 43);
    EXPECT_EQ(data.column_width(1), 43);
    EXPECT_EQ(data.column_width(2), 0);                                  // hidden
    EXPECT_EQ(data.row_heights, (std::map<int, double>{{0, 30}, {3, 0}}));   // row 2's height is not custom
    EXPECT_EQ(data.merges, (std::vector<CellRange>{{4, 0, 5, 2}}));
    EXPECT_TRUE(workbook.sheets[1].cells.empty());
}

TEST_F(ReaderTest, DecodesEscapesWhereverTheyStandInTheText) {
    write_workbook_packages(folder_.path(), save_xlsx(sample_workbook(), path("valid")), {QStringLiteral("escapes.xlsx")});
    const WorkbookData workbook = open_xlsx(path("escapes.xlsx")).data;
    const SheetData& sheet = workbook.sheets.at(0);
    struct EscapeCase { const char* text; QString read; };
    // Row by row, in the order of ESCAPED_TEXTS in workbook_packages.py.
    const std::vector<EscapeCase> cases{
        {"_x000D_y", QStringLiteral("\ry")},
        {"x_x000D_y", QStringLiteral("x\ry")},
        {"x_x000D_", QStringLiteral("x\r")},
        {"_x000D_", QStringLiteral("\r")},
        {"x_x000D__x000A_", QStringLiteral("x\r\n")},
        {"_x00e9_", QStringLiteral("é")},
        {"_x005F_x000D_", QStringLiteral("_x000D_")},
        {"x_x000D", QStringLiteral("x_x000D")},
        {"_x00G0_", QStringLiteral("_x00G0_")},
    };
    const char* const kinds[] = {"inline string", "shared string", "formula's text"};
    for (int row = 0; row < int(cases.size()); ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto cell = sheet.cells.find({row, column});
            ASSERT_NE(cell, sheet.cells.end()) << cases[row].text << " as " << kinds[column];
            EXPECT_EQ(cell->second.value, cases[row].read) << cases[row].text << " as " << kinds[column];
        }
    }
    EXPECT_EQ(sheet.used_range(), (CellRange{0, 0, int(cases.size()) - 1, 2}));
}

TEST_F(ReaderTest, ReadsDeepNestingAndEntitiesWithoutExpandingThem) {
    write_workbook_packages(folder_.path(), save_xlsx(sample_workbook(), path("valid")),
                            {QStringLiteral("deep_nesting.xlsx"), QStringLiteral("entities.xlsx")});
    EXPECT_TRUE(open_xlsx(path("deep_nesting.xlsx")).data.sheets.at(0).cells.empty());
    EXPECT_EQ(cell_at(open_xlsx(path("entities.xlsx")).data.sheets.at(0), "A1").value, QStringLiteral("&lol2;"));
}

TEST_F(ReaderTest, SaysWhichFileIsMissing) {
    try {
        open_xlsx(path("nowhere"));
        ADD_FAILURE() << "opened a missing file";
    } catch (const EngineError& error) {
        EXPECT_EQ(error.operation(), QLatin1String("Workbooks.Open"));
        EXPECT_EQ(error.reason(), QStringLiteral("there is no file %1").arg(path("nowhere.xlsx")));
    }
}

TEST_F(ReaderTest, OpensAPathAsGivenWhenOnlyThatFileExists) {
    const QString file = save_xlsx(sample_workbook(), path("book"));
    ASSERT_TRUE(QFile::rename(file, path("book")));
    EXPECT_EQ(open_xlsx(path("book")).path, path("book"));
}

}  // namespace
}  // namespace spreadsheet
