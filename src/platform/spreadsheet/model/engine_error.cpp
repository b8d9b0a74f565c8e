#include "engine_error.h"

#include "file_error.h"

namespace spreadsheet {

// One set of words for system errors across the program: the engine's saves and the settings file say alike.
QString chinese_system_reason(int error) { return platform::file_failure_reason(error); }

}  // namespace spreadsheet
