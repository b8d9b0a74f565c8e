#include "largest_workbook.h"

#include "object_model_layout.h"

namespace spreadsheet::bench {
namespace {

QString header_line() {
    const QString gap(17, u' ');
    return QStringLiteral("    班级") + gap + QStringLiteral("姓名") + gap + QStringLiteral("时间") + gap +
           QStringLiteral("得分    ");
}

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
    const testing::LayoutOptions options{QStringLiteral("43"), QStringLiteral("24.8"), 16.5, true};
    const QString title = QStringLiteral("Unit 1-8 单词");
    for (int page = 1; page <= largest_page_count; ++page) {
        testing::lay_out_word_sheet(workbook, QStringLiteral("单词%1").arg(page), title, header_line(),
                                    page_items(page, false), options);
        testing::lay_out_word_sheet(workbook, QStringLiteral("单词%1_答案").arg(page), title, QStringLiteral("答案"),
                                    page_items(page, true), options);
    }
    workbook.sheet(QStringLiteral("sheet1")).remove();
    workbook.sheet(workbook.sheet_count() - 1).select();
}

}  // namespace spreadsheet::bench
