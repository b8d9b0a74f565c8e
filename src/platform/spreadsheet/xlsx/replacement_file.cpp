#include "replacement_file.h"

#include "model/engine_error.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>

namespace spreadsheet {
namespace {

QString shown(const QString& path) { return QDir::toNativeSeparators(path); }

QString save_failure(const QString& why) { return QStringLiteral("无法保存文件：") + why; }

// The existing workbook stays: names it and why.
QString refused_replacement(const QString& target, const QString& why) {
    return QStringLiteral("无法保存文件 %1：%2").arg(shown(target), why);
}

EngineError creation_error(const platform::FileError& error, const QString& folder, const QString& operation) {
    // The target is one its user may not write: it stays as it is.
    if (error.step() == platform::FileStep::replace)
        return EngineError(operation, QStringLiteral("cannot replace %1: its user may not write it").arg(error.path()),
                           refused_replacement(error.path(), error.reason()));
    const int number = error.error_number();
    if (number == EACCES || number == EROFS || number == EPERM)
        return EngineError(operation, QStringLiteral("the folder %1 cannot be written").arg(shown(folder)),
                           save_failure(QStringLiteral("文件夹 %1 不能写入").arg(shown(folder))));
    if (number == EEXIST)
        return EngineError(operation, QStringLiteral("cannot find a free temporary file name in %1").arg(shown(folder)),
                           save_failure(QStringLiteral("找不到可用的临时文件名")));
    return EngineError(operation,
                       QStringLiteral("cannot create a file in the folder %1: %2").arg(shown(folder), error.system_reason()),
                       save_failure(chinese_system_reason(number)));
}

}  // namespace

ReplacementFile::ReplacementFile(const QString& target, const QString& operation)
    : target_(target), operation_(operation) {
    const QFileInfo info(target);
    const QFileInfo folder(info.absolutePath());
    if (!folder.exists())
        throw EngineError(operation, QStringLiteral("the folder %1 does not exist").arg(shown(folder.filePath())),
                          save_failure(QStringLiteral("文件夹 %1 不存在").arg(shown(folder.filePath()))));
    if (!folder.isDir())
        throw EngineError(operation, QStringLiteral("%1 is not a folder").arg(shown(folder.filePath())),
                          save_failure(QStringLiteral("%1 不是文件夹").arg(shown(folder.filePath()))));
    if (info.isDir())
        throw EngineError(operation, QStringLiteral("cannot replace %1: it is a folder").arg(shown(target)),
                          save_failure(QStringLiteral("%1 是一个文件夹").arg(shown(target))));
    try {
        file_.emplace(target);
    } catch (const platform::FileError& error) {
        throw creation_error(error, folder.filePath(), operation);
    }
}

void ReplacementFile::commit() {
    try {
        file_->commit();
    } catch (const platform::FileError& error) {
        if (error.step() == platform::FileStep::flush)
            throw EngineError(operation_, QStringLiteral("cannot flush the new file: %1").arg(error.system_reason()),
                              save_failure(error.reason()));
        throw EngineError(operation_, QStringLiteral("cannot replace %1: %2").arg(shown(target_), error.system_reason()),
                          refused_replacement(target_, error.reason()));
    }
}

}  // namespace spreadsheet
