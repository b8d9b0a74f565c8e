#include "engine_error.h"

#include <cerrno>

namespace spreadsheet {

QString chinese_system_reason(int error) {
    switch (error) {
    case ENOSPC: return QStringLiteral("磁盘已满");
    case EDQUOT: return QStringLiteral("磁盘配额已用完");
    case EACCES:
    case EPERM: return QStringLiteral("没有权限");
    case EROFS: return QStringLiteral("磁盘只能读取，不能写入");
    case ENOENT: return QStringLiteral("文件或文件夹不存在");
    case EISDIR: return QStringLiteral("这是一个文件夹");
    case ENOTDIR: return QStringLiteral("路径中有一项不是文件夹");
    case ENAMETOOLONG: return QStringLiteral("文件名太长");
    case EIO: return QStringLiteral("磁盘读写出错");
    case EBUSY: return QStringLiteral("文件正被占用");
    case EXDEV: return QStringLiteral("不能跨磁盘替换文件");
    default: return QStringLiteral("系统错误（错误号 %1）").arg(error);
    }
}

}  // namespace spreadsheet
