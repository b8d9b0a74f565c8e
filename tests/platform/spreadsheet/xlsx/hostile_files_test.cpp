#include "model/engine_error.h"
#include "openpyxl.h"
#include "sample_workbooks.h"
#include "xlsx/xlsx_reader.h"
#include "xlsx/xlsx_writer.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace spreadsheet {
namespace {

using namespace spreadsheet::testing;

// Each file is refused with an EngineError whose reason holds the fragment.
struct HostileCase {
    const char* file;
    const char* reason;
};

void PrintTo(const HostileCase& c, std::ostream* out) { *out << c.file; }

class HostileFileTest : public ::testing::TestWithParam<HostileCase> {
protected:
    QTemporaryDir folder_;
};

TEST_P(HostileFileTest, IsRefusedWithAReason) {
    const QString name = QString::fromUtf8(GetParam().file);
    write_workbook_packages(folder_.path(), save_xlsx(sample_workbook(), folder_.filePath(QStringLiteral("valid"))), {name});
    const QString file = folder_.filePath(name);
    try {
        open_xlsx(file);
        ADD_FAILURE() << "opened " << GetParam().file;
    } catch (const EngineError& error) {
        EXPECT_EQ(error.operation(), QLatin1String("Workbooks.Open"));
        EXPECT_TRUE(error.reason().startsWith(file + QStringLiteral(": "))) << error.reason().toStdString();
        EXPECT_TRUE(error.reason().contains(QString::fromUtf8(GetParam().reason))) << error.reason().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Reader, HostileFileTest,
    ::testing::Values(
        HostileCase{"empty.xlsx", "the file is empty"},
        HostileCase{"text.xlsx", "no zip archive"},
        HostileCase{"truncated.xlsx", "no zip archive"},
        HostileCase{"cut_short.xlsx", "no zip archive"},
        HostileCase{"bad_crc.xlsx", "is corrupt"},
        HostileCase{"bad_xml.xlsx", "xl/worksheets/sheet1.xml is no well-formed XML"},
        HostileCase{"bad_shared_strings.xml.xlsx", "xl/sharedStrings.xml is no well-formed XML"},
        HostileCase{"bomb.xlsx", "xl/worksheets/sheet1.xml is too large"},
        HostileCase{"lying_size.xlsx", "does not have the size the archive states"},
        HostileCase{"row_past_the_end.xlsx", "r=\"1048577\""},
        HostileCase{"column_past_the_end.xlsx", "the cell reference \"XFE1\""},
        HostileCase{"row_number_absurd.xlsx", "r=\"99999999999\""},
        HostileCase{"shared_string_index.xlsx", "the shared string index \"999999\" points nowhere"},
        HostileCase{"shared_string_text.xlsx", "the shared string index \"x\" points nowhere"},
        HostileCase{"style_index.xlsx", "the style index 12345 points nowhere"},
        HostileCase{"too_many_merges.xlsx", "more than 10000 merged cells"},
        HostileCase{"overlapping_merges.xlsx", "the merged cells A1:B3 and B3:C4 overlap"},
        HostileCase{"bad_merge.xlsx", "the merge \"A1:\""},
        HostileCase{"too_many_rows.xlsx", "more than 1000000 cells and row heights"},
        HostileCase{"column_spans.xlsx", "too many column entries"},
        HostileCase{"whole_grid.xlsx", "the used range A1:XFD1048576 is larger than 65536 rows by 256 columns"},
        HostileCase{"sprawling_merge.xlsx", "the used range A1:B70000 is larger than 65536 rows by 256 columns"},
        HostileCase{"column_width.xlsx", "a column width of -4"},
        HostileCase{"row_height.xlsx", "a row height of 1e9"},
        HostileCase{"font_size.xlsx", "a font size of"},
        HostileCase{"style_font_index.xlsx", "fontId 7 points nowhere"},
        HostileCase{"no_workbook.xlsx", "no workbook part"},
        HostileCase{"missing_sheet_part.xlsx", "has no part xl/worksheets/sheet1.xml"},
        HostileCase{"no_relationship.xlsx", "a sheet refers to no part"},
        HostileCase{"duplicate_names.xlsx", "two sheets are named \"DATA\""},
        HostileCase{"bad_sheet_name.xlsx", "the sheet name \"a/b\" is not allowed"},
        HostileCase{"no_sheets.xlsx", "the workbook has no worksheet"},
        HostileCase{"long_string.xlsx", "longer than the 32767 characters"}));

}  // namespace
}  // namespace spreadsheet
