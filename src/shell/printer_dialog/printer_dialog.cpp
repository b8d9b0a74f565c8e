#include "printer_dialog.h"

#include "character_size.h"
#include "control_look.h"
#include "message_box.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace shell {

namespace {

constexpr QSize dialog_size{300, 100};
constexpr int drop_down_characters = 25;

// The dialog's controls from top to bottom, each centred with its space above and below.
struct Packed {
    const char* name;
    const char* caption;
    int space;
};
constexpr Packed l_printers{"l_printers", "设置默认打印机", 8};
constexpr Packed xialakuang{"xialakuang", "", 0};
constexpr Packed b_printers_queding{"b_printers_queding", "确  定", 8};

void pack(QVBoxLayout& layout, QWidget& control, const Packed& packed) {
    control.setObjectName(QString::fromLatin1(packed.name));
    layout.addSpacing(packed.space);
    layout.addWidget(&control, 0, Qt::AlignHCenter);
    layout.addSpacing(packed.space);
}

void white_on_purple(QWidget& control) {
    paint_background(control, named_colour("purple"));
    paint_text(control, named_colour("white"));
}

}  // namespace

QString printer_set_message(const QString& name) {
    return QStringLiteral("已成功将：\"") + name + QStringLiteral("“ 设为了默认打印机！");
}

PrinterDialog::PrinterDialog(PrinterDialogContext context, QWidget* owner)
    : QWidget(owner, Qt::Window), context_(std::move(context)) {
    prepare_secondary_window(*this, QStringLiteral("root_dayingji_set"), printer_dialog_title, dialog_size);
    build_controls();
}

void PrinterDialog::build_controls() {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* label = new QLabel(QString::fromUtf8(l_printers.caption), this);
    white_on_purple(*label);
    pack(*layout, *label, l_printers);

    xialakuang_ = new QComboBox(this);
    xialakuang_->setEditable(true);
    xialakuang_->setInsertPolicy(QComboBox::NoInsert);
    xialakuang_->addItems(context_.printers_list);   // the first, the placeholder, shows
    size_drop_down(*xialakuang_, drop_down_characters);
    pack(*layout, *xialakuang_, xialakuang);

    auto* confirm = new QPushButton(QString::fromUtf8(b_printers_queding.caption), this);
    confirm->setStyleSheet(QStringLiteral("QPushButton { background-color: purple; color: white; border: none; padding: 3px 8px; }"));
    pack(*layout, *confirm, b_printers_queding);
    layout->addStretch();
    connect(confirm, &QPushButton::clicked, this, &PrinterDialog::printer_set);
}

void PrinterDialog::printer_set() {
    const QString text = xialakuang_->currentText();
    const QStringList& listed = context_.printers_list;
    if (!listed.isEmpty() && text == listed.first()) {
        show_information(this, no_printer_chosen);
        return;
    }
    const bool chosen = !listed.isEmpty() && context_.spooler.choose_default_printer &&
                        context_.spooler.choose_default_printer(text);
    const std::optional<QString> now = chosen && context_.spooler.default_printer ? context_.spooler.default_printer()
                                                                                 : std::nullopt;
    if (!now) {
        show_message(this, Message{MessageKind::error, QStringLiteral("错误提示"), printer_unknown_error});
        return;
    }
    if (*now != text) {
        show_message(this, Message{MessageKind::warning, QStringLiteral("警告提示"), printer_not_taken});
        return;
    }
    show_information(this, printer_set_message(text));
    if (context_.show_default_printer) context_.show_default_printer(*now);
}

void PrinterDialog::closeEvent(QCloseEvent* event) {
    context_.sound.play("close.wav", platform::CueRule::obeys_mute);
    QWidget::closeEvent(event);
}

PrinterDialog* dayingji_set(const PrinterDialogContext& context, QWidget* owner) {
    context.sound.play("open.wav", platform::CueRule::obeys_mute);
    auto* dialog = new PrinterDialog(context, owner);
    dialog->show();
    return dialog;
}

}  // namespace shell
