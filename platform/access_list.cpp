#include "platform/access_list.h"

#include <sys/xattr.h>

#include <cerrno>

namespace platform {
namespace {

// Where the kernel shows a file's access list.
constexpr const char* kAccessList = "system.posix_acl_access";

}  // namespace

std::optional<std::string> access_list_of(const std::filesystem::path& file) {
    for (;;) {
        const ssize_t size = ::getxattr(file.c_str(), kAccessList, nullptr, 0);
        if (size < 0 && (errno == ENODATA || errno == ENOTSUP)) return std::string();
        if (size < 0) return std::nullopt;
        std::string list(static_cast<std::size_t>(size), '\0');
        const ssize_t got = ::getxattr(file.c_str(), kAccessList, list.data(), list.size());
        if (got >= 0) return list.substr(0, static_cast<std::size_t>(got));
        if (errno != ERANGE && errno != ENODATA) return std::nullopt;  // ERANGE: it grew meanwhile
    }
}

bool give_access_list(int descriptor, const std::string& list) {
    return list.empty() || ::fsetxattr(descriptor, kAccessList, list.data(), list.size(), 0) == 0;
}

}  // namespace platform
