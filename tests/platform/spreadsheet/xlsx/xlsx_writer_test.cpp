#include "model/a1_notation.h"
#include "model/sheet_editing.h"
#include "openpyxl.h"
#include "sample_workbooks.h"
#include "xlsx/xlsx_writer.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <set>

namespace spreadsheet {
namespace {

using namespace spreadsheet::testing;

QJsonValue side_name(const BorderLine& line, const char* name) {
    return line.visible() ? QJsonValue(QLatin1String(name)) : QJsonValue(QJsonValue::Null);
}

// The file width of a column of `characters`: character count plus 5 pixels of padding, in
// characters of 7 pixels.
double file_width(double characters) { return (characters * 7 + 5) / 7; }

class SavedSampleTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        workbook_ = sample_workbook();
        file_ = save_xlsx(workbook_, folder_.filePath(QStringLiteral("人教版（PEP）_四年级（上册）_Unit 1 单词9题")));
        read_ = read_with_openpyxl(file_);
    }
    QJsonObject content(const SheetData& sheet) const { return read_[u"content"][sheet.name].toObject(); }

    QTemporaryDir folder_;
    WorkbookData workbook_;
    QString file_;
    QJsonObject read_;
};

TEST_F(SavedSampleTest, AppendsTheExtensionToAPathWithoutOne) {
    EXPECT_EQ(file_, folder_.filePath(QStringLiteral("人教版（PEP）_四年级（上册）_Unit 1 单词9题.xlsx")));
    EXPECT_TRUE(QFileInfo(file_).isFile());
    EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);   // no temporary left
}

TEST_F(SavedSampleTest, KeepsTheTabOrderAndTheActiveSheet) {
    QJsonArray expected;
    for (const auto& sheet : workbook_.sheets) expected.append(sheet.name);
    EXPECT_EQ(read_[u"sheets"].toArray(), expected);
    EXPECT_EQ(read_[u"active"].toInt(), 3);
    for (size_t i = 0; i < workbook_.sheets.size(); ++i)
        EXPECT_EQ(content(workbook_.sheets[i])[u"selected"].toBool(), i == 3) << i;
}

TEST_F(SavedSampleTest, WritesEveryCellWithItsFormat) {
    for (const auto& sheet : workbook_.sheets) {
        const QJsonObject cells = content(sheet)[u"cells"].toObject();
        for (const auto& [address, cell] : sheet.cells) {
            const QString where = cell_reference(address);
            SCOPED_TRACE((sheet.name + u' ' + where).toStdString());
            const QJsonObject read = cells[where].toObject();
            ASSERT_FALSE(read.isEmpty());
            EXPECT_EQ(read[u"value"].toString(), cell.value);
            EXPECT_EQ(read[u"size"].toDouble(), cell.format.effective_font_size());
            EXPECT_EQ(read[u"horizontal"], cell.format.horizontal_alignment == xl_center
                                              ? QJsonValue(QStringLiteral("center")) : QJsonValue(QJsonValue::Null));
            EXPECT_EQ(read[u"wrap"].toBool(), cell.value.contains(u'\n'));
            EXPECT_EQ(read[u"left"], side_name(cell.format.left, "hair"));
            EXPECT_EQ(read[u"top"], side_name(cell.format.top, "hair"));
            EXPECT_EQ(read[u"bottom"], side_name(cell.format.bottom, "hair"));
            EXPECT_EQ(read[u"right"], side_name(cell.format.right, "hair"));
        }
        // Nothing else holds a value.
        for (auto it = cells.begin(); it != cells.end(); ++it)
            if (!it.value()[u"value"].isNull()) {
                EXPECT_TRUE(sheet.cells.contains(*parse_cell_reference(it.key()))) << it.key().toStdString();
            }
    }
}

TEST_F(SavedSampleTest, WritesTheTitleBlockAsLaidOut) {
    const QJsonObject cells = content(workbook_.sheets[1])[u"cells"].toObject();
    EXPECT_EQ(cells[u"A1"][u"value"].toString(), QStringLiteral("Unit 1 单词"));
    EXPECT_EQ(cells[u"A1"][u"size"].toDouble(), 12);
    EXPECT_EQ(cells[u"A2"][u"value"].toString().size(), 67);
    EXPECT_EQ(cells[u"A2"][u"size"].toDouble(), default_font_size);
    EXPECT_EQ(cells[u"A2"][u"horizontal"].toString(), QStringLiteral("center"));
    EXPECT_TRUE(cells[u"A2"][u"bottom"].isNull());
    EXPECT_EQ(cells[u"A3"][u"top"].toString(), QStringLiteral("hair"));
    EXPECT_EQ(cells[u"A3"][u"size"].toDouble(), 22);
    EXPECT_EQ(cells[u"A7"][u"left"].toString(), QStringLiteral("hair"));   // the empty cell of an odd count
    EXPECT_TRUE(cells[u"A7"][u"value"].isNull());
}

TEST_F(SavedSampleTest, WritesMerges) {
    for (const auto& sheet : workbook_.sheets) {
        std::set<QString> expected;
        for (const auto& merge : sheet.merges) expected.insert(range_reference(merge));
        std::set<QString> read;
        for (const auto& merge : content(sheet)[u"merges"].toArray()) read.insert(merge.toString());
        EXPECT_EQ(read, expected) << sheet.name.toStdString();
    }
    EXPECT_EQ(content(workbook_.sheets[4])[u"merges"].toArray().size(), 7);   // title block and 5 rows
}

TEST_F(SavedSampleTest, WritesColumnWidthsAndRowHeights) {
    for (const auto& sheet : workbook_.sheets) {
        SCOPED_TRACE(sheet.name.toStdString());
        const QJsonObject widths = content(sheet)[u"widths"].toObject();
        EXPECT_EQ(widths.size(), 2);
        EXPECT_NEAR(widths[u"A"].toDouble(), file_width(43), 1.0 / 256);
        EXPECT_NEAR(widths[u"B"].toDouble(), file_width(43), 1.0 / 256);
        const QJsonObject heights = content(sheet)[u"heights"].toObject();
        EXPECT_EQ(heights.size(), qsizetype(sheet.row_heights.size()));
        for (const auto& [row, height] : sheet.row_heights)
            EXPECT_EQ(heights[QString::number(row + 1)].toDouble(), height) << row;
    }
    EXPECT_EQ(content(workbook_.sheets[4])[u"heights"][u"3"].toDouble(), 70);
}

TEST_F(SavedSampleTest, ReusesOneFormatPerDistinctCellFormat) {
    // The file's default format, plus one for each distinct format other than the default.
    std::set<std::tuple<double, int, bool, int, int, int, int>> distinct;
    for (const auto& sheet : workbook_.sheets)
        for (const auto& [address, cell] : sheet.cells) {
            const CellFormat& f = cell.format;
            if (f == CellFormat{} && !cell.wraps()) continue;
            distinct.insert({f.effective_font_size(), f.horizontal_alignment, cell.wraps(), f.left.line_style,
                             f.top.line_style, f.bottom.line_style, f.right.line_style});
        }
    EXPECT_EQ(read_[u"cell_format_count"].toInt(), int(distinct.size()) + 1);
}

TEST(XlsxWriter, WritesValuesAsTheTextsTheyAre) {
    const QStringList values = {
        QStringLiteral("007"), QStringLiteral("=1+1"), QStringLiteral("3.50"), QStringLiteral("TRUE"),
        QStringLiteral(" leading and trailing "), QStringLiteral("tab\there"), QStringLiteral("<&>\"'"),
        QStringLiteral("多行\n中文\n文字"), QStringLiteral("emoji 😀"), QString(max_cell_text_length, u'长'),
    };
    WorkbookData workbook;
    workbook.sheets.resize(1);
    workbook.sheets[0].name = QStringLiteral("Sheet1");
    write_down_column(workbook.sheets[0], {0, 0}, values, QStringLiteral("test"));
    QTemporaryDir folder;
    const QJsonObject cells =
        read_with_openpyxl(save_xlsx(workbook, folder.filePath(QStringLiteral("values"))))[u"content"][u"Sheet1"][u"cells"].toObject();
    for (int i = 0; i < values.size(); ++i) {
        const QJsonValue read = cells[QStringLiteral("A%1").arg(i + 1)][u"value"];
        EXPECT_TRUE(read.isString()) << i;
        EXPECT_EQ(read.toString(), values[i]) << i;
    }
}

TEST(XlsxWriter, KeepsAnExtensionGivenInAnyCase) {
    WorkbookData workbook;
    workbook.sheets.resize(1);
    workbook.sheets[0].name = QStringLiteral("Sheet1");
    QTemporaryDir folder;
    EXPECT_EQ(save_xlsx(workbook, folder.filePath(QStringLiteral("a.XLSX"))), folder.filePath(QStringLiteral("a.XLSX")));
    EXPECT_EQ(save_xlsx(workbook, folder.filePath(QStringLiteral("b.xls"))), folder.filePath(QStringLiteral("b.xls.xlsx")));
    EXPECT_EQ(read_with_openpyxl(folder.filePath(QStringLiteral("a.XLSX")))[u"sheets"].toArray().size(), 1);
}

}  // namespace
}  // namespace spreadsheet
