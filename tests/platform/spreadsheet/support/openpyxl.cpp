#include "openpyxl.h"

#include <QJsonDocument>
#include <QProcess>

#include <stdexcept>

namespace spreadsheet::testing {

QByteArray run_python_script(const char* script, const QStringList& arguments) {
    QProcess python;
    // The system interpreter, which has python3-openpyxl, whatever python comes first on PATH.
    python.start(QStringLiteral("/usr/bin/python3"),
                 QStringList{QStringLiteral(SPREADSHEET_TEST_SCRIPTS "/") + QLatin1String(script)} + arguments);
    if (!python.waitForFinished(-1) || python.exitStatus() != QProcess::NormalExit || python.exitCode() != 0)
        throw std::runtime_error(std::string(script) + " failed: " + python.readAllStandardError().toStdString());
    return python.readAllStandardOutput();
}

namespace {

QJsonObject dump_with_openpyxl(const QStringList& arguments) {
    QJsonParseError error;
    const auto document = QJsonDocument::fromJson(run_python_script("openpyxl_dump.py", arguments), &error);
    if (!document.isObject()) throw std::runtime_error("openpyxl_dump.py wrote no JSON: " + error.errorString().toStdString());
    return document.object();
}

}  // namespace

QJsonObject read_with_openpyxl(const QString& file) { return dump_with_openpyxl({file}); }

QJsonObject read_with_openpyxl_decoding_escapes(const QString& file) {
    return dump_with_openpyxl({file, QStringLiteral("--decode-escapes")});
}

void resave_with_openpyxl(const QString& file, const QString& copy) {
    run_python_script("openpyxl_resave.py", {file, copy});
}

void write_workbook_packages(const QString& folder, const QString& valid, const QStringList& names) {
    run_python_script("workbook_packages.py", QStringList{folder, valid} + names);
}

}  // namespace spreadsheet::testing
