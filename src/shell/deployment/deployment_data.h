#pragma once
// What one deployment of the program configures: the web addresses of the three link buttons, the
// resource bundles of the resources pane and the entries of the download pane. It lives in one
// UTF-8 JSON file of the data folder, read once at start.

#include <QString>
#include <QStringList>

#include <cstddef>
#include <vector>

namespace shell {

inline const QString deployment_file_name = QStringLiteral("deployment.json");
// Why a deployment file that is a FIFO, a device or a folder is not read.
inline const QString not_a_regular_file = QStringLiteral("不是普通文件");

// Bounds of a deployment file: far above what any deployment configures, low enough that reading
// it costs little time and memory at start.
namespace deployment_limits {
constexpr qint64 max_file_bytes = 1024 * 1024;
constexpr std::size_t max_resource_bundles = 100;
constexpr std::size_t max_download_entries = 100;
// An entry is a website line, or a share link and its code: two lines at most. Twenty leaves room
// for notes, and a pane of a hundred such entries still shows at once.
constexpr std::size_t max_download_lines = 20;
}  // namespace deployment_limits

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

// Reads the file; a missing, unreadable or malformed file, one that is no regular file (a FIFO
// would stall the start), a member of the wrong type, or a file beyond deployment_limits gives
// empty data and says why, naming the file as `shown_name` (e.g. "系统文件/deployment.json").
DeploymentData read_deployment_data(const QString& file, const QString& shown_name);

}  // namespace shell
