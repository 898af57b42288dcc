// heard: how much of an explanation page's narration a recording of the
// speakers holds (scripts/listen makes the recording and runs this).
//
//   heard UNIT PAGE [RECORDING EVENTS]
//
// With UNIT and PAGE alone it prints how long to listen to the page.
// RECORDING is a 16-bit WAV of the sound server's output from before the
// page started.  EVENTS holds the server's events with the time each was
// seen, one a line ("1765412345.123456789 Event 'new' on sink-input #3"):
// the first stream is the reference, the page's first sound played by a
// player that hands the server the whole file at once; every later stream
// is one of the page's narrations, in the page's order.  A line "Server
// gone" tells that the server went away (killed): its streams ended there,
// and the next server numbers its streams afresh.  The reference
// ties the event times to the recording.  Each narration may be heard for
// the slot its page gives it (from its start to when the page closes it):
// its voiced time within that slot is what should be heard, and what the
// recording holds of those voiced frames while its stream was open is what
// was.  Its own samples found in the recording after its close were heard
// after its close.
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string_view>
#include <string>
#include <vector>

#include "platform/tool_options.h"
#include "tests/listen/narration_heard.h"
#include "tests/listen/played.h"
#include "tests/listen/samples.h"
#include "tests/listen/streams.h"
#include "tests/support/page_timeline.h"
#include "tests/support/voiced.h"

namespace {

namespace fs = std::filesystem;
using namespace listening;

constexpr std::string_view kUsage =
    "usage: heard UNIT PAGE [RECORDING EVENTS]\n"
    "With UNIT and PAGE alone: how long to listen to the page, in seconds, from its\n"
    "start to the end of its last narration, with a little to spare.\n"
    "How much of the narration of explanation PAGE of UNIT the recording of the\n"
    "speakers holds, per narration and for the page: the voiced time heard while\n"
    "each narration's stream was open, against its voiced time within the slot\n"
    "the page gives it (a narration the recording holds whole is heard 100 %),\n"
    "and when each started against its traced time, both counted from the page's\n"
    "first narration; the drift is the last narration's.  Heard after its close:\n"
    "each narration whose own samples the recording holds more than 0.1 s after\n"
    "its close, how long, and from how long after the close.\n"
    "EVENTS: the sound server's stream events, each with the\n"
    "time it was seen; the first stream is a reference play of the page's first\n"
    "sound.  A line \"Server gone\" ends every stream open then.  Made and run by\n"
    "scripts/listen.\n";

// How far the page's voices lie from where the reference's timing puts
// them: the shift that lays the most of their voiced frames, each cut where
// its stream closed, on voiced frames of the recording.  The same for every
// narration of a page; a narration heard later than the others loses the
// difference.
milliseconds best_shift(const harness::VoicedSound& recording, const std::vector<Played>& played, Clock clock) {
    milliseconds best{0};
    std::size_t most = 0;
    for (milliseconds shift{-3000}; shift <= milliseconds{3000}; shift += harness::kVoicedFrame) {
        std::size_t matched = 0;
        for (const Played& one : played) {
            if (!one.stream) continue;
            const auto first = (clock.at(one.stream->opened) + shift).count() / harness::kVoicedFrame.count();
            const auto open = ms(one.stream->closed - one.stream->opened) / harness::kVoicedFrame;
            for (long long f = 0; f < open && f < static_cast<long long>(one.sound.frames.size()); ++f) {
                const long long at = first + f;
                if (at >= 0 && at < static_cast<long long>(recording.frames.size()) && one.sound.frames[f] &&
                    recording.frames[at])
                    ++matched;
            }
        }
        if (matched > most) most = matched, best = shift;
    }
    return best;
}

double share(double heard, double voiced) { return voiced > 0 ? 100 * heard / voiced : 100.0; }

int report(const std::string& unit, int page, const harness::VoicedSound& recording,
           const Samples& samples, const std::vector<Stream>& streams, const fs::path& sounds,
           const harness::PageTimeline& timeline) {
    const auto reference = harness::voiced_sound(sounds / timeline.narrations.front().sound);
    const auto onset = recording.first_voiced(milliseconds(0));
    if (streams.empty()) {
        std::cerr << "heard: no stream event could be read\n";
        return 1;
    }
    if (!reference || !reference->first_voiced(milliseconds(0)) || !onset) {
        std::cerr << "heard: the reference is not in the recording\n";
        return 1;
    }
    Clock clock{s(*onset) - s(*reference->first_voiced(milliseconds(0))) - streams.front().opened};
    std::vector<Played> played;
    for (const harness::Narration& narration : timeline.narrations)
        if (auto sound = harness::voiced_sound(sounds / narration.sound))
            played.push_back({&narration, std::move(*sound), samples_of(sounds / narration.sound), std::nullopt});
    const std::size_t given = give_streams(played, streams);
    const milliseconds shift = best_shift(recording, played, clock);
    clock.lag += s(shift);
    std::printf("%s page %d: each narration's slot on the page, its voiced time within the slot, the\n"
                "voiced time heard while its stream was open, the share, when it started against\n"
                "its traced time (both counted from the page's first narration), when its stream\n"
                "opened (from the first one's) and how long it was open.  The page's voices were\n"
                "heard %.2f s from where the reference's timing puts them.\n",
                unit.c_str(), page, s(shift));
    Heard total;
    const Played* lowest = nullptr;
    double lowest_share = 101;
    std::optional<milliseconds> first, last_off, most_off;
    std::vector<Heard> heards;
    for (const Played& one : played) heards.push_back(hear(one, samples, clock));
    for (std::size_t i = 0; i < played.size(); ++i) {
        const Played& one = played[i];
        const Heard& heard = heards[i];
        total.voiced += heard.voiced;
        total.heard += heard.heard;
        if (share(heard.heard, heard.voiced) < lowest_share) lowest = &one, lowest_share = share(heard.heard, heard.voiced);
        if (!first && heard.started) first = *heard.started - one.narration->start;
        char start[16] = "  unheard", open[16] = "plays on", at[16] = "      -";
        if (first && heard.started) {
            last_off = *heard.started - one.narration->start - *first;
            if (!most_off || abs(*last_off) > abs(*most_off)) most_off = last_off;
            std::snprintf(start, sizeof start, "%+7.3f s", s(*last_off));
        }
        if (!one.stream) std::snprintf(open, sizeof open, "-");
        else if (heard.open_for < kPlaysOn) std::snprintf(open, sizeof open, "%6.2f s", heard.open_for);
        if (one.stream) std::snprintf(at, sizeof at, "%7.2f", one.stream->opened - streams[1].opened);
        std::printf("  %-12s slot %6.2f s  voiced %5.2f s  heard %5.2f s  %5.1f %%  start %s  opened at %s  open %s  %s\n",
                    one.narration->sound.c_str(), s(heard.slot), heard.voiced, heard.heard,
                    share(heard.heard, heard.voiced), start, at, open, one.narration->sentence.c_str());
    }
    std::printf("  heard after its close:%s\n", heard_after_close(played, heards, samples, clock).c_str());
    if (given != played.size() || given + 1 != streams.size())
        std::printf("  (the server saw %zu narration streams, the page plays %zu)\n", streams.size() - 1, played.size());
    std::printf("%s page %d: heard %.2f of %.2f voiced seconds, %.1f %%; lowest %.1f %% (%s); drift %+.3f s, "
                "most off %+.3f s\n",
                unit.c_str(), page, total.heard, total.voiced, share(total.heard, total.voiced), lowest_share,
                lowest ? lowest->narration->sound.c_str() : "-", s(last_off.value_or(milliseconds(0))),
                s(most_off.value_or(milliseconds(0))));
    return 0;
}

// From the page's start until its last narration has ended and a little
// more, for the drawing between pauses and the way to the page.
double listening_time(const harness::PageTimeline& timeline, const fs::path& sounds) {
    milliseconds last{0};
    for (const harness::Drawing& drawing : timeline.drawings) last = std::max(last, drawing.at);
    for (const harness::Narration& narration : timeline.narrations) {
        const auto sound = harness::voiced_sound(sounds / narration.sound);
        const milliseconds heard = narration.closed ? *narration.closed : narration.start + sound.value_or(harness::VoicedSound{}).length();
        last = std::max(last, heard);
    }
    return s(last) * 1.05 + 4;
}

}  // namespace

int main(int argc, char** argv) {
    if (const auto status = platform::answer_options(argc, argv, kUsage)) return *status;
    if (argc != 3 && argc != 5) return platform::refuse_call(kUsage);
    const std::string unit = argv[1];
    const int page = std::atoi(argv[2]);
    const fs::path trace = fs::path(COURSE_TESTS_DIR) / "units" / unit / "traces" /
                           ("page" + std::to_string(page) + ".trace");
    const fs::path sounds = fs::path(COURSE_SOUNDS_DIR) / unit;
    if (!fs::exists(trace)) {
        std::cerr << "heard: " << unit << " has no explanation page " << argv[2] << "\n";
        return 2;
    }
    const harness::PageTimeline timeline = harness::page_timeline(
        trace, sounds, harness::narration_sentences(fs::path(COURSE_UNITS_DIR) / unit / "narration.txt"));
    if (argc == 3) {
        std::printf("%.1f\n", listening_time(timeline, sounds));
        return 0;
    }
    const std::optional<harness::VoicedSound> recording = harness::voiced_sound(argv[3]);
    const std::optional<Samples> samples = samples_of(argv[3]);
    if (!recording || !samples || timeline.narrations.empty()) {
        std::cerr << "heard: no 16-bit mono recording in " << argv[3] << ", or no narration on the page\n";
        return 1;
    }
    return report(unit, page, *recording, *samples, streams_of(argv[4]), sounds, timeline);
}
