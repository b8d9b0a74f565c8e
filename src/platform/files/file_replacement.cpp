#include "file_replacement.h"

#include "stale_temporaries.h"
#include "whole_write.h"
#include "write_permission.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace platform {
namespace {

[[noreturn]] void fail(FileStep step, const QString& path) { throw FileError(step, errno, path); }

QString shown(const QByteArray& path) { return QDir::toNativeSeparators(QFile::decodeName(path)); }

// A new, empty file of a fresh name in `folder`; O_EXCL never opens an existing file or link.
QByteArray create_temporary_in(const QString& folder) {
    constexpr int attempts = 16;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        const QString name = temporary_file_name(QCoreApplication::applicationPid(), QRandomGenerator::global()->generate64());
        QByteArray path = QFile::encodeName(QDir(folder).filePath(name));
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            ::close(fd);
            return path;
        }
        if (errno != EEXIST) fail(FileStep::create, QDir::toNativeSeparators(folder));
    }
    throw FileError(FileStep::create, EEXIST, QDir::toNativeSeparators(folder));
}

// fsync and close, both checked: a full disk may only show at either of them.
void sync_and_close(int fd, const QByteArray& path) {
    if (::fsync(fd) != 0) {
        const int error = errno;
        ::close(fd);
        throw FileError(FileStep::flush, error, shown(path));
    }
    if (::close(fd) != 0) fail(FileStep::flush, shown(path));
}

// A target its user may not write is kept: the rename would need only the folder's permission.
void refuse_protected(const QString& target) {
    if (const std::optional<QString> refusal = replacement_refusal(target))
        throw FileError(FileStep::replace, EACCES, QDir::toNativeSeparators(target), *refusal);
}

}  // namespace

FileReplacement::FileReplacement(const QString& target) : target_(target) {
    refuse_protected(target);
    const QString folder = QFileInfo(target).absolutePath();
    remove_stale_temporaries(folder, QDateTime::currentDateTimeUtc());
    temporary_ = create_temporary_in(folder);
}

FileReplacement::~FileReplacement() {
    if (!committed_) ::unlink(temporary_.constData());
}

void FileReplacement::write_all(const QByteArray& bytes) {
    const int fd = ::open(temporary_.constData(), O_WRONLY | O_TRUNC | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) fail(FileStep::write, shown(temporary_));
    if (const int error = write_whole(fd, bytes); error != 0) {
        ::close(fd);
        throw FileError(FileStep::write, error, shown(temporary_));
    }
    sync_and_close(fd, temporary_);
}

void FileReplacement::commit() {
    const int fd = ::open(temporary_.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) fail(FileStep::flush, shown(temporary_));
    sync_and_close(fd, temporary_);
    refuse_protected(target_);
    if (std::rename(temporary_.constData(), QFile::encodeName(target_).constData()) != 0)
        fail(FileStep::replace, QDir::toNativeSeparators(target_));
    committed_ = true;
}

void replace_file(const QString& target, const QByteArray& bytes) {
    FileReplacement file(target);
    file.write_all(bytes);
    file.commit();
}

}  // namespace platform
