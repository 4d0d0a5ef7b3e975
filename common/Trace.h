// Debug builds (-DCMAKE_BUILD_TYPE=Debug) report swallowed failures through OutputDebugString, read
// with a debugger or under Wine with WINEDEBUG=+debugstr. Release builds compile every trace away.
#pragma once

#if defined(_WIN32) && defined(MMB_TRACE)
#include <windows.h>

#include <cstdio>

inline void TraceFailure(const char* what, const char* where = nullptr) noexcept
{
    char line[512];
    std::snprintf(line, sizeof line, "mmbplugins: %s%s%s\n", what ? what : "failure", where ? " in " : "",
                  where ? where : "");
    OutputDebugStringA(line);
}
#else
inline void TraceFailure(const char*, const char* = nullptr) noexcept {}
#endif
