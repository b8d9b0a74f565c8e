#include "intermediate_files.h"

#include "encoding/gb18030.h"

#include <QFile>

namespace super {

namespace {

// The platform's text line end.
constexpr char line_end = '\n';

[[noreturn]] void fail(const QString& what, const QString& file, const QString& reason) {
    throw IntermediateFileError((what + QStringLiteral(" ") + file + QStringLiteral("：") + reason).toStdString());
}

QByteArray encoded_items(const QStringList& items, const QString& file) {
    QByteArray bytes;
    for (const QString& item : items) {
        try {
            bytes += platform::to_gb18030(item);
        } catch (const platform::EncodingError& error) {
            fail(QStringLiteral("无法写入"), file, QString::fromUtf8(error.what()));
        }
        bytes += line_end;
    }
    return bytes;
}

void append_items(const QString& file, const QStringList& items) {
    const QByteArray bytes = encoded_items(items, file);
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Append)) fail(QStringLiteral("无法写入"), file, out.errorString());
    if (out.write(bytes) != bytes.size() || !out.flush()) fail(QStringLiteral("无法写入"), file, out.errorString());
    out.close();
    if (out.error() != QFileDevice::NoError) fail(QStringLiteral("无法写入"), file, out.errorString());
}

QStringList take_items(const QString& file, worksheet::Mode mode) {
    QFile in(file);
    if (!in.exists()) return {};
    if (!in.open(QIODevice::ReadOnly)) fail(QStringLiteral("无法读取"), file, in.errorString());
    const QByteArray bytes = in.readAll();
    in.close();
    if (!in.remove()) fail(QStringLiteral("无法删除"), file, in.errorString());
    try {
        return items_of_text(platform::from_gb18030(bytes), mode);
    } catch (const platform::EncodingError& error) {
        fail(QStringLiteral("无法读取"), file, QString::fromUtf8(error.what()));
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

bool IntermediateFiles::remove() const {
    QFile::remove(question_file_);
    QFile::remove(answer_file_);
    return !QFile::exists(question_file_) && !QFile::exists(answer_file_);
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
