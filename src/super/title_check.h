#pragma once
// Whether the typed title can become the super workbook's file name here and on a Windows computer.

#include <QString>

#include <optional>

namespace super {

// The workbook's name: title + "（" + N + "题）", without extension.
QString super_workbook_name(const QString& title, int item_count);

// What makes the title unusable as a file name, said for the information box; nullopt when it is
// usable. Refused: "/" and "\", control characters, : * ? " < > |; the line and paragraph
// separators, which break the status line; characters that hide or reorder what the teacher sees
// (direction controls and every other format character, noncharacters, unpaired surrogates); a
// leading "." (a hidden file); a title of blanks only; a title with no visible character (only
// blanks, default-ignorable code points such as U+3164 or U+FE0F, the braille blank U+2800, and
// marks); a leading combining mark; and a name whose file (with ".xlsx") exceeds 255 bytes. An
// empty title is usable.
std::optional<QString> title_problem(const QString& title, int item_count);

}  // namespace super
