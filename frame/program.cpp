/*
 * Runs a lesson as a program. LessonProgram owns the Lesson, and start and every turn of the event
 * loop go through guarded, which turns whatever escapes them into the program's end with an exit
 * code. Once ended_ is set, guarded runs nothing more and turn returns false, which stops the loop
 * in lesson_main. lesson_main builds the Qt application and the real services the lesson uses, and
 * shows a RunError raised while building them in a box of its own.
 */
#include "frame/program.h"

#include <QApplication>

#include <new>
#include <string>

#include "frame/page_abandon.h"
#include "frame/start_up.h"
#include "platform/run_error.h"
#include "platform/sound_thread.h"
#include "platform/x11_first.h"

namespace frame {
namespace {

std::string program_title(const Unit& unit) { return std::string(unit.name) + ".EXE"; }

}  // namespace

LessonProgram::LessonProgram(const Unit& unit, Services io, platform::EventQueue& queue)
    : lesson_(unit, io, queue) {
    // Ctrl+C only sets a flag, and it is reported only when a ProgramEnds reaches guarded.
    io.windows.on_interrupt([this] { lesson_.interrupted = true; });
}

template <typename Step> void LessonProgram::guarded(Step step) {
    if (ended_) return;
    try {
        step();
    } catch (const ProgramEnds& end) {
        if (lesson_.interrupted) interrupt();
        ended_ = true;
        exit_code_ = end.exit_code;
    } catch (const platform::RunError& error) {
        report(error);
    } catch (const std::bad_alloc&) {
        report(platform::RunError(platform::ErrorNumber::OutOfMemory));  // memory ran out: error 7
    } catch (const std::exception&) {
        lesson_.io.boxes.show({.title = "",
                               .text = "続行不可能なエラーが発生しました " +
                                       std::string(lesson_.module) + " [0行]",
                               .icon = platform::MessageIcon::Error,
                               .system_modal = true},
                              lesson_.io.windows.window_widget());
        ended_ = true;
        exit_code_ = 1;
    }
}

void LessonProgram::start() {
    guarded([this] { start_up(lesson_); });
}

bool LessonProgram::turn(Wait wait) {
    bool acted = false;
    guarded([&] { acted = loop_turn(lesson_, wait); });
    // A turn that acted but ended the program still returns false.
    return acted && !ended_;
}

// The run-time error report: closing it ends the program, with no record
// written and no launcher started.
void LessonProgram::report(const platform::RunError& error) {
    const std::string text = "\n" + std::string(lesson_.module) + " [" +
                             std::to_string(error.where().line()) + "行]:エラー[" +
                             std::to_string(error.number()) + "]";
    lesson_.io.boxes.show({.title = program_title(lesson_.unit), .text = text,
                           .icon = platform::MessageIcon::Warning, .help_button = true},
                          lesson_.io.windows.window_widget());
    ended_ = true;
    exit_code_ = 1;
}

// Ctrl+C on a form of the program: the program stops where it is.
void LessonProgram::interrupt() {
    const std::string text = "\n中断しました " + std::string(lesson_.module) +
                             "[0行] \n任意のキーを押してください";
    lesson_.io.boxes.show({.title = program_title(lesson_.unit), .text = text,
                           .icon = platform::MessageIcon::Warning},
                          lesson_.io.windows.window_widget());
}

platform::DesktopWindow desktop_window(const Unit& unit) {
    return {std::string(unit.name), kWindowSetExtent};
}

int lesson_main(int argc, char** argv, const Unit& unit) {
    platform::prefer_x11();
    QApplication application(argc, argv);
    // Made before the try, so the catch below can still show a box once the objects inside it are
    // gone.
    platform::QtMessageBoxes boxes;
    try {
        platform::DriveView drive = platform::DriveView::from_working_folder();
        platform::EventQueue queue;
        platform::RealClock clock;
        platform::SoundThread audio;
        // A narration file the drive refuses is silent, like a missing one.
        platform::SoundDevice sound(audio, clock, [&drive](std::string_view file) {
            // The lambda holds the drive by reference, and drive is declared first, so it outlives
            // the sound device.
            return drive.find(file);
        });
        platform::ProcessLauncher launcher;
        const HandlerTable handlers = handlers_of(unit);
        auto windows = platform::make_window_set(
            queue, [&handlers](std::string_view name) { return handlers.contains(name); },
            form_resources(unit), desktop_window(unit));
        LessonProgram program(unit, {*windows, sound, clock, boxes, drive, launcher}, queue);
        program.start();
        while (program.turn(Wait::Block)) {}
        // The sound thread's end ends any wait of its own for the sound
        // server: a server that stopped answering does not hold up the exit.
        return program.exit_code();
    } catch (const platform::RunError& error) {
        boxes.show({.title = program_title(unit),
                    .text = "\nmain [" + std::to_string(error.where().line()) + "行]:エラー[" +
                            std::to_string(error.number()) + "]",
                    .icon = platform::MessageIcon::Warning},
                   nullptr);
        return 1;
    }
}

}  // namespace frame
