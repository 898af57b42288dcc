// unit-copy: a copy of expr-solve-2, run headless by the pupil harness on a
// course drive that the test which started it laid out, in step with that
// test (tests/support/forked.h): it starts, reading the record, and tells
// so; on the test's word it passes one problem of page 2 and exits, waiting
// in real time for other copies exiting together, and tells the test when it
// first waits so.
//
//   unit-copy COURSE_ROOT PROBLEM ANSWER [PAGE]
//
// PAGE is an exercise page of one answer field, 2 (the default) or 4.
// Its exit status is 0 when the program ended without a message box, the
// error number of a run-time error box (63, say), and 1 for any other box;
// a start that ends with a box ends the copy there, never ready.  Set in
// its environment, COURSE_COPY_HOLDS stops the exit where the test wants it,
// tells the test and goes on at its word: "lock" before the exit first locks
// the record, "rewrite" once the new file of the rewrite is written, before
// it is synced, "rename" just before that file is put in the record's place.  COURSE_COPY_LOCKS_FAIL makes every file lock fail (ENOLCK),
// as on a file system without locks.  COURSE_COPY_SLOW_SYNC=MS makes every
// fsync take MS milliseconds longer, as on slow storage (a network home, an
// SD card).
#include <QApplication>

#include <sys/file.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>

#include "tests/support/forked.h"
#include "tests/support/pupil.h"
#include "units/expr-solve-2/unit.h"

namespace {

// The file open at `descriptor`.
std::filesystem::path open_file(int descriptor) {
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(descriptor), error);
}

bool holds_at(std::string_view where) {
    const char* holds = std::getenv("COURSE_COPY_HOLDS");
    return holds != nullptr && holds == where;
}

void tell_and_wait() {
    harness::Forked::Steps steps = harness::Forked::Steps::handed_down();
    steps.ready();
    steps.go_given(std::chrono::seconds(60));
}

// The number of the run-time error box that says `text` ("エラー[63]"); 1 for another box.
int error_shown(const std::string& text) {
    const std::string mark = "エラー[";
    const std::size_t at = text.find(mark);
    return at == std::string::npos ? 1 : std::atoi(text.c_str() + at + mark.size());
}

// The copy's exit status once the program has been asked to end: see above.
int status_of(const harness::Pupil& pupil) {
    if (pupil.boxes().size() == 1) return error_shown(pupil.boxes()[0].text);
    return pupil.ended() && pupil.boxes().empty() ? 0 : 1;
}

// Whether the exit has begun and not yet locked the record: set by main, once.
bool before_first_lock = false;

}  // namespace

// The copy's own fsync, rename and flock, in place of the system's.
extern "C" int fsync(int descriptor) {
    if (const char* slow = std::getenv("COURSE_COPY_SLOW_SYNC"))
        std::this_thread::sleep_for(std::chrono::milliseconds(std::atoi(slow)));
    if (holds_at("rewrite") && open_file(descriptor).filename().string().ends_with(".new")) tell_and_wait();
    return static_cast<int>(::syscall(SYS_fsync, descriptor));
}

extern "C" int rename(const char* from, const char* to) noexcept {
    if (holds_at("rename") && std::string_view(from).ends_with(".new")) tell_and_wait();
    return static_cast<int>(::syscall(SYS_rename, from, to));
}

extern "C" int flock(int descriptor, int operation) noexcept {
    if (std::getenv("COURSE_COPY_LOCKS_FAIL") != nullptr) {
        errno = ENOLCK;
        return -1;
    }
    if (before_first_lock && open_file(descriptor).filename() == "ES2.DAT") {
        before_first_lock = false;
        tell_and_wait();
    }
    return static_cast<int>(::syscall(SYS_flock, descriptor, operation));
}

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (argc != 4 && argc != 5) return 2;
    const frame::Unit& unit = units::expr_solve_2::unit;
    harness::Forked::Steps steps = harness::Forked::Steps::handed_down();
    harness::Pupil pupil(unit, std::make_shared<const harness::CourseDrive>(unit, argv[1]));
    if (pupil.ended()) return std::max(status_of(pupil), 1);
    steps.ready();
    if (!steps.go_given(std::chrono::seconds(60))) return 2;
    pupil.open(argc == 5 ? std::atoi(argv[4]) : 2, argv[2]).answer({argv[3]});
    // Copies exiting together wait for each other's rewrite in real time;
    // the exit sleeps for nothing else.
    bool waited = false;
    pupil.clock().on_sleep([&](std::chrono::milliseconds length) {
        if (!waited) steps.ready();
        waited = true;
        std::this_thread::sleep_for(length);
    });
    before_first_lock = holds_at("lock");
    pupil.press(harness::Nav::Exit);
    return status_of(pupil);
}
