#pragma once
// Names of unit workbooks and the status text that reports them.

#include "unit_member_table.h"

#include <QString>

namespace worksheet {

// The folder the workbooks are saved in: 英语题 in the user's home folder.
QString default_output_folder();

// The remark that closes every status text, naming the output folder as it is.
QString output_folder_remark();

// Edition prefix + title + item count + "题", e.g. "译林版_一年级（上册）_Unit 3 单词10题".
QString workbook_name(const UnitTableRow& row, bank::Edition edition, Mode mode, int tishu);

// The output folder, "/", the workbook name; no extension.
QString workbook_path(const QString& output_folder, const QString& workbook_name);

// "已生成文件 " + path + " " + the remark.
QString generated_file_status(const QString& workbook_path);

}  // namespace worksheet
