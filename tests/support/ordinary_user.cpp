#include "ordinary_user.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr uid_t nobody = 65534;

QByteArray read_all(int fd) {
    QByteArray bytes;
    char buffer[4096];
    ssize_t got = 0;
    while ((got = ::read(fd, buffer, sizeof buffer)) > 0) bytes.append(buffer, qsizetype(got));
    return bytes;
}

std::string current_test_filter() {
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    return std::string("--gtest_filter=") + test->test_suite_name() + '.' + test->name();
}

// This process's environment without what belongs to the superuser or to this run's report,
// with a home of the user's own and the given entries.
std::vector<std::string> user_environment(const QString& home, const QStringList& added) {
    const QStringList dropped = {QStringLiteral("HOME="), QStringLiteral("XDG_RUNTIME_DIR="), QStringLiteral("GTEST_")};
    std::vector<std::string> entries;
    for (char** entry = environ; *entry; ++entry) {
        const QString text = QString::fromLocal8Bit(*entry);
        if (std::none_of(dropped.begin(), dropped.end(), [&](const QString& prefix) { return text.startsWith(prefix); }))
            entries.emplace_back(*entry);
    }
    entries.push_back("HOME=" + home.toStdString());
    entries.push_back("XDG_RUNTIME_DIR=" + home.toStdString());
    for (const QString& entry : added) entries.push_back(entry.toStdString());
    return entries;
}

std::vector<char*> pointers_to(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

// Between fork and exec only calls that are safe in the child of a threaded process.
[[noreturn]] void become_nobody_and_exec(int output, char* const* arguments, char* const* environment) {
    ::dup2(output, STDOUT_FILENO);
    ::dup2(output, STDERR_FILENO);
    if (::setgroups(0, nullptr) == 0 && ::setgid(nobody) == 0 && ::setuid(nobody) == 0)
        ::execve(arguments[0], arguments, environment);
    ::_exit(127);
}

}  // namespace

uid_t ordinary_user_id() { return runs_as_superuser() ? nobody : ::geteuid(); }

gid_t ordinary_group_id() { return runs_as_superuser() ? gid_t(nobody) : ::getegid(); }

bool runs_as_superuser() { return ::geteuid() == 0; }

OrdinaryUserRun rerun_as_ordinary_user(const QStringList& environment) {
    if (!runs_as_superuser()) return {false, false, false, QStringLiteral("only the superuser may become another user")};
    QTemporaryDir home;
    if (!home.isValid() || ::chown(QFile::encodeName(home.path()).constData(), nobody, nobody) != 0)
        return {false, false, false, QStringLiteral("no home folder for the user nobody")};
    std::vector<std::string> arguments = {QFile::symLinkTarget(QStringLiteral("/proc/self/exe")).toStdString(),
                                          current_test_filter(), "--gtest_color=no"};
    std::vector<std::string> variables = user_environment(home.path(), environment);
    const std::vector<char*> argv = pointers_to(arguments);
    const std::vector<char*> envp = pointers_to(variables);

    int channel[2];
    if (::pipe2(channel, O_CLOEXEC) != 0) return {false, false, false, QStringLiteral("no pipe")};
    const pid_t child = ::fork();
    if (child == 0) become_nobody_and_exec(channel[1], argv.data(), envp.data());
    ::close(channel[1]);
    if (child < 0) {
        ::close(channel[0]);
        return {false, false, false, QStringLiteral("no fork")};
    }
    const QString output = QString::fromUtf8(read_all(channel[0]));
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    const bool ended = WIFEXITED(status) && (WEXITSTATUS(status) == 0 || WEXITSTATUS(status) == 1);
    if (!ended || !output.contains(QStringLiteral("[==========] 1 test from 1 test suite ran.")))
        return {false, false, false, QStringLiteral("the test did not run as the user nobody:\n") + output};
    return {true, WEXITSTATUS(status) == 0, output.contains(QStringLiteral("[  SKIPPED ] 1 test")), output};
}

void expect_passes_as_ordinary_user(const QStringList& environment) {
    const OrdinaryUserRun run = rerun_as_ordinary_user(environment);
    ASSERT_TRUE(run.ran) << run.output.toStdString();
    if (run.skipped) GTEST_SKIP() << run.output.toStdString();
    EXPECT_TRUE(run.passed) << "as the user nobody:\n" << run.output.toStdString();
}
