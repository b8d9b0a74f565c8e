#include "cursor_override.h"

#include <QCursor>
#include <QGuiApplication>

namespace shell {

CursorOverride::CursorOverride(Qt::CursorShape shape) { QGuiApplication::setOverrideCursor(QCursor(shape)); }

CursorOverride::~CursorOverride() { QGuiApplication::restoreOverrideCursor(); }

ArrowWhileBusy::ArrowWhileBusy() {
    if (QGuiApplication::overrideCursor()) arrow_.emplace(Qt::ArrowCursor);
}

}  // namespace shell
