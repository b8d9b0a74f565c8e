#include "largest_workbook.h"

#include "sheet_layout.h"

namespace spreadsheet::bench {
namespace {

// The page's items: the unit's 330 entries, rotated so that pages differ in order.
QStringList page_items(int page, bool answers) {
    QStringList items;
    const int count = 2 * items_per_column;
    for (int i = 0; i < count; ++i) {
        const int entry = (i + page * 7) % count + 1;
        items << (answers ? QStringLiteral("word%1").arg(entry) : QStringLiteral("单词释义%1").arg(entry));
    }
    return items;
}

}  // namespace

void build_largest_workbook(Workbook& workbook) {
    const worksheet::LayoutOptions options{QStringLiteral("字号：中号"), 1, QStringLiteral("43"), QStringLiteral("24.8")};
    const QString title = QStringLiteral("Unit 1-8 单词");
    for (int page = 1; page <= largest_page_count; ++page) {
        worksheet::sheet_layout(workbook, page_items(page, false), page, worksheet::SheetKind::word,
                                worksheet::SheetRole::question, title, options);
        worksheet::sheet_layout(workbook, page_items(page, true), page, worksheet::SheetKind::word,
                                worksheet::SheetRole::answer, title, options);
    }
    workbook.sheet(QStringLiteral("sheet1")).remove();
    workbook.sheet(workbook.sheet_count() - 1).select();
}

}  // namespace spreadsheet::bench
