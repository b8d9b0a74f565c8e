#pragma once
// The folders a run works with: the working folder (data folder 系统文件 and the window icon)
// and the output folder of the workbooks.

#include <QString>

namespace shell {

struct ShellFolders {
    QString working_folder;
    QString output_folder;

    QString data_folder() const;              // <working folder>/系统文件
    QString data_file(const QString& name) const;   // a picture, icon or sound of the data folder
    // A file of the data folder as the status box names it: relative to the working folder,
    // e.g. "系统文件/deployment.json".
    QString shown_data_file(const QString& name) const;
    QString settings_file() const;            // 系统文件/shezhi.json
    QString window_icon_file() const;         // Tavrin图标.ico beside the data folder
};

}  // namespace shell
