#pragma once

#include <QString>

#include <stdexcept>

namespace spreadsheet {

// A call that the spreadsheet engine refuses: names the operation and the reason.
class EngineError : public std::runtime_error {
public:
    EngineError(const QString& operation, const QString& reason)
        : std::runtime_error((operation + QStringLiteral(": ") + reason).toStdString()),
          operation_(operation), reason_(reason) {}
    const QString& operation() const { return operation_; }
    const QString& reason() const { return reason_; }
    QString message() const { return operation_ + QStringLiteral(": ") + reason_; }

private:
    QString operation_;
    QString reason_;
};

}  // namespace spreadsheet
