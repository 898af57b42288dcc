// A class that presses EXIT together at the bell, on slow storage: copies
// of expr-solve-2 in processes of their own on one record (unit-copy, the
// tests' copy), every fsync of theirs made slower by a fixed time, as on a
// network home or an SD card.  Each copy starts, passes one problem and
// waits; all are released to EXIT at once.  Timed: from the release to the
// last exit's end.  Counted: the copies whose exit ended without a box and
// whose pass the record holds ("kept"), and those that ended with error 63.
// As root, the copies are four pupils of a class who share the record by
// their group (folder 2770, record 0660), a copy each in turn; otherwise the
// bench's own user.  A further case stops one copy inside its rewrite and
// releases the others: each waits for the record, then ends with error 63;
// the stopped copy, let go once they have ended, keeps its pass.
#include <benchmark/benchmark.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "frame/progress_record.h"
#include "tests/support/course_drive.h"
#include "tests/support/forked.h"
#include "tests/support/unit_copies.h"
#include "units/expr-solve-2/unit.h"

namespace {

using harness::Forked;
using Seconds = std::chrono::duration<double>;
constexpr unsigned kPupils = 4;
const frame::Unit& unit = units::expr_solve_2::unit;

// The course drive of one round, shared as a class shares it where the
// bench runs as root.
struct Classroom {
    harness::CourseDrive drive{unit};
    std::vector<harness::RunAs> pupils{harness::as_tests_user};

    Classroom() {
        if (::geteuid() != 0) return;
        pupils.clear();
        for (unsigned k = 0; k < kPupils; ++k) pupils.push_back(harness::as_pupil(harness::kFirstPupil + k));
        const std::string folder = drive.record().parent_path().string(), record = drive.record().string();
        if (::chown(folder.c_str(), 0, harness::kClassGroup) != 0 || ::chown(record.c_str(), 0, harness::kClassGroup) != 0 ||
            ::chmod(folder.c_str(), 02770) != 0 || ::chmod(record.c_str(), 0660) != 0)
            throw std::runtime_error("cannot share the record by the class's group");
    }

    std::unique_ptr<Forked> copy(std::size_t k, const std::string& setting) const {
        return harness::unit_copy(COURSE_UNIT_COPY, drive, harness::pass_of_copy(k), pupils[k % pupils.size()], setting);
    }

    // The first `count` copies, each started and ready; none where one is not.
    std::vector<std::unique_ptr<Forked>> ready_copies(std::size_t count, const std::string& setting) const {
        std::vector<std::unique_ptr<Forked>> running;
        for (std::size_t k = 0; k < count; ++k) running.push_back(copy(k, setting));
        for (auto& started : running)
            if (!started->wait_ready()) return {};
        return running;
    }
};

// Releases the copies to EXIT at once: each one's exit status, and the time
// from the release to the last exit's end as the iteration's.
std::vector<int> ring_the_bell(benchmark::State& state, std::vector<std::unique_ptr<Forked>>& running) {
    const auto released = std::chrono::steady_clock::now();
    for (auto& copy : running) copy->go();
    std::vector<int> statuses;
    for (auto& copy : running) statuses.push_back(copy->exit_status());
    state.SetIterationTime(Seconds(std::chrono::steady_clock::now() - released).count());
    return statuses;
}

void ClassExitsTogether(benchmark::State& state) {
    const auto copies = static_cast<std::size_t>(state.range(0));
    const std::string slow = "COURSE_COPY_SLOW_SYNC=" + std::to_string(state.range(1));
    for (auto _ : state) {
        const Classroom room;
        std::vector<std::unique_ptr<Forked>> running = room.ready_copies(copies, slow);
        if (running.empty()) return state.SkipWithError("a copy did not start");
        const std::vector<int> statuses = ring_the_bell(state, running);
        const frame::PassFlags held = frame::read_progress(room.drive.record_bytes(), unit.record_layout());
        double kept = 0;
        for (std::size_t k = 0; k < copies; ++k) kept += statuses[k] == 0 && harness::holds(held, harness::pass_of_copy(k)) ? 1 : 0;
        state.counters["kept"] = kept;
        state.counters["copies"] = static_cast<double>(copies);
        state.counters["ended_63"] = static_cast<double>(std::ranges::count(statuses, 63));
    }
}

void OneCopyStoppedInItsExit(benchmark::State& state) {
    const auto others = static_cast<std::size_t>(state.range(0));
    for (auto _ : state) {
        const Classroom room;
        const std::unique_ptr<Forked> stopped = room.copy(others, "COURSE_COPY_HOLDS=rewrite");
        std::vector<std::unique_ptr<Forked>> running = room.ready_copies(others, {});
        if (running.empty()) return state.SkipWithError("a copy did not start");
        if (!stopped->wait_ready()) return state.SkipWithError("the copy to be stopped did not start");
        stopped->go();
        if (!stopped->wait_ready()) return state.SkipWithError("the copy was not stopped in its rewrite");
        const std::vector<int> statuses = ring_the_bell(state, running);
        stopped->go();
        state.counters["copies"] = static_cast<double>(others);
        state.counters["ended_63"] = static_cast<double>(std::ranges::count(statuses, 63));
        state.counters["stopped_kept"] = stopped->exit_status() == 0 ? 1 : 0;
    }
}

BENCHMARK(ClassExitsTogether)
    ->ArgNames({"copies", "sync_ms"})
    ->Args({16, 250})
    ->Args({32, 100})
    ->Iterations(1)
    ->Repetitions(3)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);
BENCHMARK(OneCopyStoppedInItsExit)
    ->ArgName("others")
    ->Arg(7)
    ->Iterations(1)
    ->Repetitions(3)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
