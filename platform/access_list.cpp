#include "platform/access_list.h"

#include <linux/limits.h>
#include <sys/xattr.h>

#include <cerrno>

namespace platform {
namespace {

// Where the kernel shows a file's access list.
constexpr const char* kAccessList = "system.posix_acl_access";

}  // namespace

std::optional<std::string> access_list_of(const std::filesystem::path& file) {
    // Room for the longest list the kernel keeps: read in one call, it cannot
    // grow between asking its size and reading it.
    std::string list(XATTR_SIZE_MAX, '\0');
    const ssize_t size = ::getxattr(file.c_str(), kAccessList, list.data(), list.size());
    if (size < 0 && (errno == ENODATA || errno == ENOTSUP)) return std::string();  // none, or none here
    if (size < 0) return std::nullopt;
    list.resize(static_cast<std::size_t>(size));
    return list;
}

bool give_access_list(int descriptor, const std::string& list) {
    return list.empty() || ::fsetxattr(descriptor, kAccessList, list.data(), list.size(), 0) == 0;
}

}  // namespace platform
