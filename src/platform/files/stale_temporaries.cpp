#include "stale_temporaries.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>
#include <csignal>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

const QString name_prefix = QStringLiteral(".tavrin-");

const QRegularExpression& temporary_name() {
    static const QRegularExpression pattern(QStringLiteral("^\\.tavrin-([1-9][0-9]{0,9})-[0-9a-f]{16}\\.tmp$"));
    return pattern;
}

bool process_running(qint64 process_id) {
    if (process_id <= 0 || process_id > std::numeric_limits<pid_t>::max()) return false;
    return ::kill(pid_t(process_id), 0) == 0 || errno != ESRCH;
}

bool is_stale(const QString& path, qint64 owner, const QDateTime& started) {
    struct stat status {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0 || !S_ISREG(status.st_mode)) return false;
    if (owner != QCoreApplication::applicationPid()) return !process_running(owner);
    return QDateTime::fromSecsSinceEpoch(status.st_mtim.tv_sec, Qt::UTC) < started.addSecs(-1);
}

}  // namespace

QString temporary_file_name(qint64 process_id, quint64 random) {
    return name_prefix + QString::number(process_id) + QLatin1Char('-') +
           QStringLiteral("%1").arg(random, 16, 16, QLatin1Char('0')) + QStringLiteral(".tmp");
}

int remove_stale_temporaries(const QString& folder, const QDateTime& started) {
    const QDir dir(folder);
    int removed = 0;
    const QStringList names = dir.entryList({name_prefix + u'*'}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        const auto match = temporary_name().match(name);
        if (!match.hasMatch()) continue;
        const QString path = dir.filePath(name);
        if (is_stale(path, match.captured(1).toLongLong(), started) && ::unlink(QFile::encodeName(path).constData()) == 0)
            ++removed;
    }
    return removed;
}

}  // namespace platform
