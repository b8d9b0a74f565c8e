#include "clipboard_access.h"

#include "model/engine_error.h"

#include <QClipboard>
#include <QGuiApplication>

namespace spreadsheet {

QClipboard& clipboard_for(const QString& operation) {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        throw EngineError(operation, QStringLiteral("the clipboard needs a running QGuiApplication"),
                          QStringLiteral("无法使用剪贴板"));
    return *QGuiApplication::clipboard();
}

}  // namespace spreadsheet
