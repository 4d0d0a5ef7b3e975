// The boundary guard: nothing that fails inside a plug-in may reach the host or a Windows frame.
#pragma once

#include "Trace.h"

#include <exception>
#include <utility>

// Runs f and swallows every C++ exception. 32-bit MinGW cannot unwind through user32 frames, so every
// export, window procedure, timer and hook callback runs its body through one of these. where names the
// caller in a debug build's trace.
template <class F>
void Guarded(F&& f, const char* where = nullptr) noexcept
{
    try {
        std::forward<F>(f)();
    } catch (const std::exception& e) {
        TraceFailure(e.what(), where);
    } catch (...) {
        TraceFailure("exception", where);
    }
}

// Same, for code with a result: gives the fallback when the body fails.
template <class R, class F>
R GuardedOr(R fallback, F&& f, const char* where = nullptr) noexcept
{
    try {
        return std::forward<F>(f)();
    } catch (const std::exception& e) {
        TraceFailure(e.what(), where);
    } catch (...) {
        TraceFailure("exception", where);
    }
    return fallback;
}
