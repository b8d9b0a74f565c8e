#include "super_build_lock.h"

#include <QDeadlineTimer>
#include <QThread>

#include <algorithm>

namespace super {

namespace {

// Between two tries while another build runs: short, so the build starts soon after it ends.
constexpr std::chrono::milliseconds retry_step{50};

}  // namespace

SuperBuildLock::SuperBuildLock(const QString& output_folder, std::chrono::milliseconds wait)
    : lock_(file_name(output_folder)) {
    const QDeadlineTimer deadline(wait);
    while (!lock_.tryLock(0)) {
        if (lock_.error() != QLockFile::LockFailedError) return;
        if (deadline.hasExpired()) {
            held_elsewhere_ = true;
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
