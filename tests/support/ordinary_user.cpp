#include "ordinary_user.h"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr uid_t nobody = 65534;

QByteArray read_all(int fd) {
    QByteArray bytes;
    char buffer[4096];
    ssize_t got = 0;
    while ((got = ::read(fd, buffer, sizeof buffer)) > 0) bytes.append(buffer, qsizetype(got));
    return bytes;
}

}  // namespace

uid_t ordinary_user_id() { return ::geteuid() == 0 ? nobody : ::geteuid(); }

gid_t ordinary_group_id() { return ::geteuid() == 0 ? gid_t(nobody) : ::getegid(); }

OrdinaryUserRun run_as_ordinary_user(const std::function<QString()>& piece) {
    if (::geteuid() != 0) return {true, piece(), {}};
    int channel[2];
    if (::pipe(channel) != 0) return {false, {}, QStringLiteral("no pipe")};
    const pid_t child = ::fork();
    if (child < 0) return {false, {}, QStringLiteral("no fork")};
    if (child == 0) {
        ::close(channel[0]);
        const bool dropped = ::setgroups(0, nullptr) == 0 && ::setgid(nobody) == 0 && ::setuid(nobody) == 0;
        const QByteArray said = dropped ? piece().toUtf8() : QByteArray();
        if (::write(channel[1], said.constData(), size_t(said.size())) != said.size()) ::_exit(2);
        ::_exit(dropped ? 0 : 1);
    }
    ::close(channel[1]);
    const QByteArray said = read_all(channel[0]);
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return {false, {}, QStringLiteral("the child could not become the user nobody or did not end")};
    return {true, QString::fromUtf8(said), {}};
}
