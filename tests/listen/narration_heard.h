#pragma once
// What a recording of the speakers holds of each narration a page plays:
// its voiced frames heard while its stream was open, each narration measured
// on its own grid of frames, so that one the recording holds whole is heard
// whole; when it started; and its own samples heard after its close.

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "tests/listen/played.h"
#include "tests/listen/samples.h"

namespace listening {

struct Heard {
    double voiced = 0, heard = 0;  // seconds of its voiced frames within its slot, and of those heard
    // When the sound's first sample was played, in recording time: where the
    // most of its voiced frames lie on loud stretches of the recording while
    // its stream was open (where the recording holds it sample for sample,
    // if it does there).
    std::optional<milliseconds> started;
    milliseconds slot{0};
    double open_for = 0;
};

// What the recording holds of the narration while its stream was open.
Heard hear(const Played& one, const Samples& recording, Clock clock);

// The page closes each narration before it plays the next, and a stream's
// end ends its sound: a narration's own samples found in the recording after
// its close (the earlier of its stream's end and the page's close of it, as
// the page's narrations lie on the recording) are heard after its close,
// from 0.1 s after it on, whatever the page played meanwhile.  A stopped server
// plays on what it had taken once it goes on.  Where the page plays the same
// sound again, its samples while that stream is open are not counted.
// Told as " SOUND2.WAV (0.043 s, from 4.27 s after its close)" a narration,
// or " none".
std::string heard_after_close(const std::vector<Played>& played, const std::vector<Heard>& heard,
                              const Samples& recording, Clock clock);

}  // namespace listening
