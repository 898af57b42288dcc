/*
 * Opens a path read-only and keeps it only when fstat shows a regular file, taking its size at
 * that moment. open_or_why does all the opening, and open and open_or_report turn its result into
 * nothing or a RunError. Reads use pread at an absolute offset, so they share no file position and
 * a const file can be read again from anywhere.
 */
#include "platform/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

#include "platform/file_errors.h"

namespace platform {

std::variant<RegularFile, ErrorNumber> RegularFile::open_or_why(const std::filesystem::path& file) {
    // Not blocking: a named pipe opens at once instead of waiting for a
    // writer, and is then turned away as no regular file.
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0) return file_error(errno);
    struct stat status {};
    const bool looked = ::fstat(descriptor, &status) == 0;
    if (!looked || !S_ISREG(status.st_mode)) {
        // Where fstat itself failed, errno still holds its error, so it is mapped before close can
        // change it; a folder, pipe or device found there counts as FileNotFound.
        const ErrorNumber why = looked ? ErrorNumber::FileNotFound : file_error(errno);
        ::close(descriptor);
        return why;
    }
    return RegularFile(descriptor, static_cast<std::uint64_t>(status.st_size));
}

std::optional<RegularFile> RegularFile::open(const std::filesystem::path& file) {
    std::variant<RegularFile, ErrorNumber> opened = open_or_why(file);
    if (RegularFile* regular = std::get_if<RegularFile>(&opened)) return std::move(*regular);
    return std::nullopt;
}

RegularFile RegularFile::open_or_report(const std::filesystem::path& file) {
    std::variant<RegularFile, ErrorNumber> opened = open_or_why(file);
    if (const ErrorNumber* why = std::get_if<ErrorNumber>(&opened)) throw RunError(*why);
    return std::move(std::get<RegularFile>(opened));
}

RegularFile::RegularFile(RegularFile&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)), size_(other.size_) {}

// A moved-from file holds -1 and closes nothing.
RegularFile::~RegularFile() {
    if (descriptor_ >= 0) ::close(descriptor_);
}

std::optional<std::string> RegularFile::read(std::uint64_t at, std::size_t count) const {
    std::string bytes;
    char buffer[65536];
    while (bytes.size() < count) {
        const std::size_t wanted = std::min(sizeof buffer, count - bytes.size());
        // Each pass asks for at most 64 KiB, starting at `at` plus the bytes already read; e.g. a
        // count of 100000 takes 65536 bytes, then 34464.
        const ssize_t got = ::pread(descriptor_, buffer, wanted, static_cast<off_t>(at + bytes.size()));
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return std::nullopt;
        // Zero bytes means the file ends there, so the shorter string is returned rather than an
        // error.
        if (got == 0) break;
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    return bytes;
}

std::string read_regular_file(const std::filesystem::path& file, std::size_t most) {
    std::optional<std::string> bytes = RegularFile::open_or_report(file).read(0, most);
    if (!bytes) throw RunError(ErrorNumber::DeviceFailed);
    return std::move(*bytes);
}

}  // namespace platform
