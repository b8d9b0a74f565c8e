#include "file_error.h"

#include <cerrno>
#include <cstring>

namespace platform {

FileError::FileError(FileStep step, int error_number, const QString& path)
    : std::runtime_error((path + QStringLiteral(": ") + system_error_text(error_number)).toStdString()),
      step_(step), error_number_(error_number), path_(path) {}

QString FileError::system_reason() const { return system_error_text(error_number_); }

FileError::FileError(FileStep step, int error_number, const QString& path, const QString& reason)
    : FileError(step, error_number, path) {
    reason_ = reason;
}

QString FileError::reason() const { return reason_.isEmpty() ? file_failure_reason(error_number_) : reason_; }

QString system_error_text(int error_number) { return QString::fromLocal8Bit(std::strerror(error_number)); }

QString file_failure_reason(int error_number) {
    switch (error_number) {
    case ENOSPC: return QStringLiteral("磁盘空间已满");
    case EDQUOT: return QStringLiteral("磁盘配额已用完");
    case EACCES:
    case EPERM: return QStringLiteral("没有写入权限");
    case EROFS: return QStringLiteral("磁盘是只读的");
    case EFBIG: return QStringLiteral("文件超出允许的大小");
    case EIO: return QStringLiteral("磁盘读写出错");
    case ENAMETOOLONG: return QStringLiteral("文件名过长");
    case ENOENT: return QStringLiteral("文件夹不存在");
    case EEXIST: return QStringLiteral("已有同名文件");
    case ENOTDIR: return QStringLiteral("路径中有一个同名文件挡住了文件夹");
    case EISDIR: return QStringLiteral("已有同名文件夹");
    case ENOTEMPTY: return QStringLiteral("已有同名文件夹，里面还有文件");
    default: return QStringLiteral("系统错误：") + system_error_text(error_number);
    }
}

}  // namespace platform
