#pragma once
// The two text files through which the contributors hand one sheet pass's items to the super
// build: 超级出题.txt (questions) and 超级出题_答案.txt (answers) in the output folder. GB18030
// without byte-order mark, every item and every line break inside an item ended by LF.

#include "exercise_mode.h"

#include <QString>
#include <QStringList>

#include <stdexcept>

namespace super {

// A file that cannot be written, read or deleted; what() names the file and the reason in the
// words of every other file failure (e.g. "磁盘空间已满").
class IntermediateFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class IntermediateFiles {
public:
    explicit IntermediateFiles(const QString& output_folder);

    QString question_file() const { return question_file_; }
    QString answer_file() const { return answer_file_; }

    // Appends the items, each followed by a line end, creating the file when it is missing (also
    // for no items). Throws IntermediateFileError.
    void append_questions(const QStringList& items) const;
    void append_answers(const QStringList& items) const;

    // Reads a file whole, deletes it, and gives its items: every line stripped of white space at
    // both ends, empty lines dropped; in 连词成句 the lines paired again into items of the
    // words, an empty line and the last line (an unpaired last line is dropped). A missing file
    // gives no items. Throws IntermediateFileError.
    QStringList take_questions(worksheet::Mode mode) const;
    QStringList take_answers(worksheet::Mode mode) const;

    // Deletes both files where they exist (left by an earlier build that stopped in a pass).
    // Throws IntermediateFileError when either still stands.
    void remove_left_over() const;
    // Deletes both files where they exist, after a failed build; one that stands stays.
    void remove() const noexcept;

private:
    QString question_file_;
    QString answer_file_;
};

// The text read back turned into items, as take_questions does it.
QStringList items_of_text(const QString& text, worksheet::Mode mode);

}  // namespace super
