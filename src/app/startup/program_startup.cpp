#include "program_startup.h"

#include "audio_failure_window.h"
#include "bank_failure.h"
#include "message_box.h"
#include "startup_notices.h"
#include "version_marker.h"

#include "folder_creation.h"

#include "bank_file_loader.h"
#include "random_generator.h"
#include "settings_file.h"

#include <QApplication>

namespace app {

using namespace shell;

ProgramStartup::ProgramStartup(StartupInputs inputs) : inputs_(std::move(inputs)) {}

ProgramStartup::~ProgramStartup() = default;

bool ProgramStartup::start() {
    // First, so that every box, the bank's failure box included, answers in Chinese.
    load_toolkit_translation(inputs_.translation_folder);
    if (!load_question_bank()) return false;
    open_sound_device();
    const settings::StartupRead layout_read = prepare_settings_and_folders();
    build_main_window(layout_read);
    window_->apply_saved_settings(settings::read_startup_settings(inputs_.folders.settings_file()).settings);
    window_->add_last_buttons();
    return true;
}

int ProgramStartup::run() {
    window_->show();
    return QApplication::exec();
}

bool ProgramStartup::load_question_bank() {
    try {
        question_bank_.emplace(bank::load_question_bank(inputs_.bank_folder));
    } catch (const bank::BankFileError& error) {
        show_message(nullptr, Message{MessageKind::error, bank_failure_title, bank_failure_text(error)});
        return false;
    }
    return true;
}

void ProgramStartup::open_sound_device() {
    mixer_ = std::make_unique<platform::AudioMixer>();
    if (!mixer_->is_open()) {
        AudioFailureWindow failure(inputs_.folders.data_folder());
        failure.wait_until_closed();
    }
    cues_ = std::make_unique<platform::CuePlayer>(inputs_.folders.data_folder());
}

// The first run of a version (no marker) writes the default settings before the layout sizes
// are read, and the marker after the output folder exists. Whatever cannot be done becomes a
// notice at the head of the status box.
settings::StartupRead ProgramStartup::prepare_settings_and_folders() {
    const ShellFolders& folders = inputs_.folders;
    const bool first_run =
        !version_marker_exists(folders.output_folder) && !version_marker_exists(folders.data_folder());
    settings::SettingsResult defaults;
    if (first_run) defaults = settings::write_default_settings(folders.settings_file());
    settings::StartupRead layout_read = settings::read_startup_settings(folders.settings_file());
    if (layout_read.was_reset())
        notices_ << (layout_read.reset_written ? settings_reset_notice
                                               : settings_reset_unwritten_notice(layout_read.reset_failure));
    else if (!defaults.ok())
        notices_ << defaults_unwritten_notice(defaults.reason);
    if (const auto problem = platform::create_folder(folders.output_folder))
        notices_ << output_folder_notice(folders.output_folder, *problem);
    welcome_interface_ = first_run;
    keep_version_marker(first_run);
    return layout_read;
}

// The marker goes into the output folder; when it cannot, a first run leaves it in the data folder,
// so the next start does not reset the settings again. Once the output folder takes it, the one in
// the data folder goes.
void ProgramStartup::keep_version_marker(bool first_run) {
    const ShellFolders& folders = inputs_.folders;
    if (version_marker_exists(folders.output_folder)) return;
    if (write_version_marker(folders.output_folder)) {
        if (version_marker_exists(folders.data_folder())) remove_version_marker(folders.data_folder());
    } else if (first_run) {
        write_version_marker(folders.data_folder());
    }
}

void ProgramStartup::build_main_window(const settings::StartupRead& layout_read) {
    const QString status = (notices_ + QStringList{startup_status_text()}).join(QLatin1Char('\n'));
    window_ = std::make_unique<MainWindow>(MainWindowSetup{inputs_.folders, *question_bank_, cues_.get(),
                                                           worksheet::process_random_generator(), inputs_.printers,
                                                           status, welcome_interface_});
    window_->state().sizes = {layout_read.settings.column_width, layout_read.settings.row_height};
}

}  // namespace app
