#include "replacement_file.h"

#include "model/engine_error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace spreadsheet {
namespace {

QString system_reason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// Creates a new, empty file of a fresh name next to the target; permissions follow the umask.
QByteArray create_temporary_beside(const QFileInfo& target, const QString& operation) {
    constexpr int attempts = 16;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        const QString name = QStringLiteral(".%1.%2.tmp")
                                 .arg(target.fileName())
                                 .arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'));
        QByteArray path = QFile::encodeName(target.absoluteDir().filePath(name));
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            ::close(fd);
            return path;
        }
        const int error = errno;
        if (error == EEXIST) continue;
        if (error == EACCES || error == EROFS || error == EPERM)
            throw EngineError(operation,
                              QStringLiteral("the folder %1 cannot be written")
                                  .arg(QDir::toNativeSeparators(target.absolutePath())),
                              QStringLiteral("无法保存文件：文件夹 %1 不能写入")
                                  .arg(QDir::toNativeSeparators(target.absolutePath())));
        throw EngineError(operation,
                          QStringLiteral("cannot create a file in the folder %1: %2")
                              .arg(QDir::toNativeSeparators(target.absolutePath()), system_reason(error)),
                          QStringLiteral("无法保存文件：") + chinese_system_reason(error));
    }
    throw EngineError(operation,
                      QStringLiteral("cannot find a free temporary file name in %1")
                          .arg(QDir::toNativeSeparators(target.absolutePath())),
                      QStringLiteral("无法保存文件：找不到可用的临时文件名"));
}

void flush_to_disk(const QByteArray& path, const QString& operation) {
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    const bool flushed = fd >= 0 && ::fsync(fd) == 0;
    const int error = errno;
    if (fd >= 0) ::close(fd);
    if (!flushed)
        throw EngineError(operation, QStringLiteral("cannot flush the new file: %1").arg(system_reason(error)),
                          QStringLiteral("无法保存文件：") + chinese_system_reason(error));
}

}  // namespace

ReplacementFile::ReplacementFile(const QString& target, const QString& operation)
    : target_(target), operation_(operation) {
    const QFileInfo info(target);
    const QFileInfo folder(info.absolutePath());
    if (!folder.exists())
        throw EngineError(operation,
                          QStringLiteral("the folder %1 does not exist").arg(QDir::toNativeSeparators(folder.filePath())),
                          QStringLiteral("无法保存文件：文件夹 %1 不存在").arg(QDir::toNativeSeparators(folder.filePath())));
    if (!folder.isDir())
        throw EngineError(operation, QStringLiteral("%1 is not a folder").arg(QDir::toNativeSeparators(folder.filePath())),
                          QStringLiteral("无法保存文件：%1 不是文件夹").arg(QDir::toNativeSeparators(folder.filePath())));
    if (info.isDir())
        throw EngineError(operation,
                          QStringLiteral("cannot replace %1: it is a folder").arg(QDir::toNativeSeparators(target)),
                          QStringLiteral("无法保存文件：%1 是一个文件夹").arg(QDir::toNativeSeparators(target)));
    temporary_ = create_temporary_beside(info, operation);
}

ReplacementFile::~ReplacementFile() {
    if (!committed_) ::unlink(temporary_.constData());
}

void ReplacementFile::commit() {
    flush_to_disk(temporary_, operation_);
    if (std::rename(temporary_.constData(), QFile::encodeName(target_).constData()) != 0) {
        const int error = errno;
        throw EngineError(operation_,
                          QStringLiteral("cannot replace %1: %2").arg(QDir::toNativeSeparators(target_), system_reason(error)),
                          QStringLiteral("无法保存文件：") + chinese_system_reason(error));
    }
    committed_ = true;
}

}  // namespace spreadsheet
