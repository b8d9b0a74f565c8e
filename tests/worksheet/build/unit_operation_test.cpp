// The unit operation end to end: names, sheets, preview, state, failures, read back by openpyxl.

#include "bank_file_loader.h"
#include "file_size_limit.h"
#include "preview_picture.h"
#include "print_last_workbook.h"
#include "recording_display.h"
#include "openpyxl.h"
#include "semester_merge.h"
#include "workbook_naming.h"
#include "sheet_layout.h"
#include "unit_operation.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonArray>
#include <QPainter>
#include <QTemporaryDir>

#include <algorithm>

namespace {

using worksheet::GeneratorState;

const bank::QuestionBank& shipped() {
    static const bank::QuestionBank banks = bank::load_question_bank(bank::builtin_bank_folder());
    return banks;
}

const worksheet::UnitTableRow& row(const char* name) { return *worksheet::find_unit_row(name); }

class UnitOperationTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(output.isValid() && data.isValid());
        state.output_folder = output.path();
        state.data_folder = data.path();
        state.options.var_jiaocai_banben = QStringLiteral("译林版");
        QImage placeholder(320, 200, QImage::Format_RGB32);
        placeholder.fill(Qt::yellow);
        placeholder.save(data.filePath("print_preview.png"));
    }
    void run(const char* name) {
        worksheet::UnitOperationContext context{shipped(), state, display, nullptr, random};
        worksheet::run_unit_operation(row(name), context);
    }
    QString saved(const QString& name) const { return output.filePath(name + QStringLiteral(".xlsx")); }
    QStringList sheet_titles(const QJsonObject& workbook) const {
        QStringList titles;
        for (const QJsonValue& title : workbook["sheets"].toArray()) titles << title.toString();
        return titles;
    }

    QTemporaryDir output, data;
    GeneratorState state;
    RecordingDisplay display;
    worksheet::RandomGenerator random{2024};
};

struct NamedBuild {
    const char* row;
    const char* mode;
    const char* edition;
    QString name;
};

TEST_F(UnitOperationTest, SavesUnderTheNameOfEditionGradeSemesterTitleAndCount) {
    const std::vector<NamedBuild> builds{
        {"grade_1_up_unit_3", "中文", "译林版", "译林版_一年级（上册）_Unit 3 单词10题"},
        {"grade_1_up_unit_3", "连词成句", "译林版", "译林版_一年级（上册）_Unit 3 连词成句7题"},
        {"grade_2_up_unit_1_8", "填空A", "译林版", "译林版_二年级（上册）_Unit 1-8 单词73题"},
        {"grade_4_up_unit_1", "英文", "人教版（PEP）", "人教版（PEP）_四年级（上册）_Unit 1 单词16题"},
        {"grade_3_up_unit_2", "中文", "人教版（PEP）", "人教版（PEP）_三年级（上册）_Unit 2 单词10题"},
        {"grade_3_up_unit_2", "中文", "译林版", "译林版_三年级（上册）_Unit 2 单词7题"},
        {"grade_6_down_unit_1_8", "英文", "人教版（PEP）", "人教版（PEP）_六年级（下册）_Unit 1-4 单词91题"},
        {"grade_4_down_unit_7", "连词成句", "译林版", "译林版_四年级（下册）_Unit 7 连词成句12题"},
    };
    for (const NamedBuild& build : builds) {
        state.options.var_english = QString::fromUtf8(build.mode);
        state.options.var_jiaocai_banben = QString::fromUtf8(build.edition);
        run(build.row);
        const QString path = output.path() + QLatin1Char('/') + build.name;
        EXPECT_EQ(display.status, QStringLiteral("已生成文件 ") + path + QStringLiteral(" (保存在主文件夹的英语题文件夹内)"));
        EXPECT_EQ(state.readyfor_print, path);
        EXPECT_TRUE(QFile::exists(saved(build.name))) << build.name.toStdString();
    }
    // Both editions' grade 3 workbooks stand side by side.
    EXPECT_TRUE(QFile::exists(saved("人教版（PEP）_三年级（上册）_Unit 2 单词10题")));
    EXPECT_TRUE(QFile::exists(saved("译林版_三年级（上册）_Unit 2 单词7题")));
}

TEST_F(UnitOperationTest, ThreePagesWithAnswersRunNewestFirstAndPreviewTheFirstPage) {
    state.options.var_english = QStringLiteral("填空A");
    state.options.var = 3;
    state.options.var_daan = 1;
    state.options.var_print_preview = 1;
    run("grade_1_up_unit_2");
    const QJsonObject workbook = spreadsheet::testing::read_with_openpyxl(saved("译林版_一年级（上册）_Unit 2 单词9题"));
    EXPECT_EQ(sheet_titles(workbook), (QStringList{"单词3_答案", "单词3", "单词2_答案", "单词2", "单词1_答案", "单词1"}));
    EXPECT_EQ(workbook["sheets"][workbook["active"].toInt()].toString(), QStringLiteral("单词1"));
    EXPECT_EQ(workbook["drawing_part_count"].toInt(), 0);
    ASSERT_EQ(display.pictures_shown.size(), 1u);
    EXPECT_EQ(display.pictures_shown[0].width(), 600);
    EXPECT_EQ(state.photo_yulan.width(), 600);
    EXPECT_FALSE(QFile::exists(output.filePath("yulan.png")));
    EXPECT_FALSE(QGuiApplication::clipboard()->image().isNull()) << "the clipboard keeps the sheet's picture";
}

// Reads yulan.png at the moment the pane is given the preview picture.
struct PreviewFileDisplay : RecordingDisplay {
    QString file;
    QImage file_when_shown;
    void show_preview_picture(const QImage& picture) override {
        file_when_shown = QImage(file, "PNG");
        RecordingDisplay::show_preview_picture(picture);
    }
};

TEST_F(UnitOperationTest, ThePreviewFileHoldsThePictureShownWhileItIsShownAndGoesAfterwards) {
    PreviewFileDisplay watching;
    watching.file = output.filePath("yulan.png");
    state.options.var_english = QStringLiteral("连词成句");
    state.options.var_print_preview = 1;
    worksheet::UnitOperationContext context{shipped(), state, watching, nullptr, random};
    worksheet::run_unit_operation(*worksheet::find_unit_row(QStringLiteral("grade_6_down_unit_1_8")), context);
    ASSERT_EQ(watching.pictures_shown.size(), 1u) << watching.status.toStdString();
    const QImage& shown = watching.pictures_shown[0];
    EXPECT_EQ(shown.width(), 600);
    EXPECT_GT(shown.height(), 5000) << "the tallest sheet";
    ASSERT_FALSE(watching.file_when_shown.isNull()) << "yulan.png was there and readable while shown";
    EXPECT_EQ(watching.file_when_shown.convertToFormat(QImage::Format_RGB32), shown.convertToFormat(QImage::Format_RGB32));
    EXPECT_FALSE(QFile::exists(watching.file));
    EXPECT_FALSE(QGuiApplication::clipboard()->image().isNull()) << "the clipboard keeps the sheet's picture";
}

// A link at yulan.png to a file outside the output folder: the preview file replaces the link,
// never writes through it, and the file outside keeps its bytes.
TEST_F(UnitOperationTest, APreviewFileNameLinkedOutsideIsReplacedNotWrittenThrough) {
    QTemporaryDir elsewhere;
    const QString outside = elsewhere.filePath(QStringLiteral("notes.txt"));
    QFile notes(outside);
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.write("the teacher's notes");
    notes.close();
    PreviewFileDisplay watching;
    watching.file = output.filePath("yulan.png");
    ASSERT_TRUE(QFile::link(outside, watching.file));
    state.options.var_print_preview = 1;
    worksheet::UnitOperationContext context{shipped(), state, watching, nullptr, random};
    worksheet::run_unit_operation(row("grade_1_up_unit_1"), context);
    EXPECT_EQ(watching.status, worksheet::generated_file_status(state.readyfor_print));
    ASSERT_EQ(watching.pictures_shown.size(), 1u);
    EXPECT_EQ(watching.file_when_shown.convertToFormat(QImage::Format_RGB32),
              watching.pictures_shown[0].convertToFormat(QImage::Format_RGB32));
    ASSERT_TRUE(notes.open(QIODevice::ReadOnly));
    EXPECT_EQ(notes.readAll(), QByteArray("the teacher's notes"));
    EXPECT_FALSE(QFileInfo(watching.file).isSymLink()) << "the link was replaced, then the file deleted";
    EXPECT_FALSE(QFile::exists(watching.file));
}

// The preview file is refused by the system: the build stops there and says which file and why.
TEST_F(UnitOperationTest, APreviewFileTheSystemRefusesStopsTheBuildWithTheReason) {
    state.options.var_print_preview = 1;
    {
        const FileSizeLimit limit(100);   // the preview picture takes more
        run("grade_1_up_unit_1");
    }
    EXPECT_EQ(display.status, QStringLiteral("生成失败：无法写入 %1：文件超出允许的大小").arg(output.filePath("yulan.png")));
    EXPECT_TRUE(display.pictures_shown.empty());
    EXPECT_TRUE(state.readyfor_print.isEmpty());
    EXPECT_EQ(QDir(output.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList())
        << "no workbook, no preview file, no temporary file";
}

// A save refused for a read-only workbook: nothing reaches the pane that would say it was saved,
// neither the placeholder card nor the preview of the workbook that was not written.
TEST_F(UnitOperationTest, ARefusedSaveShowsNoPictureWithOrWithoutPreview) {
    const QString target = saved("译林版_一年级（上册）_Unit 1 单词3题");
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("kept by the teacher");
    file.close();
    ASSERT_TRUE(file.setPermissions(QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    for (const int preview : {0, 1}) {
        SCOPED_TRACE(preview);
        state.options.var_print_preview = preview;
        run("grade_1_up_unit_1");
        EXPECT_EQ(display.status, QStringLiteral("生成失败：无法保存文件 %1：文件是只读的").arg(target));
        EXPECT_TRUE(display.pictures_shown.empty());
        EXPECT_FALSE(QFile::exists(output.filePath("yulan.png")));
    }
}

TEST_F(UnitOperationTest, ReadingListsHaveNoAnswerSheetsAndEverySheetTheSameItems) {
    state.options.var_english = QStringLiteral("中英文");
    state.options.var = 2;
    state.options.var_daan = 1;
    run("grade_1_up_unit_1");
    const QJsonObject workbook = spreadsheet::testing::read_with_openpyxl(saved("译林版_一年级（上册）_Unit 1 单词3题"));
    ASSERT_EQ(sheet_titles(workbook), (QStringList{"单词2", "单词1"}));
    const QJsonObject first = workbook["content"]["单词1"]["cells"].toObject();
    const QJsonObject second = workbook["content"]["单词2"]["cells"].toObject();
    EXPECT_EQ(first["B3"]["value"], second["B3"]["value"]);
    EXPECT_EQ(first["A1"]["value"].toString(), QStringLiteral("Unit 1 单词"));
    EXPECT_EQ(first["A1"]["size"].toDouble(), 12.0);
    EXPECT_EQ(first["A2"]["value"].toString(), worksheet::header_line);
    EXPECT_EQ(first["B3"]["left"].toString(), QStringLiteral("hair"));
    EXPECT_TRUE(first["A3"]["value"].toString().contains(QStringLiteral("  ")));
    ASSERT_EQ(display.pictures_shown.size(), 1u);
    EXPECT_EQ(display.pictures_shown[0].size(), QSize(320, 200)) << "the placeholder at its own size";
}

TEST_F(UnitOperationTest, SentenceSheetsHoldThreeLineItemsAndAnswersTheSentences) {
    state.options.var_english = QStringLiteral("连词成句");
    state.options.var_daan = 1;
    run("grade_4_up_unit_1");
    const QJsonObject workbook = spreadsheet::testing::read_with_openpyxl(saved("译林版_四年级（上册）_Unit 1 连词成句11题"));
    ASSERT_EQ(sheet_titles(workbook), (QStringList{"连词成句1_答案", "连词成句1"}));
    const QJsonObject answers = workbook["content"]["连词成句1_答案"].toObject();
    EXPECT_EQ(answers["cells"]["A2"]["value"].toString(), QStringLiteral("答案"));
    bool cat = false;
    for (int row = 3; row <= 13; ++row) {
        const QString item = answers["cells"][QStringLiteral("A%1").arg(row)]["value"].toString();
        EXPECT_EQ(item.count('\n'), 2) << item.toStdString();
        EXPECT_TRUE(answers["cells"][QStringLiteral("A%1").arg(row)]["wrap"].toBool());
        cat = cat || item.endsWith(QStringLiteral("\n\nLook at this cat!"));
    }
    EXPECT_TRUE(cat);
    EXPECT_TRUE(answers["merges"].toArray().contains(QStringLiteral("A13:B13")));
    EXPECT_EQ(answers["heights"]["13"].toDouble(), 70.0);
}

// The item texts of a sheet's column A, from row 3 on.
QStringList column_a_items(const QJsonObject& workbook, const QString& sheet) {
    const QJsonObject cells = workbook["content"][sheet]["cells"].toObject();
    QStringList items;
    for (int row = 3; cells.contains(QStringLiteral("A%1").arg(row)); ++row)
        items << cells[QStringLiteral("A%1").arg(row)]["value"].toString();
    return items;
}

TEST_F(UnitOperationTest, ADateLineWithoutAFinalMarkShowsItsWordsAndWritingLineAlone) {
    state.options.var_english = QStringLiteral("连词成句");
    state.options.var_daan = 1;
    run("grade_6_up_unit_2");
    ASSERT_FALSE(state.readyfor_print.isEmpty()) << display.status.toStdString();
    const QJsonObject workbook = spreadsheet::testing::read_with_openpyxl(state.readyfor_print + ".xlsx");
    const QStringList questions = column_a_items(workbook, QStringLiteral("连词成句1"));
    const QStringList answers = column_a_items(workbook, QStringLiteral("连词成句1_答案"));
    ASSERT_EQ(questions.size(), 16);
    ASSERT_EQ(answers.size(), 16);
    int date_lines = 0, full_stops = 0;
    for (const QString& answer : answers) {
        const QStringList lines = answer.split(QLatin1Char('\n'));
        ASSERT_EQ(lines.size(), 3) << answer.toStdString();
        const auto question = std::find_if(questions.begin(), questions.end(),
                                           [&](const QString& q) { return q.startsWith(lines[0] + QLatin1Char('\n')); });
        ASSERT_NE(question, questions.end()) << "no question shares the line " << lines[0].toStdString();
        const QString writing_line = question->section(QLatin1Char('\n'), 2, 2);
        if (lines[2] == QStringLiteral("Sunday, 20th September")) {
            ++date_lines;
            QStringList words = lines[0].split(QStringLiteral("  "));
            words.sort();
            EXPECT_EQ(words, (QStringList{"20th", "September", "Sunday"})) << lines[0].toStdString();
            EXPECT_EQ(writing_line, QString(writing_line.size(), '_')) << writing_line.toStdString();
        } else if (lines[2].endsWith(QLatin1Char('.'))) {
            ++full_stops;
            EXPECT_TRUE(lines[0].endsWith(QStringLiteral(" ."))) << lines[0].toStdString();
            EXPECT_TRUE(writing_line.endsWith(QStringLiteral("_."))) << writing_line.toStdString();
        }
    }
    EXPECT_EQ(date_lines, 1);
    EXPECT_GT(full_stops, 0);
}

struct PassCase {
    const char* mode;
    const char* sheet_stem;   // "单词" or "连词成句"
    const char* workbook;
    bool drawn_afresh;        // each sheet pass builds its items anew; else every sheet repeats them
};

// The item cells of a sheet (row 3 on), in address order.
QStringList item_cells(const QJsonObject& workbook, const QString& sheet) {
    const QJsonObject cells = workbook["content"][sheet]["cells"].toObject();
    QStringList items;
    for (auto it = cells.begin(); it != cells.end(); ++it)
        if (it.key().mid(1).toInt() >= 3) items << it.key() + QLatin1Char('=') + it.value().toObject()["value"].toString();
    items.sort();
    return items;
}

TEST_F(UnitOperationTest, BlankModesAndSentencesDrawAfreshOnEverySheetWhileReadingModesRepeat) {
    const PassCase cases[] = {
        {"中文", "单词", "译林版_四年级（上册）_Unit 1 单词", false},
        {"英文", "单词", "译林版_四年级（上册）_Unit 1 单词", false},
        {"中英文", "单词", "译林版_四年级（上册）_Unit 1 单词", false},
        {"填空A", "单词", "译林版_四年级（上册）_Unit 1 单词", true},
        {"填空B", "单词", "译林版_四年级（上册）_Unit 1 单词", true},
        {"填空AB", "单词", "译林版_四年级（上册）_Unit 1 单词", true},
        {"连词成句", "连词成句", "译林版_四年级（上册）_Unit 1 连词成句", true},
    };
    for (const PassCase& c : cases) {
        SCOPED_TRACE(c.mode);
        state.options.var_english = QString::fromUtf8(c.mode);
        state.options.var = 3;
        run("grade_4_up_unit_1");
        ASSERT_FALSE(state.readyfor_print.isEmpty()) << display.status.toStdString();
        ASSERT_TRUE(state.readyfor_print.startsWith(output.filePath(QString::fromUtf8(c.workbook))));
        const QJsonObject workbook = spreadsheet::testing::read_with_openpyxl(state.readyfor_print + ".xlsx");
        std::vector<QStringList> sheets;
        for (int page = 1; page <= 3; ++page) {
            sheets.push_back(item_cells(workbook, QString::fromUtf8(c.sheet_stem) + QString::number(page)));
            ASSERT_FALSE(sheets.back().isEmpty()) << page;
        }
        for (size_t first = 0; first < sheets.size(); ++first)
            for (size_t second = first + 1; second < sheets.size(); ++second)
                EXPECT_EQ(sheets[first] != sheets[second], c.drawn_afresh) << "sheets " << first + 1 << " and " << second + 1;
    }
}

TEST_F(UnitOperationTest, EmptiesTheSuperQueueFirstAndReplacesTheQueueListing) {
    state.queue.super_chuti_list = {"super_grade_1_up_unit_1", "super_grade_2_up_unit_3"};
    state.queue.tishu_show = {3, 11};
    state.queue.houxuan_list = {"中文", "英文"};
    state.options.var_english = QStringLiteral("英文");
    run("grade_1_up_unit_1");
    EXPECT_TRUE(state.queue.super_chuti_list.isEmpty());
    EXPECT_TRUE(state.queue.tishu_show.empty());
    EXPECT_EQ(state.queue.houxuan_list, (QStringList{"中文", "英文"}));
    EXPECT_EQ(display.count_label, QStringLiteral("题数：0"));
    EXPECT_EQ(display.pictures_shown.size(), 1u);
}

TEST_F(UnitOperationTest, AnEditionAndGradeWithoutSentencesIsRefusedBeforeAnyBuild) {
    state.readyfor_print = "earlier";
    state.queue.super_chuti_list = {"super_grade_5_up_unit_1"};
    state.queue.tishu_show = {19};
    state.options.var_english = QStringLiteral("连词成句");
    state.options.var_jiaocai_banben = QStringLiteral("人教版（PEP）");
    struct Refusal { const char* row; QString status; };
    for (const Refusal& refusal : std::vector<Refusal>{
             {"grade_4_up_unit_1", QStringLiteral("人教版（PEP）四年级没有连词成句题目，请选择其他题型。")},
             {"grade_5_down_unit_3", QStringLiteral("人教版（PEP）五年级没有连词成句题目，请选择其他题型。")},
             {"grade_6_up_unit_1_8", QStringLiteral("人教版（PEP）六年级没有连词成句题目，请选择其他题型。")}}) {
        run(refusal.row);
        EXPECT_EQ(display.status, refusal.status);
    }
    state.options.var_english = QStringLiteral("中文");
    run("grade_6_down_unit_5");   // 人教版（PEP） grade 6 下册 has four units
    EXPECT_EQ(display.status, QStringLiteral("人教版（PEP）六年级没有这个单元，请选择其他单元。"));
    EXPECT_TRUE(state.queue.super_chuti_list.isEmpty());
    EXPECT_EQ(display.count_label, QStringLiteral("题数：0"));
    EXPECT_EQ(state.readyfor_print, "earlier");
    EXPECT_TRUE(display.pictures_shown.empty());
    EXPECT_TRUE(QDir(output.path()).isEmpty());
}

TEST_F(UnitOperationTest, AFailedBuildSaysSoKeepsEarlierFilesAndTheLastPath) {
    state.options.var_english = QStringLiteral("中文");
    run("grade_1_up_unit_1");
    const QString earlier = state.readyfor_print;
    const QString earlier_file = saved("译林版_一年级（上册）_Unit 1 单词3题");
    QFile file(earlier_file);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray earlier_bytes = file.readAll();
    file.close();

    state.sizes.putongtixing_row_height = QStringLiteral("二十");
    state.options.var_print_preview = 1;
    display.pictures_shown.clear();
    run("grade_1_up_unit_1");
    EXPECT_EQ(display.status, QStringLiteral("生成失败：行高不是数字：“二十”"));
    EXPECT_EQ(state.readyfor_print, earlier);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), earlier_bytes);
    EXPECT_FALSE(QFile::exists(output.filePath("yulan.png")));

    state.sizes.putongtixing_row_height = QStringLiteral("24.8");
    state.output_folder = output.filePath("gone");
    state.options.var_print_preview = 0;   // the save, not the preview's transient file, is refused
    run("grade_1_up_unit_2");
    EXPECT_EQ(display.status, QStringLiteral("生成失败：无法保存文件：文件夹 %1 不存在").arg(output.filePath("gone")))
        << display.status.toStdString();
    EXPECT_EQ(state.readyfor_print, earlier) << "a refused save is never reported as saved";

    // A workbook the teacher made read-only is kept byte for byte, whoever runs the program.
    state.output_folder = output.path();
    file.close();
    ASSERT_TRUE(file.setPermissions(QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    run("grade_1_up_unit_1");
    EXPECT_EQ(display.status, QStringLiteral("生成失败：无法保存文件 %1：文件是只读的").arg(earlier_file));
    EXPECT_EQ(state.readyfor_print, earlier);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), earlier_bytes);
    EXPECT_EQ(file.permissions() & (QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther), 0);
}

TEST(PreviewPicture, HeightIsCutTowardZeroInDoublePrecision) {
    struct Case { int w, h, height; };
    for (const Case& c : std::vector<Case>{{900, 600, 400}, {300, 100, 200}, {304, 228, 449}, {600, 1, 1}})
        EXPECT_EQ(worksheet::preview_height(c.w, c.h), c.height) << c.w << "x" << c.h;
}

TEST_F(UnitOperationTest, PrintButtonBeforeAnyBuildOnlyGivesTheHint) {
    worksheet::daying(state, display, nullptr);
    EXPECT_EQ(display.status, worksheet::print_hint);
    EXPECT_TRUE(display.status.endsWith(QStringLiteral("!!!")));
}

TEST_F(UnitOperationTest, PrintingAWorkbookReplacedByAHostileFileIsRefusedWithAReason) {
    run("grade_1_up_unit_1");
    const QString path = saved("译林版_一年级（上册）_Unit 1 单词3题");
    const std::pair<const char*, const char*> hostile[] = {
        {"whole_grid.xlsx", "的区域 A1:XFD1048576 超过 65536 行 × 256 列，太大"},
        {"sprawling_merge.xlsx", "的区域 A1:B70000 超过"},
    };
    for (const auto& [file, reason] : hostile) {
        SCOPED_TRACE(file);
        QTemporaryDir packages;
        spreadsheet::testing::write_workbook_packages(packages.path(), path, {QString::fromLatin1(file)});
        ASSERT_TRUE(QFile::remove(path));
        ASSERT_TRUE(QFile::copy(packages.filePath(QString::fromLatin1(file)), path));
        worksheet::daying(state, display, nullptr);
        const QStringList lines = display.status.split('\n');
        ASSERT_EQ(lines.size(), 2);
        EXPECT_TRUE(lines[1].startsWith(QStringLiteral("打印失败："))) << lines[1].toStdString();
        EXPECT_TRUE(lines[1].contains(QString::fromUtf8(reason))) << lines[1].toStdString();
    }
}

TEST_F(UnitOperationTest, PrintingAFileThatIsGoneSaysSo) {
    run("grade_1_up_unit_1");
    ASSERT_TRUE(QFile::remove(saved("译林版_一年级（上册）_Unit 1 单词3题")));
    worksheet::daying(state, display, nullptr);
    const QStringList lines = display.status.split('\n');
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], QStringLiteral("已生成文件 ") + state.readyfor_print + QStringLiteral(" (保存在主文件夹的英语题文件夹内)"));
    EXPECT_EQ(lines[1], QStringLiteral("打印失败：找不到文件 %1").arg(saved("译林版_一年级（上册）_Unit 1 单词3题")));
}

}  // namespace

namespace {

// Every table entry, under every edition that offers it, builds its own workbook: its bank, its
// title, its count in the name.
TEST(AllTableEntries, BuildTheirOwnWorkbookUnderEachEditionThatOffersThem) {
    QTemporaryDir output;
    worksheet::GeneratorState state;
    state.output_folder = output.path();
    state.data_folder = output.path();
    RecordingDisplay display;
    worksheet::RandomGenerator random(99);
    worksheet::UnitOperationContext context{shipped(), state, display, nullptr, random};
    int built = 0;
    for (bank::Edition edition : {bank::Edition::yilin, bank::Edition::renjiao_pep}) {
        state.options.var_jiaocai_banben = bank::edition_text(edition);
        for (const worksheet::UnitTableRow& entry : worksheet::unit_member_table()) {
            if (!entry.offered_by(edition)) continue;
            for (worksheet::Mode mode : {worksheet::Mode::tiankong_AB, worksheet::Mode::liancichengju}) {
                if (mode == worksheet::Mode::liancichengju && !shipped().has_sentences(edition, entry.grade)) continue;
                state.options.var_english = worksheet::mode_text(mode);
                const bank::Bank& bank = *shipped().find(*entry.bank_address(edition, mode));
                const int tishu = entry.whole_semester ? worksheet::semester_merge(bank).unit_at(0)->item_count()
                                                       : bank.unit_at(entry.danyuanshu)->item_count();
                const QString name = worksheet::workbook_name(entry, edition, mode, tishu);
                worksheet::run_unit_operation(entry, context);
                EXPECT_EQ(state.readyfor_print, output.path() + QLatin1Char('/') + name) << display.status.toStdString();
                EXPECT_TRUE(QFile::exists(output.filePath(name + QStringLiteral(".xlsx")))) << name.toStdString();
                ++built;
            }
        }
    }
    // 译林版: 108 entries × 2 modes; 人教版（PEP）: 54 entries in words, the 14 of grade 3 in sentences.
    EXPECT_EQ(built, 216 + 54 + 14);
}

}  // namespace
