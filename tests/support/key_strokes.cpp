/*
 * Sends key events to widgets the way Qt builds them from X. Each event carries an X key code from
 * a small table, and space and digits also carry their text. Events go through
 * QApplication::sendEvent to the given widget or the focused one. HeldKey keeps its own clock from
 * 100000 ms, adds 660 ms before the first repeat and 40 ms after each repeat, and stamps every
 * event with it. focus_change hands a raw xcb focus event to a window's nativeEvent.
 */
#include "tests/support/key_strokes.h"

#include <QApplication>
#include <QKeyEvent>

#include <array>
#include <utility>

#include <xcb/xproto.h>

namespace harness {
namespace {

// X key codes of the keys the tests hold (an X server's usual map); any other
// key counts as itself.
constexpr std::array<std::pair<Qt::Key, quint32>, 7> kCodes{{
    {Qt::Key_Tab, 23}, {Qt::Key_Backtab, 23}, {Qt::Key_Return, 36},
    {Qt::Key_Space, 65}, {Qt::Key_C, 54}, {Qt::Key_7, 16}, {Qt::Key_Shift, 50}}};

// Only Shift gives a modifier; any other key gives none.
Qt::KeyboardModifiers modifier_of(Qt::Key key) {
    return key == Qt::Key_Shift ? Qt::ShiftModifier : Qt::NoModifier;
}

// A widget's handler of the platform's own events, reached from outside.
struct NativeEvents : QWidget {
    using QWidget::nativeEvent;
};

// A key not in kCodes gets code 0.
quint32 code_of(Qt::Key key) {
    for (const auto& [k, code] : kCodes)
        if (k == key) return code;
    return 0;
}

// With Control held there is no text. Only space and 0 to 9 carry text: the character whose code
// equals the key's value, so Qt::Key_7 gives '7'.
QString text_of(Qt::Key key, Qt::KeyboardModifiers held) {
    if (held & Qt::ControlModifier) return {};
    if (key == Qt::Key_Space || (key >= Qt::Key_0 && key <= Qt::Key_9)) return QString(QChar(key));
    return {};
}

// With no widget given and none focused, the event is dropped. The X key code goes in as the
// native scan code.
void send_key(QEvent::Type type, Qt::Key key, Qt::KeyboardModifiers held, quint64 time,
              QWidget* to = nullptr) {
    if (!to) to = QApplication::focusWidget();
    if (!to) return;
    QKeyEvent event(type, key, held, code_of(key), 0, 0, text_of(key, held));
    event.setTimestamp(time);
    QApplication::sendEvent(to, &event);
}

}  // namespace

// nativeEvent is protected in QWidget; taking the member pointer through NativeEvents'
// using-declaration makes it callable on any widget.
void focus_change(QWidget* window, std::uint8_t kind, std::uint8_t detail) {
    xcb_focus_out_event_t event{};   // a focus-in has the same layout
    event.response_type = kind;
    event.detail = detail;
    event.mode = XCB_NOTIFY_MODE_NORMAL;
    qintptr result = 0;
    const auto deliver = &NativeEvents::nativeEvent;
    (window->*deliver)(QByteArrayLiteral("xcb_generic_event_t"), &event, &result);
}

// The release is sent with no target, so it goes to whatever holds the focus after the press.
void click_key(Qt::Key key, Qt::KeyboardModifiers held, QWidget* at) {
    send_key(QEvent::KeyPress, key, held, 0, at);
    send_key(QEvent::KeyRelease, key, held, 0);
}

HeldKey::HeldKey(Qt::Key key, Repeats how, Qt::KeyboardModifiers held,
                 std::function<void()> after_each)
    : key_(key), how_(how), held_(held), after_each_(std::move(after_each)) {
    send(QEvent::KeyPress);
    now_ += 660;   // the server's delay before the first repeat
}

void HeldKey::repeat(int times) {
    for (int i = 0; i < times; ++i) {
        // In that mode each repeat is a release and a press with the same now_, sent before now_
        // moves on.
        if (how_ == Repeats::AfterAReleaseOfTheSameTime) send(QEvent::KeyRelease);
        send(QEvent::KeyPress);
        now_ += 40;
    }
}

void HeldKey::also_hold(Qt::Key modifier, Qt::Key makes) {
    held_ |= modifier_of(modifier);
    send_key(QEvent::KeyPress, modifier, held_, now_);
    // Later repeats send `makes` with the modifier in held_; the modifier's own press goes out at
    // the current now_.
    key_ = makes;
    now_ += 40;
}

void HeldKey::let_go() { send(QEvent::KeyRelease); }

void HeldKey::send(QEvent::Type type) {
    send_key(type, key_, held_, now_);
    if (after_each_) after_each_();
}

}  // namespace harness
