#include "platform/repeat_without_release.h"

#include <QGuiApplication>

// The request itself, in C: the extension's header is C only.
extern "C" int xkb_repeat_without_release(void* xcb_connection);

namespace platform {

bool ask_for_repeats_without_release() {
    // The offscreen platform answers as X11 too, with no connection.
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 && x11->connection() && xkb_repeat_without_release(x11->connection()) != 0;
}

}  // namespace platform
