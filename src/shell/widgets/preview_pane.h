#pragma once
// The preview pane t2: a scrolled text box with a vertical scroll bar only, holding text lines and
// embedded pictures. Lines are the logical lines of the text, counted from 1; a picture is one
// character of its line.

#include <QImage>
#include <QTextEdit>

namespace shell {

class PreviewPane : public QTextEdit {
    Q_OBJECT
public:
    explicit PreviewPane(QWidget* parent = nullptr);

    // Deletes everything, the pictures held with it.
    void clear_pane();
    // Text and pictures go at the end; a picture that could not be read adds nothing.
    void append_text(const QString& text);
    void append_picture(const QImage& picture);
    // A line of text at the end that starts a line of its own: when the pane's last line holds
    // something (text or a picture), a line break goes first.
    void append_line(const QString& line);
    // Empties the pane and shows the one picture.
    void show_picture(const QImage& picture);
    // Deletes from the start of line `line` to the end. From line 2 on the line break that ended
    // the line before goes too; line 1 empties the pane; a line past the last removes nothing.
    void remove_from_line(int line);

    int line_count() const;
    // The pictures now in the pane, in order.
    QList<QImage> pictures() const;

private:
    int next_picture_ = 0;
};

}  // namespace shell
