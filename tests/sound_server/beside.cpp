#include "tests/sound_server/beside.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace sound_server {

namespace fs = std::filesystem;

Beside::Beside() : pipe_(fs::temp_directory_path() / "beside") {
    const std::string sink = "sink_name=beside format=s16le channels=1 use_system_clock_for_timing=yes rate=" +
                             std::to_string(kSpeakersRate) + " file=" + pipe_.string();
    if (FILE* pactl = ::popen(("LC_ALL=C pactl load-module module-pipe-sink " + sink + " 2>/dev/null").c_str(), "r")) {
        char number[32] = {};
        if (std::fgets(number, sizeof number, pactl) != nullptr) module_ = std::strtol(number, nullptr, 10);
        if (::pclose(pactl) != 0) module_ = -1;
    }
    if (module_ >= 0) recorder_.emplace(pipe_.parent_path() / "beside.wav", pipe_);
}

Beside::~Beside() {
    stop();
    recorder_.reset();
    if (module_ >= 0) std::system(("pactl unload-module " + std::to_string(module_) + " 2>/dev/null").c_str());
}

bool Beside::recording() {
    if (!recorder_ || !recorder_->recording()) return false;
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

std::optional<harness::VoicedSound> Beside::heard() {
    if (!recorder_) return std::nullopt;
    return harness::voiced_sound(recorder_->stop());
}

}  // namespace sound_server
