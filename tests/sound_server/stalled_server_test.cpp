// The narration player on a sound server that stops answering for a while,
// as one held up by a loaded machine or a device that switches does: no
// command holds the page, a line closed while the server was stopped is not
// heard after its close, the server holds no stream of ours once it goes on,
// and the lines that follow are heard.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <numeric>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tests/platform/wav_maker.h"
#include "tests/sound_server/beside.h"
#include "tests/sound_server/player.h"
#include "tests/sound_server/sound_server.h"
#include "tests/support/voiced.h"

namespace {

namespace wm = wav_maker;
using namespace std::chrono_literals;
using std::chrono::milliseconds;

// Far less than the second a command that waited on the stopped server
// would hold the page, and more than a loaded machine keeps the page's thread
// from running (how long a command takes is bench/sound_bench's to measure).
constexpr auto kAtOnce = 250ms;
// Longer than the sound layer waits for the server's answer.
constexpr auto kStall = 2500ms;
// What the server's speakers may have taken of a line ahead of the moment
// they play it.
constexpr auto kAhead = 400ms;
// Apart enough to tell the lines apart in the recording.
constexpr auto kApart = 1500ms;
// What a server woken from a 0.6 s stop may skip of a line it was playing:
// up to about as long as it was stopped (PipeWire's speakers, loaded: 0.43 s
// measured).
constexpr auto kLostInAStop = 700ms;
// What a server that goes on may still play of a line closed while it was
// stopped, before it drops it, whatever paplay's beside it does: the two
// are not dropped together.  As long as it was stopped: its speakers make up
// at once for the time they lost, and may do so before the server has read
// the close (measured on PulseAudio: 50 to 60 ms as a rule, 350 ms beside a
// build, once 2.2 s beside a build and two sanitized runs of these tests;
// on PipeWire, loaded: up to 1.12 s of ours, none of paplay's).  The line
// after them is played that much later too, to be heard apart.
constexpr auto kPlayedOn = kStall;

// The test's server stopped, and going on again however the test ends.
struct Stopped {
    Stopped() { sound_server::test_server().stop(); }
    ~Stopped() { sound_server::test_server().go_on(); }
    Stopped(const Stopped&) = delete;
    Stopped& operator=(const Stopped&) = delete;
};

TEST(StalledServer, NoCommandHoldsThePageNorPlaysAClosedLineAndNothingOfOursIsLeft) {
    sound_server::Player player("stalled");
    sound_server::Beside beside;
    ASSERT_TRUE(player.ready() && beside.recording());
    player.write("LONG.WAV", wm::tone_ms(6000));
    player.write("SHORT.WAV", wm::tone_ms(500));
    std::vector<std::pair<std::string, std::chrono::steady_clock::duration>> held;
    const auto send = [&](const std::string& command) {
        const auto start = std::chrono::steady_clock::now();
        player.send(command);
        held.emplace_back(command, std::chrono::steady_clock::now() - start);
    };

    beside.play(player.file("LONG.WAV"));
    send("open LONG.WAV alias wave1");
    send("play wave1");
    const auto played = std::chrono::steady_clock::now();
    player.sleep(1s);
    std::chrono::steady_clock::duration heard_before_the_stop{};
    {
        const Stopped stopped;
        const auto stopped_at = std::chrono::steady_clock::now();
        heard_before_the_stop = stopped_at - played;
        send("play wave1");
        send("close wave1");
        beside.stop();
        send("open LONG.WAV alias wave2");
        send("play wave2");
        send("close wave2");
        std::this_thread::sleep_until(stopped_at + kStall);
    }
    player.sleep(kPlayedOn + kApart);
    send("open SHORT.WAV alias wave1");
    send("play wave1");
    send("play wave1");  // from its start again: the first is ended
    player.sleep(700ms);
    send("close wave1");
    player.sleep(kApart);

    for (const auto& [command, time] : held) EXPECT_LT(time, kAtOnce) << command;
    EXPECT_EQ(sound_server::awaited(sound_server::streams_of, 0), std::optional(0))
        << "streams left on the server (nothing: its listing cannot be read)";

    std::optional<std::vector<std::size_t>> parts = player.heard_parts(kApart / 2);
    ASSERT_TRUE(parts);
    ASSERT_FALSE(parts->empty());
    const milliseconds short_line = harness::kVoicedFrame * parts->back();
    EXPECT_GE(short_line, 450ms) << "the short line, once the server went on";
    EXPECT_LE(short_line, 600ms) << "the short line, heard alone";
    parts->pop_back();
    // Once it goes on, a loaded server may play on a while before it drops
    // what it was told to: kPlayedOn, or as long as it plays on paplay's line
    // beside it, which paplay handed it whole and left as the page closed its
    // line.
    const std::optional<harness::VoicedSound> heard_beside = beside.heard();
    ASSERT_TRUE(heard_beside);
    const milliseconds paplays = harness::kVoicedFrame * static_cast<long>(heard_beside->voiced());
    EXPECT_LE(harness::kVoicedFrame * std::accumulate(parts->begin(), parts->end(), std::size_t{0}),
              std::max(std::chrono::duration_cast<milliseconds>(heard_before_the_stop + kPlayedOn), paplays) + kAhead)
        << "of the long line, closed while the server was stopped (paplay's beside: " << paplays.count() << " ms)";
}

// Closing a line whose stream the stopped server is still making ends that
// line alone: the line already playing is heard to its end.
TEST(StalledServer, ClosingALineTheServerIsStillMakingLeavesTheOtherPlaying) {
    constexpr milliseconds kPlaying{3000};
    sound_server::Player player("one-of-two");
    ASSERT_TRUE(player.ready());
    player.write("LONG.WAV", wm::tone_ms(kPlaying.count()));
    player.write("SHORT.WAV", wm::tone_ms(500));
    ASSERT_TRUE(player.send("open LONG.WAV alias wave1"));
    ASSERT_TRUE(player.send("play wave1"));
    player.sleep(500ms);
    {
        const Stopped stopped;
        const auto stopped_at = std::chrono::steady_clock::now();
        EXPECT_TRUE(player.send("open SHORT.WAV alias wave2"));
        EXPECT_TRUE(player.send("play wave2"));
        std::this_thread::sleep_until(stopped_at + 300ms);  // the sound thread waits for wave2's stream
        EXPECT_TRUE(player.send("close wave2"));
        std::this_thread::sleep_until(stopped_at + 600ms);
    }
    player.sleep(kPlaying + kApart);
    EXPECT_TRUE(player.send("close wave1"));
    EXPECT_EQ(sound_server::awaited(sound_server::streams_of, 0), std::optional(0))
        << "streams left on the server (nothing: its listing cannot be read)";

    const std::optional<std::vector<std::size_t>> parts = player.heard_parts(kApart / 2);
    ASSERT_TRUE(parts);
    const milliseconds heard =
        harness::kVoicedFrame * std::accumulate(parts->begin(), parts->end(), std::size_t{0});
    EXPECT_GE(heard, kPlaying - kLostInAStop) << "the line that was playing";
    EXPECT_LE(heard, kPlaying + 100ms) << "the line closed before its stream was made";
}

}  // namespace
