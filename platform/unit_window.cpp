#include "platform/unit_window.h"

#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>

#include <cstdlib>
#include <memory>
#include <vector>

#include <xcb/xproto.h>

namespace platform {
namespace {

// The keys the X server holds down now, by key code; none where there is
// no server (the offscreen platform).
std::vector<quint32> keys_down_now() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection) return {};
    const std::unique_ptr<xcb_query_keymap_reply_t, decltype(&std::free)> keymap(
        xcb_query_keymap_reply(connection, xcb_query_keymap(connection), nullptr), &std::free);
    if (!keymap) return {};
    std::vector<quint32> down;
    for (quint32 code = 0; code < 8 * sizeof keymap->keys; ++code)
        if (keymap->keys[code / 8] & (1u << (code % 8))) down.push_back(code);
    return down;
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
    if (kind == XCB_FOCUS_IN && keyboard_back) keyboard_back(keys_down_now());
    return false;
}

}  // namespace platform
