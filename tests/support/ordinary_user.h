#pragma once
// An ordinary user, bound by the permissions that root is not: a folder of
// mode 0333 cannot be read by its owner, unless the owner is root.  Tests run
// as root act as the user nobody on folders lent to nobody; tests run by an
// ordinary user act as themselves.  Either way the same cases run.

#include <filesystem>
#include <string>
#include <vector>

namespace harness {

// The user nobody, whom tests run as root act as.
constexpr unsigned kNobody = 65534;

// Gives `path`, and everything in it, to the ordinary user; nothing to do
// when the tests run as an ordinary user.
void lend_to_ordinary_user(const std::filesystem::path& path);

// In a process of its own: becomes the ordinary user; false when it cannot.
bool become_ordinary_user();

// While it lives, this process (every thread of it) reads and writes files as
// the ordinary user: as root, with the effective user and group nobody's
// (its other groups stay root's); otherwise as itself.  For a part of a test
// that runs Qt, which a forked process cannot.
class ActingAsOrdinaryUser {
public:
    ActingAsOrdinaryUser();
    ~ActingAsOrdinaryUser();
    ActingAsOrdinaryUser(const ActingAsOrdinaryUser&) = delete;
    ActingAsOrdinaryUser& operator=(const ActingAsOrdinaryUser&) = delete;

private:
    bool root_;
};

// The words that run `program` with `arguments` as the ordinary user.
std::vector<std::string> as_ordinary_user(const std::filesystem::path& program, std::vector<std::string> arguments);

// The words that run `program` with `arguments` as the user nobody, from a
// test run as root.
std::vector<std::string> as_nobody(const std::filesystem::path& program, std::vector<std::string> arguments);

}  // namespace harness
