// The font-size reminder: its question, its three answers and the key that stays 0.

#include "font_size_reminder.h"
#include "settings_line.h"
#include "started_window_test.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>

namespace {

class FontSizeReminderTest : public StartedWindowTest {
protected:
    QComboBox& list() { return control<QComboBox>(window(), QStringLiteral("zihao_xialakuang")); }
    // A selection from the list, as the keyboard makes it.
    void select(const char* size) {
        const int index = list().findText(QString::fromUtf8(size));
        ASSERT_GE(index, 0);
        list().setFocus();
        while (list().currentIndex() != index)
            QTest::keyClick(&list(), list().currentIndex() < index ? Qt::Key_Down : Qt::Key_Up);
    }
};

TEST(FontSizeReminderText, IsTheAdviceThenTheQuestionIndentedByNinetyThreeBlanks) {
    const QString text = shell::font_size_reminder_text();
    EXPECT_EQ(text.size(), 132);
    EXPECT_EQ(text, QStringLiteral("友情提醒：建议选用标准字号，否则部分题型会超出打印范围！\n\n") + QString(93, QLatin1Char(' ')) +
                        QStringLiteral("是否下次继续提醒？"));
}

TEST_F(FontSizeReminderTest, AnsweringNoSwitchesTheReminderOffForGood) {
    messages.answer_questions(false);
    select("字号：中号");
    ASSERT_EQ(messages.questions().size(), 1u);
    EXPECT_EQ(messages.questions().front().title, QStringLiteral("友情提醒"));
    EXPECT_EQ(messages.questions().front().text, shell::font_size_reminder_text());
    EXPECT_EQ(test.settings_bytes(), settings_line("43", "24.8", 0));
    EXPECT_EQ(list().currentText(), QStringLiteral("字号：中号"));
    EXPECT_EQ(options().zihao_xialakuang, QStringLiteral("字号：中号"));

    select("字号：大号");
    EXPECT_EQ(messages.questions().size(), 1u);
    EXPECT_EQ(test.settings_bytes(), settings_line("43", "24.8", 0));
    EXPECT_TRUE(cues_requested().empty());
}

TEST_F(FontSizeReminderTest, AnsweringYesKeepsAsking) {
    messages.answer_questions(true);
    select("字号：中号");
    select("字号：大号");
    EXPECT_EQ(messages.questions().size(), 2u);
    EXPECT_EQ(test.settings_bytes(), settings_line());
    EXPECT_EQ(list().currentText(), QStringLiteral("字号：大号"));
}

TEST_F(FontSizeReminderTest, TheStandardSizeOrATypedTextNeverAsks) {
    select("字号：中号");
    select("字号：标准");
    EXPECT_EQ(messages.questions().size(), 1u);
    // Typing is no selection from the list, and adds nothing to it.
    list().setFocus();
    QTest::keyClicks(list().lineEdit(), QStringLiteral("x"));
    QTest::keyClick(list().lineEdit(), Qt::Key_Return);
    EXPECT_EQ(messages.questions().size(), 1u);
    EXPECT_EQ(list().count(), 3);
}

TEST_F(FontSizeReminderTest, AFileWithoutTheKeyOrNoFileAsksNothing) {
    test.write_settings_bytes(R"({"jingyin": 0})");
    select("字号：中号");
    QFile::remove(test.settings_file());
    select("字号：大号");
    EXPECT_TRUE(messages.questions().empty());
    EXPECT_FALSE(QFile::exists(test.settings_file()));
}

}  // namespace
