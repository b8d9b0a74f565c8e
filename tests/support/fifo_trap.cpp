#include "fifo_trap.h"

#include <QFile>

#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

FifoTrap::FifoTrap(QStringList paths, std::chrono::seconds grace) : paths_(std::move(paths)) {
    for (const QString& path : paths_) {
        QFile::remove(path);
        if (::mkfifo(QFile::encodeName(path).constData(), 0644) != 0)
            throw std::runtime_error("cannot make a FIFO at " + path.toStdString());
    }
    guard_ = std::thread([this, grace] { guard(grace); });
}

FifoTrap::~FifoTrap() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    stop_asked_.notify_all();
    guard_.join();
}

void FifoTrap::guard(std::chrono::seconds grace) {
    std::unique_lock lock(mutex_);
    if (stop_asked_.wait_for(lock, grace, [this] { return stopping_; })) return;
    while (!stop_asked_.wait_for(lock, std::chrono::milliseconds(50), [this] { return stopping_; }))
        release_waiting_readers();
}

// Opening for writing without blocking succeeds only while someone holds the FIFO open for reading.
void FifoTrap::release_waiting_readers() {
    for (const QString& path : paths_) {
        const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        released_ = true;
        ::close(fd);
    }
}
