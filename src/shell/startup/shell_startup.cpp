#include "shell_startup.h"

#include "audio_failure_window.h"
#include "bank_failure.h"
#include "message_box.h"
#include "version_marker.h"

#include "bank_file_loader.h"
#include "random_generator.h"
#include "settings_file.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

namespace shell {

ShellStartup::ShellStartup(StartupInputs inputs) : inputs_(std::move(inputs)) {}

ShellStartup::~ShellStartup() = default;

bool ShellStartup::start() {
    if (!load_question_bank()) return false;
    open_sound_device();
    const settings::StartupRead layout_read = prepare_settings_and_folders();
    build_main_window(layout_read);
    window_->apply_saved_settings(settings::read_startup_settings(inputs_.folders.settings_file()).settings);
    window_->add_last_buttons();
    return true;
}

int ShellStartup::run() {
    window_->show();
    return QApplication::exec();
}

bool ShellStartup::load_question_bank() {
    try {
        question_bank_.emplace(bank::load_question_bank(inputs_.bank_folder));
    } catch (const bank::BankFileError& error) {
        show_message(nullptr, Message{MessageKind::error, bank_failure_title, bank_failure_text(error)});
        return false;
    }
    return true;
}

void ShellStartup::open_sound_device() {
    mixer_ = std::make_unique<platform::AudioMixer>();
    if (!mixer_->is_open()) {
        AudioFailureWindow failure(inputs_.folders.data_folder());
        failure.wait_until_closed();
    }
    cues_ = std::make_unique<platform::CuePlayer>(inputs_.folders.data_folder());
}

// The first run of a version (no marker) writes the default settings before the layout sizes
// are read, and the marker after the output folder exists.
settings::StartupRead ShellStartup::prepare_settings_and_folders() {
    const ShellFolders& folders = inputs_.folders;
    const bool first_run = !version_marker_exists(folders.output_folder);
    if (first_run) settings::write_default_settings(folders.settings_file());
    settings::StartupRead layout_read = settings::read_startup_settings(folders.settings_file());
    if (!QFileInfo(folders.output_folder).isDir()) QDir().mkpath(folders.output_folder);
    if (first_run) {
        welcome_interface_ = true;
        write_version_marker(folders.output_folder);
    }
    return layout_read;
}

void ShellStartup::build_main_window(const settings::StartupRead& layout_read) {
    QString status = startup_status_text();
    if (layout_read.was_reset()) status += QLatin1Char('\n') + settings_reset_notice;
    window_ = std::make_unique<MainWindow>(MainWindowSetup{inputs_.folders, *question_bank_, cues_.get(),
                                                           worksheet::process_random_generator(), inputs_.printers,
                                                           status, welcome_interface_});
    window_->state().sizes = {layout_read.settings.column_width, layout_read.settings.row_height};
}

}  // namespace shell
