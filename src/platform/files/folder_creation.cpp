#include "folder_creation.h"

#include "file_error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <sys/stat.h>

namespace platform {

std::optional<QString> create_folder(const QString& folder) {
    if (QFileInfo(folder).isDir()) return std::nullopt;
    if (QDir().mkpath(folder) && QFileInfo(folder).isDir()) return std::nullopt;
    // mkpath gives no reason: the last step, tried again, tells it.
    const QString parent = QFileInfo(folder).absolutePath();
    const QString failing = QFileInfo(parent).isDir() ? folder : parent;
    if (QFileInfo(failing).exists() && !QFileInfo(failing).isDir())
        return file_failure_reason(failing == folder ? EEXIST : ENOTDIR);
    if (::mkdir(QFile::encodeName(failing).constData(), 0777) == 0) return create_folder(folder);
    return file_failure_reason(errno);
}

}  // namespace platform
