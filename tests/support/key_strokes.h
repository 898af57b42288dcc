#pragma once
// Keys as the system delivers them: each event to the widget that holds the
// keyboard focus as it comes, with the X server's key code, so that a key
// pressed on one widget and let go on another is one key.  A held key's
// repeats come as X sends them: presses alone, where the program has asked
// the server for that, or each after a release of the very same time.

#include <QEvent>
#include <QWidget>

#include <cstdint>
#include <functional>

namespace harness {

// A press at `at` (the focused widget when null) and its release wherever
// the focus is then.
void click_key(Qt::Key key, Qt::KeyboardModifiers held = {}, QWidget* at = nullptr);

// The X server's focus-out or focus-in (XCB_FOCUS_OUT, XCB_FOCUS_IN) of a
// top-level window, with its detail: how the focus went or came
// (XCB_NOTIFY_DETAIL_NONLINEAR: from or to another top-level window).
void focus_change(QWidget* window, std::uint8_t kind, std::uint8_t detail);

enum class Repeats { PressesAlone, AfterAReleaseOfTheSameTime };

// A key held down, by the X server's clock: the first press, the repeats,
// and later the release.  `after_each` runs after every event, as the
// program's turn would.
class HeldKey {
public:
    HeldKey(Qt::Key key, Repeats how, Qt::KeyboardModifiers held = {},
            std::function<void()> after_each = {});
    void repeat(int times);
    // A modifier pressed while the key is held: its repeats come with it, as
    // the key it makes (Shift makes Tab Backtab).
    void also_hold(Qt::Key modifier, Qt::Key makes);
    void let_go();

private:
    void send(QEvent::Type type);

    Qt::Key key_;
    Repeats how_;
    Qt::KeyboardModifiers held_;
    std::function<void()> after_each_;
    quint64 now_ = 100000;   // ms since the server started
};

}  // namespace harness
