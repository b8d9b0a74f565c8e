#pragma once
// The message of the EngineError a call throws, for tests of refusals.

#include <QString>

#include <functional>

namespace spreadsheet::testing {

// "operation: reason" of the EngineError that `call` throws; "(not refused)" when it throws none.
QString refusal(const std::function<void()>& call);

}  // namespace spreadsheet::testing
