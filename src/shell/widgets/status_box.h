#pragma once
// The status box t1: a few lines of text, mostly Chinese, in a box of a fixed number of lines.
// Chinese is drawn by the CJK fallback of the box's font, whose line spacing is far taller than
// its glyphs; the box sets its lines at the height the glyphs of its fonts take, so its lines
// stay whole in the room the window gives it.

#include <QTextEdit>

namespace shell {

class StatusBox : public QTextEdit {
    Q_OBJECT
public:
    explicit StatusBox(QWidget* parent = nullptr);

    // The box's font, then the box sized to hold `characters` by `lines`.
    void set_font_and_size(const QFont& font, int characters, int lines);

    // The height of one line of text in the box.
    int line_pitch() const { return line_pitch_; }

private:
    void set_line_pitch(int first, int count);

    int line_pitch_ = 0;
    bool setting_pitch_ = false;
};

// The height the glyphs of a line of Chinese and Latin text take in `font`, its fallback fonts
// included.
int text_line_pitch(const QFont& font);

}  // namespace shell
