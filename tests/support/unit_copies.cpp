/*
 * Starts copies of expr-solve-2 in processes of their own and predicts the progress record they
 * leave behind. A copy's pass is picked by its index from a fixed cycle of sixteen, place_of maps
 * each pass onto a flag of the record, and passes_of_copies and holds compare records against that
 * mapping. unit_copy builds the command line and lets a RunAs choose the user that runs it.
 */
#include "tests/support/unit_copies.h"

#include <array>
#include <string_view>

namespace harness {
namespace {

namespace fs = std::filesystem;

// Problems 1 to 8 of page 2, then of page 4; `page` takes its default "2" in the first eight.
constexpr std::array<CopyPass, 16> kPasses{{
    {"1", "54"}, {"2", "1139"}, {"3", "116"}, {"4", "67"},
    {"5", "84"}, {"6", "2894"}, {"7", "2912"}, {"8", "702"},
    {"1", "37", "4"}, {"2", "357", "4"}, {"3", "73", "4"}, {"4", "31.5", "4"},
    {"5", "56", "4"}, {"6", "188", "4"}, {"7", "86", "4"}, {"8", "5", "4"},
}};

// Where the pass's flag lies among the flags of expr-solve-2's record: its
// list and its place in the list.
struct FlagPlace {
    std::size_t list, index;
};
FlagPlace place_of(const CopyPass& pass) {
    // Page "2" goes to list 0 and any other page to list 1, at index problem minus one: {"4",
    // "31.5", "4"} lands on list 1, index 3.
    return {std::string_view(pass.page) == "2" ? 0U : 1U, std::stoul(pass.problem) - 1};
}

}  // namespace

std::vector<std::string> as_tests_user(const fs::path& program, std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), program.string());
    return arguments;
}

RunAs as_pupil(unsigned pupil) {
    return [pupil](const fs::path& program, std::vector<std::string> arguments) {
        const std::string id = std::to_string(pupil);
        // For pupil 64001 this gives --reuid=64001 --regid=64001 --groups=64000, then the program
        // and its arguments.
        std::vector<std::string> words{"/usr/bin/setpriv", "--reuid=" + id, "--regid=" + id,
                                       "--groups=" + std::to_string(kClassGroup), program.string()};
        words.insert(words.end(), arguments.begin(), arguments.end());
        return words;
    };
}

// Indices wrap around: copy 17 passes the same problem as copy 1, page 2 problem 2.
CopyPass pass_of_copy(std::size_t k) { return kPasses[k % kPasses.size()]; }

frame::PassFlags passes_of_copies(std::size_t copies) {
    // Lists of 8, 8 and 6 flags; nothing here sets the third. Beyond 16 copies, the flags stop
    // changing.
    frame::PassFlags flags{std::vector<int>(8), std::vector<int>(8), std::vector<int>(6)};
    for (std::size_t k = 0; k < copies; ++k) {
        const FlagPlace place = place_of(pass_of_copy(k));
        flags[place.list][place.index] = 1;
    }
    return flags;
}

bool holds(const frame::PassFlags& flags, const CopyPass& pass) {
    const FlagPlace place = place_of(pass);
    // A list or index beyond what `flags` holds counts as not held.
    return place.list < flags.size() && place.index < flags[place.list].size() && flags[place.list][place.index] == 1;
}

std::unique_ptr<Forked> unit_copy(const fs::path& program, const CourseDrive& drive, const CopyPass& pass,
                                  const RunAs& as, const std::string& setting) {
    std::vector<std::string> arguments{program.string(), drive.root().string(), pass.problem, pass.answer, pass.page};
    // The program and its arguments go to `as` apart; with a setting, /usr/bin/env runs instead,
    // taking NAME=VALUE first and the program after it.
    if (setting.empty()) return std::make_unique<Forked>(as(arguments[0], {arguments.begin() + 1, arguments.end()}));
    arguments.insert(arguments.begin(), setting);
    return std::make_unique<Forked>(as("/usr/bin/env", arguments));
}

}  // namespace harness
