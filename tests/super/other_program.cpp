#include "other_program.h"

#include <sys/resource.h>

namespace {

// How long the test waits for the other program; only a hung program reaches it.
constexpr int patience_ms = 120000;

}  // namespace

OtherProgram::OtherProgram(const QTemporaryDir& output, const QTemporaryDir& data, const QString& title,
                           const char* unit, std::chrono::milliseconds wait, Holds holds, qint64 memory_limit) {
    QStringList arguments{output.path(), data.path(), title, QString::fromLatin1(unit), QString::number(wait.count())};
    if (holds == Holds::in_first_pass) arguments << QStringLiteral("--hold");
    if (memory_limit > 0)
        process_.setChildProcessModifier([memory_limit] {
            const rlimit limit{rlim_t(memory_limit), rlim_t(memory_limit)};
            ::setrlimit(RLIMIT_AS, &limit);
        });
    process_.start(QStringLiteral(SUPER_BUILD_PROCESS), arguments);
}

bool OtherProgram::says(const QByteArray& line) {
    for (;;) {
        while (process_.canReadLine())
            if (process_.readLine().trimmed() == line) return true;
        if (!process_.waitForReadyRead(patience_ms)) return false;
    }
}

void OtherProgram::go_on() {
    process_.write("go\n");
    process_.waitForBytesWritten(patience_ms);
}

QString OtherProgram::final_status() {
    process_.waitForFinished(patience_ms);
    const QString out = QString::fromUtf8(process_.readAllStandardOutput());
    const QString prefix = QStringLiteral("status: ");
    const qsizetype at = out.lastIndexOf(prefix);
    return at < 0 ? QString() : out.mid(at + prefix.size()).trimmed();
}

void OtherProgram::kill() {
    if (process_.state() == QProcess::NotRunning) return;
    process_.kill();
    process_.waitForFinished(patience_ms);
}
