// The graph's sampler on a fake clock: every transition, the wait after each sample, the resume rule,
// stale wake-ups, and where a value is drawn.
#include "GraphGeometry.h"
#include "GraphSampler.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <vector>

namespace {

using State = GraphSampler::State;

class FakeClock : public SamplerClock {
public:
    int64_t NowMs() const override { return now; }
    void WakeAfter(int64_t delayMs) override { wakeAt = now + delayMs; }
    void CancelWake() override { wakeAt.reset(); }

    int64_t now = 1000;
    std::optional<int64_t> wakeAt;
};

class SamplerTest : public ::testing::Test {
protected:
    // Lets time pass up to `until`, delivering each wake-up when it falls due.
    void RunUntil(int64_t until)
    {
        while (clock.wakeAt && *clock.wakeAt <= until) {
            clock.now = *clock.wakeAt;
            clock.wakeAt.reset();
            sampler.OnWake();
        }
        clock.now = until;
    }
    void RunFor(int64_t ms) { RunUntil(clock.now + ms); }

    FakeClock clock;
    // When each sample began; each takes sampleCost ms and answers `succeed`.
    std::vector<int64_t> samples;
    int64_t sampleCost = 0;
    bool succeed = true;
    GraphSampler sampler{clock, [this] {
                             samples.push_back(clock.now);
                             clock.now += sampleCost;
                             return succeed;
                         }};
};

TEST(GraphSamplerInterval, IsLimitedTo50Through2500)
{
    const struct {
        int32_t requested, interval;
    } cases[] = {{0, 50},      {49, 50},     {-1, 50},     {INT_MIN, 50}, {50, 50},
                 {51, 51},     {2500, 2500}, {2501, 2500}, {INT_MAX, 2500}};
    for (const auto& c : cases) EXPECT_EQ(GraphSampler::LimitInterval(c.requested), c.interval) << c.requested;
}

TEST(GraphGeometry, ValueIsDrawnAtHundredMinusValueLimitedToTheTrace)
{
    const struct {
        int32_t value;
        int y;
    } cases[] = {{0, 100}, {1, 99}, {50, 50}, {99, 1}, {100, 1}, {250, 1}, {-7, 100}, {INT_MIN, 100}, {INT_MAX, 1}};
    for (const auto& c : cases) EXPECT_EQ(graph::TraceY(c.value), c.y) << c.value;
}

TEST_F(SamplerTest, FirstSampleAtOnceThenOneIntervalAfterEachSampleFinished)
{
    sampleCost = 7;
    sampler.Start(100);
    EXPECT_EQ(sampler.GetState(), State::Running);
    EXPECT_EQ(sampler.Interval(), 100);
    RunFor(0);
    ASSERT_EQ(samples, (std::vector<int64_t>{1000}));
    RunFor(400);
    // A wait after the sample, not a period: each gap is the interval plus the sample's own time.
    EXPECT_EQ(samples, (std::vector<int64_t>{1000, 1107, 1214, 1321}));
}

TEST_F(SamplerTest, PauseCounterNeedsAsManyResumesAsPauses)
{
    sampler.Start(50);
    RunFor(0);
    sampler.Pause();
    sampler.Pause();
    EXPECT_EQ(sampler.GetState(), State::Paused);
    EXPECT_EQ(sampler.Pauses(), 2);
    sampler.Resume();
    EXPECT_EQ(sampler.GetState(), State::Paused);
    EXPECT_EQ(sampler.Pauses(), 1);
    RunFor(500);
    EXPECT_EQ(samples.size(), 1u) << "no sample while paused";
    sampler.Resume();
    EXPECT_EQ(sampler.GetState(), State::Running);
    EXPECT_EQ(sampler.Pauses(), 0);
    sampler.Resume();
    EXPECT_EQ(sampler.Pauses(), 0) << "a resume while running changes nothing";
    RunFor(0);
    EXPECT_EQ(samples.size(), 2u);
}

TEST_F(SamplerTest, ResumeSamplesAtOnceOnlyWhenAnIntervalHasPassed)
{
    const struct {
        int64_t pausedAfter, resumedAfter, nextSample;
    } cases[] = {
        // Times after the first sample (taken at 0) with an interval of 200.
        {50, 120, 200},  // resumed early: the sample waits for the interval's end
        {50, 260, 260},  // resumed late: at once
        {0, 200, 200},   // resumed exactly at the interval's end
    };
    for (const auto& c : cases) {
        samples.clear();
        clock.wakeAt.reset();
        int64_t t0 = clock.now;
        sampler.Start(200);
        RunFor(0);
        RunUntil(t0 + c.pausedAfter);
        sampler.Pause();
        RunUntil(t0 + c.resumedAfter);
        sampler.Resume();
        RunUntil(t0 + 399);
        ASSERT_EQ(samples.size(), 2u) << c.resumedAfter;
        EXPECT_EQ(samples[1] - t0, c.nextSample) << c.resumedAfter;
        sampler.Stop();
    }
}

TEST_F(SamplerTest, PauseBeforeTheFirstSampleKeepsItDueAtOnce)
{
    sampler.Start(1000);
    sampler.Pause();
    RunFor(300);
    EXPECT_TRUE(samples.empty());
    sampler.Resume();
    RunFor(0);
    EXPECT_EQ(samples, (std::vector<int64_t>{1300}));
}

TEST_F(SamplerTest, WithoutASamplerPauseResumeAndStopDoNothing)
{
    sampler.Pause();
    EXPECT_EQ(sampler.GetState(), State::None);
    EXPECT_EQ(sampler.Pauses(), 0);
    sampler.Resume();
    sampler.Stop();
    EXPECT_EQ(sampler.GetState(), State::None);
    EXPECT_FALSE(clock.wakeAt);
}

TEST_F(SamplerTest, StopEndsItFromRunningAndFromPaused)
{
    for (bool paused : {false, true}) {
        samples.clear();
        sampler.Start(50);
        RunFor(0);
        if (paused) sampler.Pause();
        sampler.Stop();
        EXPECT_EQ(sampler.GetState(), State::None);
        EXPECT_EQ(sampler.Pauses(), 0);
        RunFor(1000);
        EXPECT_EQ(samples.size(), 1u);
        sampler.Resume();
        RunFor(1000);
        EXPECT_EQ(samples.size(), 1u) << "a resume does not bring a stopped sampler back";
    }
}

TEST_F(SamplerTest, SecondStartReplacesTheFirstAndDropsItsPauses)
{
    sampler.Start(500);
    RunFor(0);
    sampler.Pause();
    sampler.Pause();
    sampler.Start(80);
    EXPECT_EQ(sampler.GetState(), State::Running);
    EXPECT_EQ(sampler.Pauses(), 0);
    EXPECT_EQ(sampler.Interval(), 80);
    RunFor(170);
    // The new start samples at once and then every 80 ms; nothing is left of the first one.
    EXPECT_EQ(samples, (std::vector<int64_t>{1000, 1000, 1080, 1160}));
}

TEST_F(SamplerTest, WakeUpsThatAreStaleOrEarlyTakeNoSample)
{
    sampler.Start(100);
    RunFor(0);
    // A wake-up handed over before a pause, stop or restart arrives after it.
    sampler.Pause();
    sampler.OnWake();
    EXPECT_EQ(samples.size(), 1u);
    sampler.Resume();
    // Early: only re-armed for the rest of the interval.
    clock.now += 30;
    sampler.OnWake();
    EXPECT_EQ(samples.size(), 1u);
    ASSERT_TRUE(clock.wakeAt);
    EXPECT_EQ(*clock.wakeAt, 1100);
    sampler.Stop();
    sampler.OnWake();
    EXPECT_EQ(samples.size(), 1u);
}

TEST_F(SamplerTest, FailingSampleEndsTheSampler)
{
    sampler.Start(50);
    succeed = false;
    RunFor(0);
    EXPECT_EQ(sampler.GetState(), State::None);
    EXPECT_FALSE(clock.wakeAt);
    RunFor(500);
    EXPECT_EQ(samples.size(), 1u);
}

TEST(GraphSamplerReentry, SampleThatStopsOrRestartsTheSamplerDecidesWhatFollows)
{
    FakeClock clock;
    GraphSampler* self = nullptr;
    int calls = 0;
    GraphSampler sampler(clock, [&] {
        if (++calls == 1) self->Stop();
        else self->Start(300);
        return true;
    });
    self = &sampler;
    sampler.Start(50);
    sampler.OnWake();
    EXPECT_EQ(sampler.GetState(), State::None);
    EXPECT_FALSE(clock.wakeAt) << "no wake-up after the sample's own stop";
    sampler.Start(50);
    sampler.OnWake();
    EXPECT_EQ(sampler.GetState(), State::Running);
    EXPECT_EQ(sampler.Interval(), 300);
    ASSERT_TRUE(clock.wakeAt);
    EXPECT_EQ(*clock.wakeAt, clock.now) << "the restart's first sample is due at once";
}

} // namespace
