/*
 * Lets tests act as an ordinary user whether or not they run as root. As root, paths are given to
 * nobody with lchown, and a process of its own drops to nobody for good. ActingAsOrdinaryUser
 * switches only the effective ids while it lives, and programs run under setpriv. Run as anyone
 * else, each of these does nothing or runs the program as it is.
 */
#include "tests/support/ordinary_user.h"

#include <grp.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>
#include <system_error>

namespace harness {
namespace {

namespace fs = std::filesystem;

bool root() { return ::geteuid() == 0; }

}  // namespace

void lend_to_ordinary_user(const fs::path& path) {
    if (!root()) return;
    ::lchown(path.c_str(), kNobody, kNobody);
    std::error_code error;
    // symlink_status keeps a link to a folder from being walked into.
    if (!fs::is_directory(fs::symlink_status(path, error))) return;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(path))
        ::lchown(entry.path().c_str(), kNobody, kNobody);
}

bool become_ordinary_user() {
    // Groups, then group, then user: once setuid drops root, setgid would no longer be allowed.
    return !root() || (::setgroups(0, nullptr) == 0 && ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0);
}

ActingAsOrdinaryUser::ActingAsOrdinaryUser() : root_(root()) {
    // The group comes first, because after seteuid to nobody setegid would be refused.
    if (root_ && (::setegid(kNobody) != 0 || ::seteuid(kNobody) != 0)) throw std::runtime_error("cannot act as nobody");
}

ActingAsOrdinaryUser::~ActingAsOrdinaryUser() {
    if (!root_) return;
    // The user comes back first, because as nobody setegid(0) would fail.
    if (::seteuid(0) != 0 || ::setegid(0) != 0) std::abort();  // the tests cannot go on as another user
}

std::vector<std::string> as_nobody(const fs::path& program, std::vector<std::string> arguments) {
    const std::string id = std::to_string(kNobody);
    std::vector<std::string> words{"/usr/bin/setpriv", "--reuid=" + id, "--regid=" + id, "--clear-groups",
                                   program.string()};
    words.insert(words.end(), arguments.begin(), arguments.end());
    return words;
}

std::vector<std::string> as_ordinary_user(const fs::path& program, std::vector<std::string> arguments) {
    if (root()) return as_nobody(program, std::move(arguments));
    // Not root: the program's path, followed by its arguments.
    arguments.insert(arguments.begin(), program.string());
    return arguments;
}

}  // namespace harness
