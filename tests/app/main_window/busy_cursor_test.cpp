// The wait cursor while a unit build, a super build or a print runs, restored when it ends,
// failures included, and the arrow over a box such a handler shows.

#include "started_window_test.h"

#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

#include <functional>
#include <optional>

namespace {

std::optional<Qt::CursorShape> override_cursor() {
    const QCursor* cursor = QGuiApplication::overrideCursor();
    if (!cursor) return std::nullopt;
    return cursor->shape();
}

class BusyCursorTest : public StartedWindowTest {
public:
    using StartedWindowTest::test;
    using StartedWindowTest::window;

protected:
    void SetUp() override {
        StartedWindowTest::SetUp();
        // The status box is written while the work runs: what the cursor is each time.
        QObject::connect(&window().status_box(), &QTextEdit::textChanged, &window(),
                         [this] { seen.push_back(override_cursor()); });
    }

public:
    // The output folder made unusable: a folder inside a file.
    void block_output_folder() {
        const QString file = test.output_file(QStringLiteral("plain file"));
        ASSERT_TRUE(QFile(file).open(QIODevice::WriteOnly));
        window().state().output_folder = file + QStringLiteral("/英语题");
    }
    void right_click(const char* name) {
        QTest::mouseClick(&control<QPushButton>(window(), QString::fromLatin1(name)), Qt::RightButton);
    }

protected:
    QString status() { return window().status_box().toPlainText(); }

    std::vector<std::optional<Qt::CursorShape>> seen;
};

struct BusyWork {
    const char* what;
    std::function<void(BusyCursorTest&)> prepare;
    const char* button;
    const char* status_start;   // how the status box reads after the work
    const char* status_words;   // words it holds after that start
};

const BusyWork busy_works[] = {
    {"a unit build", [](BusyCursorTest&) {}, "b_grade_1_up_unit_3", "已生成文件", "(保存在主文件夹的英语题文件夹内)"},
    {"a failing unit build", [](BusyCursorTest& test) { test.block_output_folder(); }, "b_grade_1_up_unit_3", "生成失败：", "英语题 不存在"},
    {"a super build",
     [](BusyCursorTest& test) { test.right_click("b_grade_1_up_unit_2"); }, "b_super_chuti", "已生成文件", "(保存在主文件夹的英语题文件夹内)"},
    {"a failing super build",
     [](BusyCursorTest& test) {
         test.right_click("b_grade_1_up_unit_2");
         test.block_output_folder();
     },
     "b_super_chuti", "生成失败：", "：路径中有一个同名文件挡住了文件夹"},
    {"a failing print",
     [](BusyCursorTest& test) { test.window().state().readyfor_print = test.test.output_file(QStringLiteral("gone")); },
     "b_daying", "已生成文件", "\n打印失败：找不到文件 "},
};

TEST_F(BusyCursorTest, EveryBuildAndPrintShowsTheWaitCursorUntilItEnds) {
    for (const BusyWork& work : busy_works) {
        SCOPED_TRACE(work.what);
        work.prepare(*this);
        seen.clear();
        click(work.button);
        EXPECT_TRUE(status().startsWith(QString::fromUtf8(work.status_start))) << status().toStdString();
        EXPECT_TRUE(status().contains(QString::fromUtf8(work.status_words))) << status().toStdString();
        ASSERT_FALSE(seen.empty());
        for (const std::optional<Qt::CursorShape>& shape : seen) EXPECT_EQ(shape, Qt::WaitCursor);
        EXPECT_EQ(override_cursor(), std::nullopt) << "the cursor before is back";
        window().state().output_folder = test.folders().output_folder;
    }
}

TEST_F(BusyCursorTest, ABoxShownByABuildHasTheArrowAndTheCursorComesBackAfter) {
    right_click("b_grade_1_up_unit_2");
    control<QLineEdit>(window(), QStringLiteral("biaoti_input")).setText(QStringLiteral("a/b"));
    std::vector<std::optional<Qt::CursorShape>> in_box;
    const shell::MessageHook recorder = shell::replace_message_hook([&](const shell::Message&) { in_box.push_back(override_cursor()); });
    click("b_super_chuti");
    shell::replace_message_hook(recorder);
    EXPECT_EQ(in_box, std::vector<std::optional<Qt::CursorShape>>{Qt::ArrowCursor});
    EXPECT_EQ(override_cursor(), std::nullopt);
}

}  // namespace
