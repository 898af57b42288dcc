#pragma once
// A file's POSIX access list: the entries beyond owner, group and others
// (a class's group, a teacher) that a school may give a shared file.  It is
// carried from one file to another whole, in the form the kernel shows it.

#include <filesystem>
#include <optional>
#include <string>

namespace platform {

// The access list of `file`: empty where it has none beyond its mode, or its
// file system takes none; nothing when it cannot be read.
std::optional<std::string> access_list_of(const std::filesystem::path& file);

// Gives the open file `descriptor` the access list `list` (which sets its
// permission bits too); an empty list gives nothing.  False when that fails.
bool give_access_list(int descriptor, const std::string& list);

}  // namespace platform
