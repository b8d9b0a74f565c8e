#pragma once
// openpyxl (through /usr/bin/python3) as an independent reader and re-writer of workbooks.

#include <QJsonObject>
#include <QString>

namespace spreadsheet::testing {

// What openpyxl reads from the file: {"sheets": [...], "active": n, "content": {name: {...}}},
// see openpyxl_dump.py. Throws std::runtime_error with python's output when it fails.
QJsonObject read_with_openpyxl(const QString& file);
// The same, with every "_xHHHH_" escape of the shared strings decoded as spreadsheet programs
// show them; openpyxl itself only drops each "x005F_" and shows the other escapes as stored.
QJsonObject read_with_openpyxl_decoding_escapes(const QString& file);

// Loads the file with openpyxl and saves it as `copy`, as another spreadsheet program would.
void resave_with_openpyxl(const QString& file, const QString& copy);

// Writes hand-made packages of workbook_packages.py into `folder`: those named, or all when none
// is; `valid` is a workbook the corrupt ones are cut from.
void write_workbook_packages(const QString& folder, const QString& valid, const QStringList& names = {});

// Runs a python script of this folder with the arguments; returns its standard output.
QByteArray run_python_script(const char* script, const QStringList& arguments);

}  // namespace spreadsheet::testing
