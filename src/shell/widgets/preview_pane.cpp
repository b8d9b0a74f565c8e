#include "preview_pane.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QUrl>

namespace shell {

PreviewPane::PreviewPane(QWidget* parent) : QTextEdit(parent) {
    // A vertical scroll bar only: a picture wider than the pane is cut at its right edge.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QTextEdit::WidgetWidth);
}

void PreviewPane::clear_pane() {
    // Clearing the document drops its picture resources as well.
    document()->clear();
}

void PreviewPane::append_text(const QString& text) {
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(text);
}

void PreviewPane::append_line(const QString& line) {
    // A block's length counts its closing separator: more than one means the line holds something.
    const bool last_line_holds_something = document()->lastBlock().length() > 1;
    append_text(last_line_holds_something ? QLatin1Char('\n') + line : line);
}

void PreviewPane::append_picture(const QImage& picture) {
    if (picture.isNull()) return;
    const QUrl name(QStringLiteral("pane-picture:%1").arg(next_picture_++));
    document()->addResource(QTextDocument::ImageResource, name, picture);
    QTextImageFormat format;
    format.setName(name.toString());
    format.setWidth(picture.width());
    format.setHeight(picture.height());
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertImage(format);
}

void PreviewPane::show_picture(const QImage& picture) {
    clear_pane();
    append_picture(picture);
}

void PreviewPane::remove_from_line(int line) {
    if (line <= 1) {
        clear_pane();
        return;
    }
    if (line > document()->blockCount()) return;
    QTextCursor cursor(document());
    cursor.setPosition(document()->findBlockByNumber(line - 1).position() - 1);
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
}

int PreviewPane::line_count() const { return document()->blockCount(); }

QList<QImage> PreviewPane::pictures() const {
    QList<QImage> found;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextCharFormat format = fragment.fragment().charFormat();
            if (!format.isImageFormat()) continue;
            const QVariant picture =
                document()->resource(QTextDocument::ImageResource, QUrl(format.toImageFormat().name()));
            found << picture.value<QImage>();
        }
    }
    return found;
}

}  // namespace shell
