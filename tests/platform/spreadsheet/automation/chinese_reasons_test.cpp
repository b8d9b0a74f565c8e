// Every refusal of the engine carries a short Chinese reason for the teacher besides its technical
// text: the status box shows it after "生成失败：" or "打印失败：".
#include "automation/spreadsheet.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>

namespace spreadsheet {
namespace {

struct ReasonCase {
    const char* name;
    std::function<void(Application&, const QTemporaryDir&)> call;
    std::function<QString(const QTemporaryDir&)> chinese_reason;
};

QString shown(const QTemporaryDir& folder, const char* name) {
    return QDir::toNativeSeparators(folder.filePath(QString::fromUtf8(name)));
}

Worksheet& first_sheet(Application& application) {
    if (application.workbook_count() == 0) application.add_workbook();
    return application.workbook(0).sheet(0);
}

TEST(ChineseReasons, NameWhatWasRefusedInChinese) {
    const std::vector<ReasonCase> cases{
        {"empty_row_height", [](Application& a, auto&) { first_sheet(a).range(QStringLiteral("A1:B9")).set_row_height(QString()); },
         [](auto&) { return QStringLiteral("行高不是数字：“”"); }},
        {"row_height_in_words", [](Application& a, auto&) { first_sheet(a).range(QStringLiteral("A1")).set_row_height(QStringLiteral("二十")); },
         [](auto&) { return QStringLiteral("行高不是数字：“二十”"); }},
        {"row_height_too_large", [](Application& a, auto&) { first_sheet(a).range(QStringLiteral("A1")).set_row_height(QStringLiteral("500")); },
         [](auto&) { return QStringLiteral("行高超出范围（0 到 409 磅）：500"); }},
        {"column_width_no_number", [](Application& a, auto&) { first_sheet(a).range(QStringLiteral("A1")).set_column_width(QStringLiteral("43px")); },
         [](auto&) { return QStringLiteral("列宽不是数字：“43px”"); }},
        {"font_size_zero", [](Application& a, auto&) { first_sheet(a).range(QStringLiteral("A1")).set_font_size(0); },
         [](auto&) { return QStringLiteral("字号超出范围（1 到 409 磅）：0"); }},
        {"malformed_address", [](Application& a, auto&) { first_sheet(a).range(QStringLiteral("A0")); },
         [](auto&) { return QStringLiteral("不是单元格或区域的地址：“A0”"); }},
        {"sheet_name_with_slash", [](Application& a, auto&) { first_sheet(a).set_name(QStringLiteral("单词/1")); },
         [](auto&) { return QStringLiteral("工作表名称不可用：“单词/1”"); }},
        {"save_into_missing_folder",
         [](Application& a, const QTemporaryDir& folder) {
             first_sheet(a);
             a.workbook(0).save_as(folder.filePath(QStringLiteral("gone/book")));
         },
         [](const QTemporaryDir& folder) {
             return QStringLiteral("无法保存文件：文件夹 %1 不存在").arg(shown(folder, "gone"));
         }},
        {"open_missing_file", [](Application& a, const QTemporaryDir& folder) { a.open_workbook(folder.filePath(QStringLiteral("none.xlsx"))); },
         [](const QTemporaryDir& folder) { return QStringLiteral("找不到文件 %1").arg(shown(folder, "none.xlsx")); }},
        {"open_a_text_file",
         [](Application& a, const QTemporaryDir& folder) {
             QFile file(folder.filePath(QStringLiteral("text.xlsx")));
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             file.write("not a workbook");
             file.close();
             a.open_workbook(file.fileName());
         },
         [](const QTemporaryDir& folder) {
             return QStringLiteral("无法打开文件 %1：这不是 xlsx 表格文件").arg(shown(folder, "text.xlsx"));
         }},
        {"after_quit",
         [](Application& a, auto&) {
             a.quit();
             a.add_workbook();
         },
         [](auto&) { return QStringLiteral("表格程序已经退出"); }},
    };
    for (const ReasonCase& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        auto application = Application::start(Application::Visibility::hidden);
        try {
            c.call(*application, folder);
            ADD_FAILURE() << "not refused";
        } catch (const EngineError& error) {
            EXPECT_EQ(error.chinese_reason(), c.chinese_reason(folder));
            EXPECT_FALSE(error.reason().isEmpty()) << "the technical text stays for logs and tests";
        }
    }
}

TEST(ChineseReasons, SayWhatTheSystemRefused) {
    EXPECT_EQ(chinese_system_reason(ENOSPC), QStringLiteral("磁盘空间已满"));
    EXPECT_EQ(chinese_system_reason(EACCES), QStringLiteral("没有写入权限"));
    EXPECT_EQ(chinese_system_reason(EROFS), QStringLiteral("磁盘是只读的"));
    EXPECT_TRUE(chinese_system_reason(EOVERFLOW).startsWith(QStringLiteral("系统错误：")));
}

}  // namespace
}  // namespace spreadsheet
