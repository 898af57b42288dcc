#include "platform/repeat_without_release.h"

#include <QGuiApplication>

// After every Qt header: Xlib's own names (KeyPress, None, Bool) clash with Qt's.
#include <X11/XKBlib.h>

namespace platform {

// The toolkit's display shares its connection with the toolkit, so the
// setting is the program's.  A server without the keyboard extension is
// left alone (the call asks first).
void ask_for_repeats_without_release() {
    // The offscreen platform answers as X11 too, with no display.
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* display = x11 ? x11->display() : nullptr;
    Bool supported = False;
    if (display) XkbSetDetectableAutoRepeat(display, True, &supported);
}

}  // namespace platform
