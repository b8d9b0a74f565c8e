#include "character_size.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QRadioButton>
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
    const int caption = QFontMetrics(button.font()).horizontalAdvance(button.text());
    button.setFixedSize(caption + 2 * margin, line_height(button.font(), lines) + 2 * margin);
}

void size_text_box(QTextEdit& box, int characters, int lines) {
    const int margin = static_cast<int>(box.document()->documentMargin());
    const int frame = 2 * box.frameWidth();
    int width = character_width(box.font(), characters) + 2 * margin + frame;
    if (box.verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn) width += box.verticalScrollBar()->sizeHint().width();
    box.setFixedSize(width, line_height(box.font(), lines) + 2 * margin + frame);
}

void size_entry(QLineEdit& entry, int characters) {
    // The frame on both sides, the entry's own inner spacing (2 pixels a side, 1 above and below)
    // and its text margins.
    const int frame = entry.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &entry);
    const QMargins margins = entry.textMargins();
    entry.setFixedSize(character_width(entry.font(), characters) + 2 * frame + 4 + margins.left() + margins.right(),
                       QFontMetrics(entry.font()).height() + 2 * frame + 2 + margins.top() + margins.bottom());
}

void size_drop_down(QComboBox& list, int characters) {
    QStyleOptionComboBox option;
    option.initFrom(&list);
    option.editable = list.isEditable();
    const int text_width = character_width(list.font(), characters);
    const QSize text(text_width, QFontMetrics(list.font()).height());
    QSize size = list.style()->sizeFromContents(QStyle::CT_ComboBox, &option, text, &list);
    // The field holds the characters and the entry's inner spacing of 2 pixels a side, no more.
    option.rect = QRect(QPoint(0, 0), size);
    const int field = list.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &list).width();
    size.rwidth() -= std::max(0, field - (text_width + 4));
    list.setFixedSize(size);
}

void fit_choice_button(QAbstractButton& button) {
    const QStyle* style = button.style();
    const bool radio = qobject_cast<QRadioButton*>(&button) != nullptr;
    const int indicator = style->pixelMetric(radio ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth, nullptr, &button);
    const int spacing = style->pixelMetric(radio ? QStyle::PM_RadioButtonLabelSpacing : QStyle::PM_CheckBoxLabelSpacing, nullptr, &button);
    const QFontMetrics metrics(button.font());
    button.setFixedSize(indicator + spacing + metrics.horizontalAdvance(button.text()) + 1,
                        std::max(indicator, metrics.height()) + 2);
}

}  // namespace shell
