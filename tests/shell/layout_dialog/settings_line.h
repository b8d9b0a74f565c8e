#pragma once
// The settings file's one line as the program writes it, with the members the tests change.

#include <QByteArray>

inline QByteArray settings_line(const char* column_width = "43", const char* row_height = "24.8", int reminder = 1) {
    return QByteArray("{\"jingyin\": 0, \"zihao_xialakuang_tixing\": ") + QByteArray::number(reminder) +
           ", \"putongtixing_column_width\": \"" + column_width + "\", \"putongtixing_row_height\": \"" + row_height +
           "\", \"print_preview\": 0, \"yilin_ban\": 1, \"renjiao_pep_ban\": 0}";
}
