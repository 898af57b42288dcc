#pragma once
// What heard (build/tools/heard) knows of each narration an explanation page
// plays: its sound, as voiced frames and as samples, the sound server's
// stream that played it, and the clock that lays the times the server's
// events were seen on the recording of the speakers.

#include <chrono>
#include <cstddef>
#include <optional>

#include "tests/listen/samples.h"
#include "tests/support/page_timeline.h"
#include "tests/support/voiced.h"

namespace listening {

using std::chrono::milliseconds;

// A little for the time between the server's event and its being seen.
inline constexpr milliseconds kSeenLate{30};
// A stream the page has not closed by the end of the recording plays on.
inline constexpr double kPlaysOn = 3600;

struct Stream {
    double opened = 0, closed = 0;  // seconds, as seen
};

struct Played {
    const harness::Narration* narration;
    harness::VoicedSound sound;
    std::optional<Samples> samples;  // none for one that is not mono
    std::optional<Stream> stream;    // none when the server saw too few streams
};

inline milliseconds ms(double seconds) { return milliseconds(static_cast<long long>(seconds * 1000 + 0.5)); }
inline double s(milliseconds time) { return double(time.count()) / 1000; }
inline double s_of_frames(std::size_t frames) { return s(harness::kVoicedFrame * frames); }

// Recording time of a time seen, from the reference: its voice started
// where the recording first shows a voice.
struct Clock {
    double lag = 0;
    milliseconds at(double seen) const { return ms(seen + lag); }
};

// From the narration's start to when the page closes it, or to its end.
inline milliseconds slot_of(const Played& one) {
    return one.narration->closed ? *one.narration->closed - one.narration->start : one.sound.length();
}

}  // namespace listening
