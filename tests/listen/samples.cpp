#include "tests/listen/samples.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>

#include "platform/whole_wav.h"
#include "tests/support/voiced.h"

namespace listening {

namespace {

using Index = std::vector<std::pair<std::uint64_t, std::size_t>>;  // a window's hash, where it begins

bool loud(std::int16_t sample) { return std::abs(static_cast<int>(sample)) > harness::kLoudSample; }

std::uint64_t hash_of(const std::vector<std::int16_t>& values, std::size_t at, std::size_t window) {
    std::uint64_t hash = 14695981039346656037ULL;
    for (std::size_t i = at; i < at + window; ++i) hash = (hash ^ static_cast<std::uint16_t>(values[i])) * 1099511628211ULL;
    return hash;
}

// Every window of the sound that is loud somewhere, by its hash.
Index index_of(const Samples& sound, std::size_t window) {
    Index index;
    for (std::size_t at = 0; at + window <= sound.size(); ++at)
        if (sound.loud_between(at, at + window)) index.emplace_back(hash_of(sound.values, at, window), at);
    std::sort(index.begin(), index.end());
    return index;
}

// The stretch around recording sample `at` and sound sample `from`, which
// are equal, as far as the two stay equal within [first, last) of the
// recording, its digital silence at both edges left out.
Found grown(const Samples& recording, std::size_t first, std::size_t last, const Samples& sound, std::size_t at,
            std::size_t from) {
    std::size_t back = 0, ahead = 0;
    while (at - back > first && from - back > 0 && recording.values[at - back - 1] == sound.values[from - back - 1])
        ++back;
    while (at + ahead < last && from + ahead < sound.size() && recording.values[at + ahead] == sound.values[from + ahead])
        ++ahead;
    Found found{at - back, from - back, back + ahead};
    while (found.length > 0 && recording.values[found.at] == 0) ++found.at, ++found.from, --found.length;
    while (found.length > 0 && recording.values[found.at + found.length - 1] == 0) --found.length;
    return found;
}

}  // namespace

bool Samples::loud_between(std::size_t from, std::size_t to) const {
    to = std::min(to, size());
    return from < to && loud_before[to] > loud_before[from];
}

std::size_t Samples::samples_in(std::chrono::milliseconds time) const {
    return static_cast<std::size_t>(time.count()) * rate / 1000;
}

std::optional<Samples> samples_of(const std::filesystem::path& wav) {
    const std::optional<platform::WavSound> sound = platform::wav_file_sound(wav);
    if (!sound || sound->format.bits != 16 || sound->format.channels != 1) return std::nullopt;
    const std::string bytes = platform::whole_samples(wav, *sound).value_or(std::string());
    Samples samples;
    samples.rate = sound->format.sample_rate;
    samples.values.resize(bytes.size() / 2);
    samples.loud_before.resize(samples.values.size() + 1);
    for (std::size_t at = 0; at < samples.values.size(); ++at) {
        const auto low = static_cast<unsigned char>(bytes[2 * at]), high = static_cast<unsigned char>(bytes[2 * at + 1]);
        samples.values[at] = static_cast<std::int16_t>(low | high << 8);
        samples.loud_before[at + 1] = samples.loud_before[at] + (loud(samples.values[at]) ? 1 : 0);
    }
    return samples;
}

// A window of a millisecond is looked up at every millisecond of the
// recording: any stretch of two milliseconds or more holds one whole.
std::vector<Found> found_in(const Samples& recording, std::size_t from, std::size_t to, const Samples& sound) {
    std::vector<Found> stretches;
    const std::size_t window = recording.rate / 1000;
    if (recording.rate != sound.rate || window == 0) return stretches;
    to = std::min(to, recording.size());
    const Index index = index_of(sound, window);
    std::size_t done = from;  // the end of the last stretch found
    for (std::size_t at = from; at + window <= to; at += window) {
        if (at < done || !recording.loud_between(at, at + window)) continue;
        const std::uint64_t hash = hash_of(recording.values, at, window);
        Found longest;
        for (auto it = std::lower_bound(index.begin(), index.end(), std::pair{hash, std::size_t{0}});
             it != index.end() && it->first == hash; ++it)
            if (std::equal(recording.values.begin() + at, recording.values.begin() + at + window,
                           sound.values.begin() + it->second))
                if (const Found found = grown(recording, done, to, sound, at, it->second); found.length > longest.length)
                    longest = found;
        if (longest.length < 2 * window) continue;
        stretches.push_back(longest);
        done = longest.at + longest.length;
    }
    return stretches;
}

}  // namespace listening
