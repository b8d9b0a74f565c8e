#include "intermediate_files.h"

#include "encoding/gb18030.h"
#include "file_error.h"
#include "whole_write.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace super {

namespace {

// The platform's text line end.
constexpr char line_end = '\n';

[[noreturn]] void fail(const QString& what, const QString& file, const QString& reason) {
    throw IntermediateFileError((what + QStringLiteral(" ") + file + QStringLiteral("：") + reason).toStdString());
}

// The system refused: the reason in the same words as every other file failure.
[[noreturn]] void fail_with_errno(const QString& what, const QString& file, int error) {
    fail(what, file, platform::file_failure_reason(error));
}

const QString writing = QStringLiteral("无法写入");
const QString reading = QStringLiteral("无法读取");
const QString deleting = QStringLiteral("无法删除");

QByteArray encoded_items(const QStringList& items, const QString& file) {
    QByteArray bytes;
    for (const QString& item : items) {
        try {
            bytes += platform::to_gb18030(item);
        } catch (const platform::EncodingError&) {
            fail(writing, file, QStringLiteral("有文字无法用 GB18030 编码写入"));
        }
        bytes += line_end;
    }
    return bytes;
}

void append_items(const QString& file, const QStringList& items) {
    const QByteArray bytes = encoded_items(items, file);
    const int fd = ::open(QFile::encodeName(file).constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) fail_with_errno(writing, file, errno);
    if (const int error = platform::write_whole(fd, bytes); error != 0) {
        ::close(fd);
        fail_with_errno(writing, file, error);
    }
    if (::close(fd) != 0) fail_with_errno(writing, file, errno);
}

// The whole file; nullopt when there is none.
std::optional<QByteArray> read_whole(const QString& file) {
    const int fd = ::open(QFile::encodeName(file).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return std::nullopt;
        fail_with_errno(reading, file, errno);
    }
    QByteArray bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            const int error = errno;
            ::close(fd);
            fail_with_errno(reading, file, error);
        }
        if (got == 0) break;
        bytes.append(buffer, qsizetype(got));
    }
    ::close(fd);
    return bytes;
}

// Deletes the file where it exists; the reason when it still stands. A folder that is missing or
// is a file holds no file to delete.
std::optional<QString> remove_file(const QString& file) {
    const QByteArray name = QFile::encodeName(file);
    struct stat status {};
    if (::lstat(name.constData(), &status) != 0) return std::nullopt;
    if (::unlink(name.constData()) == 0 || errno == ENOENT) return std::nullopt;
    return platform::file_failure_reason(errno);
}

QStringList take_items(const QString& file, worksheet::Mode mode) {
    const std::optional<QByteArray> bytes = read_whole(file);
    if (!bytes) return {};
    if (const auto reason = remove_file(file)) fail(deleting, file, *reason);
    try {
        return items_of_text(platform::from_gb18030(*bytes), mode);
    } catch (const platform::EncodingError&) {
        fail(reading, file, QStringLiteral("内容不是 GB18030 编码的文字"));
    }
}

}  // namespace

IntermediateFiles::IntermediateFiles(const QString& output_folder)
    : question_file_(output_folder + QStringLiteral("/超级出题.txt")),
      answer_file_(output_folder + QStringLiteral("/超级出题_答案.txt")) {}

void IntermediateFiles::append_questions(const QStringList& items) const { append_items(question_file_, items); }

void IntermediateFiles::append_answers(const QStringList& items) const { append_items(answer_file_, items); }

QStringList IntermediateFiles::take_questions(worksheet::Mode mode) const { return take_items(question_file_, mode); }

QStringList IntermediateFiles::take_answers(worksheet::Mode mode) const { return take_items(answer_file_, mode); }

void IntermediateFiles::remove_left_over() const {
    for (const QString& file : {question_file_, answer_file_})
        if (const auto reason = remove_file(file)) fail(QStringLiteral("无法删除上次留下的"), file, *reason);
}

void IntermediateFiles::remove() const noexcept {
    remove_file(question_file_);
    remove_file(answer_file_);
}

QStringList items_of_text(const QString& text, worksheet::Mode mode) {
    QStringList lines;
    for (const QString& line : text.split(QLatin1Char(line_end))) {
        const QString stripped = line.trimmed();
        if (!stripped.isEmpty()) lines << stripped;
    }
    if (mode != worksheet::Mode::liancichengju) return lines;
    QStringList items;
    for (qsizetype k = 0; k + 1 < lines.size(); k += 2) items << lines[k] + QStringLiteral("\n\n") + lines[k + 1];
    return items;
}

}  // namespace super
