#include "layout_dialog.h"

#include "character_size.h"
#include "control_look.h"
#include "layout_size_check.h"
#include "message_box.h"
#include "settings_file.h"
#include "settings_messages.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace shell {

namespace {

constexpr QSize dialog_size{660, 195};
constexpr int size_characters = 7;

struct Placed {
    const char* name;
    const char* caption;
    int x;
    int y;
};

constexpr Placed l_putongtixing{"l_putongtixing", "< 普 通 题 型 >", 270, 35};

// One size: its label, entry and button, one above the other, and what it changes.
struct SizeColumn {
    Placed label;
    Placed entry;
    Placed button;
    const char* key;
    QString worksheet::LayoutSizes::*size;
    std::optional<QString> (*refusal)(const QString&);
};

const SizeColumn size_columns[] = {
    {{"l_putongtixing_column_width", "列宽:", 271, 61},
     {"entry_putongtixing_column_width", "", 272, 89},
     {"b_putongtixing_column_width", " 修  改 ", 272, 115},
     settings::keys::putongtixing_column_width,
     &worksheet::LayoutSizes::putongtixing_column_width,
     column_width_refusal},
    {{"l_putongtixing_row_height", "行高:", 340, 61},
     {"entry_putongtixing_row_height", "", 341, 89},
     {"b_putongtixing_row_height", " 修  改 ", 342, 115},
     settings::keys::putongtixing_row_height,
     &worksheet::LayoutSizes::putongtixing_row_height,
     row_height_refusal},
};
constexpr int column_width = 0;
constexpr int row_height = 1;

// Controls packed at the top and at the bottom, centred, with their space above and below.
constexpr Placed l_shuomingjianyi{"l_shuomingjianyi", " 若打印正常则不建议修改，修改单位0.1 ", 0, 5};
constexpr Placed b_all_reset{"b_all_reset", " 全 部 重 置 ", 0, 10};

QString caption(const Placed& placed) { return QString::fromUtf8(placed.caption); }

QPushButton* make_button(QWidget& parent, const Placed& placed, const char* face, const char* text) {
    auto* button = new QPushButton(caption(placed), &parent);
    button->setObjectName(QString::fromLatin1(placed.name));
    paint_button(*button, named_colour(face), named_colour(text));
    size_button_lines(*button, 1);
    return button;
}

}  // namespace

LayoutDialog::LayoutDialog(LayoutDialogContext context, QWidget* owner)
    : QWidget(owner, Qt::Window), context_(std::move(context)) {
    prepare_secondary_window(*this, QStringLiteral("root_column_width_row_height_set"), layout_dialog_title, dialog_size);
    build_packed_controls();
    auto* heading = new QLabel(caption(l_putongtixing), this);
    paint_background(*heading, named_colour("purple"));
    paint_text(*heading, named_colour("white"));
    place(*heading, QString::fromLatin1(l_putongtixing.name), l_putongtixing.x, l_putongtixing.y);
    column_width_ = build_size_column(column_width);
    row_height_ = build_size_column(row_height);
}

void LayoutDialog::build_packed_controls() {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* hint = new QLabel(caption(l_shuomingjianyi), this);
    hint->setObjectName(QString::fromLatin1(l_shuomingjianyi.name));
    paint_background(*hint, named_colour("red"));
    paint_text(*hint, named_colour("white"));
    layout->addSpacing(l_shuomingjianyi.y);
    layout->addWidget(hint, 0, Qt::AlignHCenter);
    layout->addSpacing(l_shuomingjianyi.y);
    layout->addStretch();

    QPushButton* reset = make_button(*this, b_all_reset, "red", "white");
    use_hand_pointer(*reset);
    layout->addSpacing(b_all_reset.y);
    layout->addWidget(reset, 0, Qt::AlignHCenter);
    layout->addSpacing(b_all_reset.y);
    connect(reset, &QPushButton::clicked, this, &LayoutDialog::all_reset);
}

LayoutDialog::SizeControls LayoutDialog::build_size_column(int column) {
    const SizeColumn& size = size_columns[column];
    auto* label = new QLabel(caption(size.label) + context_.sizes->*size.size, this);
    paint_background(*label, named_colour("orange"));
    paint_text(*label, named_colour("black"));
    label->setAlignment(Qt::AlignCenter);
    label->setFixedWidth(character_width(label->font(), size_characters) + 2 * label->fontMetrics().horizontalAdvance(QLatin1Char(' ')));
    place(*label, QString::fromLatin1(size.label.name), size.label.x, size.label.y);

    auto* entry = new QLineEdit(this);
    size_entry(*entry, size_characters);
    place(*entry, QString::fromLatin1(size.entry.name), size.entry.x, size.entry.y);

    QPushButton* change = make_button(*this, size.button, "orange", "black");
    place(*change, QString::fromLatin1(size.button.name), size.button.x, size.button.y);
    connect(change, &QPushButton::clicked, this, [this, column] { change_size(column); });
    return {label, entry};
}

void LayoutDialog::all_reset() {
    const worksheet::LayoutSizes defaults;
    const settings::SettingChanges changes{
        {settings::keys::putongtixing_column_width, defaults.putongtixing_column_width.toStdString()},
        {settings::keys::putongtixing_row_height, defaults.putongtixing_row_height.toStdString()}};
    if (!store(changes)) return;
    *context_.sizes = defaults;
    column_width_.label->setText(caption(size_columns[column_width].label) + defaults.putongtixing_column_width);
    row_height_.label->setText(caption(size_columns[row_height].label) + defaults.putongtixing_row_height);
    context_.sound.play("shuaxin.wav", platform::CueRule::obeys_mute);
}

void LayoutDialog::putongtixing_column_width_set() { change_size(column_width); }

void LayoutDialog::putongtixing_row_height_set() { change_size(row_height); }

// A size the engine would refuse is refused here, before anything is stored.
void LayoutDialog::change_size(int column) {
    const SizeColumn& size = size_columns[column];
    SizeControls& controls = column == column_width ? column_width_ : row_height_;
    const QString text = controls.entry->text();
    if (const std::optional<QString> refusal = size.refusal(text)) {
        show_information(this, *refusal);
        return;
    }
    if (!store({{size.key, text.toStdString()}})) return;
    context_.sizes->*size.size = text;
    controls.label->setText(caption(size.label) + text);
    context_.sound.play("zairutimu.wav", platform::CueRule::obeys_mute);
}

// The file is written first: a change it refuses is not made, neither in memory nor in the label.
bool LayoutDialog::store(const settings::SettingChanges& changes) {
    const settings::SettingsResult stored = settings::settings_update(context_.settings_file, changes);
    if (!stored.ok() && context_.report) context_.report(settings::settings_unchanged_line(stored));
    return stored.ok();
}

void LayoutDialog::closeEvent(QCloseEvent* event) {
    context_.sound.play("close.wav", platform::CueRule::obeys_mute);
    QWidget::closeEvent(event);
}

LayoutDialog* column_width_row_height_set(const LayoutDialogContext& context, QWidget* owner) {
    context.sound.play("open.wav", platform::CueRule::obeys_mute);
    auto* dialog = new LayoutDialog(context, owner);
    dialog->show();
    return dialog;
}

}  // namespace shell
