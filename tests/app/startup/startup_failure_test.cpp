// Start-up when a bank file does not load, and when the sound device cannot be opened.

#include "recorded_messages.h"
#include "shell_test_folders.h"

#include "audio_failure_window.h"
#include "bank_failure.h"
#include "program_startup.h"

#include "bank_file_loader.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>

namespace {

shell::PrinterQuery no_printers() {
    return {[] { return std::optional<QStringList>{}; }, [] { return std::optional<QString>{}; }, [](const QString&) { return false; }};
}

// A copy of the shipped bank files with one line of one file replaced.
class BrokenBankFolder {
public:
    BrokenBankFolder(const QString& file_name, int line, const QByteArray& replacement) {
        copy_folder(QStringLiteral(SOURCE_BANK_FOLDER), folder.path());
        QFile file(folder.filePath(file_name));
        if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("no bank file");
        QList<QByteArray> lines = file.readAll().split('\n');
        file.close();
        lines[line - 1] = replacement;
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) throw std::runtime_error("bank file not writable");
        file.write(lines.join('\n'));
    }
    QString path() const { return folder.path(); }

private:
    QTemporaryDir folder;
};

struct BrokenLine {
    const char* file;
    int line;
    QByteArray replacement;
};

TEST(BankFailure, ABankFileThatDoesNotLoadStopsStartUpWithItsFileAndLine) {
    const BrokenLine cases[] = {
        {"yilin_grade_3_up_word.tsv", 4, "x\tapple\t苹果"},
        {"renjiao_pep_grade_5_down_word.tsv", 2, "1\tno gloss"},
        {"yilin_grade_1_down_liancichengju.tsv", 3, "9\tLate unit.\tLate unit."},
    };
    for (const BrokenLine& broken : cases) {
        SCOPED_TRACE(broken.file);
        ShellTestFolders test;
        BrokenBankFolder bank_folder(QString::fromLatin1(broken.file), broken.line, broken.replacement);
        RecordedMessages messages;
        app::ProgramStartup startup(app::StartupInputs{test.folders(), bank_folder.path(), no_printers()});

        EXPECT_FALSE(startup.start());
        ASSERT_EQ(messages.all().size(), 1u);
        const shell::Message& shown = messages.all().front();
        EXPECT_EQ(shown.kind, shell::MessageKind::error);
        EXPECT_EQ(shown.title, shell::bank_failure_title);
        EXPECT_TRUE(shown.text.contains(QString::fromLatin1(broken.file))) << shown.text.toStdString();
        EXPECT_TRUE(shown.text.contains(QStringLiteral("第 %1 行").arg(broken.line))) << shown.text.toStdString();
        // Nothing after the bank ran: no settings, no output folder.
        EXPECT_FALSE(QFileInfo::exists(test.settings_file()));
        EXPECT_FALSE(QFileInfo::exists(test.folders().output_folder));
    }
}

TEST(BankFailure, AMissingBankFileIsNamedWithoutALine) {
    ShellTestFolders test;
    QTemporaryDir bank_folder;
    copy_folder(QStringLiteral(SOURCE_BANK_FOLDER), bank_folder.path());
    ASSERT_TRUE(QFile::remove(bank_folder.filePath(QStringLiteral("yilin_grade_2_up_word.tsv"))));
    RecordedMessages messages;
    app::ProgramStartup startup(app::StartupInputs{test.folders(), bank_folder.path(), no_printers()});
    EXPECT_FALSE(startup.start());
    ASSERT_EQ(messages.all().size(), 1u);
    EXPECT_TRUE(messages.all().front().text.contains(QStringLiteral("yilin_grade_2_up_word"))) << messages.all().front().text.toStdString();
}

// Sets an environment variable for the lifetime of the object.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const QByteArray& value) : name_(name), old_(qgetenv(name)) { qputenv(name, value); }
    ~ScopedEnvironment() { qputenv(name_, old_); }

private:
    const char* name_;
    QByteArray old_;
};

struct SeenFailureWindow {
    bool seen = false;
    bool main_window_existed = false;
    QString title;
    QSize size;
    bool icon = false;
    QSize picture;
};

TEST(AudioFailure, TheFailureWindowComesFirstAndStartUpGoesOnOnceItIsClosed) {
    ShellTestFolders test;
    RecordedMessages messages;
    ScopedEnvironment driver("SDL_AUDIODRIVER", "no_such_audio_driver");
    SeenFailureWindow seen;
    // Runs inside the failure window's own event loop, as a user's click on its close control would.
    QTimer::singleShot(0, [&seen] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->windowTitle() == app::main_window_title) seen.main_window_existed = true;
            auto* failure = qobject_cast<shell::AudioFailureWindow*>(top);
            if (!failure || !failure->isVisible()) continue;
            seen.seen = true;
            seen.title = failure->windowTitle();
            seen.size = failure->size();
            seen.icon = !failure->windowIcon().isNull();
            if (auto* canvas = failure->findChild<QLabel*>(QStringLiteral("canvas"))) seen.picture = canvas->pixmap().size();
            failure->close();
        }
    });

    app::ProgramStartup startup(app::StartupInputs{test.folders(), bank::builtin_bank_folder(), no_printers()});
    ASSERT_TRUE(startup.start());
    EXPECT_TRUE(seen.seen);
    EXPECT_FALSE(seen.main_window_existed);
    EXPECT_EQ(seen.title, QStringLiteral("错误提示"));
    EXPECT_EQ(seen.size, QSize(530, 230));
    EXPECT_TRUE(seen.icon);
    EXPECT_EQ(seen.picture, QSize(530, 230));

    EXPECT_FALSE(startup.mixer().is_open());
    EXPECT_EQ(startup.cues().requested(), std::vector<QString>{QStringLiteral("open.wav")});
    EXPECT_TRUE(startup.cues().started().empty());
    EXPECT_EQ(startup.main_window().windowTitle(), app::main_window_title);
    EXPECT_TRUE(messages.all().empty());
}

TEST(AudioFailure, AnOpenDeviceShowsNoFailureWindow) {
    ShellTestFolders test;
    app::ProgramStartup startup(app::StartupInputs{test.folders(), bank::builtin_bank_folder(), no_printers()});
    ASSERT_TRUE(startup.start());
    EXPECT_TRUE(startup.mixer().is_open());
    for (QWidget* top : QApplication::topLevelWidgets()) EXPECT_EQ(qobject_cast<shell::AudioFailureWindow*>(top), nullptr);
}

}  // namespace
