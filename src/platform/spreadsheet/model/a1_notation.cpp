#include "a1_notation.h"

#include <algorithm>

namespace spreadsheet {
namespace {

bool is_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool is_digit(char c) { return c >= '0' && c <= '9'; }
int letter_value(char c) { return (c >= 'a' ? c - 'a' : c - 'A') + 1; }

// Reads "[$]LETTERS"; -1 when there are none or they exceed the last column.
int read_column(std::string_view& text) {
    if (!text.empty() && text.front() == '$') text.remove_prefix(1);
    long column = 0;
    size_t letters = 0;
    while (letters < text.size() && is_letter(text[letters])) {
        column = column * 26 + letter_value(text[letters]);
        if (column > max_columns) return -1;
        ++letters;
    }
    if (letters == 0) return -1;
    text.remove_prefix(letters);
    return static_cast<int>(column - 1);
}

// Reads "[$]DIGITS" up to the end; -1 when there are none, a leading zero, or too large a row.
int read_row(std::string_view text) {
    if (!text.empty() && text.front() == '$') text.remove_prefix(1);
    if (text.empty() || text.front() == '0') return -1;
    long row = 0;
    for (char c : text) {
        if (!is_digit(c)) return -1;
        row = row * 10 + (c - '0');
        if (row > max_rows) return -1;
    }
    return static_cast<int>(row - 1);
}

std::string ascii_of(const QString& text) {
    for (QChar c : text)
        if (c.unicode() > 127) return {};
    return text.toStdString();
}

}  // namespace

std::optional<CellAddress> parse_cell_reference(std::string_view text) {
    const int column = read_column(text);
    if (column < 0) return std::nullopt;
    const int row = read_row(text);
    if (row < 0) return std::nullopt;
    return CellAddress{row, column};
}

std::optional<CellAddress> parse_cell_reference(const QString& text) {
    return parse_cell_reference(std::string_view(ascii_of(text)));
}

std::optional<CellRange> parse_range_reference(std::string_view text) {
    const size_t colon = text.find(':');
    const auto first = parse_cell_reference(text.substr(0, colon));
    if (!first) return std::nullopt;
    auto last = first;
    if (colon != std::string_view::npos) last = parse_cell_reference(text.substr(colon + 1));
    if (!last) return std::nullopt;
    return CellRange{std::min(first->row, last->row), std::min(first->column, last->column),
                     std::max(first->row, last->row), std::max(first->column, last->column)};
}

std::optional<CellRange> parse_range_reference(const QString& text) {
    return parse_range_reference(std::string_view(ascii_of(text)));
}

QString column_letters(int column) {
    QString letters;
    for (int rest = column + 1; rest > 0; rest = (rest - 1) / 26)
        letters.prepend(QChar(u'A' + (rest - 1) % 26));
    return letters;
}

QString cell_reference(CellAddress cell) {
    return column_letters(cell.column) + QString::number(cell.row + 1);
}

QString range_reference(const CellRange& range) {
    const QString first = cell_reference({range.first_row, range.first_column});
    if (range.row_count() == 1 && range.column_count() == 1) return first;
    return first + u':' + cell_reference({range.last_row, range.last_column});
}

}  // namespace spreadsheet
