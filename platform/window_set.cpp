#include "platform/window_set.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <iterator>

#include "platform/form_description.h"
#include "platform/form_window.h"
#include "platform/keyboard_focus.h"
#include "platform/run_error.h"
#include "platform/text.h"
#include "platform/unit_window.h"

namespace platform {
namespace {

constexpr int kLongestFormName = 21;

class QtWindowSet final : public WindowSet {
public:
    QtWindowSet(EventQueue& queue, HandlerLookup has_handler, std::string forms_folder,
                const DesktopWindow& window)
        : queue_(queue), has_handler_(std::move(has_handler)),
          forms_folder_(std::move(forms_folder)),
          window_(std::make_unique<UnitWindow>(window.name, window.size)),
          keyboard_([this](const QWidget* widget) { return focus_form(widget); }) {
        keyboard_.on_interrupt([this] {
            interrupted_ = true;
            if (stop_) stop_();
        });
        window_->keyboard_lost = [this] { keyboard_.keyboard_lost(); };
        window_->keyboard_back = [this](std::span<const std::uint8_t> keymap) {
            keyboard_.keyboard_back(keymap);
        };
    }

    Form& build(std::string_view form_name) override;
    Form& form(std::string_view form_name) override;
    bool has_form(std::string_view form_name) const override { return find(form_name); }
    void read_input() override;
    void wait_for_event() override;
    bool canvas_closed() const override;
    void on_interrupt(std::function<void()> stop) override { stop_ = std::move(stop); }
    void move_window(QPoint offset) override { window_->move_to_offset(offset); }
    QPoint window_offset() const override { return window_->offset(); }
    QWidget* window_widget() override { return window_.get(); }
    QImage screenshot() const override;

private:
    FormWindow* find(std::string_view form_name) const;
    void stack(FormWindow& form);
    void raise(FormWindow& form);
    std::optional<FocusForm> focus_form(const QWidget* widget) const;
    std::vector<FormWindow*> visible_in_stacking_order() const;

    EventQueue& queue_;
    HandlerLookup has_handler_;
    std::string forms_folder_;
    std::unique_ptr<UnitWindow> window_;               // outlives the forms in it
    std::vector<std::unique_ptr<FormWindow>> forms_;   // in build order
    std::vector<FormWindow*> stack_;                   // bottom to top, as raised
    KeyboardFocus keyboard_;
    std::function<void()> stop_;
    bool interrupted_ = false;                         // Ctrl+C was typed
};

FormWindow* QtWindowSet::find(std::string_view form_name) const {
    for (const auto& form : forms_)
        if (form->name() == form_name) return form.get();
    return nullptr;
}

// Builds the form hidden; a form already built is given back as it is.
Form& QtWindowSet::build(std::string_view form_name) {
    const int length = cell_width(form_name);
    if (length < 1 || length > kLongestFormName) throw RunError(ErrorNumber::BadArgument);
    if (FormWindow* built = find(form_name)) return *built;

    FormDescription description = load_form(forms_folder_, form_name);
    forms_.push_back(std::make_unique<FormWindow>(
        std::string(form_name), std::move(description), queue_, has_handler_, window_.get(),
        FormHooks{[this](FormWindow& f) { stack(f); }}));
    return *forms_.back();
}

Form& QtWindowSet::form(std::string_view form_name) {
    if (FormWindow* built = find(form_name)) return *built;
    throw RunError(ErrorNumber::WindowNotCreated);
}

// A newly shown form (or one made topmost) is raised above the others, and
// the visible topmost forms are raised again above an ordinary one.  The
// unit's window comes on the screen with the first form shown.
void QtWindowSet::stack(FormWindow& form) {
    if (window_->isHidden()) window_->show();
    raise(form);
    if (form.is_topmost()) return;
    for (FormWindow* above : visible_in_stacking_order())
        if (above->is_topmost()) raise(*above);
}

// The stack kept here is the order of these raises, which is what the
// unit's window shows.
void QtWindowSet::raise(FormWindow& form) {
    std::erase(stack_, &form);
    stack_.push_back(&form);
    form.raise();
}

void QtWindowSet::read_input() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

// The key message of a Ctrl+C wakes the wait like any other message, and
// the wait ends with it: the program stops at once, not at the pupil's next
// action.
void QtWindowSet::wait_for_event() {
    while (!queue_.pending() && !canvas_closed() && !interrupted_)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

bool QtWindowSet::canvas_closed() const { return window_->closed(); }

// The form that holds the widget: the form's own or one of its controls.
std::optional<FocusForm> QtWindowSet::focus_form(const QWidget* widget) const {
    for (const auto& form : forms_)
        if (form->holds(widget)) return form->focus_form();
    return std::nullopt;
}

std::vector<FormWindow*> QtWindowSet::visible_in_stacking_order() const {
    std::vector<FormWindow*> visible;
    std::copy_if(stack_.begin(), stack_.end(), std::back_inserter(visible),
                 [](const FormWindow* form) { return form->is_visible(); });
    return visible;
}

QImage QtWindowSet::screenshot() const {
    const std::vector<FormWindow*> visible = visible_in_stacking_order();
    QSize extent(0, 0);
    for (const FormWindow* form : visible) {
        const QRect area(form->position(), form->client_size());
        extent = extent.expandedTo(QSize(area.right() + 1, area.bottom() + 1));
    }
    if (extent.isEmpty()) return QImage();

    QImage screen(extent, QImage::Format_RGB32);
    screen.fill(Qt::black);
    QPainter painter(&screen);
    for (FormWindow* form : visible) {
        const QPixmap window = form->window_widget()->grab();
        painter.drawPixmap(QRect(form->position(), form->client_size()), window);
    }
    return screen;
}

}  // namespace

std::unique_ptr<WindowSet> make_window_set(EventQueue& queue, HandlerLookup has_handler,
                                           std::string forms_folder, DesktopWindow window) {
    return std::make_unique<QtWindowSet>(queue, std::move(has_handler), std::move(forms_folder),
                                         window);
}

}  // namespace platform
