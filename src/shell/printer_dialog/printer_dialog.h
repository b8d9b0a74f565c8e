#pragma once
// The printer dialog "设置打印机": a drop-down list of the printers start-up listed and "确  定",
// which makes the chosen or typed printer the default printer and reads it back. Not modal; each
// dialog works on its own list.

#include "cue_use.h"
#include "printer_line.h"

#include <QWidget>

#include <functional>

class QComboBox;

namespace shell {

inline const QString printer_dialog_title = QStringLiteral("设置打印机");
inline const QString no_printer_chosen = QStringLiteral("您还未选择打印机！");
inline const QString printer_not_taken = QStringLiteral("执行失败！");
inline const QString printer_unknown_error = QStringLiteral("出现未知错误！");

// The success message for a printer name: its mixed quotation marks are the program's own.
QString printer_set_message(const QString& name);

struct PrinterDialogContext {
    QStringList printers_list;                 // empty when the spooler could not list the printers
    PrinterQuery spooler;
    CueAccess sound;
    // Shows a printer name in the main window's printer label.
    std::function<void(const QString& name)> show_default_printer;
};

class PrinterDialog : public QWidget {
    Q_OBJECT
public:
    PrinterDialog(PrinterDialogContext context, QWidget* owner);

    // "确  定": works on the list's current text, picked or typed.
    void printer_set();

protected:
    // The window's close control: the close cue, then the window goes.
    void closeEvent(QCloseEvent* event) override;

private:
    void build_controls();

    PrinterDialogContext context_;
    QComboBox* xialakuang_ = nullptr;
};

// The toolbar button's command: the open cue, then a new dialog, shown.
PrinterDialog* dayingji_set(const PrinterDialogContext& context, QWidget* owner);

}  // namespace shell
