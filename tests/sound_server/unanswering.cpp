/*
 * Stands in at a Unix socket path for a server that takes connections and never reads or writes on
 * them. The constructor removes whatever was at the path and listens there. dialled waits for the
 * first caller and takes it. leave takes what still waits, closes the listener and removes the
 * path. The taken connections stay open until the destructor closes them.
 */
#include "tests/sound_server/unanswering.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <system_error>
#include <utility>

#include "tests/sound_server/sound_server.h"

namespace sound_server {

Unanswering::Unanswering(std::filesystem::path socket) : socket_(std::move(socket)) {
    std::error_code none_there;
    // Removing first lets bind succeed where a stopped server left its socket file; the error code
    // keeps a missing file from throwing.
    std::filesystem::remove(socket_, none_there);
    listening_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The path is cut to sun_path's size less one byte, so the zeroed last byte still ends it.
    std::strncpy(address.sun_path, socket_.c_str(), sizeof address.sun_path - 1);
    // On a failed bind or listen, leave closes the socket and sets listening_ to -1, so dialled
    // then returns false at once.
    if (::bind(listening_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listening_, 16) != 0)
        leave();
}

Unanswering::~Unanswering() {
    leave();
    for (const int connection : taken_) ::close(connection);
}

bool Unanswering::dialled() {
    if (listening_ < 0) return false;
    pollfd waiting{listening_, POLLIN, 0};
    // Gives false on timeout or on a poll error.
    if (::poll(&waiting, 1, static_cast<int>(std::chrono::milliseconds(kSanity).count())) <= 0) return false;
    take_waiting();
    return !taken_.empty();
}

void Unanswering::take_waiting() {
    // The listener is non-blocking, so accept4 returns -1 once no connection waits, and the loop
    // ends.
    for (int connection; (connection = ::accept4(listening_, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;)
        taken_.push_back(connection);
}

void Unanswering::leave() {
    // A second call, as the destructor's after one made by the test, does nothing.
    if (listening_ < 0) return;
    take_waiting();
    ::close(listening_);
    listening_ = -1;
    std::error_code gone;
    std::filesystem::remove(socket_, gone);
}

}  // namespace sound_server
