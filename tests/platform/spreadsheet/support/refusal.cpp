#include "refusal.h"

#include "model/engine_error.h"

namespace spreadsheet::testing {

QString refusal(const std::function<void()>& call) {
    try {
        call();
    } catch (const EngineError& error) {
        return error.message();
    }
    return QStringLiteral("(not refused)");
}

}  // namespace spreadsheet::testing
