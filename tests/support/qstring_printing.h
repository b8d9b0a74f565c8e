#pragma once
// How GoogleTest shows a QString in a failed check: its text in quotes, so that a failed
// comparison of QStrings, QStringLists or containers of them reads as words, not as bytes.
// Every test source gets this header through the build (tests/CMakeLists.txt).

#include <QString>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"';
    for (const char byte : text.toStdString()) {
        switch (byte) {
        case '"': *out << "\\\""; break;
        case '\\': *out << "\\\\"; break;
        case '\n': *out << "\\n"; break;
        case '\t': *out << "\\t"; break;
        default: *out << byte;
        }
    }
    *out << '"';
}
