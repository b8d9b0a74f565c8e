// Start-up with a FIFO in place of every file of the data folder and of the window icon: the
// window opens at once, as with the files missing, and the deployment file is named as refused.

#include "recorded_messages.h"
#include "started_shell.h"

#include "fifo_trap.h"

#include "startup_notices.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDirIterator>
#include <QTextEdit>

namespace {

QStringList files_read_at_start(const ShellTestFolders& test) {
    QStringList files{test.folders().window_icon_file()};
    QDirIterator data(test.folders().data_folder(), QDir::Files, QDirIterator::Subdirectories);
    while (data.hasNext()) files << data.next();
    if (!files.contains(test.settings_file())) files << test.settings_file();
    return files;
}

class StartupFifoTest : public testing::Test {
protected:
    ShellTestFolders test;
    RecordedMessages messages;
};

TEST_F(StartupFifoTest, FifosAtEveryDataFileNeitherStallTheStartNorSoundOrShow) {
    const QStringList files = files_read_at_start(test);
    ASSERT_GT(files.size(), 40) << "pictures, icons, sounds and the deployment file";
    for (const bool first_run : {true, false}) {
        SCOPED_TRACE(first_run ? "first run" : "later run");
        const FifoTrap trap(files);
        auto shell = start_shell(test);
        EXPECT_EQ(shell->first_run(), first_run);
        app::MainWindow& window = shell->main_window();
        window.show();
        EXPECT_TRUE(window.preview_pane().pictures().isEmpty()) << "no welcome picture";
        if (!first_run) {
            EXPECT_TRUE(window.status_box().toPlainText().startsWith(shell::settings_reset_notice));
        }
        EXPECT_TRUE(shell->cues().started().empty());
        // Without its picture the button has no size to click on.
        control<QAbstractButton>(window, QStringLiteral("b_yanshi")).click();
        EXPECT_EQ(window.status_box().toPlainText(), QStringLiteral("无法读取部署文件：系统文件/deployment.json 不是普通文件"));
        EXPECT_FALSE(trap.released_a_waiting_reader());
    }
}

}  // namespace
