#pragma once
// The system clipboard for the picture calls, which need a running QGuiApplication.

#include <QString>

class QClipboard;

namespace spreadsheet {

// The clipboard; throws EngineError(operation, …) when the process has no QGuiApplication.
QClipboard& clipboard_for(const QString& operation);

}  // namespace spreadsheet
