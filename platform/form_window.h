#pragma once
// One form of the program: a widget at its place in the unit's window,
// showing its drawing surface with the controls of its description on top.
// What the pupil does on it becomes queued events where the description
// names a handler the program has.

#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/event_queue.h"
#include "platform/form_description.h"
#include "platform/keyboard_focus.h"
#include "platform/surface.h"
#include "platform/window_set.h"

namespace platform {

class LineEditField;

// The widget of a form: paints the surface and reports mouse presses.
class FormWidget : public QWidget {
    Q_OBJECT

public:
    FormWidget(const Surface& surface, QWidget* unit_window);

    std::function<void(Qt::MouseButton, QPoint)> pressed;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    const Surface& surface_;
};

class FormWindow;

// What the window set hears of a form.
struct FormHooks {
    // The form went from hidden to visible, or was made topmost: it takes
    // its place in the stack.
    std::function<void(FormWindow&)> stack;
};

class FormWindow final : public Form {
public:
    // Builds the hidden form and its controls in the unit's window; run-time
    // error 1010 when a bitmap button's picture is missing.
    FormWindow(std::string name, FormDescription description, EventQueue& queue,
               const HandlerLookup& has_handler, QWidget* unit_window, FormHooks hooks);
    ~FormWindow() override;

    const std::string& name() const override { return name_; }
    Surface& surface() override { return *surface_; }
    void move_to(QPoint place) override;
    QPoint position() const override;
    void set_client_size(QSize size) override;
    QSize client_size() const override;
    void show() override;
    void hide() override;
    void make_topmost() override;
    bool is_visible() const override;
    bool is_topmost() const override { return topmost_; }
    void set_font(std::string_view face, int size) override;
    void focus() override;
    EditField& edit(std::string_view name) override;
    bool has_focus() const override;
    QWidget* window_widget() override { return widget_; }
    QWidget* control_widget(std::string_view name) override;

    // The widget is the form's own or one of its controls'.
    bool holds(const QWidget* widget) const;
    // Raises the form above the others without changing anything else.
    void raise();
    FocusForm focus_form() const;

private:
    struct Control {
        const ControlDescription* description;
        QWidget* widget = nullptr;               // none for the MCI control
        std::unique_ptr<LineEditField> edit;     // edit fields only
    };

    void keep_handlers(const HandlerLookup& has_handler);
    void make_surface();
    void make_widget(QWidget* unit_window);
    void build_controls();
    Control make_control(const ControlDescription& control);
    QWidget* make_push_button(const ControlDescription& control);
    QWidget* make_label(const ControlDescription& control);
    QWidget* make_bitmap_button(const ControlDescription& control);
    const Control& find(std::string_view name) const;
    void queue_event(const std::string& control, EventKind kind, QPoint position = {});

    // A handler of the program that an event of the form or a control runs.
    struct Handler {
        std::string control;                     // empty for the form itself
        EventKind kind;
        std::string name;
    };

    std::string name_;
    FormDescription description_;
    EventQueue& queue_;
    FormHooks hooks_;
    std::vector<Handler> handlers_;
    std::unique_ptr<Surface> surface_;
    QPointer<FormWidget> widget_;
    std::vector<Control> controls_;
    bool topmost_ = false;
};

}  // namespace platform
