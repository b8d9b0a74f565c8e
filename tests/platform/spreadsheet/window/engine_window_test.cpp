#include "window/engine_window.h"

#include "picture/range_picture.h"

#include <QAbstractItemModel>
#include <QFont>
#include <QHeaderView>
#include <QTabBar>
#include <QTableView>

#include <gtest/gtest.h>

namespace spreadsheet {
namespace {

// A sheet as a build's instance hands it to the window: an id of its own, and a new revision
// whenever the test marks it changed.
struct TrackedSheet {
    std::uint64_t id = 0;
    std::uint64_t revision = 0;
    SheetData data;
};

std::uint64_t next_number() {
    static std::uint64_t last = 0;
    return ++last;
}

TrackedSheet named_sheet(const QString& name, const QString& first_value = {}) {
    TrackedSheet sheet{next_number(), next_number(), {}};
    sheet.data.name = name;
    if (!first_value.isEmpty()) sheet.data.cells[{0, 0}].value = first_value;
    return sheet;
}

void mark_changed(TrackedSheet& sheet) { sheet.revision = next_number(); }

class EngineWindowTest : public ::testing::Test {
protected:
    void show(const QString& title, const std::vector<TrackedSheet>& sheets, int active = 0) {
        std::vector<ShownSheet> shown;
        for (const TrackedSheet& sheet : sheets) shown.push_back({sheet.id, sheet.revision, &sheet.data});
        window.show_workbook(title, shown, active);
    }
    QTabBar* tabs() const { return window.findChild<QTabBar*>(QStringLiteral("sheet_tabs")); }
    QStringList tab_names() const {
        QStringList names;
        for (int index = 0; index < tabs()->count(); ++index) names << tabs()->tabText(index);
        return names;
    }
    // The grid with the tab clicked, as a user looks at a sheet.
    QTableView* grid(int index) const {
        tabs()->setCurrentIndex(index);
        return window.findChild<QTableView*>(QStringLiteral("sheet_grid"));
    }
    QVariant shown(int tab, int row, int column, int role = Qt::DisplayRole) const {
        const QAbstractItemModel* model = grid(tab)->model();
        return model->data(model->index(row, column), role);
    }

    EngineWindow window;
};

TEST_F(EngineWindowTest, ShowsTheWorkbooksNameAndItsSheetsInTabOrder) {
    show(QStringLiteral("工作簿1"),
         {named_sheet(QStringLiteral("单词2"), QStringLiteral("two")), named_sheet(QStringLiteral("单词1"), QStringLiteral("one")),
          named_sheet(QStringLiteral("Sheet1"))},
         1);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("工作簿1"));
    EXPECT_EQ(tab_names(), (QStringList{"单词2", "单词1", "Sheet1"}));
    EXPECT_EQ(tabs()->currentIndex(), 1);
    // The grid shows the active sheet before any tab is clicked.
    const QAbstractItemModel* model = window.findChild<QTableView*>(QStringLiteral("sheet_grid"))->model();
    EXPECT_EQ(model->data(model->index(0, 0)).toString(), QStringLiteral("one"));
    EXPECT_EQ(shown(0, 0, 0).toString(), QStringLiteral("two"));
}

TEST_F(EngineWindowTest, FollowsTheWorkbookWhileABuildAddsRenamesAndDeletesSheets) {
    std::vector<TrackedSheet> sheets{named_sheet(QStringLiteral("Sheet1"))};
    show(QStringLiteral("工作簿1"), sheets);

    sheets.insert(sheets.begin(), named_sheet(QStringLiteral("Sheet2")));   // added in front
    show(QStringLiteral("工作簿1"), sheets);
    EXPECT_EQ(tab_names(), (QStringList{"Sheet2", "Sheet1"}));
    EXPECT_EQ(tabs()->currentIndex(), 0);

    sheets[0].data.name = QStringLiteral("单词1");
    sheets[0].data.cells[{2, 0}].value = QStringLiteral("apple");
    mark_changed(sheets[0]);
    show(QStringLiteral("工作簿1"), sheets);
    EXPECT_EQ(tab_names(), (QStringList{"单词1", "Sheet1"}));
    EXPECT_EQ(shown(0, 2, 0).toString(), QStringLiteral("apple"));

    std::swap(sheets[0], sheets[1]);   // moved
    show(QStringLiteral("工作簿1"), sheets, 1);
    EXPECT_EQ(tab_names(), (QStringList{"Sheet1", "单词1"}));
    EXPECT_EQ(tabs()->currentIndex(), 1);
    EXPECT_EQ(shown(1, 2, 0).toString(), QStringLiteral("apple"));

    sheets.erase(sheets.begin());   // the initial sheet deleted
    show(QStringLiteral("工作簿1"), sheets);
    EXPECT_EQ(tab_names(), QStringList{"单词1"});
    EXPECT_EQ(tabs()->currentIndex(), 0);
}

TEST_F(EngineWindowTest, RefreshesTheGridOfASheetWhoseCellsChanged) {
    std::vector<TrackedSheet> sheets{named_sheet(QStringLiteral("单词1"), QStringLiteral("before")),
                                     named_sheet(QStringLiteral("单词2"), QStringLiteral("other"))};
    show(QStringLiteral("a.xlsx"), sheets);
    sheets[0].data.cells[{0, 0}].value = QStringLiteral("after");
    sheets[0].data.cells[{3, 1}].value = QStringLiteral("new");
    mark_changed(sheets[0]);
    show(QStringLiteral("a.xlsx"), sheets);
    EXPECT_EQ(shown(0, 0, 0).toString(), QStringLiteral("after"));
    EXPECT_EQ(shown(0, 3, 1).toString(), QStringLiteral("new"));
    EXPECT_EQ(shown(1, 0, 0).toString(), QStringLiteral("other"));
}

TEST_F(EngineWindowTest, KeepsItsCopyOfASheetWhoseRevisionIsUnchanged) {
    // The window copies only the sheets that changed since the last refresh: a sheet handed over
    // again under its old revision is taken as the same, whatever its data holds meanwhile.
    std::vector<TrackedSheet> sheets{named_sheet(QStringLiteral("单词1"), QStringLiteral("shown")),
                                     named_sheet(QStringLiteral("单词2"), QStringLiteral("shown"))};
    show(QStringLiteral("a.xlsx"), sheets);
    for (TrackedSheet& sheet : sheets) sheet.data.cells[{0, 0}].value = QStringLiteral("not yet shown");
    mark_changed(sheets[1]);
    show(QStringLiteral("a.xlsx"), sheets);
    EXPECT_EQ(shown(0, 0, 0).toString(), QStringLiteral("shown"));
    EXPECT_EQ(shown(1, 0, 0).toString(), QStringLiteral("not yet shown"));
}

TEST_F(EngineWindowTest, ShowsCellsWithTheSheetsSizesMergesAndFormats) {
    TrackedSheet tracked = named_sheet(QStringLiteral("连词成句1"));
    SheetData& sheet = tracked.data;
    sheet.column_widths = {{0, 43}, {1, 43}};
    sheet.row_heights = {{0, 24.8}, {2, 70}};
    Cell& title = sheet.cells[{0, 0}];
    title.value = QStringLiteral("Unit 1 连词成句");
    title.format.font_size = 12;
    title.format.horizontal_alignment = xl_center;
    sheet.cells[{2, 0}].value = QStringLiteral("is\nwhat\nthis");
    sheet.merges = {{0, 0, 0, 1}, {2, 0, 2, 1}};
    show(QStringLiteral("book"), {tracked});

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
    TrackedSheet tracked = named_sheet(QStringLiteral("Sheet1"), QStringLiteral("x"));
    SheetData& sheet = tracked.data;
    sheet.cells[{40, 27}].value = QStringLiteral("far");
    show(QStringLiteral("book"), {tracked});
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
    show(QStringLiteral("book"), {named_sheet(QStringLiteral("Sheet1"))});
    const QAbstractItemModel* model = grid(0)->model();
    EXPECT_GE(model->rowCount(), 1);
    EXPECT_GE(model->columnCount(), 1);
    EXPECT_FALSE(shown(0, 0, 0).isValid());
}

TEST_F(EngineWindowTest, ShowsNoTabsWithoutAWorkbook) {
    show(QStringLiteral("book"), {named_sheet(QStringLiteral("Sheet1"))});
    window.show_empty();
    EXPECT_EQ(tabs()->count(), 0);
    EXPECT_TRUE(window.findChild<QTableView*>(QStringLiteral("sheet_grid"))->isHidden());
    EXPECT_NE(window.windowTitle(), QStringLiteral("book"));
    EXPECT_FALSE(window.windowTitle().isEmpty());
    show(QStringLiteral("next"), {named_sheet(QStringLiteral("Sheet1"))});
    EXPECT_EQ(tab_names(), QStringList{"Sheet1"});
}

TEST_F(EngineWindowTest, ShowsWhenItsOwnerShowsIt) {
    window.show();
    show(QStringLiteral("book"), {named_sheet(QStringLiteral("Sheet1"))});
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(tabs()->isVisible());
    EXPECT_TRUE(grid(0)->isVisible());
    window.close();
    EXPECT_FALSE(window.isVisible());
}

}  // namespace
}  // namespace spreadsheet
