#pragma once
// A main window started on test folders and shown, with its message boxes recorded, and the cues
// asked for and started since a given moment.

#include "recorded_messages.h"
#include "started_shell.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QTest>

class StartedWindowTest : public testing::Test {
protected:
    void SetUp() override {
        shell = start_shell(test);
        window().show();
        mark_cues();
    }
    shell::MainWindow& window() { return shell->main_window(); }
    worksheet::GenerationOptions& options() { return window().state().options; }
    QAbstractButton& button(const char* name) { return control<QAbstractButton>(window(), QString::fromLatin1(name)); }
    void click(const char* name) { QTest::mouseClick(&button(name), Qt::LeftButton); }

    // Ticks 静音 as start-up does from the settings file: no handler runs.
    void set_muted(bool muted) {
        control<QCheckBox>(window(), QStringLiteral("jingyin")).setChecked(muted);
        options().var_jingyin = muted ? 1 : 0;
    }

    void mark_cues() {
        requested_mark = shell->cues().requested().size();
        started_mark = shell->cues().started().size();
    }
    std::vector<QString> cues_requested() const {
        const auto& all = shell->cues().requested();
        return {all.begin() + static_cast<std::ptrdiff_t>(requested_mark), all.end()};
    }
    std::vector<QString> cues_started() const {
        std::vector<QString> files;
        const auto& all = shell->cues().started();
        for (auto cue = all.begin() + static_cast<std::ptrdiff_t>(started_mark); cue != all.end(); ++cue)
            files.push_back(cue->file_name);
        return files;
    }

    ShellTestFolders test;
    RecordedMessages messages;
    std::unique_ptr<shell::ShellStartup> shell;
    std::size_t requested_mark = 0;
    std::size_t started_mark = 0;
};
