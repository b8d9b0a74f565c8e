#include "bank_failure.h"

namespace shell {

QString bank_failure_text(const bank::BankFileError& error) {
    if (error.line() <= 0)
        return QStringLiteral("题库文件 %1 无法读取：%2").arg(error.file(), error.reason());
    return QStringLiteral("题库文件 %1 第 %2 行有误：%3").arg(error.file()).arg(error.line()).arg(error.reason());
}

}  // namespace shell
