// A super worksheet saved, then printed with the print button through a running CUPS to the
// default PDF printer.

#include "super_fixture.h"

#include "openpyxl.h"
#include "print_jobs.h"
#include "print_last_workbook.h"
#include "printed_pdf.h"

#include <QFile>

namespace {

using SuperPrintTest = SuperFixture;

// A title holding what a workbook's strings take for an escape ("_x0041_" stands for "A") names
// the file, fills the status text, is saved and is printed as typed.
TEST_F(SuperPrintTest, ATitleThatLooksLikeAnEscapeIsSavedAndPrintedAsTyped) {
    const QString title = QStringLiteral("复习_x0041_");
    state.options.var_biaoti_chaojichuti = title;
    queue("grade_1_up_unit_3");
    build();
    const QString name = title + QStringLiteral("（10题）");
    const QString path = output.filePath(name);
    EXPECT_EQ(files_in_output(), QStringList{name + QStringLiteral(".xlsx")});
    EXPECT_EQ(state.readyfor_print, path);
    const QJsonObject read = spreadsheet::testing::read_with_openpyxl_decoding_escapes(saved(name));
    EXPECT_EQ(read["content"]["单词1"]["cells"]["A1"]["value"].toString(), title);

    worksheet::daying(state, display, nullptr);
    EXPECT_EQ(display.status, QStringLiteral("已生成文件 ") + path +
                                  QStringLiteral(" (保存在主文件夹的英语题文件夹内)\n文件打印中...（每一张题目都不一样）"));
    const std::optional<QString> pdf = printed_pdf::printed_file_of_newest_job(name);
    ASSERT_TRUE(pdf.has_value()) << "no PDF arrived";
    // The Chinese glyphs may come out of the PDF unmapped; the Latin part of the title reads.
    EXPECT_TRUE(printed_pdf::text(*pdf, 1).contains(QStringLiteral("_x0041_"))) << printed_pdf::text(*pdf, 1).toStdString();
    QFile::remove(*pdf);
}

}  // namespace
