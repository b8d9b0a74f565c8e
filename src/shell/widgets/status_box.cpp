#include "status_box.h"

#include "character_size.h"

#include <QFontMetrics>
#include <QScopedValueRollback>
#include <QTextBlock>

#include <cmath>

namespace shell {

namespace {

// Chinese glyphs and full-width marks with Latin ascenders and descenders.
const QString pitch_sample = QStringLiteral("版本更新时间：已生成文件（保存）Agjpqy");
constexpr int text_side_margin = 4;
constexpr int text_top_margin = 1;

}  // namespace

int text_line_pitch(const QFont& font) { return QFontMetrics(font).tightBoundingRect(pitch_sample).height(); }

StatusBox::StatusBox(QWidget* parent) : QTextEdit(parent) {
    setAcceptRichText(false);
    // Like the toolkit's text box: no scroll bars; the text still scrolls by keyboard and wheel.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    document()->setDocumentMargin(0);
    setViewportMargins(text_side_margin, text_top_margin, text_side_margin, 0);
    // Every line of text, whoever writes it, gets the pitch of the box.
    connect(document(), &QTextDocument::contentsChange, this,
            [this](int position, int, int added) { set_line_pitch(position, added); });
}

void StatusBox::set_font_and_size(const QFont& font, int characters, int lines) {
    setFont(font);
    line_pitch_ = text_line_pitch(font);
    set_line_pitch(0, document()->characterCount());
    const int frame = 2 * frameWidth();
    setFixedSize(character_width(font, characters) + 2 * text_side_margin + frame, text_top_margin + lines * line_pitch_ + frame);
}

void StatusBox::set_line_pitch(int first, int count) {
    if (setting_pitch_ || line_pitch_ == 0) return;
    const QScopedValueRollback guard(setting_pitch_, true);
    QTextBlockFormat pitch;
    pitch.setLineHeight(line_pitch_, QTextBlockFormat::FixedHeight);
    QTextCursor cursor(document());
    const int last = document()->characterCount() - 1;
    cursor.setPosition(std::min(first, last));
    cursor.setPosition(std::min(first + count, last), QTextCursor::KeepAnchor);
    cursor.mergeBlockFormat(pitch);
}

}  // namespace shell
