#pragma once
// A PulseAudio daemon of the test's own, its speakers a pipe it writes what
// it plays into as it plays it, in real time (a pipe sink, which never takes
// back what it has written): a machine with a sound output, on any machine
// where pulseaudio is installed.  It lives in a folder of its own, is told to
// end with the test, and the test's Qt finds it through the environment; the
// test's temporary files (TMPDIR) lie in that folder too.  With
// COURSE_SOUND_SERVER=pipewire in the environment it is PipeWire's PulseAudio
// service instead, with pipewire and WirePlumber (pipewire.sh), its pipe
// sink written only while it plays.

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/audio_backend.h"

namespace sound_server {

// What the speakers' pipe carries: 16-bit little-endian mono samples.
inline constexpr int kSpeakersRate = 48000;

// How long the tests wait at most for what no working program misses on a
// busy machine.
inline constexpr std::chrono::seconds kSanity{20};

class SoundServer {
public:
    // Starts the daemon and waits until it takes connections; it must be
    // made before the application, which connects to a sound server once.
    SoundServer();
    ~SoundServer();
    SoundServer(const SoundServer&) = delete;
    SoundServer& operator=(const SoundServer&) = delete;

    bool installed() const { return installed_; }
    // Empty when the daemon runs; else why it does not.
    const std::string& failure() const { return failure_; }

    // The socket the daemon listens on, which the environment names.
    std::filesystem::path socket() const { return folder_ / "native"; }
    // The pipe the daemon's speakers write into (tests/sound_server/recorder.h).
    std::filesystem::path speakers() const { return folder_ / "speakers"; }
    // The pipe of a second such sink, "beside", in the same process as the
    // speakers (tests/sound_server/beside.h).
    std::filesystem::path beside() const { return folder_ / "beside"; }

    // Stops the daemon (every process of it) where it is, as a hung one, and
    // lets it go on.
    void stop() const;
    void go_on() const;
    // Kills the daemon, every process of it, as a crash does; its socket and
    // its speakers' pipe stay behind.
    void crash();
    // Starts the daemon again in its folder, on the same socket and
    // speakers; false when it does not take connections (failure() says why).
    bool start_again();

private:
    bool start();
    bool wait_until_listening();

    std::filesystem::path folder_;
    bool installed_ = false;
    pid_t daemon_ = -1;
    std::string failure_;
};

// How many streams the server plays for the process, and how many
// connections the process has to it, by pactl's machine listing (its words
// are left untranslated); nothing when the listing cannot be read.
std::optional<int> streams_of(pid_t process);
std::optional<int> connections_of(pid_t process);
// Asks `count` of this process again until it answers `wanted`, for at most
// a bound no working program misses on a busy machine; its last answer.
std::optional<int> awaited(std::optional<int> (*count)(pid_t), int wanted);
// Whether the speakers take a sound, asked again until they do, for at most
// the same bound: a player's speakers take none until their sound thread
// has reached a server and been answered, which they do by themselves at
// their start (the server lists the connection before it has answered).
// Each sound refused also has the speakers look for a server at once.
bool speakers_ready(platform::AudioBackend& speakers);

// The test program's option that makes it a player of the one WAV named
// after it, through the sound device: it plays the line, waits as a page
// waits after a background narration's play, and stops itself (SIGSTOP);
// continued, it closes the line, waits as long, and stops itself again;
// continued, it ends, with status 0 when every command succeeded.
inline constexpr const char* kPlayThenStop = "--play-then-stop";

// The test program's one daemon, started at the first call, before the
// application that connects to it.
SoundServer& test_server();

}  // namespace sound_server
