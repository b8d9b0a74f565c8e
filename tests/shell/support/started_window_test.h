#pragma once
// A main window started on test folders and shown, with its message boxes recorded, and the cues
// asked for and started since a given moment.

#include "recorded_messages.h"
#include "started_shell.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QSignalBlocker>
#include <QTest>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

class StartedWindowTest : public testing::Test {
protected:
    void SetUp() override {
        shell = start_shell(test);
        window().show();
        mark_cues();
    }
    app::MainWindow& window() { return shell->main_window(); }
    worksheet::GenerationOptions& options() { return window().state().options; }
    QAbstractButton& button(const char* name) { return control<QAbstractButton>(window(), QString::fromLatin1(name)); }
    void click(const char* name) { QTest::mouseClick(&button(name), Qt::LeftButton); }

    // Ticks 静音 as start-up does from the settings file: no handler runs.
    void set_muted(bool muted) {
        auto& box = control<QCheckBox>(window(), QStringLiteral("jingyin"));
        const QSignalBlocker quiet(&box);
        box.setChecked(muted);
        options().var_jingyin = muted ? 1 : 0;
    }

    // The secondary windows of that object name now shown.
    static std::vector<QWidget*> shown_windows(const char* name) {
        std::vector<QWidget*> shown;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == QLatin1String(name) && top->isVisible()) shown.push_back(top);
        return shown;
    }
    // Clicks the button and returns the one window of that name it opened.
    QWidget& open_window(const char* button_name, const char* window_name) {
        const std::vector<QWidget*> before = shown_windows(window_name);
        click(button_name);
        for (QWidget* shown : shown_windows(window_name))
            if (std::find(before.begin(), before.end(), shown) == before.end()) return *shown;
        throw std::runtime_error(std::string("no new window ") + window_name);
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
    std::unique_ptr<app::ProgramStartup> shell;
    std::size_t requested_mark = 0;
    std::size_t started_mark = 0;
};
