#include "window/engine_window.h"

#include "picture/range_picture.h"

#include <QAbstractItemModel>
#include <QFont>
#include <QHeaderView>
#include <QTabWidget>
#include <QTableView>

#include <gtest/gtest.h>

namespace spreadsheet {
namespace {

SheetData named_sheet(const QString& name, const QString& first_value = {}) {
    SheetData sheet;
    sheet.name = name;
    if (!first_value.isEmpty()) sheet.cells[{0, 0}].value = first_value;
    return sheet;
}

WorkbookData workbook_of(std::vector<SheetData> sheets, int active = 0) {
    return WorkbookData{std::move(sheets), active};
}

class EngineWindowTest : public ::testing::Test {
protected:
    QTabWidget* tabs() const { return window.findChild<QTabWidget*>(QStringLiteral("sheet_tabs")); }
    QStringList tab_names() const {
        QStringList names;
        for (int index = 0; index < tabs()->count(); ++index) names << tabs()->tabText(index);
        return names;
    }
    QTableView* grid(int index) const { return qobject_cast<QTableView*>(tabs()->widget(index)); }
    QVariant shown(int tab, int row, int column, int role = Qt::DisplayRole) const {
        const QAbstractItemModel* model = grid(tab)->model();
        return model->data(model->index(row, column), role);
    }

    EngineWindow window;
};

TEST_F(EngineWindowTest, ShowsTheWorkbooksNameAndItsSheetsInTabOrder) {
    window.show_workbook(QStringLiteral("工作簿1"),
                         workbook_of({named_sheet(QStringLiteral("单词2")), named_sheet(QStringLiteral("单词1")),
                                      named_sheet(QStringLiteral("Sheet1"))},
                                     1));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("工作簿1"));
    EXPECT_EQ(tab_names(), (QStringList{"单词2", "单词1", "Sheet1"}));
    EXPECT_EQ(tabs()->currentIndex(), 1);
}

TEST_F(EngineWindowTest, FollowsTheWorkbookWhileABuildAddsRenamesAndDeletesSheets) {
    std::vector<SheetData> sheets{named_sheet(QStringLiteral("Sheet1"))};
    window.show_workbook(QStringLiteral("工作簿1"), workbook_of(sheets));
    QWidget* initial_page = tabs()->widget(0);

    sheets.insert(sheets.begin(), named_sheet(QStringLiteral("Sheet2")));   // added in front
    window.show_workbook(QStringLiteral("工作簿1"), workbook_of(sheets));
    EXPECT_EQ(tab_names(), (QStringList{"Sheet2", "Sheet1"}));
    EXPECT_EQ(tabs()->widget(1), initial_page);   // an unchanged sheet keeps its page

    sheets[0].name = QStringLiteral("单词1");
    sheets[0].cells[{2, 0}].value = QStringLiteral("apple");
    window.show_workbook(QStringLiteral("工作簿1"), workbook_of(sheets));
    EXPECT_EQ(tab_names(), (QStringList{"单词1", "Sheet1"}));
    EXPECT_EQ(shown(0, 2, 0).toString(), QStringLiteral("apple"));

    sheets.erase(sheets.begin() + 1);   // the initial sheet deleted
    window.show_workbook(QStringLiteral("工作簿1"), workbook_of(sheets));
    EXPECT_EQ(tab_names(), QStringList{"单词1"});
    EXPECT_EQ(tabs()->currentIndex(), 0);
}

TEST_F(EngineWindowTest, RefreshesTheGridOfASheetWhoseCellsChanged) {
    std::vector<SheetData> sheets{named_sheet(QStringLiteral("单词1"), QStringLiteral("before"))};
    window.show_workbook(QStringLiteral("a.xlsx"), workbook_of(sheets));
    sheets[0].cells[{0, 0}].value = QStringLiteral("after");
    sheets[0].cells[{3, 1}].value = QStringLiteral("new");
    window.show_workbook(QStringLiteral("a.xlsx"), workbook_of(sheets));
    EXPECT_EQ(shown(0, 0, 0).toString(), QStringLiteral("after"));
    EXPECT_EQ(shown(0, 3, 1).toString(), QStringLiteral("new"));
}

TEST_F(EngineWindowTest, ShowsCellsWithTheSheetsSizesMergesAndFormats) {
    SheetData sheet = named_sheet(QStringLiteral("连词成句1"));
    sheet.column_widths = {{0, 43}, {1, 43}};
    sheet.row_heights = {{0, 24.8}, {2, 70}};
    Cell& title = sheet.cells[{0, 0}];
    title.value = QStringLiteral("Unit 1 连词成句");
    title.format.font_size = 12;
    title.format.horizontal_alignment = xl_center;
    sheet.cells[{2, 0}].value = QStringLiteral("is\nwhat\nthis");
    sheet.merges = {{0, 0, 0, 1}, {2, 0, 2, 1}};
    window.show_workbook(QStringLiteral("book"), workbook_of({sheet}));

    QTableView* view = grid(0);
    EXPECT_EQ(view->columnWidth(0), column_pixels(43));
    EXPECT_EQ(view->columnWidth(2), column_pixels(default_column_width));
    EXPECT_EQ(view->rowHeight(0), row_pixels(24.8));
    EXPECT_EQ(view->rowHeight(1), row_pixels(default_row_height));
    EXPECT_EQ(view->rowHeight(2), row_pixels(70));
    EXPECT_EQ(view->columnSpan(0, 0), 2);
    EXPECT_EQ(view->columnSpan(2, 0), 2);
    EXPECT_EQ(view->columnSpan(1, 0), 1);
    EXPECT_EQ(shown(0, 0, 0).toString(), QStringLiteral("Unit 1 连词成句"));
    EXPECT_EQ(shown(0, 2, 0).toString(), QStringLiteral("is\nwhat\nthis"));
    EXPECT_DOUBLE_EQ(shown(0, 0, 0, Qt::FontRole).value<QFont>().pointSizeF(), 12.0);
    EXPECT_DOUBLE_EQ(shown(0, 2, 0, Qt::FontRole).value<QFont>().pointSizeF(), default_font_size);
    const auto alignment = shown(0, 0, 0, Qt::TextAlignmentRole).value<Qt::Alignment>();
    EXPECT_EQ(alignment, Qt::AlignHCenter | Qt::AlignBottom);
    EXPECT_EQ(shown(0, 2, 0, Qt::TextAlignmentRole).value<Qt::Alignment>(), Qt::AlignLeft | Qt::AlignBottom);
    EXPECT_FALSE(shown(0, 1, 1).isValid());
}

TEST_F(EngineWindowTest, LabelsTheGridLikeASpreadsheetAndKeepsItReadOnly) {
    SheetData sheet = named_sheet(QStringLiteral("Sheet1"), QStringLiteral("x"));
    sheet.cells[{40, 27}].value = QStringLiteral("far");
    window.show_workbook(QStringLiteral("book"), workbook_of({sheet}));
    const QAbstractItemModel* model = grid(0)->model();
    EXPECT_EQ(model->rowCount(), 41);
    EXPECT_EQ(model->columnCount(), 28);
    EXPECT_EQ(model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("A"));
    EXPECT_EQ(model->headerData(27, Qt::Horizontal).toString(), QStringLiteral("AB"));
    EXPECT_EQ(model->headerData(40, Qt::Vertical).toString(), QStringLiteral("41"));
    EXPECT_FALSE(model->flags(model->index(0, 0)) & Qt::ItemIsEditable);
    EXPECT_EQ(grid(0)->editTriggers(), QAbstractItemView::NoEditTriggers);
}

TEST_F(EngineWindowTest, ShowsAnEmptySheetAsAnEmptyGrid) {
    window.show_workbook(QStringLiteral("book"), workbook_of({named_sheet(QStringLiteral("Sheet1"))}));
    const QAbstractItemModel* model = grid(0)->model();
    EXPECT_GE(model->rowCount(), 1);
    EXPECT_GE(model->columnCount(), 1);
    EXPECT_FALSE(shown(0, 0, 0).isValid());
}

TEST_F(EngineWindowTest, ShowsNoTabsWithoutAWorkbook) {
    window.show_workbook(QStringLiteral("book"), workbook_of({named_sheet(QStringLiteral("Sheet1"))}));
    window.show_empty();
    EXPECT_EQ(tabs()->count(), 0);
    EXPECT_NE(window.windowTitle(), QStringLiteral("book"));
    EXPECT_FALSE(window.windowTitle().isEmpty());
    window.show_workbook(QStringLiteral("next"), workbook_of({named_sheet(QStringLiteral("Sheet1"))}));
    EXPECT_EQ(tab_names(), QStringList{"Sheet1"});
}

TEST_F(EngineWindowTest, ShowsWhenItsOwnerShowsIt) {
    window.show();
    window.show_workbook(QStringLiteral("book"), workbook_of({named_sheet(QStringLiteral("Sheet1"))}));
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(tabs()->isVisible());
    EXPECT_TRUE(grid(0)->isVisible());
    window.close();
    EXPECT_FALSE(window.isVisible());
}

}  // namespace
}  // namespace spreadsheet
