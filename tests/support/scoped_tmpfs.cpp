#include "scoped_tmpfs.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

ScopedTmpfs::ScopedTmpfs(const QString& folder, long long bytes)
    : folder_(folder), options_("size=" + QByteArray::number(bytes) + ",mode=0755") {
    if (::geteuid() != 0) {
        why_not_ = QStringLiteral("mounting a tmpfs needs root; run the tests as root (./test does on CI)");
        return;
    }
    if (::mount("tmpfs", QFile::encodeName(folder_).constData(), "tmpfs", MS_NOSUID | MS_NODEV, options_.constData()) != 0) {
        why_not_ = QStringLiteral("the tmpfs could not be mounted: ") + QString::fromLocal8Bit(std::strerror(errno));
        return;
    }
    mounted_ = true;
}

ScopedTmpfs::~ScopedTmpfs() {
    if (mounted_ && ::umount(QFile::encodeName(folder_).constData()) != 0)
        ::umount2(QFile::encodeName(folder_).constData(), MNT_DETACH);
}

void ScopedTmpfs::fill() {
    const QByteArray path = QFile::encodeName(QDir(folder_).filePath(QStringLiteral("filler")));
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) return;
    const QByteArray block(4096, 'x');
    while (::write(fd, block.constData(), size_t(block.size())) > 0) {
    }
    while (::write(fd, "x", 1) > 0) {
    }
    ::close(fd);
}

bool ScopedTmpfs::make_read_only() {
    return ::mount(nullptr, QFile::encodeName(folder_).constData(), nullptr, MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV,
                   options_.constData()) == 0;
}
