// A build whose save is refused leaves the preview pane as the teacher saw it before: the
// placeholder card ("练习已经生成并保存…") or the preview of a workbook that was never written
// must not stand beside "生成失败".

#include "started_window_test.h"

#include "workbook_naming.h"

#include <QFile>
#include <QPushButton>

namespace {

struct FailedSave {
    const char* name;
    const char* queued;     // a unit queued with a right click first, or null
    const char* button;     // the button that builds
    bool print_preview;
    const char* workbook;   // the file name the build saves under, made read-only beforehand
};

void PrintTo(const FailedSave& c, std::ostream* os) { *os << c.name; }

class FailedSavePane : public StartedWindowTest, public testing::WithParamInterface<FailedSave> {
protected:
    QImage pane_seen() {
        QApplication::processEvents();
        return window().preview_pane().viewport()->grab().toImage();
    }
    QString status() { return window().status_box().toPlainText(); }
    void press(const char* name, Qt::MouseButton mouse_button) {
        const worksheet::UnitTableRow* row = worksheet::find_unit_row(QString::fromLatin1(name));
        if (row) window().grade_panels().show_panel(row->grade);
        const QString button_name = row ? row->button_name() : QString::fromLatin1(name);
        QTest::mouseClick(&control<QPushButton>(window(), button_name), mouse_button);
    }
};

TEST_P(FailedSavePane, TheRefusedSaveLeavesThePaneAsItWas) {
    const FailedSave& c = GetParam();
    if (c.print_preview) click("print_preview");
    if (c.queued) press(c.queued, Qt::RightButton);
    QFile workbook(test.output_file(QString::fromUtf8(c.workbook)));
    ASSERT_TRUE(workbook.open(QIODevice::WriteOnly));
    workbook.write("kept by the teacher");
    workbook.close();
    // Without any write bit the workbook is read-only for every user, the superuser included.
    ASSERT_TRUE(workbook.setPermissions(QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    const QImage before = pane_seen();
    const qsizetype pictures_before = window().preview_pane().pictures().size();

    press(c.button, Qt::LeftButton);

    EXPECT_EQ(status(), QStringLiteral("生成失败：无法保存文件 %1：文件是只读的").arg(workbook.fileName()));
    EXPECT_TRUE(window().state().readyfor_print.isEmpty());
    EXPECT_EQ(window().preview_pane().pictures().size(), pictures_before);
    EXPECT_TRUE(pane_seen() == before) << "the pane shows what it showed before the build";
    EXPECT_FALSE(QFile::exists(test.output_file(QStringLiteral("yulan.png"))));

    // The same build saved (a failed super build kept its queue): its picture reaches the pane,
    // so the grab above would have shown it.
    ASSERT_TRUE(workbook.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    press(c.button, Qt::LeftButton);
    ASSERT_EQ(status(), worksheet::generated_file_status(workbook.fileName().chopped(5)));
    EXPECT_FALSE(pane_seen() == before) << "the saved build's picture replaced the pane";
    EXPECT_EQ(window().preview_pane().pictures().size(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Builds, FailedSavePane,
    testing::Values(
        FailedSave{"UnitPlaceholder", nullptr, "grade_1_up_unit_1", false, "译林版_一年级（上册）_Unit 1 单词3题.xlsx"},
        FailedSave{"UnitPreview", nullptr, "grade_1_up_unit_1", true, "译林版_一年级（上册）_Unit 1 单词3题.xlsx"},
        FailedSave{"SuperPlaceholder", "grade_1_up_unit_3", "b_super_chuti", false, "超级出题（10题）.xlsx"}),
    [](const testing::TestParamInfo<FailedSave>& info) { return info.param.name; });

}  // namespace
