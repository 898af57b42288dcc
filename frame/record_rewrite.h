#pragma once
// The one-step rewrite of the pupil's record: the new bytes go to a file
// beside it, under the fixed name ".<name>.new" (one of the process's own,
// ".<name>.<digits>.new", where something else stands there), which then
// takes the record's place.  Copies of a unit on one record (a double click, two pupils
// on one login, the folder's owner and another user) take turns: each
// rewrite, and each clearing away of what cut-short rewrites left, holds the
// advisory lock of the record file itself (the one in place, for a rewrite
// puts a new file there), which every copy that may write the record can
// take, so any two copies exclude each other.  A copy that can read the
// folder takes the folder's lock first, always in that order: it keeps out
// older copies that took the folder's lock alone, lets a start-up remove
// what rewrites left under any name, and lets a record not there yet be made
// (a copy that cannot read the folder writes no missing record).  With no
// lock to be had, nothing is written.  A rewrite cut short (the program
// killed) leaves at most its own file behind, which the next start-up
// removes; where the record's lock fails outright (a file system without
// locks), no rewrite ever runs, and a start-up removes the fixed name's file
// once it looks ten minutes old (a copy on another machine whose locks work
// may be writing it: see remove_stale_rewrites).  A copy waits for the lock
// as long as the record goes on changing, rewrite after rewrite, however
// many copies were queued before it; a copy stopped inside its rewrite, or a
// drive that hangs, leaves the record unchanged, and holds the others only
// for a bound.

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/clock.h"

namespace frame {

// How long a rewrite waits for the record's lock while another copy holds it
// and the record stands unchanged, and the clock it waits by.
struct LockWait {
    platform::Clock& clock;
    std::chrono::milliseconds most;
};

// Rewrites `file` with the bytes `rewrite` makes; the new file keeps the old
// one's permissions and access list, and its group where the process belongs
// to it (its owner too, as root).  The list is kept where the file system
// takes lists; where the old file has none, the new one keeps what its folder
// gives it.  `rewrite` runs once the record's lock is held, so what it
// reads of the file then is what the new bytes replace.  A link is written
// through: the file it leads to gets the bytes, the new file is made beside
// that one, and the link stays.  A file the pupil may not write (read-only, or
// not the pupil's to write), a link that leads to no file, a lock still held
// by another when the wait is over, a file that cannot be locked at all (on a
// file system without locks, or a missing one in a folder that cannot be read
// or locked), and any failure on the way, is a RunError (FileNotOpened) that
// leaves the old file as it was.  So is something else put at the new file's
// name while it is written; put there just as the new file takes the old
// one's place, that something stands there instead, untouched, and the
// RunError is the same.
void replace_file(const std::filesystem::path& file, const std::function<std::string()>& rewrite,
                  const LockWait& wait);

// Removes what cut-short rewrites of `file` (or of the file it links to) left
// beside it: ".<name>.new", and the ".<name>.<digits>.new" of earlier
// versions where the folder can be read.  It never waits: while another copy
// holds the lock, it removes nothing.  Where the record's lock fails outright
// (a file system without locks), it removes ".<name>.new" once that was last
// written more than ten minutes ago by this machine's clock, held or not: the
// rewrite of a copy elsewhere that has been stopped that long, or a fresh one
// where this machine's clock runs ten minutes ahead of the file server's, is
// removed from under that copy, whose exit then ends with error 63 and the
// record as it was.
void remove_stale_rewrites(const std::filesystem::path& file);

}  // namespace frame
