#pragma once
// Reads the bank data files: one UTF-8 file per bank, each line "unit<TAB>key<TAB>value".

#include "question_bank.h"

#include <QByteArray>
#include <QString>

#include <stdexcept>

namespace bank {

// A bank file that does not keep the format; names the file and the 1-based line (0: the file).
class BankFileError : public std::runtime_error {
public:
    BankFileError(const QString& file, int line, const QString& reason);
    const QString& file() const { return file_; }
    int line() const { return line_; }
    const QString& reason() const { return reason_; }
    QString message() const;

private:
    QString file_;
    int line_;
    QString reason_;
};

// The folder of the bank files compiled into the program.
QString builtin_bank_folder();

// Parses one bank file's content. `file_name` only names the file in errors.
Bank parse_bank_file(const BankAddress& address, const QString& file_name, const QByteArray& content);

enum class MissingBanks { refuse, skip };

// Loads `<folder>/<bank name>.tsv` for every one of the 40 banks. A missing bank is refused
// unless `missing` is skip.
QuestionBank load_question_bank(const QString& folder, MissingBanks missing = MissingBanks::refuse);

}  // namespace bank
