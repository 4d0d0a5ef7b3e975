// The scrolling graph's sampler as a state machine over a clock.
#include "GraphSampler.h"

#include <utility>

int32_t GraphSampler::LimitInterval(int32_t requested)
{
    if (requested < kMinInterval) return kMinInterval;
    if (requested > kMaxInterval) return kMaxInterval;
    return requested;
}

GraphSampler::GraphSampler(SamplerClock& clock, Sample sample) : clock_(clock), sample_(std::move(sample)) {}

void GraphSampler::Start(int32_t requestedInterval)
{
    ++generation_;
    interval_ = LimitInterval(requestedInterval);
    state_ = State::Running;
    pauses_ = 0;
    due_ = clock_.NowMs();
    clock_.WakeAfter(0);
}

void GraphSampler::Pause()
{
    if (state_ == State::None) return;
    ++generation_;
    if (state_ == State::Running) {
        state_ = State::Paused;
        pauses_ = 1;
        clock_.CancelWake();
    } else {
        ++pauses_;
    }
}

void GraphSampler::Resume()
{
    if (state_ != State::Paused) return;
    ++generation_;
    if (--pauses_ > 0) return;
    state_ = State::Running;
    // At once when an interval has passed since the last sample, else when it is over.
    int64_t wait = due_ - clock_.NowMs();
    clock_.WakeAfter(wait > 0 ? wait : 0);
}

void GraphSampler::Stop()
{
    if (state_ == State::None) return;
    ++generation_;
    state_ = State::None;
    pauses_ = 0;
    clock_.CancelWake();
}

void GraphSampler::OnWake()
{
    if (state_ != State::Running || sampling_) return;
    int64_t now = clock_.NowMs();
    if (now < due_) {
        clock_.WakeAfter(due_ - now);
        return;
    }
    const uint64_t generation = generation_;
    sampling_ = true;
    bool ok = false;
    try {
        ok = sample_();
    } catch (...) {
        ok = false;
    }
    sampling_ = false;
    // The sample itself started, paused or stopped the sampler: that call has set what comes next.
    if (generation != generation_) return;
    if (!ok) {
        ++generation_;
        state_ = State::None;
        clock_.CancelWake();
        return;
    }
    // The interval is a wait after the sample has finished, not a period.
    due_ = clock_.NowMs() + interval_;
    clock_.WakeAfter(interval_);
}
