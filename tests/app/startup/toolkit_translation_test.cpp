// The toolkit's own texts in Chinese: the buttons of the boxes a started program shows, and a
// start without the translation file.

#include "shell_test_folders.h"
#include "started_shell.h"

#include "program_startup.h"
#include "toolkit_translation.h"

#include "bank_file_loader.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTranslator>

namespace {

// The word on each standard button of a box; the Chinese texts carry their keyboard letter
// behind the word, as "是(&Y)", which is no part of the word.
QString caption(QMessageBox::StandardButton which) {
    QMessageBox box(QMessageBox::Information, QStringLiteral("信息提示"), QStringLiteral("文字"),
                    QMessageBox::Ok | QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    return box.button(which)->text().remove(QRegularExpression(QStringLiteral("\\(&\\w\\)$"))).remove(QLatin1Char('&'));
}

TEST(ToolkitTranslation, AStartedProgramsBoxesAnswerInChinese) {
    ShellTestFolders test;
    auto shell = start_shell(test);
    EXPECT_EQ(caption(QMessageBox::Ok), QStringLiteral("确定"));
    EXPECT_EQ(caption(QMessageBox::Yes), QStringLiteral("是"));
    EXPECT_EQ(caption(QMessageBox::No), QStringLiteral("否"));
    EXPECT_EQ(caption(QMessageBox::Cancel), QStringLiteral("取消"));
}

TEST(ToolkitTranslation, AFolderWithoutTheFileLoadsNothingAndTheProgramStillStarts) {
    const QTemporaryDir empty;
    EXPECT_FALSE(shell::load_toolkit_translation(empty.path()));

    ShellTestFolders test;
    app::StartupInputs inputs{test.folders(), bank::builtin_bank_folder(), fixed_printer_query({})};
    inputs.translation_folder = empty.path();
    app::ProgramStartup startup(std::move(inputs));
    ASSERT_TRUE(startup.start());
    EXPECT_TRUE(startup.main_window().findChild<QAbstractButton*>(QStringLiteral("b_super_chuti")));
}

TEST(ToolkitTranslation, LoadingAgainKeepsOneTranslationInForce) {
    ASSERT_TRUE(shell::load_toolkit_translation());
    ASSERT_TRUE(shell::load_toolkit_translation());
    EXPECT_EQ(QCoreApplication::instance()->findChildren<QTranslator*>().size(), 1);
    EXPECT_EQ(caption(QMessageBox::Ok), QStringLiteral("确定"));
}

}  // namespace
