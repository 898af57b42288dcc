#pragma once
// The one window a unit is on the desktop.  Its forms live inside it, so a
// window manager, a panel or a taskbar sees one program and places, stacks
// and lists it whole.  It has no title bar and no close box, but carries
// the unit's name for the taskbar and the window switcher.  It asks for the
// screen's top-left; a desktop may put it elsewhere (below a top panel), and
// it stays whole wherever it is put.

#include <QPoint>
#include <QSize>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <span>
#include <string>

namespace platform {

class UnitWindow final : public QWidget {
    Q_OBJECT

public:
    UnitWindow(const std::string& name, QSize size);

    // The system closed the window (a window manager's close, the taskbar's).
    bool closed() const { return closed_; }

    // Moves the window `offset` away from where the desktop first put it;
    // {0, 0} brings it back there.
    void move_to_offset(QPoint offset);
    QPoint offset() const { return offset_; }

    // Told when the window system takes the keyboard away from the window
    // (another window, or a grab, gets it), at once: keys that come up
    // meanwhile go elsewhere.
    std::function<void()> keyboard_lost;
    // Told when the keyboard comes back to the window from elsewhere (a box
    // of the program's that closed, another window), with the server's
    // keymap of the keys held down at that moment.
    std::function<void(std::span<const std::uint8_t> keymap)> keyboard_back;

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool nativeEvent(const QByteArray& type, void* message, qintptr* result) override;
    // Tab and Shift+Tab follow the forms' own rules, never a chain across
    // the forms.
    bool focusNextPrevChild(bool) override { return false; }

private:
    QPoint offset_{0, 0};
    bool closed_ = false;
};

}  // namespace platform
