#include "bank_file_loader.h"

#include <QFile>
#include <QStringDecoder>
#include <QStringList>

#include <algorithm>

namespace bank {

BankFileError::BankFileError(const QString& file, int line, const QString& reason)
    : std::runtime_error(QStringLiteral("%1:%2: %3").arg(file).arg(line).arg(reason).toStdString()),
      file_(file), line_(line), reason_(reason) {}

QString BankFileError::message() const { return QStringLiteral("%1:%2: %3").arg(file_).arg(line_).arg(reason_); }

QString builtin_bank_folder() { return QStringLiteral(":/bank"); }

namespace {

struct EntryLine {
    int line_number;
    int unit;
    QString key;
    QString value;
};

QString decode_utf8(const QString& file_name, const QByteArray& content) {
    if (content.startsWith("\xEF\xBB\xBF")) throw BankFileError(file_name, 1, QStringLiteral("byte-order mark"));
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(content);
    if (decoder.hasError()) throw BankFileError(file_name, 0, QStringLiteral("not UTF-8 text"));
    return text;
}

int parse_unit_number(const QString& file_name, int line_number, const QString& field) {
    bool ok = false;
    const int unit = field.toInt(&ok);
    const bool digits_only = !field.isEmpty() && std::all_of(field.begin(), field.end(), [](QChar c) {
        return c >= QLatin1Char('0') && c <= QLatin1Char('9');
    });
    if (!ok || !digits_only || unit < 1)
        throw BankFileError(file_name, line_number, QStringLiteral("unit number \"%1\" is no positive decimal").arg(field));
    return unit;
}

EntryLine parse_entry_line(const QString& file_name, int line_number, const QString& line) {
    if (line.endsWith(QLatin1Char('\r'))) throw BankFileError(file_name, line_number, QStringLiteral("CR before the line end"));
    const QStringList fields = line.split(QLatin1Char('\t'));
    if (fields.size() < 3) throw BankFileError(file_name, line_number, QStringLiteral("missing field"));
    if (fields.size() > 3) throw BankFileError(file_name, line_number, QStringLiteral("stray TAB"));
    return {line_number, parse_unit_number(file_name, line_number, fields[0]), fields[1], fields[2]};
}

std::vector<EntryLine> entry_lines(const QString& file_name, const QString& text) {
    std::vector<EntryLine> entries;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int index = 0; index < lines.size(); ++index) {
        const QString& line = lines[index];
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
        entries.push_back(parse_entry_line(file_name, index + 1, line));
    }
    if (entries.empty()) throw BankFileError(file_name, 0, QStringLiteral("no entries"));
    return entries;
}

bool is_placeholder_line(const std::vector<EntryLine>& entries) {
    return entries.size() == 1 && entries.front().unit == 1 && entries.front().key.isEmpty() &&
           entries.front().value.isEmpty();
}

std::vector<BankUnit> build_units(const QString& file_name, const std::vector<EntryLine>& entries) {
    std::vector<BankUnit> units;
    for (const EntryLine& entry : entries) {
        const int current = static_cast<int>(units.size());
        if (entry.unit != current && entry.unit != current + 1)
            throw BankFileError(file_name, entry.line_number,
                                QStringLiteral("unit %1 out of order after unit %2").arg(entry.unit).arg(current));
        if (entry.key.isEmpty()) throw BankFileError(file_name, entry.line_number, QStringLiteral("empty key"));
        if (entry.value.isEmpty()) throw BankFileError(file_name, entry.line_number, QStringLiteral("empty value"));
        if (entry.unit == current + 1) units.emplace_back();
        units.back().insert(entry.key, entry.value);
    }
    return units;
}

}  // namespace

Bank parse_bank_file(const BankAddress& address, const QString& file_name, const QByteArray& content) {
    const std::vector<EntryLine> entries = entry_lines(file_name, decode_utf8(file_name, content));
    if (is_placeholder_line(entries)) return Bank::placeholder(address);
    return Bank(address, build_units(file_name, entries));
}

QuestionBank load_question_bank(const QString& folder, MissingBanks missing) {
    QuestionBank question_bank;
    for (const BankAddress& address : all_bank_addresses()) {
        const QString file_name = bank_name(address) + QStringLiteral(".tsv");
        QFile file(folder + QLatin1Char('/') + file_name);
        if (!file.exists() && missing == MissingBanks::skip) continue;
        if (!file.open(QIODevice::ReadOnly))
            throw BankFileError(file_name, 0, QStringLiteral("bank file missing or unreadable"));
        question_bank.add(parse_bank_file(address, file_name, file.readAll()));
    }
    return question_bank;
}

}  // namespace bank
