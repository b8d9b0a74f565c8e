#pragma once
// The layout-size dialog "修改列宽和行高": the column width and row height of the worksheets, shown,
// changed one at a time or reset. Not modal; each dialog's labels show the sizes of the moment it
// opened and change only through its own buttons.

#include "cue_use.h"
#include "generation_options.h"
#include "settings_file.h"

#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;

namespace shell {

inline const QString layout_dialog_title = QStringLiteral("修改列宽和行高");

struct LayoutDialogContext {
    worksheet::LayoutSizes* sizes = nullptr;                  // the copies every later build reads
    QString settings_file;
    CueAccess sound;
    // Where a change that could not be stored is said (the status box); empty: nowhere.
    std::function<void(const QString& line)> report = {};
};

class LayoutDialog : public QWidget {
    Q_OBJECT
public:
    LayoutDialog(LayoutDialogContext context, QWidget* owner);

    // " 全 部 重 置 ": both sizes back to 43 and 24.8; the entries keep their texts.
    void all_reset();
    // " 修  改 ": the entry's text becomes the size, when the spreadsheet engine takes it.
    void putongtixing_column_width_set();
    void putongtixing_row_height_set();

protected:
    // The window's close control: the close cue, then the window goes.
    void closeEvent(QCloseEvent* event) override;

private:
    struct SizeControls {
        QLabel* label = nullptr;
        QLineEdit* entry = nullptr;
    };
    void build_packed_controls();
    SizeControls build_size_column(int column);
    void change_size(int column);
    // Stores the changes; false, and the status box says why, when the file refuses them.
    bool store(const settings::SettingChanges& changes);

    LayoutDialogContext context_;
    SizeControls column_width_;
    SizeControls row_height_;
};

// The toolbar button's command: the open cue, then a new dialog, shown.
LayoutDialog* column_width_row_height_set(const LayoutDialogContext& context, QWidget* owner);

}  // namespace shell
