#include "character_size.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTextEdit>

namespace shell {

namespace {

// Room the style takes around a button's caption, on each side.
int button_margin(const QAbstractButton& button) {
    const QStyle* style = button.style();
    return style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &button) / 2 +
           style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &button);
}

}  // namespace

int character_width(const QFont& font, int characters) {
    return characters * QFontMetrics(font).horizontalAdvance(QLatin1Char('0'));
}

int line_height(const QFont& font, int lines) { return lines * QFontMetrics(font).lineSpacing(); }

void size_button(QAbstractButton& button, int characters, int lines) {
    const int margin = button_margin(button);
    button.setFixedSize(character_width(button.font(), characters) + 2 * margin,
                        line_height(button.font(), lines) + 2 * margin);
}

void size_button_lines(QAbstractButton& button, int lines) {
    const int margin = button_margin(button);
    button.setFixedSize(button.sizeHint().width(), line_height(button.font(), lines) + 2 * margin);
}

void size_text_box(QTextEdit& box, int characters, int lines) {
    const int margin = static_cast<int>(box.document()->documentMargin());
    const int frame = 2 * box.frameWidth();
    int width = character_width(box.font(), characters) + 2 * margin + frame;
    if (box.verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn) width += box.verticalScrollBar()->sizeHint().width();
    box.setFixedSize(width, line_height(box.font(), lines) + 2 * margin + frame);
}

void size_entry(QLineEdit& entry, int characters) {
    // The frame on both sides, the entry's own inner spacing of 2 pixels a side and its text margins.
    const int frame = entry.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &entry);
    const QMargins margins = entry.textMargins();
    entry.setFixedWidth(character_width(entry.font(), characters) + 2 * frame + 4 + margins.left() + margins.right());
}

void size_drop_down(QComboBox& list, int characters) {
    QStyleOptionComboBox option;
    option.initFrom(&list);
    option.editable = list.isEditable();
    const QSize text(character_width(list.font(), characters), QFontMetrics(list.font()).height());
    list.setFixedSize(list.style()->sizeFromContents(QStyle::CT_ComboBox, &option, text, &list));
}

}  // namespace shell
