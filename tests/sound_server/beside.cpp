#include "tests/sound_server/beside.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

namespace sound_server {

namespace fs = std::filesystem;

Beside::Beside() : recorder_(fs::temp_directory_path() / "beside.wav", test_server().beside()) {}

Beside::~Beside() { stop(); }

bool Beside::recording() {
    if (!recorder_.recording()) return false;
    begun_ = std::chrono::steady_clock::now();
    return true;
}

std::chrono::milliseconds Beside::now() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - begun_);
}

// paplay hands the server as much of the line ahead as the player does: the
// whole of it (the lines here are shorter than its latency).
void Beside::play(const fs::path& line) {
    stop();
    std::string words[] = {"paplay", "--device=beside", "--latency-msec=10000", line.string()};
    char* argv[] = {words[0].data(), words[1].data(), words[2].data(), words[3].data(), nullptr};
    if (::posix_spawnp(&paplay_, "paplay", nullptr, nullptr, argv, environ) != 0) paplay_ = -1;
}

// Killed, paplay leaves the server at once, as a closed line does.
void Beside::stop() {
    if (paplay_ <= 0) return;
    ::kill(paplay_, SIGKILL);
    ::waitpid(paplay_, nullptr, 0);
    paplay_ = -1;
}

std::optional<harness::VoicedSound> Beside::heard() { return harness::voiced_sound(recorder_.stop()); }

}  // namespace sound_server
