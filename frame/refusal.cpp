/*
 * Shows the message in an untitled question box over the lesson's window, then focuses FORM3's
 * EDIT1 and sets the request to kIdle.
 */
#include "frame/refusal.h"

namespace frame {

void refuse_number(Lesson& lesson, std::string_view message) {
    lesson.io.boxes.show({.title = "", .text = std::string(message),
                          .icon = platform::MessageIcon::Question},
                         lesson.io.windows.window_widget());
    lesson.form("FORM3").edit("EDIT1").focus();
    lesson.request = kIdle;
}

}  // namespace frame
