// The narration player on a sound server that is killed and started again,
// as one that crashes or that the desktop restarts: while it is gone, a line
// the page waits for still lasts its length; the player reaches the new
// server by itself, the first line opened after it answers is heard whole,
// and no stream of ours is left on it.  The same player reaches a server
// that starts only after it (a sound service that starts late).
#include <gtest/gtest.h>

#include <chrono>
#include <optional>

#include "tests/platform/wav_maker.h"
#include "tests/sound_server/player.h"
#include "tests/sound_server/sound_server.h"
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

// No server when the player starts; one starts a moment later.  The player
// finds it by itself, and the first line it opens then, waited for, lasts
// its length and is heard whole.
TEST(LateServer, TheFirstLineOnceTheServerAnswersIsHeardWholeAndWaited) {
    sound_server::SoundServer& server = sound_server::test_server();
    server.crash();
    sound_server::Player player("late");
    player.write("LINE.WAV", wav_maker::tone_ms(kLine.count()));
    player.sleep(3 * platform::kRedial);
    ASSERT_TRUE(server.start_again()) << server.failure();
    ASSERT_TRUE(player.recording());
    EXPECT_TRUE(sound_server::connected()) << "the player's connection to the server that came, made by itself";

    const auto waited_from = std::chrono::steady_clock::now();
    EXPECT_TRUE(player.send("open LINE.WAV alias wave1"));
    EXPECT_TRUE(player.send("play wave1 notify wait"));
    EXPECT_GE(std::chrono::steady_clock::now() - waited_from, kLine - 50ms) << "the waited line";
    EXPECT_TRUE(player.send("close wave1"));
    player.sleep(kApart);

    const auto parts = player.heard_parts(kApart / 2);
    ASSERT_TRUE(parts);
    ASSERT_EQ(parts->size(), 1U);
    EXPECT_GE(harness::kVoicedFrame * parts->back(), kLine - 50ms) << "the first line once the server answered";
}

}  // namespace
