#pragma once

#include <QString>

#include <stdexcept>

namespace spreadsheet {

// A call that the spreadsheet engine refuses: names the operation and the reason in the engine's
// own words (for logs and tests), and gives a short Chinese reason for the teacher.
class EngineError : public std::runtime_error {
public:
    EngineError(const QString& operation, const QString& reason, const QString& chinese_reason)
        : std::runtime_error((operation + QStringLiteral(": ") + reason).toStdString()),
          operation_(operation), reason_(reason), chinese_reason_(chinese_reason) {}
    const QString& operation() const { return operation_; }
    const QString& reason() const { return reason_; }
    QString message() const { return operation_ + QStringLiteral(": ") + reason_; }
    // What the status box says after "生成失败：" or "打印失败：", e.g. "行高不是数字：“二十”".
    const QString& chinese_reason() const { return chinese_reason_; }

private:
    QString operation_;
    QString reason_;
    QString chinese_reason_;
};

// The Chinese words for a system error number (errno) of a write, such as "磁盘空间已满" for ENOSPC.
QString chinese_system_reason(int error);

}  // namespace spreadsheet
