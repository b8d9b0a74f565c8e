#include "saved_workbook.h"

#include <QJsonDocument>
#include <QProcess>

#include <stdexcept>

QJsonObject read_saved_workbook(const QString& xlsx_path) {
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(READ_WORKBOOK_SCRIPT), xlsx_path});
    if (!python.waitForFinished(60000) || python.exitCode() != 0)
        throw std::runtime_error("openpyxl could not read " + xlsx_path.toStdString() + ": " +
                                 python.readAllStandardError().toStdString());
    return QJsonDocument::fromJson(python.readAllStandardOutput()).object();
}
