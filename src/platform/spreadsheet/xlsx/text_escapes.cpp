#include "text_escapes.h"

#include <QStringView>

#include <algorithm>

namespace spreadsheet {
namespace {

constexpr QStringView escape_start = u"_x";
constexpr qsizetype escape_length = 7;   // "_xHHHH_"
constexpr QStringView escaped_underscore = u"_x005F_";

bool is_hex_digit(QChar c) {
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// Whether an escape's first six characters, "_x" and four hex digits, stand at `at`, with a
// seventh character after them.
bool escape_head_at(QStringView text, qsizetype at) {
    if (at + escape_length > text.size() || !text.sliced(at).startsWith(escape_start)) return false;
    const QStringView digits = text.sliced(at + 2, 4);
    return std::all_of(digits.begin(), digits.end(), is_hex_digit);
}

bool escape_at(QStringView text, qsizetype at) {
    return escape_head_at(text, at) && text[at + escape_length - 1] == u'_';
}

// The control characters libxlsxwriter writes as "_x00HH_": all but tab and line feed.
bool written_as_escape(QChar c) { return c < u'\x20' && c != u'\t' && c != u'\n'; }

// Whether the underscore at `at` would begin an escape in what libxlsxwriter writes.
bool begins_written_escape(QStringView text, qsizetype at) {
    if (!escape_head_at(text, at)) return false;
    const QChar closing = text[at + escape_length - 1];
    return closing == u'_' || written_as_escape(closing);
}

QChar escaped_character(QStringView text, qsizetype at) {
    return QChar(char16_t(text.sliced(at + 2, 4).toUInt(nullptr, 16)));
}

}  // namespace

QString decoded_text(const QString& text) {
    if (!text.contains(escape_start)) return text;
    QString decoded;
    decoded.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (escape_at(text, i)) {
            decoded += escaped_character(text, i);
            i += escape_length - 1;
        } else {
            decoded += text[i];
        }
    }
    return decoded;
}

QString escaped_text(const QString& text) {
    if (!text.contains(escape_start)) return text;
    QString escaped;
    escaped.reserve(text.size() + escaped_underscore.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (begins_written_escape(text, i))
            escaped += escaped_underscore;
        else
            escaped += text[i];
    }
    return escaped;
}

}  // namespace spreadsheet
