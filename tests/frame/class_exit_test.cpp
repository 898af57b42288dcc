// A class on one record, each pupil's copy of the unit in a process of its
// own (tests/support/unit_copies.h): the whole class exiting at the bell on
// slow storage, and a classmate's link at the rewrite's working name.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "tests/support/unit_copies.h"
#include "units/expr-solve-2/unit.h"

namespace {

namespace fs = std::filesystem;
using harness::CourseDrive;
using harness::Forked;
const frame::Unit& unit = units::expr_solve_2::unit;

// Sixteen copies exit together, every fsync 250 ms slow (a rewrite takes
// half a second): the last waits for fifteen rewrites, far longer than a
// copy stopped in its exit is waited for, and keeps its pass all the same.
// As root, four pupils of a class, four copies each, who share the record
// by their group; otherwise sixteen copies of the tests' user.
TEST(Exit, AClassExitingTogetherOnSlowStorageKeepsEveryPass) {
    constexpr std::size_t kCopies = 16, kPupils = 4;
    const CourseDrive drive(unit);
    std::vector<harness::RunAs> pupils{harness::as_tests_user};
    if (::geteuid() == 0) {
        pupils.clear();
        for (unsigned k = 0; k < kPupils; ++k) pupils.push_back(harness::as_pupil(harness::kFirstPupil + k));
        const fs::path folder = drive.record().parent_path();
        ASSERT_EQ(::chown(folder.c_str(), 0, harness::kClassGroup), 0);
        ASSERT_EQ(::chown(drive.record().c_str(), 0, harness::kClassGroup), 0);
        ASSERT_EQ(::chmod(folder.c_str(), 02770), 0);
        ASSERT_EQ(::chmod(drive.record().c_str(), 0660), 0);
    }
    std::vector<std::unique_ptr<Forked>> copies;
    for (std::size_t k = 0; k < kCopies; ++k)
        copies.push_back(harness::unit_copy(COURSE_UNIT_COPY, drive, harness::pass_of_copy(k), pupils[k % pupils.size()],
                                            "COURSE_COPY_SLOW_SYNC=250"));
    for (auto& copy : copies) ASSERT_TRUE(copy->wait_ready());
    for (auto& copy : copies) copy->go();
    for (std::size_t k = 0; k < kCopies; ++k) EXPECT_EQ(copies[k]->exit_status(), 0) << "copy " << k;
    EXPECT_EQ(drive.record_bytes(), harness::record_with(unit, harness::passes_of_copies(kCopies)));
}

// A classmate plants a link to a file outside the course at the rewrite's
// working name while a copy exits: as its new file is synced, or just
// before that file takes the record's place.  The exit ends with error 63;
// where the link came first, the record stays as it was, and where it came
// last and took the record's place, nothing else is touched.
TEST(Exit, AnExitWhoseNewFileIsNotWhatTakesTheRecordsPlaceEndsWithError63) {
    for (const char* when : {"rewrite", "rename"}) {
        const CourseDrive drive(unit);
        const std::string before = drive.record_bytes();
        const fs::path outside = drive.root() / "elsewhere.DAT", working = drive.record().parent_path() / ".ES2.DAT.new";
        std::ofstream(outside) << "not a record";
        const std::unique_ptr<Forked> copy = harness::unit_copy(
            COURSE_UNIT_COPY, drive, harness::pass_of_copy(0), harness::as_tests_user, std::string("COURSE_COPY_HOLDS=") + when);
        ASSERT_TRUE(copy->wait_ready()) << when;
        copy->go();
        ASSERT_TRUE(copy->wait_ready()) << when << ": the exit never came there";
        fs::remove(working);
        fs::create_symlink(outside, working);
        copy->go();
        EXPECT_EQ(copy->exit_status(), 63) << when;
        if (std::string_view(when) == "rewrite") {
            EXPECT_EQ(drive.record_bytes(), before);
            EXPECT_TRUE(fs::is_symlink(working));
        } else {
            EXPECT_EQ(fs::read_symlink(drive.record()), outside);
        }
        std::ifstream read(outside);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(read), {}), "not a record") << when;
    }
}

}  // namespace
