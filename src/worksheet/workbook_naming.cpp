#include "workbook_naming.h"

#include <QDir>

namespace worksheet {

QString default_output_folder() { return QDir::homePath() + QStringLiteral("/英语题"); }

QString output_folder_remark() { return QStringLiteral("(保存在主文件夹的英语题文件夹内)"); }

QString workbook_name(const UnitTableRow& row, bank::Edition edition, Mode mode, int tishu) {
    return row.edition_prefix(edition) + row.title(edition, mode) + QString::number(tishu) + QStringLiteral("题");
}

QString workbook_path(const QString& output_folder, const QString& workbook_name) {
    return output_folder + QLatin1Char('/') + workbook_name;
}

QString generated_file_status(const QString& workbook_path) {
    return QStringLiteral("已生成文件 ") + workbook_path + QLatin1Char(' ') + output_folder_remark();
}

}  // namespace worksheet
