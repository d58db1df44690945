/*
 * Checks that frame statistics are recorded only while switched on, and that a list of times is
 * reduced to the right median, 95th percentile and maximum.
 */
#include "engine/runtime/FrameStats.h"

#include <gtest/gtest.h>

#include "engine/runtime/Engine.h"

namespace engine {
namespace {

TEST(FrameStatsTest, OffItKeepsNothingOnItKeepsEveryPhaseOfEveryFrame) {
    Engine engine;
    engine.RunFrame(1.0f / 60);
    EXPECT_EQ(engine.Stats().Frames(), 0u);
    engine.Stats().SetEnabled(true);
    for (int i = 0; i < 10; ++i) engine.RunFrame(1.0f / 60);
    // The frame run before SetEnabled is not counted, hence 10 and not 11.
    EXPECT_EQ(engine.Stats().Frames(), 10u);
    const std::string report = engine.Stats().Report();
    for (int i = 0; i < FrameStats::PhaseCount; ++i)
        EXPECT_NE(report.find(FrameStats::Name(static_cast<FrameStats::Phase>(i))), std::string::npos);
}

TEST(FrameStatsTest, TheSummaryIsTheMedianThe95thPercentileAndTheMaximum) {
    struct Case {
        std::vector<float> times;
        double median, p95, max;
    };
    std::vector<float> hundred;
    for (int i = 1; i <= 100; ++i) hundred.push_back(static_cast<float>(i));
    std::vector<float> spikes(94, 1.0f);  // six long frames in a hundred
    spikes.insert(spikes.end(), {20, 30, 40, 50, 60, 70});
    // An even count takes the upper middle value as its median, so 1 to 100 gives 51. The
    // percentile is the 95th smallest of a hundred: after 94 ones that is the first spike, 20.
    // With three values it is already the largest.
    const Case cases[] = {
        {{}, 0, 0, 0},
        {{4}, 4, 4, 4},
        {{3, 1, 2}, 2, 3, 3},
        {hundred, 51, 95, 100},
        {spikes, 1, 20, 70},
    };
    for (const Case& c : cases) {
        const FrameStats::Summary s = FrameStats::Summarize(c.times);
        EXPECT_DOUBLE_EQ(s.median, c.median);
        EXPECT_DOUBLE_EQ(s.p95, c.p95);
        EXPECT_DOUBLE_EQ(s.max, c.max);
    }
}

}  // namespace
}  // namespace engine
