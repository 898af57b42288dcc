#pragma once
// The windowing system a program runs on: X11 wherever an X display is there
// (an X session, or XWayland under a Wayland session), as a pupil's desktop
// places, stacks and lists an X window like any other.  A platform chosen
// by the caller (QT_QPA_PLATFORM: the tests' offscreen one) stays.

namespace platform {

// Called before the application object is made.
void prefer_x11();

}  // namespace platform
