/*
 * Picks Qt's xcb platform when DISPLAY is non-empty and QT_QPA_PLATFORM is unset or empty.
 */
#include "platform/x11_first.h"

#include <QByteArray>
#include <QtGlobal>

namespace platform {

void prefer_x11() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("xcb"));
}

}  // namespace platform
