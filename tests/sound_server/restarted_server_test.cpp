// The narration player on a sound server that is killed and started again,
// as one that crashes or that the desktop restarts: while it is gone, a line
// the page waits for still lasts its length; the player reaches the new
// server by itself, the first line opened after it answers is heard whole,
// and no stream of ours is left on it.  The same player reaches a server
// that starts only after it (a sound service that starts late), after one
// that never answered too.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>

#include "tests/platform/wav_maker.h"
#include "tests/sound_server/player.h"
#include "tests/sound_server/sound_server.h"
#include "tests/sound_server/unanswering.h"
#include "tests/support/voiced.h"

namespace {

using namespace std::chrono_literals;
using std::chrono::milliseconds;

constexpr milliseconds kLine{800};
// Apart enough to tell the lines apart in the recording.
constexpr milliseconds kApart{1500};

TEST(RestartedServer, AWaitedLineKeepsItsLengthAndTheFirstLineOnceTheServerIsBackIsHeard) {
    sound_server::SoundServer& server = sound_server::test_server();
    sound_server::Player player("restarted");
    ASSERT_TRUE(player.ready());
    player.write("LONG.WAV", wav_maker::tone_ms(3000));
    player.write("LINE.WAV", wav_maker::tone_ms(kLine.count()));
    ASSERT_TRUE(player.send("open LONG.WAV alias wave1"));
    ASSERT_TRUE(player.send("play wave1"));
    player.sleep(500ms);

    server.crash();
    const auto waited_from = std::chrono::steady_clock::now();
    EXPECT_TRUE(player.send("open LINE.WAV alias wave1")) << "a line opened while the server is gone";
    EXPECT_TRUE(player.send("play wave1 notify wait"));
    // The page's clock keeps its own schedule: the wait may end up to a
    // slice early, for the sleep before it ran over.
    EXPECT_GE(std::chrono::steady_clock::now() - waited_from, kLine - 50ms) << "a waited line, while the server is gone";
    EXPECT_TRUE(player.send("close wave1"));

    ASSERT_TRUE(server.start_again()) << server.failure();
    EXPECT_EQ(sound_server::awaited(sound_server::connections_of, 1), std::optional(1))
        << "the player's connection to the server that is back, made by itself";
    player.sleep(kApart);
    EXPECT_TRUE(player.send("open LINE.WAV alias wave1"));
    EXPECT_TRUE(player.send("play wave1"));
    player.sleep(kLine + 200ms);
    EXPECT_TRUE(player.send("close wave1"));
    player.sleep(kApart);
    EXPECT_EQ(sound_server::awaited(sound_server::streams_of, 0), std::optional(0))
        << "streams left on the server (nothing: its listing cannot be read)";

    const auto parts = player.heard_parts(kApart / 2);
    ASSERT_TRUE(parts);
    ASSERT_EQ(parts->size(), 2U) << "the long line cut by the crash, and the line once the server was back";
    EXPECT_GE(harness::kVoicedFrame * parts->back(), kLine - 50ms) << "the first line once the server was back";
    EXPECT_LE(harness::kVoicedFrame * parts->back(), kLine + 50ms);
}

// No server when the player starts, or in its place a socket that takes the
// connection and never answers (a server hung before its first word); the
// server comes a moment later.  The player finds it by itself, asked
// nothing meanwhile, within about a second (half a second between its
// looks, a second before it gives up a connection unanswered: the socket is
// dialled again no sooner than a second after, and well before two), and
// the first line it opens then, waited for, lasts its length and is heard
// whole.
void find_the_late_server(bool hung) {
    // What the README promises of an unanswered connection: given up after a
    // second, the server looked for again half a second later.
    constexpr milliseconds kGivenUp{1000}, kLookedForAgain{500};
    // About a second, with room for a busy machine.
    constexpr milliseconds kFoundWithin{2500};
    sound_server::SoundServer& server = sound_server::test_server();
    server.crash();
    std::optional<sound_server::Unanswering> in_its_place;
    if (hung) in_its_place.emplace(server.socket());
    sound_server::Player player("late");
    player.write("LINE.WAV", wav_maker::tone_ms(kLine.count()));
    if (hung) {
        ASSERT_TRUE(in_its_place->dialled()) << "the player did not look for a server";
        const auto first = std::chrono::steady_clock::now();
        ASSERT_TRUE(in_its_place->dialled()) << "the player never gave up the unanswered connection";
        const auto again = std::chrono::steady_clock::now() - first;
        EXPECT_GE(again, kGivenUp) << "given up too soon";
        EXPECT_LT(again, kGivenUp + kLookedForAgain + 500ms) << "given up too late";
        in_its_place->leave();
    } else {
        player.sleep(1s);  // the player has looked for a server, and found none
    }
    ASSERT_TRUE(server.start_again()) << server.failure();
    ASSERT_TRUE(player.recording());
    player.sleep(kFoundWithin);

    const auto waited_from = std::chrono::steady_clock::now();
    EXPECT_TRUE(player.send("open LINE.WAV alias wave1")) << "no server found by then";
    EXPECT_TRUE(player.send("play wave1 notify wait"));
    EXPECT_GE(std::chrono::steady_clock::now() - waited_from, kLine - 50ms) << "the waited line";
    EXPECT_TRUE(player.send("close wave1"));
    player.sleep(kApart);

    const auto parts = player.heard_parts(kApart / 2);
    ASSERT_TRUE(parts);
    ASSERT_EQ(parts->size(), 1U);
    EXPECT_GE(harness::kVoicedFrame * parts->back(), kLine - 50ms) << "the first line once the server answered";
}

// Each case runs whatever the other's outcome.
TEST(LateServer, IsFoundByItselfAndTheFirstLineThenIsHeardWholeAndWaited) {
    for (const bool hung : {false, true}) {
        SCOPED_TRACE(hung ? "a socket that never answers in its place" : "nothing in its place");
        find_the_late_server(hung);
    }
}

}  // namespace
