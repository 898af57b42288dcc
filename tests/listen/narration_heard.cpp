#include "tests/listen/narration_heard.h"

#include <algorithm>
#include <cstdio>

namespace listening {

namespace {

// What the speakers may play of a narration after its close: what they had
// taken before it, and the page's close as the narrations place it.
constexpr milliseconds kTakenAhead{100};

// A narration laid on the recording from its recording sample `at` on: how
// many of its first frames, voiced, are heard: those that lie within [from,
// to) on a stretch of the recording that is loud somewhere, measured on the
// narration's own grid, and those `found` marks (a loud sample of theirs
// found in the recording sample for sample).  A narration the recording
// holds whole is heard in every voiced frame.
std::size_t voiced_at(const Played& one, const std::vector<bool>& found, const Samples& recording,
                      long long at, long long from, long long to) {
    const long long frame = recording.rate / 100;
    std::size_t laid = 0;
    for (std::size_t k = 0; k < found.size(); ++k) {
        const long long begin = at + static_cast<long long>(k) * frame;
        if (one.sound.frames[k] &&
            (found[k] || (begin >= from && begin + frame <= to &&
                          recording.loud_between(static_cast<std::size_t>(begin), static_cast<std::size_t>(begin + frame)))))
            ++laid;
    }
    return laid;
}

struct Laid {
    long long at = 0;
    std::size_t frames = 0;
};

// Where the narration lies on the recording between its samples `from` and
// `to`, and how many of its first `frames` frames are heard there.  Where
// the recording holds stretches of it sample for sample (a recorder that
// runs ahead of the clock may leave out a silent sample, and so part them),
// it lies where its first stretch does, and each frame with a loud sample in
// a stretch is heard; else where the most of its voiced frames lie on loud
// stretches of the recording, found frame by frame, then sample by sample.
Laid laid_on(const Played& one, std::size_t frames, const Samples& recording, long long from, long long to) {
    std::vector<bool> found(frames);
    std::optional<Found> first;
    if (one.samples)
        for (const auto& stretch : found_in(recording, from, to, *one.samples)) {
            if (!first || stretch.from < first->from) first = stretch;
            for (std::size_t k = 0; k < frames; ++k) {
                const std::size_t begin = one.samples->samples_in(harness::kVoicedFrame * k),
                                  end = one.samples->samples_in(harness::kVoicedFrame * (k + 1));
                found[k] = found[k] || one.samples->loud_between(std::max(begin, stretch.from),
                                                                 std::min(end, stretch.from + stretch.length));
            }
        }
    if (first) {
        const long long at = static_cast<long long>(first->at) - static_cast<long long>(first->from);
        return {at, voiced_at(one, found, recording, at, from, to)};
    }
    const long long frame = recording.rate / 100;
    Laid best;
    const auto try_at = [&](long long at) {
        if (const std::size_t laid = voiced_at(one, found, recording, at, from, to); laid > best.frames) best = {at, laid};
    };
    for (long long at = from - static_cast<long long>(frames) * frame; at < to; at += frame) try_at(at);
    for (long long at = best.at - frame, coarse = best.at; at <= coarse + frame; ++at) try_at(at);
    return best;
}

}  // namespace

Heard hear(const Played& one, const Samples& recording, Clock clock) {
    const milliseconds slot = slot_of(one);
    const std::size_t frames = std::min<std::size_t>(slot / harness::kVoicedFrame, one.sound.frames.size());
    Heard heard;
    heard.voiced = s_of_frames(one.sound.voiced_between(milliseconds(0), slot));
    heard.slot = slot;
    if (!one.stream) return heard;
    const auto sample = [&](milliseconds time) {
        return static_cast<long long>(time.count()) * recording.rate / 1000;
    };
    const Laid laid = laid_on(one, frames, recording, sample(clock.at(one.stream->opened) - kSeenLate),
                              std::min<long long>(sample(clock.at(one.stream->closed) + kSeenLate),
                                                  static_cast<long long>(recording.size())));
    heard.heard = s_of_frames(laid.frames);
    if (laid.frames > 0) heard.started = milliseconds(laid.at * 1000 / recording.rate);
    heard.open_for = one.stream->closed - one.stream->opened;
    return heard;
}

std::string heard_after_close(const std::vector<Played>& played, const std::vector<Heard>& heard,
                              const Samples& recording, Clock clock) {
    std::vector<milliseconds> page_starts;  // the page's start on the recording, by each narration heard
    for (std::size_t i = 0; i < played.size(); ++i)
        if (heard[i].started) page_starts.push_back(*heard[i].started - played[i].narration->start);
    std::sort(page_starts.begin(), page_starts.end());
    const auto at = [&](milliseconds time) { return recording.samples_in(std::max(time, milliseconds(0))); };
    std::string names;
    for (std::size_t i = 0; i < played.size(); ++i) {
        const Played& one = played[i];
        if (!one.stream || !one.samples) continue;
        milliseconds close = clock.at(one.stream->closed);
        if (one.narration->closed && !page_starts.empty())
            close = std::min(close, page_starts[page_starts.size() / 2] + *one.narration->closed);
        std::size_t length = 0;
        std::optional<std::size_t> first;
        for (const auto& found : found_in(recording, at(close + kTakenAhead), recording.size(), *one.samples)) {
            const bool again = std::any_of(played.begin(), played.end(), [&](const Played& other) {
                return &other != &one && other.stream && other.narration->sound == one.narration->sound &&
                       found.at + found.length > at(clock.at(other.stream->opened) - kSeenLate) &&
                       found.at < at(clock.at(other.stream->closed) + kSeenLate);
            });
            if (again) continue;
            length += found.length;
            if (!first) first = found.at;
        }
        if (first) {
            char told[96];
            std::snprintf(told, sizeof told, " %s (%.3f s, from %.2f s after its close)", one.narration->sound.c_str(),
                          double(length) / recording.rate, double(*first) / recording.rate - s(close));
            names += told;
        }
    }
    return names.empty() ? " none" : names;
}

}  // namespace listening
