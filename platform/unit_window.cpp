#include "platform/unit_window.h"

#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <memory>

#include <xcb/xproto.h>

namespace platform {
namespace {

// The X server's keymap now: a bit for each key held down, by key code;
// none down where there is no server (the offscreen platform).
std::array<std::uint8_t, 32> keymap_now() {
    std::array<std::uint8_t, 32> keymap{};
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection) return keymap;
    const std::unique_ptr<xcb_query_keymap_reply_t, decltype(&std::free)> reply(
        xcb_query_keymap_reply(connection, xcb_query_keymap(connection), nullptr), &std::free);
    if (reply) std::copy(std::begin(reply->keys), std::end(reply->keys), keymap.begin());
    return keymap;
}

}  // namespace

UnitWindow::UnitWindow(const std::string& name, QSize size)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint) {
    setWindowTitle(QString::fromStdString(name));
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The keyboard focus stays in the form the pupil types in; the tool tips
    // of the other forms' controls show all the same.
    setAttribute(Qt::WA_AlwaysShowToolTips);
    setFixedSize(size);
    move(0, 0);
}

void UnitWindow::move_to_offset(QPoint offset) {
    move(pos() - offset_ + offset);
    offset_ = offset;
}

// Between the forms lies what a bare screen shows there: black.
void UnitWindow::paintEvent(QPaintEvent* event) {
    QPainter(this).fillRect(event->rect(), Qt::black);
}

// The window closes (the event comes accepted), and the program ends at its
// next wait.
void UnitWindow::closeEvent(QCloseEvent*) { closed_ = true; }

// The X server's own focus changes, as they come: the toolkit tells of a
// lost activation only later, and not at all when the window has the
// keyboard back within that time.  Focus moving between this window and one
// inside it, or one that only follows the pointer, leaves the keyboard here.
bool UnitWindow::nativeEvent(const QByteArray& type, void* message, qintptr*) {
    if (type != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    const int kind = event->response_type & 0x7f;
    if (kind != XCB_FOCUS_OUT && kind != XCB_FOCUS_IN) return false;
    // A focus-in has the very layout of a focus-out.
    const auto* focus = static_cast<const xcb_focus_out_event_t*>(message);
    if (focus->detail == XCB_NOTIFY_DETAIL_INFERIOR || focus->detail == XCB_NOTIFY_DETAIL_POINTER)
        return false;
    if (kind == XCB_FOCUS_OUT && keyboard_lost) keyboard_lost();
    if (kind == XCB_FOCUS_IN && keyboard_back) keyboard_back(keymap_now());
    return false;
}

}  // namespace platform
