#pragma once
// A saved workbook as openpyxl reads it, for tests.

#include <QJsonObject>
#include <QString>

// Runs read_workbook.py on the file with /usr/bin/python3; throws when it cannot be read.
QJsonObject read_saved_workbook(const QString& xlsx_path);
