#pragma once
// The "_xHHHH_" escapes of a workbook's strings: "_x", four hex digits of either case and "_"
// stand for the character of that code. Reading decodes them; writing keeps a typed sequence as
// typed by writing the underscore that begins it as the escape "_x005F_". One matcher serves
// both, so the writer protects exactly what the reader would decode.

#include <QString>

namespace spreadsheet {

// The text with every escape replaced by its character, left to right.
QString decoded_text(const QString& text);

// The text to hand to libxlsxwriter so that decoding what it writes gives `text` back. Besides
// every "_xHHHH_", an "_xHHHH" right before a control character is protected too: libxlsxwriter
// writes that character as an escape of its own, whose underscore would close the sequence.
// A text without "_x" comes back as it is, sharing its data.
QString escaped_text(const QString& text);

}  // namespace spreadsheet
