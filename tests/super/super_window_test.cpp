// The super worksheet in the started main window: the right click on unit buttons, the buttons
// 超 级 出 题, 撤 销 and 清 空, their cues, boxes and windows, and the mode lock they release.

#include "started_window_test.h"

#include "instructions_window.h"
#include "queue_handler.h"
#include "workbook_naming.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

class SuperWindowTest : public StartedWindowTest {
protected:
    // A right click on the unit's button, in its panel.
    void right_click(const char* name) {
        const worksheet::UnitTableRow& row = *worksheet::find_unit_row(QString::fromLatin1(name));
        window().grade_panels().show_panel(row.grade);
        QTest::mouseClick(&control<QPushButton>(window(), row.button_name()), Qt::RightButton);
    }
    QString pane_text() { return window().preview_pane().toPlainText(); }
    QString label() { return control<QLabel>(window(), QStringLiteral("l5")).text(); }
    QString status() { return window().status_box().toPlainText(); }
    QList<QWidget*> instructions_windows() {
        QList<QWidget*> found;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->objectName() == QStringLiteral("root_shuoming") && widget->isVisible()) found << widget;
        return found;
    }
    // A mode click is accepted: recorded in the history, no box.
    void expect_mode_free() {
        messages.forget();
        click("rdb_english");
        EXPECT_TRUE(messages.all().empty());
        EXPECT_EQ(options().var_english, QStringLiteral("英文"));
        click("rdb_chinese");
        EXPECT_EQ(options().var_english, QStringLiteral("中文"));
    }
};

TEST_F(SuperWindowTest, ARightClickListsTheUnitCountsItAndPlaysItsCue) {
    window().preview_pane().append_text(QStringLiteral("欢迎\n"));
    right_click("grade_1_up_unit_3");
    EXPECT_EQ(pane_text(), QStringLiteral("已添加：译林版_一年级（上册）_Unit 3_单词_10题\n"));
    EXPECT_EQ(label(), QStringLiteral("题数：10"));
    EXPECT_EQ(status(), QStringLiteral("超级出题模式进行中..."));
    EXPECT_EQ(cues_started(), std::vector<QString>{QStringLiteral("add_super_chuti.wav")});
    EXPECT_TRUE(window().state().readyfor_print.isEmpty()) << "a right click builds nothing";

    set_muted(true);
    mark_cues();
    click("rdb_liancichengju");   // refused: the queue holds a unit
    EXPECT_EQ(options().var_english, QStringLiteral("中文"));
    right_click("grade_1_up_unit_3");
    right_click("grade_2_up_unit_1_8");
    const QStringList lines = pane_text().split('\n');
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[1], lines[0]);
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("已添加：译林版_二年级（上册）_Unit 1-8_单词_")));
    EXPECT_EQ(label(), worksheet::count_label_text(window().state().queue.item_sum()));
    EXPECT_EQ(cues_requested(), std::vector<QString>(2, QStringLiteral("add_super_chuti.wav")));
    EXPECT_TRUE(cues_started().empty()) << "静音";
}

TEST_F(SuperWindowTest, AUnitQueuedBelowTheResourcesPaneStandsOnALineOfItsOwnAndUndoCutsByLines) {
    right_click("grade_1_up_unit_3");
    right_click("grade_2_up_unit_2");
    click("b_resource");
    const QStringList resources = pane_text().split('\n');
    ASSERT_GE(resources.size(), 2) << "the heading picture and a line of text";
    right_click("grade_1_up_unit_4");
    const QStringList lines = pane_text().split('\n');
    const qsizetype joined = resources.last().isEmpty() ? 0 : 1;   // a pane ending in text gets a line break
    ASSERT_EQ(lines.size(), resources.size() + 1 + joined);
    EXPECT_EQ(lines.mid(0, resources.size()), resources) << "the pane's own lines stay as they were";
    EXPECT_EQ(lines[lines.size() - 2], QStringLiteral("已添加：译林版_一年级（上册）_Unit 4_单词_") +
                                           QString::number(window().state().queue.tishu_show.back()) + QStringLiteral("题"));
    EXPECT_EQ(lines.last(), QString());

    // Three units queued: undo keeps the pane's first two lines and ends them with a line break.
    click("b_chaojichuti_chexiao");
    EXPECT_EQ(pane_text(), lines[0] + '\n' + lines[1] + '\n');
    EXPECT_EQ(window().state().queue.super_chuti_list.size(), 2);
}

TEST_F(SuperWindowTest, TheSuperButtonWithAnEmptyQueueOpensTheInstructionsWindowEachTime) {
    click("b_super_chuti");
    click("b_super_chuti");
    const QList<QWidget*> windows = instructions_windows();
    ASSERT_EQ(windows.size(), 2);
    EXPECT_EQ(windows[0]->windowTitle(), QStringLiteral("使用说明书"));
    EXPECT_EQ(windows[0]->size(), QSize(1280, 685));
    EXPECT_FALSE(windows[0]->windowIcon().isNull());
    // The user sees the illustration, which covers the whole blue canvas.
    const QImage seen = windows[0]->grab().toImage();
    const QImage illustration(QFileInfo(test.folders().data_folder(), QStringLiteral("shuomingtujie.png")).filePath());
    ASSERT_FALSE(illustration.isNull());
    for (const QPoint point : {QPoint(5, 5), QPoint(640, 340), QPoint(1270, 680)})
        EXPECT_EQ(seen.pixelColor(point).rgb(), illustration.convertToFormat(QImage::Format_RGB32).pixelColor(point).rgb());
    EXPECT_EQ(cues_started(), std::vector<QString>(2, QStringLiteral("page_3.wav")));
    EXPECT_TRUE(window().state().readyfor_print.isEmpty());
    for (QWidget* opened : windows) opened->close();
}

TEST_F(SuperWindowTest, WithoutItsPictureTheInstructionsWindowShowsItsBlueCanvas) {
    QWidget* opened = shell::open_instructions_window(&window(), QStringLiteral("/nonexistent"));
    const QImage seen = opened->grab().toImage();
    EXPECT_EQ(seen.size(), QSize(1280, 685));
    EXPECT_EQ(seen.pixelColor(640, 340), QColor(Qt::blue));
    opened->close();
}

TEST_F(SuperWindowTest, TheSuperButtonBuildsSavesAndFreesTheMode) {
    click("rdb_tiankong_A");
    right_click("grade_1_up_unit_3");
    right_click("grade_1_up_unit_2");
    mark_cues();
    click("b_super_chuti");
    const QString path = test.folders().output_folder + QStringLiteral("/超级出题（19题）");
    EXPECT_EQ(status(), worksheet::generated_file_status(path));
    EXPECT_TRUE(QFileInfo::exists(path + QStringLiteral(".xlsx")));
    EXPECT_EQ(window().state().readyfor_print, path);
    EXPECT_EQ(label(), QStringLiteral("题数：0"));
    EXPECT_EQ(window().preview_pane().pictures().size(), 1) << "the placeholder replaces the listing";
    EXPECT_EQ(cues_started(), std::vector<QString>{QStringLiteral("page_2.wav")});
    EXPECT_EQ(window().state().queue.houxuan_list, QStringList{QStringLiteral("填空A")});
    expect_mode_free();
}

TEST_F(SuperWindowTest, UndoAndClearPlayTheirCuesAndUndoingToEmptyOrClearingFreesTheMode) {
    right_click("grade_1_up_unit_3");
    right_click("grade_1_up_unit_2");
    mark_cues();
    click("b_chaojichuti_chexiao");
    EXPECT_EQ(cues_started(), std::vector<QString>{QStringLiteral("chaojichuti_chexiao.wav")});
    EXPECT_EQ(label(), QStringLiteral("题数：10"));
    EXPECT_EQ(status(), QStringLiteral("撤销上一步..."));
    click("b_chaojichuti_chexiao");
    EXPECT_EQ(pane_text(), QString());
    expect_mode_free();

    right_click("grade_1_up_unit_3");
    set_muted(true);
    mark_cues();
    click("b_chaojichuti_qingkong");
    EXPECT_TRUE(cues_started().empty()) << "静音";
    EXPECT_EQ(label(), QStringLiteral("题数：0"));
    EXPECT_EQ(status(), QStringLiteral("已清空所有加载的题型！"));
    expect_mode_free();

    messages.forget();
    mark_cues();
    click("b_chaojichuti_qingkong");
    click("b_chaojichuti_chexiao");
    ASSERT_EQ(messages.all().size(), 2u);
    EXPECT_EQ(messages.all()[1].text, QStringLiteral("您还未添加任何题型！"));
    EXPECT_TRUE(cues_requested().empty());
}

TEST_F(SuperWindowTest, ARejectedTitleTypedInTheEntryKeepsTheQueue) {
    right_click("grade_1_up_unit_3");
    control<QLineEdit>(window(), QStringLiteral("biaoti_input")).setText(QStringLiteral("期中/复习"));
    mark_cues();
    click("b_super_chuti");
    ASSERT_EQ(messages.all().size(), 1u);
    EXPECT_EQ(messages.all()[0].title, QStringLiteral("信息提示"));
    EXPECT_TRUE(messages.all()[0].text.contains(QStringLiteral("/")));
    EXPECT_EQ(label(), QStringLiteral("题数：10"));
    EXPECT_EQ(pane_text(), QStringLiteral("已添加：译林版_一年级（上册）_Unit 3_单词_10题\n"));
    EXPECT_TRUE(cues_requested().empty());
}

}  // namespace
