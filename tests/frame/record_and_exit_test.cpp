// The progress record across runs, the end of a unit and the run-time
// error report.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <new>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "tests/support/bytes_read.h"
#include "tests/support/forked.h"
#include "tests/support/ordinary_user.h"
#include "tests/support/pupil.h"
#include "tests/support/record_forms.h"
#include "tests/support/unit_copies.h"
#include "units/circle-area/unit.h"
#include "units/expr-solve-2/unit.h"
#include "units/symmetry/unit.h"
#include "units/word-problems/unit.h"

namespace {

namespace fs = std::filesystem;
using harness::CourseDrive;
using harness::Forked;
using harness::Nav;
using harness::Pupil;
using harness::RunAs;
using harness::as_tests_user;
const frame::Unit& unit = units::expr_solve_2::unit;

TEST(Exit, RewritesTheRecordAndStartsTheLauncherInTheBaseFolder) {
    frame::PassFlags flags{{0, 1, 0, 0, 0, 0, 0, 2}, {0, 0, 0, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 1}};
    std::string record = harness::record_with(unit, flags);
    record.replace(0, 5, "1,1,1");  // the header is read and ignored
    Pupil pupil(unit, record);
    pupil.lesson().pass_flags[1][3] = 1;  // a pass of this run
    EXPECT_EQ(pupil.drive().record_bytes(), record);  // nothing written before "exit"
    // Closing the sound may keep the program waiting (a sound layer stuck on
    // a broken file): the record is written by then, the launcher not yet.
    std::optional<std::string> record_at_close;
    bool launcher_at_close = true;
    pupil.on_sound_command([&](std::string_view command) {
        if (command != "close wave1") return;
        record_at_close = pupil.drive().record_bytes();
        launcher_at_close = !pupil.launcher_starts().empty();
    });

    pupil.press(Nav::Exit);
    EXPECT_TRUE(pupil.ended());
    EXPECT_EQ(pupil.exit_code(), 0);
    const std::string rewritten = "8,8,6,0,1,0,0,0,0,0,2,0,0,0,1,0,0,0,0\r\n1,0,0,0,0,1\r\n";
    EXPECT_EQ(pupil.drive().record_bytes(), rewritten);
    EXPECT_EQ(record_at_close, rewritten);
    EXPECT_FALSE(launcher_at_close);
    ASSERT_EQ(pupil.launcher_starts().size(), 1u);
    EXPECT_EQ(pupil.launcher_starts()[0].folder, pupil.drive().base_folder());
    EXPECT_EQ(pupil.launcher_starts()[0].program.filename(), "ﾎﾟｺﾄﾐﾙ1.exe");
    const auto& sounds = pupil.sound_commands();
    ASSERT_FALSE(sounds.empty());
    EXPECT_EQ(sounds.back(), "close wave1");
}

// The program ended with the run-time error box of a record that is no
// record of its unit (62), the file left byte for byte, no launcher started.
void expect_refused_and_kept(const frame::Unit& each, const Pupil& pupil, const harness::RecordForm& form) {
    EXPECT_TRUE(pupil.ended()) << form.what;
    ASSERT_EQ(pupil.boxes().size(), 1u) << form.what;
    EXPECT_EQ(pupil.boxes()[0].title, std::string(each.name) + ".EXE");
    EXPECT_NE(pupil.boxes()[0].text.find(":エラー[62]"), std::string::npos) << form.what;
    EXPECT_EQ(pupil.boxes()[0].icon, platform::MessageIcon::Warning);
    EXPECT_EQ(pupil.drive().record_bytes(), form.bytes) << form.what;
    EXPECT_EQ(std::distance(fs::directory_iterator(pupil.drive().record().parent_path()), fs::directory_iterator()), 1) << form.what;
    EXPECT_TRUE(pupil.launcher_starts().empty()) << form.what;
}

// The forms of a record that the course reads keep every pass through a run,
// and so does the record named by a "NO.BAS" saved with a UTF-8 byte order
// mark.
TEST(StartUp, ARecordInAFormTheCourseReadsKeepsEveryPass) {
    const auto mark_no_bas = [](const CourseDrive& d) {
        std::ofstream(d.unit_folder() / "NO.BAS", std::ios::binary)
            << "\xEF\xBB\xBF\"\\" << d.record().filename().string() << "\"\r\n";
    };
    std::vector<std::pair<harness::RecordForm, Pupil::DriveChange>> cases;
    for (harness::RecordForm& form : harness::ten_passes_readable()) cases.emplace_back(std::move(form), nullptr);
    cases.emplace_back(harness::RecordForm{"NO.BAS with a UTF-8 byte order mark", harness::ten_passes()}, mark_no_bas);
    for (const auto& [form, change] : cases) {
        Pupil pupil(unit, form.bytes, change);
        ASSERT_FALSE(pupil.ended()) << form.what;
        EXPECT_EQ(frame::progress_text(unit.record_layout(), pupil.lesson().pass_flags), harness::ten_passes()) << form.what;
        pupil.press(Nav::Exit);
        EXPECT_TRUE(pupil.boxes().empty()) << form.what;
        EXPECT_EQ(pupil.drive().record_bytes(), harness::ten_passes()) << form.what;
    }
}

// What a careless administrator may leave where the files should be.
void make_folder(const fs::path& file) {
    fs::remove(file);
    fs::create_directory(file);
}
void make_pipe(const fs::path& file) {
    fs::remove(file);
    mkfifo(file.c_str(), 0644);
}
void name_the_record_folder(const fs::path& no_bas) { std::ofstream(no_bas, std::ios::binary) << "\"\\\"\r\n"; }

// A record or "NO.BAS" missing, or no file, is a file not found (53); one the
// pupil may not read, or behind a folder the pupil may not search, a
// permission refused (70).  The unit starts as an ordinary user.
TEST(RunTimeErrors, ARecordOrNoBasThatCannotBeReadEndsTheProgramWithWhy) {
    const struct {
        const char* what;
        Pupil::DriveChange change;
        int error;
    } cases[] = {
        {"record missing", [](const CourseDrive& d) { fs::remove(d.record()); }, 53},
        {"record is a folder", [](const CourseDrive& d) { make_folder(d.record()); }, 53},
        {"NO.BAS is a folder", [](const CourseDrive& d) { make_folder(d.unit_folder() / "NO.BAS"); }, 53},
        {"NO.BAS names \\", [](const CourseDrive& d) { name_the_record_folder(d.unit_folder() / "NO.BAS"); }, 53},
        {"record is a pipe", [](const CourseDrive& d) { make_pipe(d.record()); }, 53},
        {"NO.BAS is a pipe", [](const CourseDrive& d) { make_pipe(d.unit_folder() / "NO.BAS"); }, 53},
        {"record not to be read", [](const CourseDrive& d) { fs::permissions(d.record(), fs::perms::none); }, 70},
        {"NO.BAS not to be read",
         [](const CourseDrive& d) { fs::permissions(d.unit_folder() / "NO.BAS", fs::perms::none); }, 70},
        {"records folder not to be searched",
         [](const CourseDrive& d) { fs::permissions(d.record().parent_path(), fs::perms::none); }, 70},
    };
    for (const auto& [what, change, error] : cases) {
        const auto drive = std::make_shared<const CourseDrive>(unit);
        change(*drive);
        std::optional<Pupil> pupil;
        {
            const harness::ActingAsOrdinaryUser pupils_user;
            pupil.emplace(unit, drive);
        }
        fs::permissions(drive->record().parent_path(), fs::perms::owner_all);  // to be removed
        EXPECT_TRUE(pupil->ended()) << what;
        ASSERT_EQ(pupil->boxes().size(), 1u) << what;
        EXPECT_EQ(pupil->boxes()[0].title, "expr-solve-2.EXE") << what;
        EXPECT_EQ(pupil->boxes()[0].text.substr(0, 6), "\nmain ") << what;
        EXPECT_NE(pupil->boxes()[0].text.find(":エラー[" + std::to_string(error) + "]"), std::string::npos)
            << what << ": " << pupil->boxes()[0].text;
    }
}

// What the exit needs, made unreachable while the unit runs: the record or
// its folder, the base folder the exit changes into, the launcher.  Missing
// is a file not found (53); there but refused, a permission refused (70).
// The unit runs as an ordinary user, on a drive lent to that user.
TEST(RunTimeErrors, AnExitThatCannotReachWhatItNeedsEndsTheProgramWithWhy) {
    const struct {
        const char* what;
        std::function<fs::path(const CourseDrive&)> change;  // what to open again afterwards
        int error;
    } cases[] = {
        {"record removed", [](const CourseDrive& d) { fs::remove(d.record()); return fs::path(); }, 53},
        {"records folder not to be searched", [](const CourseDrive& d) {
             fs::permissions(d.record().parent_path(), fs::perms::owner_read);
             return d.record().parent_path();
         }, 70},
        {"base folder not to be searched", [](const CourseDrive& d) {
             fs::permissions(d.base_folder(), fs::perms::owner_read);
             return d.base_folder();
         }, 70},
        {"launcher removed", [](const CourseDrive& d) { fs::remove(d.base_folder() / "ﾎﾟｺﾄﾐﾙ1.exe"); return fs::path(); }, 53},
        {"launcher not to be run", [](const CourseDrive& d) {
             fs::permissions(d.base_folder() / "ﾎﾟｺﾄﾐﾙ1.exe", fs::perms::owner_read);
             return fs::path();
         }, 70},
    };
    for (const auto& [what, change, error] : cases) {
        const auto drive = std::make_shared<const CourseDrive>(unit);
        harness::lend_to_ordinary_user(drive->root());
        fs::path closed;
        std::optional<Pupil> pupil;
        {
            const harness::ActingAsOrdinaryUser pupils_user;
            pupil.emplace(unit, drive);
            closed = change(*drive);
            pupil->press(Nav::Exit);
        }
        if (!closed.empty()) fs::permissions(closed, fs::perms::owner_all);  // to be removed
        EXPECT_TRUE(pupil->ended()) << what;
        ASSERT_EQ(pupil->boxes().size(), 1u) << what;
        EXPECT_NE(pupil->boxes()[0].text.find(":エラー[" + std::to_string(error) + "]"), std::string::npos)
            << what << ": " << pupil->boxes()[0].text;
    }
}

TEST(StartUp, RemovesWhatRewritesCutShortLeftBesideTheRecord) {
    Pupil pupil(unit, {}, [](const CourseDrive& d) {
        for (const char* name : {".ES2.DAT.new", ".ES2.DAT.31337.new"})
            std::ofstream(d.record().parent_path() / name) << "8,8,6,1";
    });
    ASSERT_FALSE(pupil.ended());
    EXPECT_FALSE(fs::exists(pupil.drive().record().parent_path() / ".ES2.DAT.new"));
    EXPECT_FALSE(fs::exists(pupil.drive().record().parent_path() / ".ES2.DAT.31337.new"));
}

// Closing the page window ends the program as a normal end, without a
// message; only the exit routine writes the record.
TEST(Exit, ClosingThePageWindowEndsTheProgramAndLeavesTheRecord) {
    Pupil pupil(unit);
    const std::string before = pupil.drive().record_bytes();
    pupil.lesson().pass_flags[0][0] = 1;
    pupil.windows().window_widget()->close();
    pupil.run_until_idle();
    EXPECT_TRUE(pupil.ended());
    EXPECT_EQ(pupil.exit_code(), 0);
    EXPECT_TRUE(pupil.boxes().empty());
    EXPECT_EQ(pupil.drive().record_bytes(), before);
}

// A record that is a link: written through where the link stays inside the
// drive, refused (error 52) where it leads out.
TEST(Exit, ALinkedRecordInsideTheDriveIsWrittenThroughAndStaysALink) {
    const auto link_to = [](const fs::path& target) {
        return [target](const CourseDrive& d) {
            const fs::path real = d.drive_c() / target;
            fs::create_directories(real.parent_path());
            fs::rename(d.record(), real);
            fs::create_symlink(fs::relative(real, d.record().parent_path()), d.record());
            std::ofstream(real.parent_path() / ".ES2.DAT.77.new") << "8,8";  // a rewrite cut short there
        };
    };
    Pupil pupil(unit, {}, link_to("REAL/ES2.DAT"));
    ASSERT_FALSE(pupil.ended());
    const fs::path real = pupil.drive().drive_c() / "REAL";
    EXPECT_FALSE(fs::exists(real / ".ES2.DAT.77.new"));
    pupil.lesson().pass_flags[2][5] = 1;
    pupil.press(Nav::Exit);
    EXPECT_TRUE(pupil.boxes().empty());
    EXPECT_TRUE(fs::is_symlink(pupil.drive().record()));
    EXPECT_EQ(pupil.drive().record_bytes(), "8,8,6,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n0,0,0,0,0,1\r\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(real), fs::directory_iterator()), 1);
    EXPECT_EQ(std::distance(fs::directory_iterator(pupil.drive().record().parent_path()), fs::directory_iterator()), 1);

    Pupil outside(unit, {}, link_to("../REAL/ES2.DAT"));
    EXPECT_TRUE(outside.ended());
    ASSERT_EQ(outside.boxes().size(), 1u);
    EXPECT_NE(outside.boxes()[0].text.find(":エラー[52]"), std::string::npos);
    EXPECT_TRUE(fs::is_symlink(outside.drive().record()));
}

// A valid record followed by zeros up to 2.5 GB: only its start is read,
// the passes in it count, and the rewrite at the end leaves it small.  A
// record whose items run on past that start is damaged.
TEST(StartUp, ARecordFarTooLongIsReadByItsStart) {
    const frame::PassFlags flags{{0, 1, 0, 0, 0, 0, 0, 2}, {0, 0, 0, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 1}};
    const auto lengthen = [](const CourseDrive& d) { fs::resize_file(d.record(), 2'500'000'000); };  // sparse
    std::optional<Pupil> pupil;
    const std::uint64_t read = harness::bytes_read_during([&] { pupil.emplace(unit, harness::record_with(unit, flags), lengthen); });
    ASSERT_FALSE(pupil->ended());
    EXPECT_LT(read, 100'000'000u);
    EXPECT_EQ(pupil->lesson().pass_flags, flags);
    pupil->press(Nav::Exit);
    // A record left long is not read back whole: printing it would take all memory.
    ASSERT_LT(fs::file_size(pupil->drive().record()), 1'000'000u) << "the exit left the record long";
    EXPECT_EQ(pupil->drive().record_bytes(), harness::record_with(unit, flags));

    Pupil blanks_first(unit, std::string(1'000'000, ' ') + harness::record_with(unit, flags));
    ASSERT_EQ(blanks_first.boxes().size(), 1u);
    EXPECT_NE(blanks_first.boxes()[0].text.find(":エラー[62]"), std::string::npos);
}

// Memory that runs out in the middle of a page is the numbered error 7.
TEST(RunTimeErrors, MemoryRunningOutIsErrorSeven) {
    Pupil pupil(unit);
    pupil.clock().on_sleep([](std::chrono::milliseconds) { throw std::bad_alloc(); });
    pupil.open(1, "1");
    EXPECT_TRUE(pupil.ended());
    ASSERT_EQ(pupil.boxes().size(), 1u);
    EXPECT_EQ(pupil.boxes()[0].title, "expr-solve-2.EXE");
    EXPECT_NE(pupil.boxes()[0].text.find(":エラー[7]"), std::string::npos) << pupil.boxes()[0].text;
    EXPECT_EQ(pupil.boxes()[0].icon, platform::MessageIcon::Warning);
}

TEST(Exit, AReadOnlyRecordIsAnErrorAndStaysAsItWas) {
    const fs::perms read_only = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    Pupil pupil(unit, {}, [&](const CourseDrive& d) { fs::permissions(d.record(), read_only); });
    const std::string before = pupil.drive().record_bytes();
    pupil.lesson().pass_flags[0][0] = 1;
    pupil.press(Nav::Exit);
    EXPECT_TRUE(pupil.ended());
    ASSERT_EQ(pupil.boxes().size(), 1u);
    EXPECT_NE(pupil.boxes()[0].text.find(":エラー[63]"), std::string::npos);
    EXPECT_EQ(pupil.drive().record_bytes(), before);
    EXPECT_EQ(fs::status(pupil.drive().record()).permissions(), read_only);
    EXPECT_TRUE(pupil.launcher_starts().empty());
}

// What another copy of the unit may have written to the record while this
// one ran: its passes stay, whatever this copy holds in their place; this
// copy's passes and numbers stay where the record holds no pass.
TEST(Exit, KeepsThePassesTheRecordGainedWhileTheUnitRan) {
    const struct {
        std::string meanwhile;
        std::string rewritten;
    } cases[] = {
        {"8,8,6,1,0,1,0,0,0,0,0,0,0,0,0,0,0,0,1\r\n0,0,0,0,0,1\r\n",
         "8,8,6,1,1,1,2,-3,0,0,0,0,0,0,0,0,0,0,1\r\n0,0,0,0,0,1\r\n"},
        {"1,1,1,2,0,5,-1,1,0,0,0\r\n0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n",
         "8,8,6,0,1,5,2,1,0,0,0,0,0,0,0,0,0,0,0\r\n0,0,0,0,0,0\r\n"},
    };
    for (const auto& [meanwhile, rewritten] : cases) {
        Pupil pupil(unit, "8,8,6,0,0,5,2,-3,0,0,0,0,0,0,0,0,0,0,0\r\n0,0,0,0,0,0\r\n");
        pupil.lesson().pass_flags[0][1] = 1;  // this run's pass
        std::ofstream(pupil.drive().record(), std::ios::binary) << meanwhile;
        pupil.press(Nav::Exit);
        EXPECT_TRUE(pupil.boxes().empty()) << meanwhile;
        EXPECT_EQ(pupil.drive().record_bytes(), rewritten) << meanwhile;
    }
}

// A record a start-up refuses, one a person saved in a form the course never
// writes or one cut short, is refused alike when it takes the record's place
// while the unit runs: the exit never writes over it, and so loses none of
// the passes it holds.
TEST(RunTimeErrors, ARecordAStartUpRefusesIsNeverWrittenOverByAnExit) {
    std::vector<std::pair<const frame::Unit*, harness::RecordForm>> cases;
    for (harness::RecordForm& form : harness::ten_passes_foreign()) cases.emplace_back(&unit, std::move(form));
    const std::pair<const frame::Unit*, const frame::Unit*> with_shorter[] = {
        {&unit, &units::word_problems::unit},
        {&units::symmetry::unit, &unit},
        {&units::word_problems::unit, &units::circle_area::unit},
    };
    for (const auto& [each, shorter] : with_shorter)
        for (harness::RecordForm& form : harness::all_passed_cut_short(each->record_layout(), shorter->record_layout()))
            cases.emplace_back(each, std::move(form));
    for (const auto& [each, form] : cases) {
        const Pupil at_start(*each, form.bytes);
        expect_refused_and_kept(*each, at_start, form);

        Pupil pupil(*each);
        pupil.lesson().pass_flags[0][5] = 1;  // this run's pass
        std::ofstream(pupil.drive().record(), std::ios::binary) << form.bytes;
        pupil.press(Nav::Exit);
        expect_refused_and_kept(*each, pupil, form);
    }
}

// A copy of expr-solve-2 on `drive` that passes `problem` of page 2 with
// `answer` (tests/support/unit_copies.h).
std::unique_ptr<Forked> unit_copy(const CourseDrive& drive, const char* problem, const char* answer, const RunAs& as,
                                  const std::string& setting = {}) {
    return harness::unit_copy(COURSE_UNIT_COPY, drive, {.problem = problem, .answer = answer}, as, setting);
}

// Two copies of the unit on one record, as a double click starts them, in
// processes of their own: each passes a problem of page 2 and exits, the
// first while the second still runs on what it read at its start.
TEST(Exit, TwoCopiesOnOneRecordKeepBothTheirPasses) {
    const CourseDrive drive(unit);
    const std::unique_ptr<Forked> first = unit_copy(drive, "1", "54", as_tests_user);
    const std::unique_ptr<Forked> second = unit_copy(drive, "3", "116", as_tests_user);
    ASSERT_TRUE(first->wait_ready());
    ASSERT_TRUE(second->wait_ready());
    first->go();
    EXPECT_EQ(first->exit_status(), 0);
    EXPECT_EQ(drive.record_bytes(), "8,8,6,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n0,0,0,0,0,0\r\n");
    second->go();
    EXPECT_EQ(second->exit_status(), 0);
    EXPECT_EQ(drive.record_bytes(), "8,8,6,1,0,1,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n0,0,0,0,0,0\r\n");
}

std::set<std::string> names_in(const fs::path& folder) {
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename());
    return names;
}

constexpr fs::perms kWriteAndSearch = fs::perms::owner_write | fs::perms::owner_exec | fs::perms::group_write |
                                      fs::perms::group_exec | fs::perms::others_write | fs::perms::others_exec;

// The pupil may write and search the record's folder but not read it (a
// folder of mode 0333, the pupil's own): copies exiting together take turns
// there too, and a start-up, and a rewrite, removes what a rewrite cut short
// left.  The copies run as an ordinary user (tests/support/ordinary_user.h).
TEST(Exit, CopiesWhereTheRecordsFolderCannotBeReadKeepEveryPass) {
    const std::pair<const char*, const char*> passes[] = {{"1", "54"}, {"2", "1139"}, {"3", "116"}, {"4", "67"}};
    for (const std::size_t copies : {4u, 2u}) {
        const CourseDrive drive(unit);
        const fs::path folder = drive.record().parent_path();
        const fs::path cut_short = folder / ".ES2.DAT.new";
        std::ofstream(cut_short) << "8,8";
        harness::lend_to_ordinary_user(folder);
        fs::permissions(folder, kWriteAndSearch);
        std::vector<std::unique_ptr<Forked>> running;
        frame::PassFlags kept{std::vector<int>(8), std::vector<int>(8), std::vector<int>(6)};
        for (std::size_t k = 0; k < copies; ++k) {
            running.push_back(unit_copy(drive, passes[k].first, passes[k].second, harness::as_ordinary_user));
            kept[0][k] = 1;
        }
        for (auto& copy : running) ASSERT_TRUE(copy->wait_ready());
        EXPECT_FALSE(fs::exists(cut_short)) << copies << " copies started";
        std::ofstream(cut_short) << "8,8";  // a copy killed in its rewrite meanwhile
        for (auto& copy : running) copy->go();
        for (auto& copy : running) EXPECT_EQ(copy->exit_status(), 0);
        fs::permissions(folder, fs::perms::owner_read, fs::perm_options::add);
        EXPECT_EQ(drive.record_bytes(), harness::record_with(unit, kept)) << copies << " copies";
        EXPECT_EQ(names_in(folder), std::set<std::string>{"ES2.DAT"}) << copies << " copies ended";
    }
}

// The folder's owner (root, who reads and locks the folder) and another user
// (nobody, who may write and search it but not read it: mode 0733) on one
// record.  One copy's rewrite is held, its new file written; the other exits
// meanwhile, or starts meanwhile (its start-up leaving that file) and then
// exits: it waits for the held rewrite, and both keep their passes.
TEST(Exit, TheFoldersOwnerAndAnotherUserOnOneRecordKeepBothTheirPasses) {
    if (::geteuid() != 0) GTEST_SKIP() << "runs copies as root and as another user";
    const struct {
        bool owner_held;
        bool starts_meanwhile;
    } cases[] = {{false, false}, {true, false}, {false, true}, {true, true}};
    for (const auto& [owner_held, starts_meanwhile] : cases) {
        const std::string what = std::string(owner_held ? "the owner's" : "the other user's") + " rewrite held, " +
                                 (starts_meanwhile ? "the other starting meanwhile" : "the other exiting meanwhile");
        const CourseDrive drive(unit);
        const fs::path folder = drive.record().parent_path();
        fs::permissions(drive.record(), fs::perms::group_write | fs::perms::others_write, fs::perm_options::add);
        fs::permissions(folder, kWriteAndSearch | fs::perms::owner_read);
        const RunAs held_as = owner_held ? RunAs(as_tests_user) : RunAs(harness::as_nobody);
        const RunAs other_as = owner_held ? RunAs(harness::as_nobody) : RunAs(as_tests_user);
        const std::unique_ptr<Forked> held = unit_copy(drive, "1", "54", held_as, "COURSE_COPY_HOLDS=rewrite");
        ASSERT_TRUE(held->wait_ready()) << what;
        std::unique_ptr<Forked> other;
        const auto start_other = [&] {
            other = unit_copy(drive, "3", "116", other_as);
            return other->wait_ready();
        };
        ASSERT_TRUE(starts_meanwhile || start_other()) << what;
        held->go();
        ASSERT_TRUE(held->wait_ready()) << what << ": no rewrite held";
        ASSERT_TRUE(!starts_meanwhile || start_other()) << what;
        other->go();
        EXPECT_TRUE(other->wait_ready()) << what << ": the other copy did not wait";
        held->go();
        EXPECT_EQ(held->exit_status(), 0) << what;
        EXPECT_EQ(other->exit_status(), 0) << what;
        EXPECT_EQ(drive.record_bytes(), "8,8,6,1,0,1,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n0,0,0,0,0,0\r\n") << what;
        EXPECT_EQ(names_in(folder), std::set<std::string>{"ES2.DAT"}) << what;
    }
}

// Two pupils of one class, each with a group of their own, who share the
// records folder (0770) and the record (0660) by the class's group: each
// exit keeps the record the class's, so each copy starts on it and keeps
// both passes, one exit after the other and again after a start meanwhile.
TEST(Exit, TwoPupilsWhoShareTheRecordByTheirGroupKeepBothTheirPasses) {
    if (::geteuid() != 0) GTEST_SKIP() << "runs copies as two other users";
    constexpr unsigned kClass = harness::kClassGroup, kFirst = harness::kFirstPupil, kSecond = kFirst + 1;
    using harness::as_pupil;
    const CourseDrive drive(unit);
    const fs::path folder = drive.record().parent_path();
    ASSERT_EQ(::chown(folder.c_str(), kFirst, kClass), 0);
    ASSERT_EQ(::chown(drive.record().c_str(), kFirst, kClass), 0);
    fs::permissions(folder, fs::perms::owner_all | fs::perms::group_all);
    fs::permissions(drive.record(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                        fs::perms::group_write);
    const std::unique_ptr<Forked> first = unit_copy(drive, "1", "54", as_pupil(kFirst));
    const std::unique_ptr<Forked> second = unit_copy(drive, "3", "116", as_pupil(kSecond));
    ASSERT_TRUE(first->wait_ready());
    ASSERT_TRUE(second->wait_ready());
    second->go();
    EXPECT_EQ(second->exit_status(), 0);
    first->go();
    EXPECT_EQ(first->exit_status(), 0) << "the folder's owner, after the other pupil's exit";
    const std::unique_ptr<Forked> again = unit_copy(drive, "4", "67", as_pupil(kSecond));
    ASSERT_TRUE(again->wait_ready()) << "a start after the other pupil's exit";
    again->go();
    EXPECT_EQ(again->exit_status(), 0);
    EXPECT_EQ(drive.record_bytes(), "8,8,6,1,0,1,1,0,0,0,0,0,0,0,0,0,0,0,0\r\n0,0,0,0,0,0\r\n");
    struct stat record {};
    ASSERT_EQ(::stat(drive.record().c_str(), &record), 0);
    EXPECT_EQ(record.st_gid, kClass);
    EXPECT_EQ(record.st_mode & 07777, 0660U);
}

// A group the tests' user belongs to besides its own: any, as root; else the
// first of its other groups, nothing where it has none.
std::optional<gid_t> group_besides_own() {
    if (::geteuid() == 0) return 64000;
    std::vector<gid_t> groups(::getgroups(0, nullptr));
    groups.resize(std::max(::getgroups(static_cast<int>(groups.size()), groups.data()), 0));
    for (const gid_t group : groups)
        if (group != ::getegid()) return group;
    return std::nullopt;
}

// The pupil's exit rewrites a record of another group the pupil belongs to
// (0660): the new record is the group's, as the old one was.  As an ordinary
// user too, who cannot take the old one's owner as root does.
TEST(Exit, ARecordOfAnotherGroupOfThePupilsStaysThatGroups) {
    const std::optional<gid_t> group = group_besides_own();
    if (!group) GTEST_SKIP() << "the tests' user belongs to no group but its own";
    Pupil pupil(unit, std::nullopt, [&](const CourseDrive& drive) {
        ASSERT_EQ(::chown(drive.record().c_str(), static_cast<uid_t>(-1), *group), 0);
        fs::permissions(drive.record(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                            fs::perms::group_write);
    });
    pupil.lesson().pass_flags[0][0] = 1;
    pupil.press(Nav::Exit);
    EXPECT_EQ(pupil.exit_code(), 0);
    struct stat record {};
    ASSERT_EQ(::stat(pupil.drive().record().c_str(), &record), 0);
    EXPECT_EQ(record.st_gid, *group);
    EXPECT_EQ(record.st_mode & 07777, 0660U);
}

// On a file system whose file locks fail, nothing is written: the exit ends
// with an error box and the record as it was.  No rewrite of this copy's runs
// there, so a start-up removes the file an old rewrite left; a fresh one may
// be a live rewrite of a copy elsewhere whose locks work, and stays.
TEST(Exit, WhereFileLocksFailNothingIsWrittenAndAStartUpClearsUp) {
    for (const auto age : {std::chrono::minutes(11), std::chrono::minutes(0)}) {
        const CourseDrive drive(unit);
        const fs::path folder = drive.record().parent_path(), rewrite = folder / ".ES2.DAT.new";
        std::ofstream(rewrite) << "8,8";
        fs::last_write_time(rewrite, fs::file_time_type::clock::now() - age);
        const std::set<std::string> left =
            age.count() > 0 ? std::set<std::string>{"ES2.DAT"} : std::set<std::string>{"ES2.DAT", ".ES2.DAT.new"};
        const std::string before = drive.record_bytes();
        const std::unique_ptr<Forked> copy = unit_copy(drive, "1", "54", as_tests_user, "COURSE_COPY_LOCKS_FAIL=1");
        ASSERT_TRUE(copy->wait_ready());
        EXPECT_EQ(names_in(folder), left) << age.count() << " minutes old";
        copy->go();
        EXPECT_EQ(copy->exit_status(), 63);
        EXPECT_EQ(drive.record_bytes(), before);
        EXPECT_EQ(names_in(folder), left) << age.count() << " minutes old";
    }
}

// Another process holding the lock of the record's folder, or of the record
// (a copy stopped in the middle of its rewrite, a drive that hangs) until the
// test lets it go, or for a while longer than any test takes.
std::function<int(Forked::Steps&)> holding_the_lock(const fs::path& file) {
    return [file](Forked::Steps& steps) {
        const int descriptor = ::open(file.c_str(), O_RDONLY);
        if (descriptor < 0 || ::flock(descriptor, LOCK_EX) != 0) return 1;
        steps.ready();
        steps.go_given(std::chrono::seconds(30));
        return 0;
    };
}

// A copy's exit opens the record to lock it; before the lock is had another
// copy's rewrite puts a new record in its place and that copy (or the next)
// holds the new one's lock.  The lock on the file replaced is no lock on the
// record: the exit waits for the new one's, and keeps that copy's pass.  In a
// folder the copy may not read (mode 0333), as an ordinary user.
TEST(Exit, ACopyWhoseRecordIsReplacedAsItLocksItWaitsForTheNewOne) {
    const CourseDrive drive(unit);
    const fs::path folder = drive.record().parent_path();
    harness::lend_to_ordinary_user(folder);
    fs::permissions(folder, kWriteAndSearch);
    const std::unique_ptr<Forked> copy =
        unit_copy(drive, "1", "54", harness::as_ordinary_user, "COURSE_COPY_HOLDS=lock");
    ASSERT_TRUE(copy->wait_ready());
    copy->go();
    ASSERT_TRUE(copy->wait_ready()) << "the exit never came to the lock";
    const fs::path replacement = folder / "ES2.DAT.another";
    std::ofstream(replacement, std::ios::binary) << "8,8,6,0,0,1,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n0,0,0,0,0,0\r\n";
    harness::lend_to_ordinary_user(replacement);
    fs::rename(replacement, drive.record());
    Forked holder(holding_the_lock(drive.record()));
    ASSERT_TRUE(holder.wait_ready());
    copy->go();
    EXPECT_TRUE(copy->wait_ready()) << "the exit did not wait for the new record's lock";
    holder.go();
    EXPECT_EQ(holder.exit_status(), 0);
    EXPECT_EQ(copy->exit_status(), 0);
    EXPECT_EQ(drive.record_bytes(), "8,8,6,1,0,1,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n0,0,0,0,0,0\r\n");
}

// A start-up leaves the clean-up to the next one and goes on; an exit waits
// some seconds (on the program's clock), then ends with error 63 and the
// record as it was, or writes the record once the lock is let go meanwhile.
TEST(Exit, AFolderLockedByAnotherProcessDelaysNoStartAndAnExitOnlyForSeconds) {
    const struct {
        bool let_go_meanwhile;
        int error;
    } cases[] = {{false, 63}, {true, 0}};
    for (const auto& [let_go_meanwhile, error] : cases) {
        std::optional<Forked> holder;
        fs::path stale;
        Pupil pupil(unit, {}, [&](const CourseDrive& d) {
            stale = d.record().parent_path() / ".ES2.DAT.4711.new";
            std::ofstream(stale) << "8,8";
            holder.emplace(holding_the_lock(d.record().parent_path()));
            ASSERT_TRUE(holder->wait_ready());
        });
        ASSERT_FALSE(pupil.ended());
        EXPECT_TRUE(fs::exists(stale)) << "the start-up waited for the lock";
        const std::string before = pupil.drive().record_bytes();
        pupil.lesson().pass_flags[0][0] = 1;
        if (let_go_meanwhile)
            pupil.clock().on_sleep([&](std::chrono::milliseconds) {
                holder->go();
                EXPECT_EQ(holder->exit_status(), 0);
            });

        const std::chrono::milliseconds exit_from = pupil.clock().elapsed();
        pupil.press(Nav::Exit);
        const std::chrono::milliseconds waited = pupil.clock().elapsed() - exit_from;
        EXPECT_TRUE(pupil.ended());
        ASSERT_EQ(pupil.boxes().size(), error ? 1u : 0u);
        EXPECT_EQ(pupil.launcher_starts().size(), error ? 0u : 1u);
        ASSERT_FALSE(pupil.sound_commands().empty());
        EXPECT_EQ(pupil.sound_commands().back(), "close wave1");
        if (error) {
            EXPECT_NE(pupil.boxes()[0].text.find(":エラー[63]"), std::string::npos);
            EXPECT_EQ(pupil.drive().record_bytes(), before);
            EXPECT_GE(waited, std::chrono::seconds(2));
            EXPECT_LE(waited, std::chrono::seconds(10));
        } else {
            EXPECT_EQ(pupil.drive().record_bytes(), "8,8,6,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n0,0,0,0,0,0\r\n");
            EXPECT_LT(waited, std::chrono::seconds(1));
        }
        holder->go();
        EXPECT_EQ(holder->exit_status(), 0);
    }
}

}  // namespace
