// The windowing system a program picks before it starts.

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/x11_first.h"

namespace {

std::optional<std::string> variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

void set_variable(const char* name, const std::optional<std::string>& value) {
    if (value) setenv(name, value->c_str(), 1);
    else unsetenv(name);
}

// X11 wherever an X display is there; a platform the caller chose stays, and
// without an X display the toolkit chooses as it would.
TEST(X11First, AProgramTakesX11WhereThereIsAnXDisplayUnlessItsCallerChoseAPlatform) {
    struct Case {
        std::optional<std::string> display, chosen, taken;
    };
    const Case cases[] = {
        {":0", std::nullopt, "xcb"},
        {":0", "", "xcb"},
        {":0", "offscreen", "offscreen"},
        {std::nullopt, std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
    };
    const std::optional<std::string> display = variable("DISPLAY");
    const std::optional<std::string> platform = variable("QT_QPA_PLATFORM");
    for (const Case& c : cases) {
        set_variable("DISPLAY", c.display);
        set_variable("QT_QPA_PLATFORM", c.chosen);
        platform::prefer_x11();
        EXPECT_EQ(variable("QT_QPA_PLATFORM"), c.taken)
            << "DISPLAY " << c.display.value_or("unset") << ", chosen " << c.chosen.value_or("none");
    }
    set_variable("DISPLAY", display);
    set_variable("QT_QPA_PLATFORM", platform);
}

}  // namespace
