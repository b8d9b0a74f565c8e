#include "super_build_lock.h"

#include "name_clearing.h"

#include <QDeadlineTimer>
#include <QThread>

#include <algorithm>

namespace super {

namespace {

// Between two tries while another build runs: short, so the build starts soon after it ends.
constexpr std::chrono::milliseconds retry_step{50};

// QLockFile writes a process id, the program's and the machine's names and a boot id: a few
// hundred bytes. It reads them line by line without a bound, so a larger file is none of its own.
constexpr qint64 lock_file_bound = 4096;

// QLockFile takes a second lock, at the lock's name and ".rmlock", to remove a stale lock file.
QStringList names_in_use(const QString& lock_file) { return {lock_file, lock_file + QStringLiteral(".rmlock")}; }

// Removes whatever QLockFile would open blocking or read without end at its names; the status of
// the refused build when something there cannot be removed.
std::optional<QString> make_room(const QString& lock_file) {
    for (const QString& name : names_in_use(lock_file))
        if (const auto reason = platform::clear_for_small_file(name, lock_file_bound))
            return QStringLiteral("生成失败：无法删除上次留下的 %1：%2，已加载的题型仍然保留。").arg(name, *reason);
    return std::nullopt;
}

}  // namespace

SuperBuildLock::SuperBuildLock(const QString& output_folder, std::chrono::milliseconds wait)
    : lock_(file_name(output_folder)) {
    const QDeadlineTimer deadline(wait);
    for (;;) {
        if ((refusal_ = make_room(lock_.fileName()))) return;
        if (lock_.tryLock(0) || lock_.error() != QLockFile::LockFailedError) return;
        if (deadline.hasExpired()) {
            refusal_ = lock_held_status();
            return;
        }
        QThread::msleep(static_cast<unsigned long>(std::min<qint64>(retry_step.count(), deadline.remainingTime())));
    }
}

QString SuperBuildLock::file_name(const QString& output_folder) {
    return output_folder + QStringLiteral("/.超级出题.lock");
}

QString lock_held_status() {
    return QStringLiteral("生成失败：另一个打开的Tavrin英语出题器正在超级出题，请等它生成完毕再点“超 级 出 题”，已加载的题型仍然保留。");
}

}  // namespace super
