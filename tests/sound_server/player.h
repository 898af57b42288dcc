#pragma once
// The narration player as a page drives it, on the test's sound server: the
// sound device on the pupil's speakers, by the real clock, playing WAV files
// from a folder of the test's own, with what the speakers play recorded
// from the start.

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/sound_device.h"
#include "platform/sound_thread.h"
#include "tests/platform/wav_maker.h"
#include "tests/sound_server/recorder.h"
#include "tests/support/voiced.h"

namespace sound_server {

class Player {
public:
    explicit Player(const std::string& name)
        : folder_(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()))),
          recorder_((std::filesystem::create_directories(folder_), folder_ / "heard.wav")) {}
    ~Player() {
        speakers_.reset();
        std::filesystem::remove_all(folder_);
    }
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    bool recording() const { return recorder_.recording(); }
    // Recording, and the speakers take sounds.
    bool ready() { return recording() && speakers_ready(*speakers_); }
    void write(const std::string& name, const std::string& bytes) const { wav_maker::write(folder_ / name, bytes); }
    bool send(const std::string& command) { return sound_.send(command); }
    void sleep(std::chrono::milliseconds time) { clock_.sleep(time); }

    // Ends the recording: the voiced frames of each part of it that silence
    // of at least `gap` sets apart, in order; nothing when it cannot be read.
    std::optional<std::vector<std::size_t>> heard_parts(std::chrono::milliseconds gap) {
        const std::optional<harness::VoicedSound> heard = harness::voiced_sound(recorder_.stop());
        if (!heard) return std::nullopt;
        return harness::voiced_parts(*heard, gap);
    }

    std::filesystem::path file(std::string_view name) const { return folder_ / name; }

private:
    std::optional<std::filesystem::path> found(std::string_view name) const {
        if (!std::filesystem::exists(file(name))) return std::nullopt;
        return file(name);
    }

    std::filesystem::path folder_;
    Recorder recorder_;
    platform::RealClock clock_;
    std::optional<platform::SoundThread> speakers_{std::in_place};
    platform::SoundDevice sound_{*speakers_, clock_, [this](std::string_view name) { return found(name); }};
};

}  // namespace sound_server
