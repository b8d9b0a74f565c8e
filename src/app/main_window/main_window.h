#pragma once
// The main window "Tavrin英语出题器": every control at its pixel position in the order it is
// made, the option variables the builds read, and the status box, preview pane and count label
// the builds write through. It owns the run's state.

#include "grade_panels.h"
#include "option_handlers.h"
#include "preview_pane.h"
#include "printer_line.h"
#include "shell_folders.h"

#include "build_display.h"
#include "generator_state.h"
#include "question_bank.h"
#include "random_generator.h"
#include "startup_settings.h"

#include <QHash>
#include <QWidget>

#include <memory>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QLabel;
class QRadioButton;
class QTextEdit;

namespace editions {
class EditionSwitch;
}

namespace platform {
class CuePlayer;
}

namespace super {
struct SuperContext;
}

namespace shell {
class ToolbarActions;
}

namespace app {

struct PictureControl;

inline const QString main_window_title = QStringLiteral("Tavrin英语出题器");
inline constexpr QSize main_window_size{1280, 655};

struct MainWindowSetup {
    shell::ShellFolders folders;
    const bank::QuestionBank& question_bank;
    platform::CuePlayer* cues = nullptr;      // null: no sound
    worksheet::RandomGenerator& random;
    shell::PrinterQuery printers;
    QString status_text;                      // what the status box shows at start
    bool welcome_interface = false;           // a first run: the welcome picture in the pane
};

class MainWindow : public QWidget, public worksheet::BuildDisplay {
    Q_OBJECT
public:
    // Makes the window and its controls up to 打印预览, in their order.
    explicit MainWindow(MainWindowSetup setup);
    ~MainWindow() override;

    // Ticks 静音 (else plays open.wav) and 打印预览 as stored and sets the edition, without
    // running any handler; with neither edition stored the edition is 译林版. A stored 人教版（PEP）
    // wins and lays its layout through the switch's start-up variant.
    void apply_saved_settings(const settings::StartupSettings& saved);
    // The buttons made after the settings are applied: 开 始 打 印, 撤 销, 清 空, 超 级 出 题 and
    // the reseller button.
    void add_last_buttons();

    worksheet::GeneratorState& state() { return state_; }
    const QStringList& printers_list() const { return printers_list_; }
    shell::GradePanels& grade_panels() { return *grade_panels_; }
    shell::PreviewPane& preview_pane() { return *t2_; }
    QTextEdit& status_box() { return *t1_; }

    // The unit operation of a unit button's row, with the options in force.
    void run_unit(const worksheet::UnitTableRow& row);
    // The print button.
    void print_last_workbook();
    // The queue handler of a unit button's right click, with the options in force.
    void queue_unit(const worksheet::UnitTableRow& row);
    // 超 级 出 题, 撤 销 and 清 空.
    void super_chuti_start();
    void chaojichuti_chexiao();
    void chaojichuti_qingkong();

    void replace_status(const QString& text) override;
    void append_status(const QString& text) override;
    void show_preview_picture(const QImage& picture) override;
    void set_count_label(const QString& text) override;
    // The printer label, after the printer dialog changed the default printer.
    void show_default_printer(const QString& name);
    shell::ToolbarActions& toolbar() { return *toolbar_; }

protected:
    // Closing the main window ends the event loop, whatever other windows are open.
    void closeEvent(QCloseEvent* event) override;

private:
    void build_toolbar();
    void build_text_boxes();
    void build_sheet_count_buttons();
    void build_mode_buttons();
    void build_title_and_count();
    void build_option_check_buttons();
    void build_edition_buttons();
    void build_setting_check_buttons();

    void make_picture_control(const PictureControl& control);
    QCheckBox* make_check_button(const QString& name, const QString& caption, int x, int y, int& variable,
                                 void (shell::OptionHandlers::*handler)());
    QRadioButton* make_radio_button(QButtonGroup& group, const QString& name, const QString& caption, int x, int y);
    void select_mode_control(const QString& mode);
    void set_edition(const QString& edition);
    super::SuperContext super_context();
    QString data_file(const QString& name) const { return folders_.data_file(name); }

    shell::ShellFolders folders_;
    const bank::QuestionBank& question_bank_;
    platform::CuePlayer* cues_;
    worksheet::RandomGenerator& random_;
    shell::PrinterQuery printers_;
    worksheet::GeneratorState state_;
    std::unique_ptr<shell::OptionHandlers> handlers_;
    std::unique_ptr<shell::GradePanels> grade_panels_;
    std::unique_ptr<editions::EditionSwitch> edition_switch_;
    std::unique_ptr<shell::ToolbarActions> toolbar_;
    QStringList printers_list_;

    QTextEdit* t1_ = nullptr;
    shell::PreviewPane* t2_ = nullptr;
    QLabel* l5_ = nullptr;
    QLabel* printer_label_ = nullptr;
    QHash<QString, QRadioButton*> mode_buttons_;
    QHash<QString, QRadioButton*> edition_buttons_;
    QCheckBox* jingyin_ = nullptr;
    QCheckBox* print_preview_ = nullptr;
};

}  // namespace app
