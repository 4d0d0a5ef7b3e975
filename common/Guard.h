// The boundary guard: nothing that fails inside a plug-in may reach the host or a Windows frame.
#pragma once

#include <utility>

// Runs f and swallows every C++ exception. 32-bit MinGW cannot unwind through user32 frames, so every
// export, window procedure, timer and hook callback runs its body through one of these.
template <class F>
void Guarded(F&& f) noexcept
{
    try {
        std::forward<F>(f)();
    } catch (...) {
    }
}

// Same, for code with a result: gives the fallback when the body fails.
template <class R, class F>
R GuardedOr(R fallback, F&& f) noexcept
{
    try {
        return std::forward<F>(f)();
    } catch (...) {
        return fallback;
    }
}

// A failure inside a command, thrown so the command stops where it failed and its guard decides the report.
struct CommandFailure {
};
