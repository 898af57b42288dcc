#pragma once
// A 16-bit mono sound's samples, for what a recording of the speakers holds
// of a narration: where either is loud (a sample louder than 3 % of full
// scale, the measure of tests/support/voiced.h), over any stretch, and the
// stretches of a narration that a recording holds sample for sample (what a
// sound server plays of a stream in the stream's own rate and at full
// volume reaches its speakers unchanged).

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace listening {

struct Samples {
    std::vector<std::int16_t> values;
    unsigned rate = 0;
    std::vector<std::uint32_t> loud_before;  // how many loud samples come before each, and before the end

    std::size_t size() const { return values.size(); }
    // Whether a sample in [from, to) is loud; none beyond the end is.
    bool loud_between(std::size_t from, std::size_t to) const;
    // The samples in a stretch of time.
    std::size_t samples_in(std::chrono::milliseconds time) const;
};

// Nothing for a file that is no 16-bit mono WAV.
std::optional<Samples> samples_of(const std::filesystem::path& wav);

// A stretch of a sound that a recording holds sample for sample: where it
// begins in the recording and in the sound, and how many samples it holds.
struct Found {
    std::size_t at = 0, from = 0, length = 0;
};

// The stretches of `sound` found in `recording` between its samples `from`
// and `to`, each loud somewhere and at least two milliseconds long, without
// the digital silence at their edges, in the recording's order.  None when
// the two are not of one rate.
std::vector<Found> found_in(const Samples& recording, std::size_t from, std::size_t to, const Samples& sound);

}  // namespace listening
