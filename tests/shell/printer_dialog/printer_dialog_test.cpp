// The printer dialog against the CUPS scheduler that ./test starts with its PDF printers
// (tools/test_printers.sh). The default printer really changes through libcups, in the printer
// choices (lpoptions) of this process's user, which live in a temporary folder: other programs on
// the machine keep their default, and the previous default is set back after every test.

#include "printer_dialog.h"
#include "spooler_printers.h"
#include "started_window_test.h"

#include "print_jobs.h"
#include "printers/printer_spooler.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

#include <cstdlib>

namespace {

// Set before main, so before the first call into CUPS: the user's lpoptions (root's too) go here.
struct PrivatePrinterChoices {
    PrivatePrinterChoices() {
        const QByteArray path = folder.path().toUtf8();
        setenv("HOME", path.constData(), 1);
        setenv("CUPS_SERVERROOT", path.constData(), 1);
        unsetenv("LPDEST");
        unsetenv("PRINTER");
    }
    QTemporaryDir folder;
};
const PrivatePrinterChoices private_choices;

const QString chinese_printer = QStringLiteral("测试PDF打印机");
const QString ascii_printer = QStringLiteral("Tavrin_PDF");

// Puts the default printer back as it was, whatever the test did or where it failed.
class DefaultPrinterKept {
public:
    DefaultPrinterKept() : before_(platform::default_printer()) {}
    ~DefaultPrinterKept() {
        unsetenv("LPDEST");
        if (before_) platform::set_default_printer(*before_);
    }
    const std::optional<QString>& before() const { return before_; }

private:
    std::optional<QString> before_;
};

class PrinterDialogTest : public StartedWindowTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(kept.before().has_value()) << "the test printers are not running";
        shell = start_shell(test, app::spooler_printer_query());
        window().show();
        other = *kept.before() == ascii_printer ? chinese_printer : ascii_printer;
        mark_cues();
    }

    shell::PrinterDialog& open_dialog() {
        return dynamic_cast<shell::PrinterDialog&>(open_window("b_dayingji_set", "root_dayingji_set"));
    }
    static QComboBox& list_of(QWidget& dialog) { return *dialog.findChild<QComboBox*>(QStringLiteral("xialakuang")); }
    static void pick(QWidget& dialog, const QString& printer) {
        QComboBox& list = list_of(dialog);
        ASSERT_GE(list.findText(printer), 0) << printer.toStdString();
        list.setCurrentIndex(list.findText(printer));
    }
    static void type(QWidget& dialog, const QString& text) { list_of(dialog).setEditText(text); }
    static void confirm(QWidget& dialog) {
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("b_printers_queding")), Qt::LeftButton);
    }
    QString printer_label() { return control<QLabel>(window(), QStringLiteral("l_dangqian_default_printer")).text(); }

    void expect_one_message(shell::MessageKind kind, const QString& title, const QString& text) {
        ASSERT_EQ(messages.all().size(), 1u);
        EXPECT_EQ(messages.all().front().kind, kind);
        EXPECT_EQ(messages.all().front().title, title);
        EXPECT_EQ(messages.all().front().text, text);
    }

    DefaultPrinterKept kept;
    QString other;
    std::vector<shell::Message> messages_seen;
};

TEST_F(PrinterDialogTest, OpensWithThePrintersStartUpListedAndThePlaceholderShown) {
    QWidget& dialog = open_dialog();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("设置打印机"));
    EXPECT_EQ(dialog.size(), QSize(300, 100));
    EXPECT_FALSE(dialog.isModal());
    auto* label = dialog.findChild<QLabel*>(QStringLiteral("l_printers"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QStringLiteral("设置默认打印机"));
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(Qt::white));
    EXPECT_EQ(label->palette().color(QPalette::Window), QColor(QStringLiteral("purple")));
    EXPECT_EQ(dialog.findChild<QPushButton*>(QStringLiteral("b_printers_queding"))->text(), QStringLiteral("确  定"));

    QComboBox& list = list_of(dialog);
    EXPECT_TRUE(list.isEditable());
    QStringList items;
    for (int index = 0; index < list.count(); ++index) items << list.itemText(index);
    EXPECT_EQ(items, window().printers_list());
    EXPECT_EQ(items.value(0), QStringLiteral("--选中后按确定设为默认打印机--"));
    EXPECT_TRUE(items.contains(chinese_printer));
    EXPECT_TRUE(items.contains(ascii_printer));
    EXPECT_EQ(list.currentText(), items.value(0));
    const int digit = list.fontMetrics().horizontalAdvance(QLatin1Char('0'));
    EXPECT_GE(list.lineEdit()->width(), 25 * digit);
    EXPECT_LT(list.lineEdit()->width(), 27 * digit);
    EXPECT_EQ(cues_requested(), std::vector<QString>{QStringLiteral("open.wav")});
}

TEST_F(PrinterDialogTest, ThePlaceholderPickedOrTypedIsRefused) {
    QWidget& dialog = open_dialog();
    for (bool typed : {false, true}) {
        SCOPED_TRACE(typed ? "typed" : "picked");
        messages.forget();
        if (typed) type(dialog, QStringLiteral("--选中后按确定设为默认打印机--"));
        confirm(dialog);
        expect_one_message(shell::MessageKind::information, QStringLiteral("信息提示"), QStringLiteral("您还未选择打印机！"));
        EXPECT_EQ(platform::default_printer(), kept.before());
    }
}

TEST_F(PrinterDialogTest, ChangesTheDefaultPrinterAndTheNextPrintGoesToIt) {
    click("b_grade_2_up_unit_5");
    const QString saved = window().state().readyfor_print;
    ASSERT_FALSE(saved.isEmpty()) << window().status_box().toPlainText().toStdString();
    const QString label_before = printer_label();

    QWidget& dialog = open_dialog();
    pick(dialog, other);
    // The label changes only once the success box is dismissed.
    QString label_while_shown;
    const shell::MessageHook recorder = shell::replace_message_hook([&](const shell::Message& message) {
        label_while_shown = printer_label();
        messages_seen.push_back(message);
    });
    confirm(dialog);
    shell::replace_message_hook(recorder);

    ASSERT_EQ(messages_seen.size(), 1u);
    EXPECT_EQ(messages_seen.front().title, QStringLiteral("信息提示"));
    EXPECT_EQ(messages_seen.front().text, QStringLiteral("已成功将：") + QChar(0x22) + other + QChar(0x201C) +
                                              QStringLiteral(" 设为了默认打印机！"));
    EXPECT_EQ(label_while_shown, label_before);
    EXPECT_EQ(printer_label(), other);
    EXPECT_EQ(platform::default_printer(), other);
    QProcess lpstat;
    lpstat.start(QStringLiteral("/usr/bin/lpstat"), {QStringLiteral("-d")});
    lpstat.waitForFinished(-1);
    EXPECT_EQ(QString::fromUtf8(lpstat.readAllStandardOutput()).trimmed(), QStringLiteral("system default destination: ") + other);

    // Printing needs no restart: the print button sends the workbook to the new default.
    click("b_daying");
    EXPECT_TRUE(window().status_box().toPlainText().endsWith(QStringLiteral("文件打印中...（每一张题目都不一样）")));
    EXPECT_EQ(printed_pdf::job_destination(QFileInfo(saved).fileName() + QStringLiteral(".xlsx")), other);
}

TEST_F(PrinterDialogTest, AChineseNamedPrinterAndThePrinterAlreadyDefaultAreSetAsListed) {
    QWidget& dialog = open_dialog();
    for (const QString& printer : {ascii_printer, chinese_printer, chinese_printer}) {
        SCOPED_TRACE(printer.toStdString());
        messages.forget();
        pick(dialog, printer);
        confirm(dialog);
        expect_one_message(shell::MessageKind::information, QStringLiteral("信息提示"), shell::printer_set_message(printer));
        EXPECT_EQ(printer_label(), printer);
        EXPECT_EQ(platform::default_printer(), printer);
    }
}

TEST_F(PrinterDialogTest, ANameNoPrinterBearsGivesTheUnknownError) {
    const QString label_before = printer_label();
    QWidget& dialog = open_dialog();
    type(dialog, QStringLiteral("教室 打印机 2"));
    confirm(dialog);
    expect_one_message(shell::MessageKind::error, QStringLiteral("错误提示"), QStringLiteral("出现未知错误！"));
    EXPECT_EQ(printer_label(), label_before);
    EXPECT_EQ(platform::default_printer(), kept.before());
}

TEST_F(PrinterDialogTest, ASpoolerThatReadsBackAnotherDefaultGivesTheWarning) {
    const QString label_before = printer_label();
    QWidget& dialog = open_dialog();
    // The environment's choice outranks the user's lpoptions: the spooler takes the choice, yet
    // names another printer as default.
    setenv("LPDEST", kept.before()->toUtf8().constData(), 1);
    pick(dialog, other);
    confirm(dialog);
    unsetenv("LPDEST");
    expect_one_message(shell::MessageKind::warning, QStringLiteral("警告提示"), QStringLiteral("执行失败！"));
    EXPECT_EQ(printer_label(), label_before);
}

TEST_F(PrinterDialogTest, TwoDialogsEachWorkOnTheirOwnList) {
    QWidget& first = open_dialog();
    QWidget& second = open_dialog();
    ASSERT_NE(&first, &second);
    pick(second, other);
    confirm(second);
    EXPECT_EQ(printer_label(), other);
    EXPECT_EQ(list_of(first).currentText(), QStringLiteral("--选中后按确定设为默认打印机--"));
    EXPECT_EQ(list_of(first).count(), window().printers_list().size());
    messages.forget();
    confirm(first);
    expect_one_message(shell::MessageKind::information, QStringLiteral("信息提示"), QStringLiteral("您还未选择打印机！"));
}

TEST_F(PrinterDialogTest, OnlyOpeningAndClosingSoundAndNothingIsStored) {
    const QByteArray settings_before = test.settings_bytes();
    const QString status_before = window().status_box().toPlainText();
    for (bool muted : {false, true}) {
        SCOPED_TRACE(muted ? "muted" : "sound on");
        set_muted(muted);
        mark_cues();
        QWidget& dialog = open_dialog();
        pick(dialog, other);
        confirm(dialog);
        type(dialog, QStringLiteral("no such printer"));
        confirm(dialog);
        dialog.close();
        const std::vector<QString> heard = muted ? std::vector<QString>{}
                                                 : std::vector<QString>{QStringLiteral("open.wav"), QStringLiteral("close.wav")};
        EXPECT_EQ(cues_started(), heard);
        EXPECT_TRUE(shown_windows("root_dayingji_set").empty());
    }
    EXPECT_EQ(test.settings_bytes(), settings_before);
    EXPECT_EQ(window().status_box().toPlainText(), status_before);
}

// A spooler that could not list its printers at start-up: no list, every press an error.
class PrinterDialogWithoutListTest : public StartedWindowTest {
protected:
    void SetUp() override {
        shell = start_shell(test, FixedPrinters{std::nullopt, std::nullopt});
        window().show();
    }
};

TEST_F(PrinterDialogWithoutListTest, EveryPressGivesTheUnknownError) {
    QWidget& dialog = open_window("b_dayingji_set", "root_dayingji_set");
    auto& list = *dialog.findChild<QComboBox*>(QStringLiteral("xialakuang"));
    EXPECT_EQ(list.count(), 0);
    for (const QString& text : {QString(), QStringLiteral("Tavrin_PDF")}) {
        messages.forget();
        list.setEditText(text);
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("b_printers_queding")), Qt::LeftButton);
        ASSERT_EQ(messages.all().size(), 1u);
        EXPECT_EQ(messages.all().front().text, QStringLiteral("出现未知错误！"));
    }
}

}  // namespace
