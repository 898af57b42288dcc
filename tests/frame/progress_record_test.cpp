// The progress record and "NO.BAS": items, the record's text form, and the
// one-step rewrite of the record file.
#include "frame/progress_record.h"
#include "frame/record_rewrite.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <thread>

#include "platform/clock.h"
#include "platform/run_error.h"
#include "platform/text.h"
#include "tests/support/forked.h"
#include "tests/support/ordinary_user.h"
#include "tests/support/record_forms.h"

namespace {

// The file whose access list cannot be read, and why (errno); 0: none.
std::atomic<ino_t> list_failing_file{0};
std::atomic<int> list_failure{0};

// Makes the C library's call that reads `file`'s access list fail with
// `failure` while it lives.
class FailingAccessList {
public:
    FailingAccessList(const std::filesystem::path& file, int failure) {
        struct stat status {};
        if (::stat(file.c_str(), &status) != 0) throw std::runtime_error("no file to fail the list of");
        list_failure = failure;
        list_failing_file = status.st_ino;
    }
    ~FailingAccessList() { list_failing_file = 0; }
    FailingAccessList(const FailingAccessList&) = delete;
    FailingAccessList& operator=(const FailingAccessList&) = delete;
};

}  // namespace

extern "C" ssize_t getxattr(const char* path, const char* name, void* value, size_t size) noexcept {
    static const auto real =
        reinterpret_cast<ssize_t (*)(const char*, const char*, void*, size_t)>(::dlsym(RTLD_NEXT, "getxattr"));
    struct stat status {};
    if (list_failing_file != 0 && std::string_view(name) == "system.posix_acl_access" && ::stat(path, &status) == 0 &&
        status.st_ino == list_failing_file) {
        errno = list_failure;
        return -1;
    }
    return real(path, name, value, size);
}

namespace {

namespace fs = std::filesystem;
using frame::ItemReader;
using frame::PassFlags;
using frame::RecordLayout;
using frame::progress_text;
using frame::read_progress;
using frame::read_record_name;
using frame::remove_stale_rewrites;
using frame::replace_file;

const RecordLayout kThreePages{.header = {8, 8, 6}, .flag_counts = {8, 8, 6}, .lists_on_first_line = 2};
const RecordLayout kTwoPages{.header = {5, 4, 0}, .flag_counts = {5, 4}, .lists_on_first_line = 2};

int error_of(const std::function<void()>& action) {
    try {
        action();
    } catch (const platform::RunError& error) {
        return error.number();
    }
    return 0;
}

// Sleeps for real, without Qt, in a process a test forked.
class SleepingClock final : public platform::Clock {
public:
    void sleep(std::chrono::milliseconds length) override {
        std::this_thread::sleep_for(length);
        slept_ += length;
    }
    std::chrono::milliseconds elapsed() const override { return slept_; }

private:
    std::chrono::milliseconds slept_{0};
};

// Rewrites the file with fixed bytes, as an exit does, waiting for the
// folder as long as an exit would.
void replace_with(const fs::path& file, const std::string& bytes) {
    SleepingClock clock;
    replace_file(file, [&] { return bytes; }, {.clock = clock, .most = std::chrono::seconds(5)});
}

PassFlags some_passes() { return {{1, 0, 0, 1, 1, 0, 0, 1}, {0, 0, 0, 0, 0, 0, 0, 1}, {1, 2, 0, -1, 0, 1}}; }

TEST(ProgressRecord, WrittenFlagsReadBackTheSame) {
    const PassFlags passes = some_passes();
    const std::string text = progress_text(kThreePages, passes);
    EXPECT_EQ(text, "8,8,6,1,0,0,1,1,0,0,1,0,0,0,0,0,0,0,1\r\n1,2,0,-1,0,1\r\n");
    EXPECT_EQ(read_progress(text, kThreePages), passes);

    const PassFlags two{{0, 1, 1, 0, 1}, {1, 1, 1, 1}};
    EXPECT_EQ(read_progress(progress_text(kTwoPages, two), kTwoPages), two);
    EXPECT_EQ(error_of([] { progress_text(kTwoPages, {{1, 1, 1, 1, 1}}); }), 5);
    EXPECT_EQ(error_of([] { progress_text(kTwoPages, {{1, 1, 1, 1, 1}, {1, 1, 1}}); }), 5);
    EXPECT_EQ(error_of([] { progress_text(kTwoPages, {{1, 1, 1, 1}, {1, 1, 1, 1}}); }), 5);
}

TEST(ProgressRecord, TheHeaderIsIgnoredAndWrittenAnew) {
    const std::string read = "1,1,1,1,0,0,1,1,0,0,1,0,0,0,0,0,0,0,1\r\n1,2,0,-1,0,1\r\n";
    const PassFlags flags = read_progress(read, kThreePages);
    EXPECT_EQ(flags, some_passes());
    EXPECT_EQ(progress_text(kThreePages, flags).substr(0, 6), "8,8,6,");
}

TEST(ProgressRecord, FlagsLoadTheSameHoweverTheyAreSpread) {
    const PassFlags expected = some_passes();
    const std::string items[] = {"8", "8", "6", "1", "0", "0", "1", "1", "0", "0", "1", "0", "0", "0",
                                 "0", "0", "0", "0", "1", "1", "2", "0", "-1", "0", "1"};
    std::string one_line, one_per_line, blanks, lf_only;
    for (const auto& item : items) {
        one_line += (one_line.empty() ? "" : ",") + item;
        one_per_line += item + "\r\n";
        blanks += "  " + item + " ,";
        lf_only += item + "\n";
    }
    EXPECT_EQ(read_progress(one_line + "\r\n", kThreePages), expected);
    EXPECT_EQ(read_progress(one_line, kThreePages), expected);
    EXPECT_EQ(read_progress(one_per_line, kThreePages), expected);
    EXPECT_EQ(read_progress(blanks, kThreePages), expected);
    EXPECT_EQ(read_progress(lf_only, kThreePages), expected);
    EXPECT_EQ(read_progress("8 8 6 1 0 0 1 1 0 0 1:0 0 0 0 0 0 0 1\r\n1\r2\r0\r-1\r0\r1", kThreePages), expected);
    // Items after the last flag are ignored, and gone once written back.
    const std::string longer = progress_text(kThreePages, expected) + "1,1,1\r\nextra\r\n";
    EXPECT_EQ(progress_text(kThreePages, read_progress(longer, kThreePages)), progress_text(kThreePages, expected));
}

TEST(ProgressRecord, ARecordShorterThanItsFlagsIsInputPastEnd) {
    const std::string full = progress_text(kThreePages, some_passes());
    EXPECT_EQ(error_of([&] { read_progress(full.substr(0, full.size() - 4), kThreePages); }), 62);  // five of six
    EXPECT_EQ(error_of([&] { read_progress("8,8,6\r\n", kThreePages); }), 62);
    EXPECT_EQ(error_of([&] { read_progress("", kThreePages); }), 62);
    EXPECT_EQ(error_of([&] { read_progress("   \r\n", kTwoPages); }), 62);
}

// A record a person saved in another form is read as the record where the
// course's reading allows, else refused as no record of the course; never
// read as zeros or shifted.
TEST(ProgressRecord, ARecordInAFormTheCourseNeverWritesIsRefusedNotReadAsZeros) {
    const PassFlags ten{{1, 1, 1, 1, 0, 0, 0, 0}, {1, 1, 0, 0, 0, 0, 0, 1}, {1, 1, 0, 0, 0, 1}};
    for (const auto& [what, bytes] : harness::ten_passes_readable())
        EXPECT_EQ(read_progress(bytes, kThreePages), ten) << what;
    for (const auto& [what, bytes] : harness::ten_passes_foreign())
        EXPECT_EQ(error_of([&] { read_progress(bytes, kThreePages); }), 62) << what;
    EXPECT_EQ(error_of([] { read_progress("\xEF\xBB\xBF", kThreePages); }), 62);

    // One item, as a number: its value, or refused.
    const struct {
        const char* item;
        std::optional<long> value;
    } items[] = {
        {"7", 7}, {"  7  ", 7}, {"+7", 7}, {"-7", -7}, {"7.", 7}, {"6.5", 7}, {".4", 0}, {"\"7\"", 7},
        {"", {}}, {"   ", {}}, {"７", {}}, {"7x", {}}, {"x7", {}}, {"7.6.5", {}}, {"-", {}}, {".", {}},
        {"+-7", {}}, {"7e3", {}}, {"\t7", {}}, {"\"\"", {}}, {"\xEF\xBB\xBF" "7", {}},
    };
    for (const auto& [item, value] : items) {
        const std::string text = std::string(item) + ",1";
        ItemReader reader(text);
        if (value) EXPECT_EQ(reader.next_number(), *value) << item;
        else EXPECT_EQ(error_of([&] { reader.next_number(); }), 62) << item;
    }
}

// Read from the start of a longer file, the items are those of the whole
// file, or input past the end where an item runs into the cut.
TEST(ProgressRecord, TheStartOfALongerFileReadsAsTheWholeOrIsInputPastEnd) {
    using frame::TextEnd;
    const PassFlags flags{{0, 1, 1, 0, 1}, {1, 1, 1, 12}};
    const std::string items = "5,4,0,0,1,1,0,1,1,1,1,12";
    const struct {
        std::string text;
        TextEnd end;
        bool read;
    } cases[] = {
        {items + "\r\n" + std::string(5, '\0'), TextEnd::Cut, true},
        {items + "\r", TextEnd::Cut, true},
        {items + " ", TextEnd::Cut, true},
        {items, TextEnd::File, true},
        {items, TextEnd::Cut, false},  // the last flag might be 123
        {items.substr(0, 9), TextEnd::Cut, false},
    };
    for (const auto& [text, end, read] : cases) {
        if (read) EXPECT_EQ(read_progress(text, kTwoPages, end), flags) << text;
        else EXPECT_EQ(error_of([&] { read_progress(text, kTwoPages, end); }), 62) << text;
    }
    EXPECT_EQ(read_record_name("\"\\ES2.DAT\"", TextEnd::Cut), "\\ES2.DAT");
    EXPECT_EQ(read_record_name("\\ES2.DAT\r", TextEnd::Cut), "\\ES2.DAT");
    EXPECT_EQ(error_of([] { read_record_name("\"\\ES2,A.DA", TextEnd::Cut); }), 62);
    EXPECT_EQ(error_of([] { read_record_name("\\ES2.DA", TextEnd::Cut); }), 62);
}

TEST(ItemReader, RecordNamesQuotedAndUnquoted) {
    EXPECT_EQ(read_record_name("\"\\ES2,A:B.DAT\"\r\n"), "\\ES2,A:B.DAT");
    EXPECT_EQ(read_record_name("\"  \\ES2.DAT  \" ,next"), "  \\ES2.DAT  ");
    EXPECT_EQ(read_record_name("\\ES2.DAT,other\r\n"), "\\ES2.DAT");
    EXPECT_EQ(read_record_name("\\ES2:DAT\r\n"), "\\ES2");
    EXPECT_EQ(read_record_name("   \\A B.DAT   \r\nsecond line"), "\\A B.DAT");
    EXPECT_EQ(read_record_name("\\ES2.DAT"), "\\ES2.DAT");
    EXPECT_EQ(read_record_name("\xEF\xBB\xBF\\ES2.DAT\r\n"), "\\ES2.DAT");  // saved by an editor as UTF-8
    EXPECT_EQ(read_record_name(platform::to_cp932("\\ソフト表.DAT\r\n")), "\\ソフト表.DAT");
    EXPECT_EQ(error_of([] { read_record_name(""); }), 62);
    EXPECT_EQ(error_of([] { read_record_name("   "); }), 62);
}

TEST(ItemReader, TextsAndNumbersInTurn) {
    ItemReader reader("\"a,b\" x, 12 34 ,\r\n: 7.6 , -2\r\nlast  ");
    EXPECT_EQ(reader.next_text(), "a,b");
    EXPECT_EQ(reader.next_number(), 12);
    EXPECT_EQ(reader.next_number(), 34);
    EXPECT_EQ(reader.next_text(), "");  // the empty item between "," and the line end
    EXPECT_EQ(reader.next_text(), "");  // and the one before ":"
    EXPECT_EQ(reader.next_number(), 8);
    EXPECT_EQ(reader.next_number(), -2);
    EXPECT_EQ(reader.next_text(), "last");
    EXPECT_EQ(error_of([&] { reader.next_number(); }), 62);
}

class RecordFile : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "record_XXXXXX").string();
        folder_ = mkdtemp(pattern.data());
    }
    void TearDown() override {
        fs::permissions(folder_, fs::perms::owner_all);  // a test may leave it unreadable to its owner
        fs::remove_all(folder_);
    }

    static std::string contents(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
    std::size_t entries() const {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()));
    }
    std::set<std::string> names() const {
        std::set<std::string> found;
        for (const auto& entry : fs::directory_iterator(folder_)) found.insert(entry.path().filename().string());
        return found;
    }

    // Makes the folder one its owner, an ordinary user, may write and search
    // but not read (mode 0333); `readable` keeps it readable (0700).
    void lend_folder(bool readable) const {
        harness::lend_to_ordinary_user(folder_);
        fs::permissions(folder_, readable ? fs::perms::owner_all : kWriteAndSearch);
    }

    static constexpr fs::perms kWriteAndSearch = fs::perms::owner_write | fs::perms::owner_exec |
                                                 fs::perms::group_write | fs::perms::group_exec |
                                                 fs::perms::others_write | fs::perms::others_exec;
    fs::path folder_;
};

// What `body` returns, run in a process of its own as an ordinary user.
int run_as_ordinary_user(const std::function<int()>& body) {
    harness::Forked child([&](harness::Forked::Steps&) { return harness::become_ordinary_user() ? body() : 99; });
    return child.exit_status();
}

TEST_F(RecordFile, ReplacingWritesTheNewBytesInPlaceOfTheOld) {
    const fs::path record = folder_ / "DI1ES2.DAT";
    std::ofstream(record, std::ios::binary) << "old record, longer than the new one\r\n";
    // Whatever lies at the names rewrites once used or use now stops none.
    const std::string killed = ".DI1ES2.DAT." + std::to_string(::getpid()) + ".new";
    fs::create_directory(folder_ / ".DI1ES2.DAT.new");
    std::ofstream(folder_ / killed) << "8,8";
    fs::permissions(record, fs::perms::owner_read | fs::perms::owner_write);
    const std::string fresh = progress_text(kThreePages, some_passes());
    for (int rewrite = 0; rewrite < 3; ++rewrite) replace_with(record, fresh);
    EXPECT_EQ(contents(record), fresh);
    EXPECT_EQ(names(), (std::set<std::string>{"DI1ES2.DAT", ".DI1ES2.DAT.new", killed}));  // nothing added
    EXPECT_EQ(contents(folder_ / killed), "8,8");
    EXPECT_EQ(fs::status(record).permissions(), fs::perms::owner_read | fs::perms::owner_write);

    replace_with(folder_ / "new.DAT", "1\r\n");
    EXPECT_EQ(contents(folder_ / "new.DAT"), "1\r\n");
}

// Where the kernel shows a file's access list, and the list, in its form,
// that lets the group `group` (a class) read and write a file of mode 0660:
// version 2, then per entry its tag, permissions and id (the file's owner,
// its group, the group `group`, the mask, others).
constexpr const char* kAccessList = "system.posix_acl_access";
std::string access_list_for(std::uint32_t group) {
    const struct {
        std::uint16_t tag, permissions;
        std::uint32_t id;
    } entries[] = {{0x01, 6, ~0u}, {0x04, 6, ~0u}, {0x08, 6, group}, {0x10, 6, ~0u}, {0x20, 0, ~0u}};
    std::string list;
    const auto put = [&](std::uint32_t value, int bytes) {
        for (int k = 0; k < bytes; ++k) list += static_cast<char>(value >> (8 * k));
    };
    put(2, 4);
    for (const auto& entry : entries) {
        put(entry.tag, 2);
        put(entry.permissions, 2);
        put(entry.id, 4);
    }
    return list;
}

// A record a school shares by an access list keeps the list through a
// rewrite, and its permissions with it.
TEST_F(RecordFile, ARewrittenRecordKeepsItsAccessList) {
    const fs::path record = folder_ / "DI1ES2.DAT";
    std::ofstream(record, std::ios::binary) << "8,8,6\r\n";
    const fs::perms shared = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                             fs::perms::group_write;
    fs::permissions(record, shared);
    const std::string list = access_list_for(64000);
    if (::setxattr(record.c_str(), kAccessList, list.data(), list.size(), 0) != 0) {
        if (errno == ENOTSUP) GTEST_SKIP() << "the file system of " << folder_ << " takes no access lists";
        FAIL() << "no access list set: " << std::strerror(errno);
    }
    replace_with(record, "1,1,1\r\n");
    EXPECT_EQ(contents(record), "1,1,1\r\n");
    std::string kept(256, '\0');
    const ssize_t size = ::getxattr(record.c_str(), kAccessList, kept.data(), kept.size());
    kept.resize(size < 0 ? 0 : static_cast<std::size_t>(size));
    EXPECT_EQ(kept, list);
    EXPECT_EQ(fs::status(record).permissions(), shared);
}

// Where the access list's call fails for the record: on a file system that
// takes no lists the record is rewritten as any other, its permissions kept;
// a list that is there but cannot be read stops the rewrite (error 63), the
// record as it was.
TEST_F(RecordFile, NoAccessListsAtAllRewriteTheRecordAndOneThatCannotBeReadStopsIt) {
    const fs::perms shared = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                             fs::perms::group_write;
    const struct {
        int failure;
        int error;
        const char* left;
    } cases[] = {{ENOTSUP, 0, "1,1,1\r\n"}, {EIO, 63, "8,8,6\r\n"}};
    for (const auto& [failure, error, left] : cases) {
        const fs::path record = folder_ / "DI1ES2.DAT";
        std::ofstream(record, std::ios::binary | std::ios::trunc) << "8,8,6\r\n";
        fs::permissions(record, shared);
        {
            const FailingAccessList failing(record, failure);
            EXPECT_EQ(error_of([&] { replace_with(record, "1,1,1\r\n"); }), error) << std::strerror(failure);
        }
        EXPECT_EQ(contents(record), left) << std::strerror(failure);
        EXPECT_EQ(fs::status(record).permissions(), shared) << std::strerror(failure);
    }
}

TEST_F(RecordFile, AFailedReplaceLeavesTheOldAsItWas) {
    // The target is a folder: no file can take its place.
    const fs::path record = folder_ / "DI1ES2.DAT";
    fs::create_directory(record);
    std::ofstream(record / "inside") << "kept";
    EXPECT_EQ(error_of([&] { replace_with(record, "8,8,6\r\n"); }), 63);
    EXPECT_TRUE(fs::is_directory(record));
    EXPECT_EQ(contents(record / "inside"), "kept");
    EXPECT_EQ(entries(), 1u);

    EXPECT_EQ(error_of([&] { replace_with(folder_ / "missing" / "x.DAT", "1"); }), 63);
}

TEST_F(RecordFile, AReadOnlyRecordIsNotReplaced) {
    const fs::path record = folder_ / "DI1ES2.DAT";
    std::ofstream(record, std::ios::binary) << "8,8,6\r\n";
    const fs::perms read_only = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    fs::permissions(record, read_only);
    EXPECT_EQ(error_of([&] { replace_with(record, "1,1,1\r\n"); }), 63);
    EXPECT_EQ(contents(record), "8,8,6\r\n");
    EXPECT_EQ(fs::status(record).permissions(), read_only);
    EXPECT_EQ(entries(), 1u);
}

// Two copies of a unit on one record, each starting (clearing away what
// cut-short rewrites left) and ending (rewriting the record) over and over,
// while the record is read: in a folder they read and lock, and in one they
// may not read, where they take turns by the record's lock alone.
TEST_F(RecordFile, CopiesRewritingAtOnceNeverBreakTheRecordNorStopEachOther) {
    constexpr int kRounds = 25;
    const fs::path record = folder_ / "DI1ES2.DAT";
    const std::string first = progress_text(kThreePages, some_passes());
    const std::string mine = progress_text(kThreePages, {{1, 1, 1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1}});
    const std::string yours = progress_text(kThreePages, {{0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}});

    const auto copy = [&](const std::string& flags) {
        const pid_t child = ::fork();
        if (child != 0) return child;
        if (!harness::become_ordinary_user()) ::_exit(99);
        try {
            for (int round = 0; round < kRounds; ++round) {
                remove_stale_rewrites(record);
                replace_with(record, flags);
            }
        } catch (const platform::RunError& error) {
            ::_exit(error.number());
        }
        ::_exit(0);
    };
    for (const bool readable : {true, false}) {
        std::ofstream(record, std::ios::binary) << first;
        lend_folder(readable);
        std::vector<pid_t> running{copy(mine), copy(yours)};
        std::set<std::string> seen;
        std::vector<int> exits;
        while (!running.empty()) {
            seen.insert(contents(record));
            std::erase_if(running, [&](pid_t child) {
                int status = 0;
                if (::waitpid(child, &status, WNOHANG) != child) return false;
                exits.push_back(WIFEXITED(status) ? WEXITSTATUS(status) : -1);
                return true;
            });
        }
        fs::permissions(folder_, fs::perms::owner_all);
        EXPECT_EQ(exits, (std::vector{0, 0})) << readable;
        seen.erase(first);
        seen.erase(mine);
        seen.erase(yours);
        EXPECT_TRUE(seen.empty()) << "a record neither old nor new: \"" << *seen.begin() << "\"";
        EXPECT_TRUE(contents(record) == mine || contents(record) == yours) << readable;
        EXPECT_EQ(names(), std::set<std::string>{"DI1ES2.DAT"}) << readable;
    }
}

// The pupil may write and search the folder but not read it (mode 0333), and
// there is no file to lock either: nothing is written unlocked.
TEST_F(RecordFile, NothingIsWrittenWhereNoLockCanBeHad) {
    lend_folder(false);
    const auto rewrite = [&] { replace_with(folder_ / "DI1ES2.DAT", "1\r\n"); };
    EXPECT_EQ(run_as_ordinary_user([&] { return error_of(rewrite); }), 63);
    fs::permissions(folder_, fs::perms::owner_all);
    EXPECT_TRUE(names().empty());
}

// Where the folder can be read, every name a rewrite uses or used goes;
// where it cannot, the fixed name that rewrites there use.
TEST_F(RecordFile, StaleRewritesBesideTheRecordAreRemoved) {
    const std::set<std::string> others{"DI1ES2.DAT", ".DI1ES2.DAT.x9.new", ".DI1ES2.DAT..new", ".OTHER.DAT.new",
                                       "DI1ES2.DAT.new", ".DI1ES2.DAT.12.new"};
    const std::set<std::string> numbered{".DI1ES2.DAT.4710.new", ".DI1ES2.DAT.9.new"};
    for (const bool readable : {true, false}) {
        for (const std::string& name : others) std::ofstream(folder_ / name) << "x";
        for (const std::string& name : numbered) std::ofstream(folder_ / name) << "x";
        std::ofstream(folder_ / ".DI1ES2.DAT.new") << "x";
        fs::remove(folder_ / ".DI1ES2.DAT.12.new");
        fs::create_directory(folder_ / ".DI1ES2.DAT.12.new");
        lend_folder(readable);
        EXPECT_EQ(run_as_ordinary_user([&] {
                      remove_stale_rewrites(folder_ / "DI1ES2.DAT");
                      return 0;
                  }),
                  0);
        fs::permissions(folder_, fs::perms::owner_all);
        std::set<std::string> left = others;
        if (!readable) left.insert(numbered.begin(), numbered.end());
        EXPECT_EQ(names(), left) << readable;
    }
}

}  // namespace
