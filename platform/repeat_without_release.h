#pragma once
// Asks the X server the program runs on to send a held key's repeats as
// presses alone, with no release between them: the X keyboard extension's
// detectable auto-repeat, a setting of the program's own connection, which
// every X.Org server (Xvfb and XWayland too) has.  Without it the server
// sends a release before each repeat, and a toolkit can tell such a release
// from a real one only by the press that follows, which on a busy machine
// may not have arrived yet.
//
// Off X11 (the tests' offscreen platform), or on a server without the
// keyboard extension, nothing is asked.

namespace platform {

void ask_for_repeats_without_release();

}  // namespace platform
