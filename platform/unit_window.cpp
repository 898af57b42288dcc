#include "platform/unit_window.h"

#include <QPaintEvent>
#include <QPainter>

#include <xcb/xproto.h>

namespace platform {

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

// The X server's own focus-out, as it comes: the toolkit tells of a lost
// activation only later, and not at all when the window has the keyboard
// back within that time.  Focus going into a window of ours, or one that
// only follows the pointer, leaves the keyboard here.
bool UnitWindow::nativeEvent(const QByteArray& type, void* message, qintptr*) {
    if (type != "xcb_generic_event_t" || !keyboard_lost) return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_FOCUS_OUT) return false;
    const auto* focus_out = static_cast<const xcb_focus_out_event_t*>(message);
    if (focus_out->detail != XCB_NOTIFY_DETAIL_INFERIOR &&
        focus_out->detail != XCB_NOTIFY_DETAIL_POINTER)
        keyboard_lost();
    return false;
}

}  // namespace platform
