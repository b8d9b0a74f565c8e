#pragma once
// The message that stops start-up when a bank file does not load.

#include "bank_file_loader.h"

#include <QString>

namespace shell {

inline const QString bank_failure_title = QStringLiteral("错误提示");

// Names the file and, when the fault sits on a line, the line.
QString bank_failure_text(const bank::BankFileError& error);

}  // namespace shell
