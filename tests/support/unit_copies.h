#pragma once
// Copies of expr-solve-2 in processes of their own on one course drive, as
// pupils start them (tests/copies/unit_copy.cpp): each starts, reading the
// record, and at the word of the test or bench that started it passes one
// problem and exits.  As root they may run as the pupils of a class: users of
// numbers of their own, each with a group of its own number, who share the
// class's group.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "frame/progress_record.h"
#include "tests/support/course_drive.h"
#include "tests/support/forked.h"

namespace harness {

// The words that run a program with its arguments as some user.
using RunAs = std::function<std::vector<std::string>(const std::filesystem::path&, std::vector<std::string>)>;

// As the tests' own user.
std::vector<std::string> as_tests_user(const std::filesystem::path& program, std::vector<std::string> arguments);

// The class and its pupils, for a test or bench run as root.
inline constexpr unsigned kClassGroup = 64000;
inline constexpr unsigned kFirstPupil = 64001;
// As the pupil of that number, in the class's group too.
RunAs as_pupil(unsigned pupil);

// A problem of an exercise page of expr-solve-2 with one answer field, and its answer.
struct CopyPass {
    const char* problem;
    const char* answer;
    const char* page = "2";
};

// The pass of the k-th copy of a class exiting together: problems 1 to 8 of
// page 2, then of page 4, then over again.
CopyPass pass_of_copy(std::size_t k);
// The flags of the record once the passes of the first `copies` are kept.
frame::PassFlags passes_of_copies(std::size_t copies);
// Whether `flags` hold the pass.
bool holds(const frame::PassFlags& flags, const CopyPass& pass);

// A copy of `program` (unit-copy) on `drive` that passes `pass`, run by the
// words `as` makes, with `setting` ("NAME=VALUE") in its environment where given.
std::unique_ptr<Forked> unit_copy(const std::filesystem::path& program, const CourseDrive& drive,
                                  const CopyPass& pass, const RunAs& as, const std::string& setting = {});

}  // namespace harness
