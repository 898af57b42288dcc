#pragma once
// Which keys are down, as the program has seen them go down and come up, and
// so whether a press is a new one or a held key's repeat, at any load.
//
// The X server is asked to send a held key's repeats as presses alone
// (repeat_without_release.h): a press of a key already down is a repeat, and
// every release is real.  Where a server sends a release before each repeat
// all the same, the repeat's press carries the very time of that release,
// and that tells it.  A key is the X key code where the system gives one (so
// Shift or Ctrl taken or let go while it is held leave it the same key), else
// the key itself.

#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <span>
#include <vector>

class QKeyEvent;

namespace platform {

class HeldKeys {
public:
    // What a key event is: a repeat or not, and the widget its key went down
    // on (for a new press, the one it goes to; null for a release of a key
    // the program never saw go down).
    struct Stroke {
        bool repeat = false;
        QWidget* went_down_on = nullptr;
    };

    Stroke take(const QKeyEvent& key, QWidget* to);

    // The program no longer has the keyboard: whatever comes up meanwhile,
    // it does not see.
    void forget_all() { keys_.clear(); }
    // The keyboard came back, with the keys the X server holds down then
    // (its keymap: bit N % 8 of byte N / 8 for key code N): any other key
    // came up where the program did not see it.
    void forget_all_but(std::span<const std::uint8_t> keymap);

private:
    struct Key {
        quint32 code = 0;
        bool down = false;
        quint64 released_at = 0;           // 0: not yet released, or no time given
        QPointer<QWidget> went_down_on;
    };

    Key& key_of(const QKeyEvent& key);
    std::vector<Key> keys_;
};

}  // namespace platform
