#pragma once
// Sizes given in characters and lines, measured in the control's own font: a character is the
// advance of the digit 0, a line the font's line spacing.

class QAbstractButton;
class QComboBox;
class QFont;
class QLineEdit;
class QTextEdit;

namespace shell {

int character_width(const QFont& font, int characters);
int line_height(const QFont& font, int lines);

// A button whose caption area is `characters` wide and `lines` high, plus the style's margins.
void size_button(QAbstractButton& button, int characters, int lines);
// A button `lines` high and as wide as its caption with the style's margins.
void size_button_lines(QAbstractButton& button, int lines);

// A text box whose text area holds `characters` by `lines`; a vertical scroll bar that is always
// on comes on top of that.
void size_text_box(QTextEdit& box, int characters, int lines);

// One-line entries and drop-down lists `characters` wide; an entry one line of its font high.
void size_entry(QLineEdit& entry, int characters);
void size_drop_down(QComboBox& list, int characters);

// A check or radio button as large as its indicator and caption, without further margins.
void fit_choice_button(QAbstractButton& button);

}  // namespace shell
