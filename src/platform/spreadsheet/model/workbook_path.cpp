#include "workbook_path.h"

namespace spreadsheet {

QString workbook_file_path(const QString& path) {
    const QString extension = QString::fromLatin1(workbook_extension);
    if (path.endsWith(extension, Qt::CaseInsensitive)) return path;
    return path + extension;
}

}  // namespace spreadsheet
