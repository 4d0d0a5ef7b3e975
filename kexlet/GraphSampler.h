// The scrolling graph's sampler as a state machine over a clock: none, running, or paused with a count of
// outstanding pauses. It knows nothing of windows; the plug-in gives it the host thread's timer, the tests
// a fake clock.
#pragma once

#include <cstdint>
#include <functional>

// The time source and the one wake-up the sampler waits for.
class SamplerClock {
public:
    virtual ~SamplerClock() = default;
    virtual int64_t NowMs() const = 0;
    // One call of the sampler's OnWake after delayMs (0: as soon as the thread is free), replacing any
    // wake-up asked for before.
    virtual void WakeAfter(int64_t delayMs) = 0;
    virtual void CancelWake() = 0;
};

class GraphSampler {
public:
    enum class State { None, Running, Paused };
    // Takes one sample; answers false when it failed, which ends the sampler.
    using Sample = std::function<bool()>;

    static constexpr int32_t kMinInterval = 50;
    static constexpr int32_t kMaxInterval = 2500;
    static int32_t LimitInterval(int32_t requested);

    GraphSampler(SamplerClock& clock, Sample sample);

    // Running with the limited interval and no outstanding pauses; the first sample is due at once.
    void Start(int32_t requestedInterval);
    void Pause();
    void Resume();
    void Stop();
    // The clock's wake-up: takes the sample when one is due (a wake-up that comes early, late or after
    // a stop, pause or restart only re-arms or does nothing), then waits one interval.
    void OnWake();

    State GetState() const { return state_; }
    int Pauses() const { return pauses_; }
    int32_t Interval() const { return interval_; }

private:
    SamplerClock& clock_;
    Sample sample_;
    State state_ = State::None;
    // Outstanding pauses while paused; 0 otherwise.
    int pauses_ = 0;
    int32_t interval_ = 0;
    // When the next sample is due: the start, or one interval after the last sample finished.
    int64_t due_ = 0;
    // Changes with every start, pause, resume and stop, so a sample that one of them met on its way
    // does not schedule after it.
    uint64_t generation_ = 0;
    bool sampling_ = false;
};
