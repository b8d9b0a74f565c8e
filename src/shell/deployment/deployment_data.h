#pragma once
// What one deployment of the program configures: the web addresses of the three link buttons, the
// resource bundles of the resources pane and the entries of the download pane. It lives in one
// UTF-8 JSON file of the data folder, read once at start.

#include <QString>
#include <QStringList>

#include <vector>

namespace shell {

inline const QString deployment_file_name = QStringLiteral("deployment.json");

struct ResourceBundle {
    QString title_picture;   // file name under 系统文件/resource/
    QString link_text;       // one line: the share service's label and the bundle's link
    QString code;            // the extraction code
};

struct DownloadEntry {
    QString heading;         // the suite's name, shown in 【】
    QStringList lines;       // its official website, or a share link and its code
};

struct DeploymentData {
    QString yanshi;          // demonstration video
    QString taobao;          // web shop
    QString weibo;           // social-media page
    std::vector<ResourceBundle> resource_bundles;
    std::vector<DownloadEntry> download_entries;
    QString problem;         // why the file could not be used; empty when it was read
};

// Reads the file; a missing, unreadable or malformed file gives empty data and says why.
DeploymentData read_deployment_data(const QString& file);

}  // namespace shell
