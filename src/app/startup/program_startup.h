#pragma once
// Start-up: from loading the question bank to the main window with every control and the saved
// settings applied, then the event loop until the main window is closed.

#include "main_window.h"
#include "printer_line.h"
#include "shell_folders.h"
#include "startup_notices.h"
#include "toolkit_translation.h"

#include "audio_mixer.h"
#include "cue_player.h"
#include "question_bank.h"

#include <QStringList>

#include <memory>
#include <optional>

namespace app {

struct StartupInputs {
    shell::ShellFolders folders;
    QString bank_folder;      // the folder of the bank files
    shell::PrinterQuery printers;    // how the printer spooler is asked
    QString translation_folder = shell::toolkit_translation_folder();   // where qtbase_zh_CN is looked for
};

class ProgramStartup {
public:
    explicit ProgramStartup(StartupInputs inputs);
    ~ProgramStartup();
    ProgramStartup(const ProgramStartup&) = delete;
    ProgramStartup& operator=(const ProgramStartup&) = delete;

    // Runs the start-up up to the event loop: the toolkit's Chinese texts, bank, sound device (its
    // failure window waits to be closed), first-run settings, layout sizes, output folder, version
    // marker, main window, saved settings, last buttons. False when a bank file did not load: an error box named the
    // file and the line, and nothing after the bank was done.
    bool start();
    // Shows the main window and runs the event loop until it is closed; the program's exit code.
    int run();

    MainWindow& main_window() { return *window_; }
    platform::CuePlayer& cues() { return *cues_; }
    const platform::AudioMixer& mixer() const { return *mixer_; }
    // Whether this start found no version marker.
    bool first_run() const { return welcome_interface_; }

private:
    bool load_question_bank();
    void open_sound_device();
    settings::StartupRead prepare_settings_and_folders();
    void keep_version_marker(bool first_run);
    void build_main_window(const settings::StartupRead& layout_read);

    StartupInputs inputs_;
    std::optional<bank::QuestionBank> question_bank_;
    std::unique_ptr<platform::AudioMixer> mixer_;
    std::unique_ptr<platform::CuePlayer> cues_;
    std::unique_ptr<MainWindow> window_;
    bool welcome_interface_ = false;
    QStringList notices_;   // what could not be done, for the head of the status box
};

}  // namespace app
