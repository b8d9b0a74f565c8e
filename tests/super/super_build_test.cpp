// The super build end to end: sheets, items, names, shuffle, state, and the mends of its faults,
// each workbook read back by openpyxl.

#include "super_fixture.h"

#include "contributor.h"
#include "intermediate_files.h"
#include "queue_handler.h"

#include "encoding/gb18030.h"
#include "sheet_layout.h"
#include "unit_operation.h"
#include "workbook_naming.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QSet>

namespace {

using worksheet::Mode;

class SuperBuildTest : public SuperFixture {
protected:
    QString path_of(const QString& name) const { return output.path() + QLatin1Char('/') + name; }
    QStringList items_of(const QJsonObject& sheet) const { return column(sheet, 'A') + column(sheet, 'B'); }
    // Presses 超 级 出 题 and reads the workbook under the default title and the count on the label.
    QJsonObject build_and_read() {
        const int n = state.queue.item_sum();
        build();
        return workbook(QStringLiteral("超级出题（%1题）").arg(n));
    }
    bool intermediate_files_left() const {
        return QFileInfo::exists(output.filePath("超级出题.txt")) || QFileInfo::exists(output.filePath("超级出题_答案.txt"));
    }
};

TEST_F(SuperBuildTest, OneUnitOneSheetInChineseSavesTheTitledWorkbookAndEmptiesTheQueue) {
    state.queue.houxuan_list = {"中文", "英文", "中文"};
    queue("grade_1_up_unit_3");
    build();
    const QString name = QStringLiteral("超级出题（10题）");
    EXPECT_EQ(display.status, worksheet::generated_file_status(path_of(name)));
    EXPECT_EQ(state.readyfor_print, path_of(name));
    const QJsonObject book = workbook(name);
    ASSERT_EQ(sheet_titles(book), QStringList{"单词1"});
    const QJsonObject sheet = book["content"]["单词1"].toObject();
    EXPECT_EQ(sheet["cells"]["A1"]["value"].toString(), QStringLiteral("超级出题"));
    EXPECT_EQ(sheet["cells"]["A2"]["value"].toString(), worksheet::header_line);
    EXPECT_EQ(column(sheet, 'A').size(), 5);
    EXPECT_EQ(column(sheet, 'B').size(), 5);
    // The glosses of the unit, in its order.
    const bank::Bank& bank = *banks->find(bank::BankAddress{bank::Edition::yilin, 1, bank::Semester::up});
    QStringList glosses;
    for (const bank::BankEntry& entry : bank.unit_at(2)->entries()) glosses << entry.value;
    EXPECT_EQ(items_of(sheet), glosses);

    EXPECT_TRUE(state.queue.empty());
    EXPECT_TRUE(state.queue.tishu_show.empty());
    EXPECT_EQ(state.queue.houxuan_list, QStringList{"中文"});
    EXPECT_EQ(display.count_label, QStringLiteral("题数：0"));
    ASSERT_EQ(display.pictures_shown.size(), 1u);
    EXPECT_EQ(display.pictures_shown[0].size(), QSize(320, 200)) << "the placeholder";
    EXPECT_FALSE(intermediate_files_left());
}

TEST_F(SuperBuildTest, AnOddItemCountPutsTheExtraItemInColumnB) {
    queue("grade_1_up_unit_2");   // nine words
    queue("grade_1_up_unit_3");   // ten words
    build();
    const QJsonObject sheet = workbook(QStringLiteral("超级出题（19题）"))["content"]["单词1"].toObject();
    EXPECT_EQ(column(sheet, 'A').size(), 9);
    EXPECT_EQ(column(sheet, 'B').size(), 10);
    EXPECT_EQ(sheet["cells"]["B12"]["left"].toString(), QStringLiteral("hair"));
}

TEST_F(SuperBuildTest, TwoPassesWithAnswersRunNewestFirstWithFreshBlanksAndPreviewTheFirstQuestionSheet) {
    state.options.var_english = QStringLiteral("填空A");
    state.options.var = 2;
    state.options.var_daan = 1;
    state.options.var_print_preview = 1;
    queue("grade_5_up_unit_1_8");
    queue("grade_1_up_unit_2");
    const int n = state.queue.item_sum();
    const QJsonObject book = build_and_read();
    ASSERT_EQ(sheet_titles(book), (QStringList{"单词2_答案", "单词2", "单词1_答案", "单词1"}));
    EXPECT_EQ(book["sheets"][book["active"].toInt()].toString(), QStringLiteral("单词1"));
    EXPECT_EQ(book["drawing_part_count"].toInt(), 0);
    const QJsonObject content = book["content"].toObject();
    const QStringList first = items_of(content["单词1"].toObject());
    const QStringList second = items_of(content["单词2"].toObject());
    const QStringList answers = items_of(content["单词1_答案"].toObject());
    ASSERT_EQ(first.size(), n);
    EXPECT_NE(first, second) << "every pass draws its own blanks";
    EXPECT_EQ(answers, items_of(content["单词2_答案"].toObject()));
    EXPECT_EQ(content["单词1_答案"]["cells"]["A2"]["value"].toString(), QStringLiteral("答 案"));
    EXPECT_EQ(content["单词1_答案"]["cells"]["A1"]["value"].toString(), QStringLiteral("超级出题"));
    for (qsizetype i = 0; i < first.size(); ++i) {
        ASSERT_EQ(first[i].size(), answers[i].size());
        EXPECT_EQ(first[i].count('_'), answers[i].count('_') + 1) << first[i].toStdString();
    }
    ASSERT_EQ(display.pictures_shown.size(), 1u);
    EXPECT_EQ(display.pictures_shown[0].width(), 600);
    EXPECT_FALSE(QFile::exists(output.filePath("yulan.png")));
}

TEST_F(SuperBuildTest, ReadingListsHaveNoAnswerSheetsAndShuffledLoseNothing) {
    state.options.var_english = QStringLiteral("中英文");
    state.options.var_daan = 1;
    state.options.var = 2;
    queue("grade_2_up_unit_1_8");
    queue("grade_3_down_unit_4");
    const int n = state.queue.item_sum();
    const QJsonObject plain = build_and_read();
    ASSERT_EQ(sheet_titles(plain), (QStringList{"单词2", "单词1"}));
    const QStringList in_order = items_of(plain["content"]["单词1"].toObject());
    EXPECT_EQ(in_order, items_of(plain["content"]["单词2"].toObject()));

    state.options.var_daluantimu = 1;
    queue("grade_2_up_unit_1_8");
    queue("grade_3_down_unit_4");
    build();
    const QJsonObject shuffled = workbook(QStringLiteral("超级出题（%1题）").arg(n));
    ASSERT_EQ(sheet_titles(shuffled), (QStringList{"单词2", "单词1"}));
    const QStringList first = items_of(shuffled["content"]["单词1"].toObject());
    const QStringList second = items_of(shuffled["content"]["单词2"].toObject());
    EXPECT_NE(first, in_order);
    EXPECT_NE(first, second) << "each sheet has its own order";
    for (QStringList sheet : {first, second}) {
        ASSERT_EQ(sheet.size(), n);
        sheet.sort();
        QStringList expected = in_order;
        expected.sort();
        EXPECT_EQ(sheet, expected);
    }
}

TEST_F(SuperBuildTest, ShuffledAnswersStayInTheOrderOfTheirQuestions) {
    state.options.var_english = QStringLiteral("英文");
    state.options.var_daan = 1;
    state.options.var_daluantimu = 1;
    queue("grade_4_up_unit_1_8");
    queue("grade_2_down_unit_5");
    const int n = state.queue.item_sum();
    const QJsonObject content = build_and_read()["content"].toObject();
    const QStringList questions = items_of(content["单词1"].toObject());
    const QStringList answers = items_of(content["单词1_答案"].toObject());
    ASSERT_EQ(questions.size(), n);
    ASSERT_EQ(answers.size(), n);
    for (qsizetype i = 0; i < n; ++i)
        EXPECT_TRUE(answers[i].startsWith(questions[i] + QStringLiteral("  "))) << answers[i].toStdString();
    // The whole semester of grade 4 comes first unshuffled; shuffled, the grade 2 words mix in.
    const QString last_of_semester = worksheet::pass_unit(*worksheet::find_unit_row("grade_4_up_unit_1_8"),
                                                          *banks->find(bank::BankAddress{bank::Edition::yilin, 4, bank::Semester::up}))
                                         .entries()
                                         .back()
                                         .key;
    EXPECT_NE(questions.indexOf(last_of_semester), n - 9 - 1);
}

TEST_F(SuperBuildTest, SentenceCellsHoldThreeLinesAndAnswersTheSentenceWithoutLeadingSpace) {
    state.options.var_english = QStringLiteral("连词成句");
    state.options.var_daan = 1;
    queue("grade_3_up_unit_1_8");
    queue("grade_6_up_unit_1_8");
    const int n = state.queue.item_sum();
    const QJsonObject content = build_and_read()["content"].toObject();
    const QJsonObject question_sheet = content["连词成句1"].toObject();
    const QJsonObject answer_sheet = content["连词成句1_答案"].toObject();
    const QStringList questions = column(question_sheet, 'A');
    const QStringList answers = column(answer_sheet, 'A');
    ASSERT_EQ(questions.size(), n);
    ASSERT_EQ(answers.size(), n);
    bool liu_tao = false;
    for (qsizetype i = 0; i < n; ++i) {
        const QStringList question_lines = questions[i].split('\n');
        const QStringList answer_lines = answers[i].split('\n');
        ASSERT_EQ(question_lines.size(), 3) << questions[i].toStdString();
        ASSERT_EQ(answer_lines.size(), 3) << answers[i].toStdString();
        EXPECT_TRUE(question_lines[1].isEmpty());
        EXPECT_EQ(question_lines[0], answer_lines[0]);
        const QString underscores = question_lines[2].chopped(1);
        EXPECT_EQ(underscores, QString(underscores.size(), '_'));
        EXPECT_LE(underscores.size(), 80);
        EXPECT_FALSE(answer_lines[2].startsWith(' ')) << answer_lines[2].toStdString();
        liu_tao = liu_tao || answer_lines[2] == QStringLiteral("I'm Liu Tao.");
    }
    EXPECT_TRUE(liu_tao) << "the sentence the bank holds with a leading space";
    const QJsonArray merges = answer_sheet["merges"].toArray();
    EXPECT_TRUE(merges.contains(QStringLiteral("A%1:B%1").arg(n + 2)));
    EXPECT_FALSE(merges.contains(QStringLiteral("A%1:B%1").arg(n + 3)));
    EXPECT_EQ(answer_sheet["heights"][QString::number(n + 2)].toDouble(), 70.0);
    EXPECT_EQ(answer_sheet["heights"]["2"].toDouble(), 24.8);
    EXPECT_EQ(answer_sheet["cells"]["A2"]["value"].toString(), QStringLiteral("答 案"));
    EXPECT_TRUE(question_sheet["cells"]["A3"]["left"].isNull()) << "no borders on sentence sheets";
}

TEST_F(SuperBuildTest, AnEmptyTitleNamesTheFileByTheCountAloneAndTheSameTitleReplaces) {
    state.options.var_biaoti_chaojichuti.clear();
    state.options.var_english = QStringLiteral("填空B");
    queue("grade_1_up_unit_3");
    build();
    const QJsonObject first = workbook(QStringLiteral("（10题）"));
    EXPECT_TRUE(first["content"]["单词1"]["cells"]["A1"]["value"].isNull());
    EXPECT_EQ(state.readyfor_print, path_of(QStringLiteral("（10题）")));

    queue("grade_1_up_unit_3");
    build();
    const QJsonObject second = workbook(QStringLiteral("（10题）"));
    EXPECT_NE(items_of(first["content"]["单词1"].toObject()), items_of(second["content"]["单词1"].toObject()));
    EXPECT_EQ(files_in_output(), QStringList{QStringLiteral("（10题）.xlsx")});
}

struct PassBytes {
    QByteArray questions;
    QByteArray answers;
    bool answer_file = false;
};

TEST_F(SuperBuildTest, DuringAPassTheFilesHoldGb18030LinesEndedByLineFeeds) {
    std::vector<PassBytes> passes;
    after_contributors = [&](int) {
        PassBytes pass;
        QFile questions(output.filePath("超级出题.txt")), answers(output.filePath("超级出题_答案.txt"));
        if (questions.open(QIODevice::ReadOnly)) pass.questions = questions.readAll();
        pass.answer_file = answers.open(QIODevice::ReadOnly);
        if (pass.answer_file) pass.answers = answers.readAll();
        passes.push_back(pass);
    };
    state.options.var_english = QStringLiteral("中文");
    state.options.var = 2;
    queue("grade_1_up_unit_3");
    queue("grade_1_up_unit_2");
    build();
    ASSERT_EQ(passes.size(), 2u) << display.status.toStdString();
    for (const PassBytes& pass : passes) {
        EXPECT_FALSE(pass.questions.contains('\r'));
        EXPECT_FALSE(pass.questions.startsWith("\xEF\xBB\xBF"));
        EXPECT_EQ(pass.questions.count('\n'), 19);
        EXPECT_EQ(pass.answers.count('\n'), 19);
        const QStringList lines = platform::from_gb18030(pass.questions).split('\n', Qt::SkipEmptyParts);
        EXPECT_EQ(pass.questions, platform::to_gb18030(lines.join('\n') + '\n'));
        EXPECT_NE(pass.questions, (lines.join('\n') + '\n').toUtf8()) << "GB18030, not UTF-8";
    }
    EXPECT_EQ(passes[0].questions, passes[1].questions) << "中文 gives the same items every pass";

    passes.clear();
    state.options.var_english = QStringLiteral("中英文");
    state.options.var = 1;
    state.options.var_daan = 1;
    queue("grade_1_up_unit_3");
    build();
    ASSERT_EQ(passes.size(), 1u);
    EXPECT_TRUE(passes[0].answer_file);
    EXPECT_TRUE(passes[0].answers.isEmpty());
    EXPECT_FALSE(intermediate_files_left());
}

TEST_F(SuperBuildTest, AQueuedUnitKeepsItsEditionThroughAnEditionSwitch) {
    queue("grade_3_up_unit_2", "译林版");        // seven words
    queue("grade_3_up_unit_2", "人教版（PEP）");  // ten words
    queue("grade_6_down_unit_1_8", "人教版（PEP）");
    EXPECT_EQ(pane.toPlainText().split('\n')[0], QStringLiteral("已添加：译林版_三年级（上册）_Unit 2_单词_7题"));
    EXPECT_EQ(pane.toPlainText().split('\n')[1], QStringLiteral("已添加：人教版（PEP）_三年级（上册）_Unit 2_单词_10题"));
    EXPECT_TRUE(pane.toPlainText().split('\n')[2].startsWith(QStringLiteral("已添加：人教版（PEP）_六年级（下册）_Unit 1-4_单词_")));
    const int label_total = state.queue.item_sum();
    state.options.var_jiaocai_banben = QStringLiteral("译林版");   // the switch after queuing
    build();
    const QString name = QStringLiteral("超级出题（%1题）").arg(label_total);
    ASSERT_EQ(state.readyfor_print, path_of(name)) << display.status.toStdString();
    const QStringList items = items_of(workbook(name)["content"]["单词1"].toObject());
    ASSERT_EQ(items.size(), label_total);
    // Each entry's glosses come from the bank its listing line names.
    const auto glosses = [&](bank::Edition edition, int grade, bank::Semester semester, const char* row) {
        QStringList list;
        const bank::Bank& bank = *banks->find(bank::BankAddress{edition, grade, semester});
        const bank::BankUnit unit = worksheet::pass_unit(*worksheet::find_unit_row(row), bank);
        for (const bank::BankEntry& entry : unit.entries()) list << entry.value;
        return list;
    };
    EXPECT_EQ(items, glosses(bank::Edition::yilin, 3, bank::Semester::up, "grade_3_up_unit_2") +
                         glosses(bank::Edition::renjiao_pep, 3, bank::Semester::up, "grade_3_up_unit_2") +
                         glosses(bank::Edition::renjiao_pep, 6, bank::Semester::down, "grade_6_down_unit_1_8"));
}

TEST_F(SuperBuildTest, APepUnitWithoutSentencesQueuesNothingAndSaysWhyAsTheUnitBuildDoes) {
    state.options.var_english = QStringLiteral("连词成句");
    queue("grade_3_up_unit_1", "人教版（PEP）");
    const QString listing = pane.toPlainText();
    for (const char* row : {"grade_4_up_unit_1", "grade_4_up_unit_2", "grade_5_down_unit_1_8", "grade_6_down_unit_1"}) {
        display.status.clear();
        queue(row, "人教版（PEP）");
        const worksheet::UnitTableRow& unit = *worksheet::find_unit_row(row);
        EXPECT_EQ(display.status, worksheet::unit_refusal(unit, bank::Edition::renjiao_pep, Mode::liancichengju, *banks));
        EXPECT_EQ(display.status, QStringLiteral("人教版（PEP）%1年级没有连词成句题目，请选择其他题型。").arg(unit.grade_word()));
    }
    EXPECT_EQ(state.queue.super_chuti_list, QStringList{"super_grade_3_up_unit_1"});
    EXPECT_EQ(pane.toPlainText(), listing);
    EXPECT_EQ(display.count_label, worksheet::count_label_text(state.queue.item_sum()));
}

TEST_F(SuperBuildTest, ATitleThatCannotBeAFileNameIsRefusedBeforeAnythingIsBuilt) {
    queue("grade_1_up_unit_3");
    const QString listing = pane.toPlainText();
    for (const QString& title : {QStringLiteral("a/b"), QStringLiteral("x\\y"), QStringLiteral("line\nbreak"),
                                 QStringLiteral("why?"), QStringLiteral("a:b"), QStringLiteral("<>"), QStringLiteral("|"),
                                 QStringLiteral("*"), QStringLiteral("\""), QStringLiteral("."), QStringLiteral(".."),
                                 QString(100, QChar(0x82F1)), QStringLiteral("abc\u202Excod"), QStringLiteral("超级\u200B出题"),
                                 QStringLiteral("\uFEFF超级出题"), QStringLiteral("超级\uFFFE"), QStringLiteral(".复习"),
                                 QStringLiteral("  "), QStringLiteral("\u3164"), QStringLiteral("\u2800"),
                                 QStringLiteral("复习\u2028一"), QStringLiteral("\u0301")}) {
        messages.forget();
        display.status = QStringLiteral("超级出题模式进行中...");
        state.options.var_biaoti_chaojichuti = title;
        build();
        ASSERT_EQ(messages.all().size(), 1u) << title.toStdString();
        EXPECT_EQ(messages.all()[0].title, QStringLiteral("信息提示"));
        EXPECT_TRUE(messages.all()[0].text.startsWith(QStringLiteral("标题无法用作文件名："))) << messages.all()[0].text.toStdString();
        EXPECT_EQ(display.status, QStringLiteral("超级出题模式进行中..."));
    }
    EXPECT_TRUE(files_in_output().isEmpty());
    EXPECT_EQ(state.queue.super_chuti_list.size(), 1);
    EXPECT_EQ(pane.toPlainText(), listing);
    EXPECT_TRUE(display.pictures_shown.empty());
}

TEST_F(SuperBuildTest, ATitleWithAnEmojiInItsColourFormNamesTheWorkbook) {
    const QString title = QStringLiteral("复习\u2764\uFE0F");
    state.options.var_biaoti_chaojichuti = title;
    queue("grade_1_up_unit_3");
    build();
    EXPECT_TRUE(messages.all().empty());
    const QString name = title + QStringLiteral("（10题）");
    EXPECT_EQ(state.readyfor_print, path_of(name));
    EXPECT_EQ(workbook(name)["content"]["单词1"]["cells"]["A1"]["value"].toString(), title);
}

TEST_F(SuperBuildTest, IntermediateFilesLeftByACrashAreDeletedBeforeTheFirstPass) {
    const super::IntermediateFiles files(output.path());
    files.append_questions({"leftover question", "另一题"});
    files.append_answers({"leftover answer"});
    queue("grade_1_up_unit_3");
    build();
    const QStringList items = items_of(workbook(QStringLiteral("超级出题（10题）"))["content"]["单词1"].toObject());
    EXPECT_EQ(items.size(), 10);
    EXPECT_FALSE(items.contains(QStringLiteral("leftover question")));
    EXPECT_FALSE(intermediate_files_left());
}

// A build that fails keeps the queue, its listing, readyfor_print and earlier files, deletes its
// transient files and says why.
class FailedSuperBuildTest : public SuperBuildTest {
protected:
    void SetUp() override {
        SuperBuildTest::SetUp();
        queue("grade_1_up_unit_3");
        build();
        earlier_path = state.readyfor_print;
        QFile earlier(saved(QStringLiteral("超级出题（10题）")));
        ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
        earlier_bytes = earlier.readAll();
        display.pictures_shown.clear();
        state.queue.houxuan_list = {"中文", "中文"};
        queue("grade_1_up_unit_3");
        queue("grade_1_up_unit_2");
        listing = pane.toPlainText();
        label = display.count_label;
    }
    void expect_failed_and_kept(const QString& reason) {
        EXPECT_TRUE(display.status.startsWith(QStringLiteral("生成失败："))) << display.status.toStdString();
        EXPECT_TRUE(display.status.contains(reason)) << display.status.toStdString();
        EXPECT_EQ(state.readyfor_print, earlier_path);
        EXPECT_EQ(state.queue.super_chuti_list, (QStringList{"super_grade_1_up_unit_3", "super_grade_1_up_unit_2"}));
        EXPECT_EQ(state.queue.tishu_show, (std::vector<int>{10, 9}));
        EXPECT_EQ(state.queue.houxuan_list, (QStringList{"中文", "中文"}));
        EXPECT_EQ(pane.toPlainText(), listing);
        EXPECT_EQ(display.count_label, label);
        EXPECT_TRUE(display.pictures_shown.empty());
        EXPECT_FALSE(intermediate_files_left());
        EXPECT_FALSE(QFile::exists(output.filePath("yulan.png")));
        QFile earlier(saved(QStringLiteral("超级出题（10题）")));
        ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
        EXPECT_EQ(earlier.readAll(), earlier_bytes);
    }
    QString earlier_path, listing, label;
    QByteArray earlier_bytes;
};

TEST_F(FailedSuperBuildTest, ARefusedSizeText) {
    state.sizes.putongtixing_row_height = QStringLiteral("二十");
    state.options.var_print_preview = 1;
    build();
    expect_failed_and_kept(QStringLiteral("二十"));
}

TEST_F(FailedSuperBuildTest, AContributorThatCannotBuildItsUnitHalfwayThroughThePass) {
    // A unit the queued edition lacks stands behind two that write their items first.
    state.queue.append("super_grade_6_down_unit_7", 12, bank::Edition::renjiao_pep);
    build();
    state.queue.remove_last();
    expect_failed_and_kept(QStringLiteral("没有这个单元"));
}

TEST_F(FailedSuperBuildTest, AFailedSave) {
    ASSERT_TRUE(QDir(output.path()).mkdir(QStringLiteral("超级出题（19题）.xlsx")));
    state.options.var_print_preview = 1;
    build();
    expect_failed_and_kept(QStringLiteral("超级出题（19题）"));
}

// Without any write bit the workbook is read-only for every user, the superuser included.
TEST_F(FailedSuperBuildTest, AReadOnlyWorkbookOfTheSameName) {
    const QString read_only = saved(QStringLiteral("超级出题（19题）"));
    QFile file(read_only);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("made read-only by the teacher");
    file.close();
    ASSERT_TRUE(file.setPermissions(QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    build();
    expect_failed_and_kept(QStringLiteral("无法保存文件 %1：文件是只读的").arg(read_only));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("made read-only by the teacher"));
    EXPECT_EQ(file.permissions() & (QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther), 0);
}

TEST_F(FailedSuperBuildTest, IntermediateFilesThatCannotBeWritten) {
    state.output_folder = output.filePath("gone");
    build();
    state.output_folder = output.path();
    expect_failed_and_kept(QStringLiteral("超级出题.txt"));
}

}  // namespace
