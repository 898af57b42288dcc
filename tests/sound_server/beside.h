#pragma once
// paplay beside the player under test, on the sound server's second pipe
// sink ("beside", in the same process as the speakers: on PipeWire, pipewire
// itself), recorded as the speakers are (recorder.h): handed the same line
// at the same moment as the player and ended as the page closes it, it is
// heard as much of the line as the server, loaded or not, lets any player be
// heard then.  A test judges the player against it where a starved server
// cannot be ruled out.

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>

#include "tests/sound_server/recorder.h"
#include "tests/support/voiced.h"

namespace sound_server {

class Beside {
public:
    Beside();
    ~Beside();
    Beside(const Beside&) = delete;
    Beside& operator=(const Beside&) = delete;

    // Waits until the recording has begun; false when it does not.
    bool recording();
    // The recording's time now, from its start.
    std::chrono::milliseconds now() const;

    // paplay starts playing the line; stop() ends it where it is.
    void play(const std::filesystem::path& line);
    void stop();

    // What was heard, once the recording has ended.
    std::optional<harness::VoicedSound> heard();

private:
    Recorder recorder_;
    std::chrono::steady_clock::time_point begun_;
    pid_t paplay_ = -1;
};

}  // namespace sound_server
