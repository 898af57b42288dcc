// Tab, Enter, Space and Ctrl+C on the program's forms.

#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include <array>

#include <xcb/xproto.h>

#include "platform/held_keys.h"
#include "tests/platform/window_set_fixture.h"

namespace platform::testing {
namespace {

using Names = std::vector<std::string>;

constexpr harness::Repeats kRepeats[] = {harness::Repeats::PressesAlone,
                                         harness::Repeats::AfterAReleaseOfTheSameTime};

TEST_F(WindowSetTest, TabWalksTheControlsInDescriptionOrderThroughTheFormItself) {
    // FORM7 lists BUTTON2 before EDIT2.
    Form& bar = shown("FORM7", {0, 414});
    QWidget* edit = bar.control_widget("EDIT2");
    QWidget* button = bar.control_widget("BUTTON2");
    QWidget* window = bar.window_widget();

    bar.edit("EDIT2").focus();
    EXPECT_EQ(focused(), edit);
    key(Qt::Key_Tab);
    EXPECT_EQ(focused(), window);
    key(Qt::Key_Tab);
    EXPECT_EQ(focused(), button);
    key(Qt::Key_Tab);
    EXPECT_EQ(focused(), edit);

    key(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(focused(), button);
    key(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(focused(), window);
    key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(focused(), edit);

    // Ctrl+Tab in an edit field, or on the form itself, is left to it.
    key(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(focused(), edit);
    window->setFocus();
    key(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(focused(), window);
    edit->setFocus();
    EXPECT_TRUE(bar.has_focus());
    EXPECT_TRUE(queue.size() == 0);
}

TEST_F(WindowSetTest, NavigationButtonsCannotBeReachedWithTab) {
    Form& bar = shown("FORM8", {0, 440});
    key(Qt::Key_Tab);
    EXPECT_EQ(focused(), bar.window_widget());
    key(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(focused(), bar.window_widget());

    // A click gives a button the focus; it takes no key.
    QWidget* next = bar.control_widget("BMPBUTTON3");
    QTest::mouseClick(next, Qt::LeftButton, {}, QPoint(40, 15));
    EXPECT_EQ(handlers_run(), Names{"BMPBUTTON3_ON"});
    EXPECT_EQ(focused(), next);
    key(Qt::Key_Return);
    key(Qt::Key_Space);
    EXPECT_EQ(queue.size(), 0u);
    key(Qt::Key_Tab);      // no tab stop on the bar: on to the bar itself
    EXPECT_EQ(focused(), bar.window_widget());
}

TEST_F(WindowSetTest, EnterOrSpaceOnTheFocusedOkButtonAnswersButNotInTheField) {
    Form& bar = shown("FORM7", {0, 414});
    auto* ok = static_cast<QPushButton*>(bar.control_widget("BUTTON2"));
    bar.edit("EDIT2").focus();
    key(Qt::Key_Return);
    key(Qt::Key_Enter);
    EXPECT_EQ(queue.size(), 0u);

    ok->setFocus();
    key(Qt::Key_Return);
    key(Qt::Key_Space);
    EXPECT_EQ(handlers_run(), (Names{"BUTTON2_ON", "BUTTON2_ON"}));
}

TEST_F(WindowSetTest, CtrlCOnAFormItselfStopsTheProgramButNotOnItsControls) {
    int stops = 0;
    windows->on_interrupt([&] { ++stops; });
    Form& bar = shown("FORM7", {0, 414});
    bar.edit("EDIT2").set_text("12");
    handlers_run();

    // On the form itself it stops the program as it goes down, once however
    // long it is held.
    ASSERT_EQ(focused(), bar.window_widget());
    for (harness::Repeats how : kRepeats) {
        harness::HeldKey c(Qt::Key_C, how, Qt::ControlModifier);
        EXPECT_EQ(stops, 1);
        c.repeat(3);
        c.let_go();
        EXPECT_EQ(stops, 1);
        stops = 0;
    }
    key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(stops, 1);
    key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(stops, 2);
    key(Qt::Key_C);                               // C alone, or Ctrl with another key
    key(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(stops, 2);
    EXPECT_EQ(bar.edit("EDIT2").text(), "12");   // the keys are discarded
    EXPECT_EQ(queue.size(), 0u);

    // The OK button keeps the key, which it passes on unused to its form.
    bar.control_widget("BUTTON2")->setFocus();
    key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(stops, 2);

    // Another window of the process is not the program's.
    QLineEdit other;
    other.show();
    other.activateWindow();
    other.setFocus();
    windows->read_input();
    key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(stops, 2);
}

// A key held down does what one press does, whether the X server sends its
// repeats as presses alone or each after a release of the same time: Tab
// moves the focus one place, also when Shift joins it midway; Enter or Space
// shows the focused push button pushed in and clicks it once (at the
// release, where the repeats come as presses alone) and types nothing where
// the click sends the focus; in an edit field a key repeats.
TEST_F(WindowSetTest, AHeldKeyDoesWhatOnePressDoes) {
    struct Case {
        const char* form;
        const char* focus;            // null: the form itself
        Qt::Key key;
        Qt::KeyboardModifiers held;
        const char* ends_on;          // null: the form itself
        Names clicks;
        const char* field_text;       // of the form's field, at the end
        bool click_focuses_field;     // as the answer handlers do
        bool shift_joins = false;     // pressed after the first repeats
    };
    const Case cases[] = {
        {"FORM3", "EDIT1", Qt::Key_Tab, {}, "BUTTON1", {}, "", false},
        {"FORM3", "EDIT1", Qt::Key_Tab, {}, "BUTTON1", {}, "", false, true},
        {"FORM3", "BUTTON1", Qt::Key_Backtab, Qt::ShiftModifier, "EDIT1", {}, "", false},
        {"FORM7", nullptr, Qt::Key_Tab, {}, "BUTTON2", {}, "", false},
        {"FORM7", "BUTTON2", Qt::Key_Return, {}, "BUTTON2", {"BUTTON2_ON"}, "", false},
        {"FORM7", "BUTTON2", Qt::Key_Space, {}, "EDIT2", {"BUTTON2_ON"}, "", true},
        {"FORM7", "EDIT2", Qt::Key_7, {}, "EDIT2", {}, "777777", false},
    };
    for (const Case& c : cases) {
        for (harness::Repeats how : kRepeats) {
            const bool as_presses = how == harness::Repeats::PressesAlone;
            SCOPED_TRACE(std::string(c.form) + " " + (c.focus ? c.focus : "itself") + ", key " +
                         std::to_string(c.key) + (c.shift_joins ? " then Shift" : "") +
                         (as_presses ? ", repeats as presses" : ", repeats after releases"));
            Form& form = shown(c.form, {0, 414});
            const char* field = std::string_view(c.form) == "FORM3" ? "EDIT1" : "EDIT2";
            auto widget_of = [&](const char* name) {
                return name ? form.control_widget(name) : form.window_widget();
            };
            form.edit(field).set_text("");
            widget_of(c.focus)->setFocus();
            handlers_run();

            harness::HeldKey key(c.key, how, c.held, [&] {
                if (c.click_focuses_field && queue.size() > 0) widget_of(field)->setFocus();
            });
            key.repeat(5);
            if (c.shift_joins) {
                key.also_hold(Qt::Key_Shift, Qt::Key_Backtab);
                key.repeat(3);
            }
            auto* button = qobject_cast<QPushButton*>(widget_of(c.focus));
            if (as_presses && button && !c.clicks.empty()) {   // pushed in until the release
                EXPECT_TRUE(button->isDown());
                EXPECT_EQ(queue.size(), 0u);
            }
            key.let_go();
            Names clicks = handlers_run();
            std::erase_if(clicks, [](const std::string& h) { return h.ends_with("_CHANGE"); });
            EXPECT_EQ(clicks, c.clicks);
            EXPECT_EQ(focused(), widget_of(c.ends_on));
            EXPECT_EQ(form.edit(field).text(), c.field_text);
            if (button) {
                EXPECT_FALSE(button->isDown());
            }
        }
    }
}

// Enter held on a message box over the bar closes it once; its repeats and
// its release do not reach the "O  K" that has the focus beneath.
TEST_F(WindowSetTest, AHeldEnterClosesAMessageBoxOnceAndNothingBeneath) {
    Form& bar = shown("FORM7", {0, 414});
    QWidget* ok = bar.control_widget("BUTTON2");
    for (harness::Repeats how : kRepeats) {
        QMessageBox box(QMessageBox::Warning, "expr-solve-2.EXE", "その番号はありません！",
                        QMessageBox::Ok);
        int closed = 0;
        QObject::connect(&box, &QMessageBox::finished, [&] { ++closed; });

        box.show();
        box.activateWindow();
        windows->read_input();
        box.button(QMessageBox::Ok)->setFocus();
        harness::HeldKey enter(Qt::Key_Return, how, {}, [&] {
            if (box.isVisible() || focused() == ok) return;
            bar.focus();                           // the focus back beneath
            windows->read_input();
            ok->setFocus();
        });
        enter.repeat(5);
        enter.let_go();
        EXPECT_EQ(closed, 1);
        EXPECT_EQ(handlers_run(), Names{});
        EXPECT_FALSE(static_cast<QPushButton*>(ok)->isDown());
    }
}

// A key let go while another window had the keyboard is a new key when it
// is pressed again, wherever, however soon the keyboard came back: told by
// the focus going, or by the focus coming back (a box of the program's own
// that took the key down closed, and its release fell while the keyboard
// was nowhere) with the key no longer down (no key is, offscreen).  The
// focus moving within the window, or only following the pointer, leaves
// the key held.
TEST_F(WindowSetTest, AKeyLetGoWhileTheKeyboardWasElsewhereIsNewWhenPressedAgain) {
    struct Case {
        std::uint8_t kind;
        std::uint8_t detail;
        Names clicks;
    };
    const Case cases[] = {
        {XCB_FOCUS_OUT, XCB_NOTIFY_DETAIL_NONLINEAR, {"BUTTON2_ON"}},
        {XCB_FOCUS_OUT, XCB_NOTIFY_DETAIL_ANCESTOR, {"BUTTON2_ON"}},
        {XCB_FOCUS_OUT, XCB_NOTIFY_DETAIL_INFERIOR, {}},
        {XCB_FOCUS_OUT, XCB_NOTIFY_DETAIL_POINTER, {}},
        {XCB_FOCUS_IN, XCB_NOTIFY_DETAIL_NONLINEAR, {"BUTTON2_ON"}},
        {XCB_FOCUS_IN, XCB_NOTIFY_DETAIL_INFERIOR, {}},
        {XCB_FOCUS_IN, XCB_NOTIFY_DETAIL_POINTER, {}},
    };
    Form& bar = shown("FORM7", {0, 414});
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << int(c.kind) << " " << int(c.detail));
        bar.control_widget("EDIT2")->setFocus();
        harness::HeldKey space(Qt::Key_Space, harness::Repeats::PressesAlone);
        harness::focus_change(windows->window_widget(), c.kind, c.detail);
        bar.control_widget("BUTTON2")->setFocus();
        key(Qt::Key_Space);
        Names clicks = handlers_run();
        std::erase(clicks, "EDIT2_CHANGE");
        EXPECT_EQ(clicks, c.clicks);
    }
}

// The keyboard back with a key still down (a box closed by Enter, Enter
// still held): that key stays held where it went down, its repeats
// repeats; a key that came up unseen meanwhile is new again.
TEST(HeldKeysTest, TheKeyboardBackKeepsOnlyTheKeysStillDown) {
    constexpr quint32 kReturn = 36, kSpace = 65;
    const auto press = [](quint32 code) {
        return QKeyEvent(QEvent::KeyPress, Qt::Key_unknown, {}, code, 0, 0);
    };
    QWidget box, field;
    HeldKeys held;
    held.take(press(kReturn), &box);
    held.take(press(kSpace), &box);
    std::array<std::uint8_t, 32> keymap{};
    keymap[kReturn / 8] = 1 << (kReturn % 8);
    held.forget_all_but(keymap);
    const HeldKeys::Stroke still_down = held.take(press(kReturn), &field);
    EXPECT_TRUE(still_down.repeat);
    EXPECT_EQ(still_down.went_down_on, &box);
    const HeldKeys::Stroke new_again = held.take(press(kSpace), &field);
    EXPECT_FALSE(new_again.repeat);
    EXPECT_EQ(new_again.went_down_on, &field);
}

}  // namespace
}  // namespace platform::testing
