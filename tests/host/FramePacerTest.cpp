/*
 * Feeds FramePacer invented times in seconds, so no test waits for a real clock. beginFrame turns
 * the time of a frame into the step that the game advances by, and timeToNextFrame tells how long
 * the loop should still sleep.
 */
#include <gtest/gtest.h>

#include "host/window/FramePacer.h"

using host::FramePacer;

namespace {

TEST(FramePacer, JitterNeverReachesTheGame) {
    FramePacer pacer(60, 0);
    for (int frame = 1; frame <= 600; ++frame) {
        // The remainder runs from 0 to 10, so the jitter stays within 6 ms either way; frame 1
        // gives (7 - 5) * 1.2 = 2.4 ms.
        const double jitter = (frame * 7 % 11 - 5) * 0.0012;
        ASSERT_EQ(pacer.beginFrame(frame / 60.0 + jitter), 1.0f / 60) << frame;
    }
}

TEST(FramePacer, GameTimeFollowsRealTimeWhateverTheDisplayClaims) {
    for (const auto& [claimed, real] : {std::pair(60, 59.94), {144, 144}, {0, 75}, {60, 23}, {120, 60}}) {
        FramePacer pacer(claimed, 0);
        double played = 0;
        const int frames = 3000;
        for (int frame = 1; frame <= frames; ++frame) played += pacer.beginFrame(frame / real);
        EXPECT_NEAR(played, frames / real, 0.02) << claimed << " Hz running at " << real;
    }
}

TEST(FramePacer, SleepsOnlyWhenTheDisplayDoesNotAndForgetsAStall) {
    FramePacer pacer(60, 0);
    double now = 0;
    for (int frame = 0; frame < 600; ++frame) {
        pacer.beginFrame(now);
        // A frame costs 1 ms of work and the display holds nothing back, so the sleep has to
        // supply the rest: 600 frames at 60 Hz make 10 s.
        now += 0.001;
        now += pacer.timeToNextFrame(now);
    }
    EXPECT_NEAR(now, 10, 0.01);

    now += 30;
    // Of the 30 s stall the game may see less than 0.12 s.
    EXPECT_LT(pacer.beginFrame(now), 0.12);
    EXPECT_EQ(pacer.timeToNextFrame(now + 1 / 60.0), 0);
}

}  // namespace
