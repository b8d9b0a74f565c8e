#include "main_window.h"

#include "cue_use.h"
#include "cursor_override.h"
#include "toolbar_actions.h"

#include "icon_file.h"
#include "picture_file.h"

#include "edition_switch.h"

#include "preview_picture.h"
#include "print_last_workbook.h"
#include "unit_operation.h"

#include "queue_handler.h"
#include "queue_undo.h"
#include "super_build.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTextEdit>

namespace app {

using namespace shell;

namespace {

QFont window_font() {
    QFont font;
    font.setFamilies({QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Noto Sans")});
    font.setPointSize(9);
    return font;
}

}  // namespace

MainWindow::MainWindow(MainWindowSetup setup)
    : folders_(std::move(setup.folders)),
      question_bank_(setup.question_bank),
      cues_(setup.cues),
      random_(setup.random),
      printers_(std::move(setup.printers)) {
    state_.output_folder = folders_.output_folder;
    state_.data_folder = folders_.data_folder();
    handlers_ = std::make_unique<OptionHandlers>(OptionHandlerContext{
        state_, cues_, folders_.settings_file(), this, [this](const QString& mode) { select_mode_control(mode); }, this});

    setObjectName(QStringLiteral("root"));
    setWindowTitle(main_window_title);
    setWindowIcon(platform::read_icon(folders_.window_icon_file()));
    setFont(window_font());
    resize(main_window_size);

    toolbar_ = std::make_unique<ToolbarActions>(ToolbarContext{
        state_, cues_, folders_, this, &printers_list_, printers_, [this](const QString& text) { replace_status(text); },
        [this]() -> PreviewPane& { return *t2_; }, [this](const QString& name) { show_default_printer(name); }});
    build_toolbar();
    build_text_boxes();
    t1_->setPlainText(setup.status_text);
    if (setup.welcome_interface) {
        const QString welcome = data_file(QStringLiteral("welcome.png"));
        t2_->show_picture(platform::read_picture(welcome, worksheet::max_preview_pane_picture_size).image);
    }
    build_sheet_count_buttons();
    build_mode_buttons();
    build_title_and_count();
    build_option_check_buttons();
    grade_panels_ = std::make_unique<GradePanels>(*this, state_.options, cues_,
                                                  [this](const worksheet::UnitTableRow& row) { run_unit(row); });
    edition_switch_ = std::make_unique<editions::EditionSwitch>(
        editions::EditionSwitchContext{*grade_panels_, cues_, state_.options, folders_.settings_file(),
                                       [this](const QString& text) { replace_status(text); }});
    build_edition_buttons();
    build_setting_check_buttons();
    grade_panels_->set_queue_handler([this](const worksheet::UnitTableRow& row) { queue_unit(row); });
}

MainWindow::~MainWindow() = default;

void MainWindow::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    QCoreApplication::quit();
}

void MainWindow::apply_saved_settings(const settings::StartupSettings& saved) {
    // The stored state is shown without running the controls' handlers.
    const QSignalBlocker quiet_mute(jingyin_);
    const QSignalBlocker quiet_preview(print_preview_);
    if (saved.jingyin) {
        jingyin_->setChecked(true);
        state_.options.var_jingyin = 1;
    } else {
        play_cue(cues_, QStringLiteral("open.wav"), platform::CueRule::always, state_.options);
    }
    if (saved.print_preview) {
        print_preview_->setChecked(true);
        state_.options.var_print_preview = 1;
    }
    if (saved.yilin_ban || !saved.renjiao_pep_ban) set_edition(QStringLiteral("译林版"));
    if (saved.renjiao_pep_ban) {
        set_edition(QStringLiteral("人教版（PEP）"));
        edition_switch_->renjiao_banben_xuanze_beiyong();
    }
}

void MainWindow::set_edition(const QString& edition) {
    QRadioButton* button = edition_buttons_.value(edition);
    const QSignalBlocker quiet(button);
    button->setChecked(true);
    state_.options.var_jiaocai_banben = edition;
}

void MainWindow::select_mode_control(const QString& mode) {
    if (QRadioButton* button = mode_buttons_.value(mode)) {
        const QSignalBlocker quiet(button);
        button->setChecked(true);
    }
}

// A build or a print runs to its end inside the handler; the wait cursor stands meanwhile.
void MainWindow::run_unit(const worksheet::UnitTableRow& row) {
    const BusyCursor busy;
    worksheet::UnitOperationContext context{question_bank_, state_, *this, cues_, random_};
    worksheet::run_unit_operation(row, context);
}

void MainWindow::print_last_workbook() {
    const BusyCursor busy;
    worksheet::daying(state_, *this, cues_);
}

super::SuperContext MainWindow::super_context() {
    return {question_bank_, state_, *this, *t2_, cues_, random_, this};
}

void MainWindow::queue_unit(const worksheet::UnitTableRow& row) {
    super::SuperContext context = super_context();
    super::append_unit(row, context);
}

void MainWindow::super_chuti_start() {
    const BusyCursor busy;
    super::SuperContext context = super_context();
    super::super_chuti_start(context);
}

void MainWindow::chaojichuti_chexiao() {
    super::SuperContext context = super_context();
    super::chaojichuti_chexiao(context);
}

void MainWindow::chaojichuti_qingkong() {
    super::SuperContext context = super_context();
    super::chaojichuti_qingkong(context);
}

void MainWindow::replace_status(const QString& text) {
    t1_->clear();
    t1_->insertPlainText(text);
}

void MainWindow::append_status(const QString& text) {
    t1_->moveCursor(QTextCursor::End);
    t1_->insertPlainText(text);
}

void MainWindow::show_preview_picture(const QImage& picture) { t2_->show_picture(picture); }

void MainWindow::set_count_label(const QString& text) {
    l5_->setText(text);
    l5_->adjustSize();
}

void MainWindow::show_default_printer(const QString& name) {
    printer_label_->setText(name);
    printer_label_->adjustSize();
}

}  // namespace app
