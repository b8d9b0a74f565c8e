#include "headless_devices.h"

#include <QByteArray>
#include <QtGlobal>

namespace bench {

void use_headless_devices() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER")) qputenv("SDL_AUDIODRIVER", QByteArrayLiteral("dummy"));
}

}  // namespace bench
