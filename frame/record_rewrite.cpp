#include "frame/record_rewrite.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include "platform/access_list.h"
#include "platform/run_error.h"

namespace frame {
namespace {

namespace fs = std::filesystem;
using platform::ErrorNumber;
using platform::RunError;

constexpr mode_t kNewFileMode = 0666;  // as the process's umask allows
constexpr int kNameTries = 100;

// How old a rewrite's file must be before a copy that cannot lock the
// record takes it for left over: another copy, on a machine whose locks
// work, may be writing it, which takes milliseconds unless that copy is
// stopped (or the clocks of the machines differ).
constexpr std::chrono::minutes kSurelyLeftOver{10};

// How often a busy lock is tried again: another copy's rewrite takes a few
// milliseconds (half a second on slow storage).
constexpr std::chrono::milliseconds kRetry{20};

// The new file of a rewrite: one fixed name beside the record, the name of
// earlier versions, which a start-up can remove without reading the folder.
std::string fixed_rewrite_name(const fs::path& file) { return "." + file.filename().string() + ".new"; }

enum class Taken { Yes, Busy, Failed };

Taken lock_now(int descriptor) {
    while (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        return errno == EWOULDBLOCK ? Taken::Busy : Taken::Failed;
    }
    return Taken::Yes;
}

// Whether the file `known` is what stands at `name`, not another file, nor a
// link, put there since.
bool stands_at(const struct stat& known, const fs::path& name) {
    struct stat now {};
    return ::lstat(name.c_str(), &now) == 0 && known.st_dev == now.st_dev && known.st_ino == now.st_ino;
}

// Whether the lock just had on `descriptor` is the record's: the file opened
// must still be the one in place.  One that another copy's rewrite replaced
// between its opening and its lock is no longer the record (busy: the next
// try opens the new one); what is no regular file is none.
Taken in_place(int descriptor, const fs::path& file) {
    struct stat opened {};
    if (::fstat(descriptor, &opened) != 0 || !S_ISREG(opened.st_mode)) return Taken::Failed;
    return stands_at(opened, file) ? Taken::Yes : Taken::Busy;
}

// Which file stands at a name, and when it last changed: each rewrite that
// ends puts a new file in the record's place.
struct Sighting {
    dev_t device = 0;
    ino_t inode = 0;
    std::int64_t changed_s = 0, changed_ns = 0;
    bool operator==(const Sighting&) const = default;
};

Sighting sighting_of(const fs::path& file) {
    struct stat status {};
    if (::lstat(file.c_str(), &status) != 0) return {};
    return {status.st_dev, status.st_ino, status.st_ctim.tv_sec, status.st_ctim.tv_nsec};
}

// The lock the copies of a unit take turns by on a file, held while the
// object lives (and by the system no longer than the process).  Every copy
// takes the advisory lock of the record file itself, the one in place, so
// that any two copies exclude each other whatever each can open.  Before it,
// in that one order, each takes the lock of the file's folder where it can
// open and lock the folder: that keeps out older copies that took the
// folder's alone, and lets a record not there yet be made under it.  A copy
// that cannot read the folder has nothing to lock a missing record by, and
// none is held.  A lock another copy holds is busy.
class RecordLock {
public:
    explicit RecordLock(const fs::path& file)
        : file_(file), folder_(::open(file.parent_path().empty() ? "." : file.parent_path().c_str(),
                                      O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        try_once();
    }
    ~RecordLock() {
        if (folder_ >= 0) ::close(folder_);
        if (record_ >= 0) ::close(record_);
    }
    RecordLock(const RecordLock&) = delete;
    RecordLock& operator=(const RecordLock&) = delete;

    // Tries again, sleeping on the clock between tries, while the lock is
    // busy and the record goes on changing: copies queued before this one
    // each put their record in place in turn, however many they are.  The
    // wait ends once the record has stood unchanged for `wait.most` (its
    // holder stopped, or a drive that hangs).
    void wait(const LockWait& wait) {
        Sighting seen = sighting_of(file_);
        std::chrono::milliseconds since = wait.clock.elapsed();
        while (taken_ == Taken::Busy && wait.clock.elapsed() - since < wait.most) {
            wait.clock.sleep(kRetry);
            try_once();
            const Sighting now = sighting_of(file_);
            if (now == seen) continue;
            seen = now;
            since = wait.clock.elapsed();
        }
    }

    bool held() const { return taken_ == Taken::Yes; }
    // True when the folder's lock is held too: the folder can be read.
    bool on_folder() const { return held() && folder_ >= 0; }
    // True when the record is there and its own lock fails outright (a file
    // system without locks): no copy can hold it, so none rewrites it.
    bool fails_outright() const { return record_fails_; }

private:
    void try_once() {
        taken_ = folder_ >= 0 ? lock_now(folder_) : Taken::Failed;
        if (taken_ == Taken::Busy) return;
        if (taken_ == Taken::Failed && folder_ >= 0) {
            ::close(folder_);
            folder_ = -1;
        }
        taken_ = lock_record();
    }

    Taken lock_record() {
        record_fails_ = false;
        const int descriptor = ::open(file_.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (descriptor < 0) return errno == ENOENT && folder_ >= 0 ? Taken::Yes : Taken::Failed;
        Taken taken = lock_now(descriptor);
        record_fails_ = taken == Taken::Failed;
        if (taken == Taken::Yes) taken = in_place(descriptor, file_);
        if (taken == Taken::Yes) record_ = descriptor;
        else ::close(descriptor);
        return taken;
    }

    fs::path file_;
    int folder_;
    int record_ = -1;
    Taken taken_ = Taken::Failed;
    bool record_fails_ = false;
};

// The file a rewrite of `file` replaces: the file itself, or the one a link
// leads to; nothing for a link that leads to no file.
std::optional<fs::path> written_file(const fs::path& file) {
    std::error_code error;
    if (!fs::is_symlink(fs::symlink_status(file, error))) return file;
    fs::path target = fs::canonical(file, error);
    if (error) return std::nullopt;
    return target;
}

// Who a file that is there belongs to, its permissions and its access list,
// nothing for a missing one.  A file without any write permission, or one
// this process may not write, is refused: a rename would replace it all the
// same.
struct Standing {
    uid_t owner;
    gid_t group;
    mode_t mode;
    std::string access_list;
};

std::optional<Standing> writable_standing(const fs::path& file) {
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0) {
        if (errno == ENOENT) return std::nullopt;
        throw RunError(ErrorNumber::FileNotOpened);
    }
    const mode_t mode = status.st_mode & 07777;
    if ((mode & 0222) == 0 || ::access(file.c_str(), W_OK) != 0) throw RunError(ErrorNumber::FileNotOpened);
    std::optional<std::string> access_list = platform::access_list_of(file);
    if (!access_list) throw RunError(ErrorNumber::FileNotOpened);
    return Standing{status.st_uid, status.st_gid, mode, std::move(*access_list)};
}

// Gives the new file the old one's standing: its owner where the process may
// (as root), its group where the process belongs to it, so that a record a
// class shares by its group stays theirs to read and lock, then its
// permissions (which a change of owner may clear), and its access list, so
// that a record a school shares by a list (a class's group, a teacher) stays
// theirs too.  A new file whose old one had no list keeps what its folder
// gave it.
bool take_standing(int descriptor, const Standing& old) {
    if (::fchown(descriptor, old.owner, old.group) != 0) ::fchown(descriptor, static_cast<uid_t>(-1), old.group);
    return ::fchmod(descriptor, old.mode) == 0 && platform::give_access_list(descriptor, old.access_list);
}

// A descriptor closed with the object.  The new file is closed only once it
// is synced, so its close has nothing left to report.
class Descriptor {
public:
    explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
    ~Descriptor() { ::close(descriptor_); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

private:
    int descriptor_;
};

struct FreshFile {
    fs::path path;
    int descriptor;
};

int create_new(const fs::path& fresh) {
    return ::open(fresh.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kNewFileMode);
}

// A new file beside `file`: the fixed name, in place of what a rewrite cut
// short left there; under a name of this process's own, its number, then a
// count, only when something else stands there (a folder someone made).
FreshFile create_fresh(const fs::path& file) {
    fs::path fixed = file.parent_path() / fixed_rewrite_name(file);
    ::unlink(fixed.c_str());
    const int out = create_new(fixed);
    if (out >= 0) return {std::move(fixed), out};
    const std::string stem = "." + file.filename().string() + "." + std::to_string(::getpid());
    for (int tried = 0; tried < kNameTries; ++tried) {
        fs::path fresh = file.parent_path() / (stem + (tried > 0 ? std::to_string(tried) : "") + ".new");
        const int out = create_new(fresh);
        if (out >= 0) return {std::move(fresh), out};
        if (errno != EEXIST) break;
    }
    throw RunError(ErrorNumber::FileNotOpened);
}

bool write_all(int out, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = ::write(out, bytes.data(), bytes.size());
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(count));
    }
    return true;
}

// Makes a new name in the folder durable.
void sync_folder(const fs::path& folder) {
    const int descriptor = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    ::fsync(descriptor);
    ::close(descriptor);
}

// ".<name>.new", the name of earlier versions, or ".<name>.<digits>.new".
bool is_rewrite(std::string_view entry, std::string_view name) {
    const std::string_view suffix = ".new";
    if (entry.size() < name.size() + 1 + suffix.size() || entry[0] != '.' || entry.substr(1, name.size()) != name ||
        !entry.ends_with(suffix))
        return false;
    const std::string_view rest = entry.substr(name.size() + 1, entry.size() - name.size() - 1 - suffix.size());
    if (rest.empty()) return true;
    return rest.size() >= 2 && rest[0] == '.' &&
           std::ranges::all_of(rest.substr(1), [](char c) { return c >= '0' && c <= '9'; });
}

// Whether the file was last written longer ago than `age`.
bool older_than(const fs::path& file, std::chrono::minutes age) {
    struct stat status {};
    if (::lstat(file.c_str(), &status) != 0) return false;
    const auto written = std::chrono::system_clock::from_time_t(status.st_mtim.tv_sec);
    return std::chrono::system_clock::now() - written > age;
}

}  // namespace

void replace_file(const fs::path& file, const std::function<std::string()>& rewrite, const LockWait& wait) {
    const std::optional<fs::path> target = written_file(file);
    if (!target) throw RunError(ErrorNumber::FileNotOpened);
    // Nothing is written without a lock: a copy that wrote unlocked could
    // put back a record without the passes another has just written.
    RecordLock lock(*target);
    lock.wait(wait);
    if (!lock.held()) throw RunError(ErrorNumber::FileNotOpened);
    const std::optional<Standing> old = writable_standing(*target);
    const std::string bytes = rewrite();
    const FreshFile fresh = create_fresh(*target);
    // Open until the rewrite ends, the new file keeps its number: no other
    // file can take it and pass for this one.
    const Descriptor kept(fresh.descriptor);

    struct stat made {};
    const bool written = ::fstat(fresh.descriptor, &made) == 0 && (!old || take_standing(fresh.descriptor, *old)) &&
                         write_all(fresh.descriptor, bytes) && ::fsync(fresh.descriptor) == 0;
    // Whoever may write the folder may put something else (a link) at the
    // new file's name meanwhile: that is never put in the record's place
    // knowingly, nor removed.
    if (!written || !stands_at(made, fresh.path) || ::rename(fresh.path.c_str(), target->c_str()) != 0) {
        if (stands_at(made, fresh.path)) ::unlink(fresh.path.c_str());
        throw RunError(ErrorNumber::FileNotOpened);
    }
    // Put there between that look and the rename, it has taken the record's
    // place, and this rewrite has not: the pupil is told, and nothing else
    // is touched.
    if (!stands_at(made, *target)) throw RunError(ErrorNumber::FileNotOpened);
    sync_folder(target->parent_path());
}

void remove_stale_rewrites(const fs::path& file) {
    const std::optional<fs::path> target = written_file(file);
    if (!target) return;
    const RecordLock lock(*target);
    if (lock.on_folder()) {
        const std::string name = target->filename().string();
        std::error_code error;
        for (fs::directory_iterator it(target->parent_path(), error), end; !error && it != end; it.increment(error))
            if (is_rewrite(it->path().filename().string(), name)) ::unlink(it->path().c_str());  // never a folder
        return;
    }
    // A folder that cannot be read: rewrites there leave the fixed name.
    // While another copy holds the lock, its rewrite may be under way: the
    // next start clears up.  Where the record's lock fails outright, this
    // copy never rewrites, but a copy elsewhere whose locks work (two
    // machines on one shared folder) may: a file is taken for left over
    // once it looks ten minutes old by this machine's clock.
    const fs::path fixed = target->parent_path() / fixed_rewrite_name(*target);
    if (lock.held() || (lock.fails_outright() && older_than(fixed, kSurelyLeftOver))) ::unlink(fixed.c_str());
}

}  // namespace frame
