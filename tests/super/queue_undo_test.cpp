// 撤 销 and 清 空 on the queue, the count label, the status box and the preview pane, whatever the
// pane shows.

#include "super_fixture.h"

#include "queue_handler.h"
#include "queue_undo.h"

#include <QTextDocument>

namespace {

// A bank whose first units hold 12, 30 and 8 words.
bank::QuestionBank counted_banks() {
    std::vector<bank::BankUnit> units(8);
    const int sizes[] = {12, 30, 8, 1, 2, 3, 4, 5};
    for (int u = 0; u < 8; ++u)
        for (int i = 0; i < sizes[u]; ++i) units[u].insert(QStringLiteral("word%1x%2").arg(u).arg(i), QStringLiteral("词"));
    bank::QuestionBank banks;
    banks.add(bank::Bank(bank::BankAddress{bank::Edition::yilin, 1, bank::Semester::up, bank::Kind::word}, units));
    return banks;
}

QImage filled_picture(Qt::GlobalColor colour) {
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

class QueueUndoTest : public SuperFixture {
protected:
    void undo() {
        super::SuperContext c = context();
        super::chaojichuti_chexiao(c);
    }
    void clear() {
        super::SuperContext c = context();
        super::chaojichuti_qingkong(c);
    }
    void expect_label_and_queue_size(int total, qsizetype size) {
        EXPECT_EQ(display.count_label, worksheet::count_label_text(total));
        EXPECT_EQ(state.queue.super_chuti_list.size(), size);
        EXPECT_EQ(static_cast<qsizetype>(state.queue.tishu_show.size()), size);
        EXPECT_EQ(static_cast<qsizetype>(state.queue.queued_editions.size()), size);
    }
    QStringList listing_lines() const { return pane.toPlainText().split('\n'); }
    bank::QuestionBank counted = counted_banks();
};

TEST_F(QueueUndoTest, OneQueuedUnitLeavesAnEmptyQueueAndAnEmptyPane) {
    queue("grade_1_up_unit_3");
    undo();
    expect_label_and_queue_size(0, 0);
    EXPECT_EQ(display.status, QStringLiteral("撤销上一步..."));
    EXPECT_TRUE(pane.document()->isEmpty());
    EXPECT_EQ(pane.toPlainText(), QString());
}

TEST_F(QueueUndoTest, ThreeUnitsOfTwelveThirtyAndEightLeaveTwoAndTheNextUnitBecomesLineThree) {
    banks = &counted;
    queue("grade_1_up_unit_1");
    queue("grade_1_up_unit_2");
    queue("grade_1_up_unit_3");
    const QStringList lines = listing_lines();
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[1], QStringLiteral("已添加：译林版_一年级（上册）_Unit 2_单词_30题"));
    EXPECT_EQ(display.count_label, QStringLiteral("题数：50"));
    undo();
    expect_label_and_queue_size(42, 2);
    EXPECT_EQ(display.count_label, QStringLiteral("题数：42"));
    EXPECT_EQ(pane.toPlainText(), lines[0] + '\n' + lines[1] + '\n');
    queue("grade_1_up_unit_4");
    EXPECT_EQ(pane.toPlainText(), lines[0] + '\n' + lines[1] + '\n' + QStringLiteral("已添加：译林版_一年级（上册）_Unit 4_单词_1题\n"));
}

TEST_F(QueueUndoTest, TwelveQueuedUnitsAreTakenBackFromTheBottomOneLineAtATime) {
    const char* rows[] = {"grade_1_up_unit_1", "grade_2_up_unit_2", "grade_3_up_unit_3",   "grade_4_down_unit_4",
                          "grade_5_up_unit_5", "grade_6_up_unit_6", "grade_1_up_unit_1_8", "grade_2_down_unit_8",
                          "grade_3_up_unit_7", "grade_4_up_unit_1", "grade_5_down_unit_1", "grade_5_down_unit_1"};
    for (const char* row : rows) queue(row);
    const QStringList lines = listing_lines();
    ASSERT_EQ(lines.size(), 13);
    EXPECT_EQ(lines[10], lines[11]) << "the same unit twice";
    const std::vector<int> counts = state.queue.tishu_show;
    for (int k = 12; k >= 1; --k) {
        undo();
        int left = 0;
        for (int i = 0; i < k - 1; ++i) left += counts[static_cast<std::size_t>(i)];
        expect_label_and_queue_size(left, k - 1);
        QString expected;
        for (int i = 0; i < k - 1; ++i) expected += lines[i] + '\n';
        EXPECT_EQ(pane.toPlainText(), expected) << "after undoing unit " << k;
    }
    messages.forget();
    undo();
    ASSERT_EQ(messages.all().size(), 1u);
    EXPECT_EQ(messages.all()[0].text, QStringLiteral("您还未添加任何题型！"));
}

TEST_F(QueueUndoTest, AReplacedPaneGetsTheSamePositionalCut) {
    queue("grade_1_up_unit_1");
    queue("grade_1_up_unit_2");
    queue("grade_1_up_unit_3");
    const QImage picture = filled_picture(Qt::red);
    // A pane of a picture line and two text lines, as the resources pane is.
    pane.show_picture(picture);
    pane.append_text(QStringLiteral("\n第一行\n第二行"));
    undo();
    expect_label_and_queue_size(state.queue.tishu_show[0] + state.queue.tishu_show[1], 2);
    EXPECT_EQ(display.status, QStringLiteral("撤销上一步..."));
    EXPECT_EQ(pane.pictures().size(), 1);
    EXPECT_EQ(pane.toPlainText(), QString(QChar::ObjectReplacementCharacter) + QStringLiteral("\n第一行\n"));

    // Fewer lines than queued units: everything stays and a line break is added.
    pane.show_picture(picture);
    undo();
    EXPECT_EQ(pane.toPlainText(), QString(QChar::ObjectReplacementCharacter) + QStringLiteral("\n"));
    EXPECT_EQ(pane.pictures().size(), 1);
    undo();
    EXPECT_TRUE(pane.document()->isEmpty()) << "the last unit empties the pane";
    expect_label_and_queue_size(0, 0);
}

TEST_F(QueueUndoTest, ClearEmptiesQueueAndPaneWhateverThePaneShows) {
    queue("grade_1_up_unit_1");
    queue("grade_6_down_unit_1_8");
    const QImage picture = filled_picture(Qt::blue);
    pane.append_picture(picture);
    pane.append_text(QStringLiteral("资源\n"));
    pane.append_picture(picture);
    clear();
    expect_label_and_queue_size(0, 0);
    EXPECT_EQ(display.status, QStringLiteral("已清空所有加载的题型！"));
    EXPECT_TRUE(pane.document()->isEmpty());
    EXPECT_TRUE(pane.pictures().isEmpty());
    EXPECT_EQ(state.queue.houxuan_list, QStringList{"中文"});
}

TEST_F(QueueUndoTest, AnEmptyQueueOnlyShowsTheInformationBox) {
    queue("grade_1_up_unit_1");
    state.queue.clear();   // a unit build empties the queue without a word
    display.status = QStringLiteral("已生成文件 x");
    display.count_label = QStringLiteral("题数：0");
    const QString pane_text = pane.toPlainText();
    for (auto handler : {&super::chaojichuti_chexiao, &super::chaojichuti_qingkong}) {
        messages.forget();
        super::SuperContext c = context();
        handler(c);
        ASSERT_EQ(messages.all().size(), 1u);
        EXPECT_EQ(messages.all()[0].kind, shell::MessageKind::information);
        EXPECT_EQ(messages.all()[0].title, QStringLiteral("信息提示"));
        EXPECT_EQ(messages.all()[0].text, QStringLiteral("您还未添加任何题型！"));
        EXPECT_EQ(display.status, QStringLiteral("已生成文件 x"));
        EXPECT_EQ(display.count_label, QStringLiteral("题数：0"));
        EXPECT_EQ(pane.toPlainText(), pane_text);
    }
}

}  // namespace
