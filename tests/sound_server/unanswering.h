#pragma once
// A server hung before its first word, in the place of the test's sound
// server while it is down: a socket that takes connections and never
// answers them.  It can leave the place to a server while it goes on
// holding, unanswered, the connections it took, until it is destroyed.

#include <filesystem>
#include <vector>

namespace sound_server {

class Unanswering {
public:
    // Listens at `socket`, in place of what stood there.
    explicit Unanswering(std::filesystem::path socket);
    ~Unanswering();
    Unanswering(const Unanswering&) = delete;
    Unanswering& operator=(const Unanswering&) = delete;

    // Waits until a connection comes, for at most a bound no working program
    // misses on a busy machine, and takes it; false when none came.
    bool dialled();
    // Takes what connections wait, stops listening and leaves the place empty.
    void leave();

private:
    void take_waiting();

    std::filesystem::path socket_;
    int listening_ = -1;
    std::vector<int> taken_;
};

}  // namespace sound_server
