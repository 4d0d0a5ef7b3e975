// The fuzzer's failure reports: the last calls kept, a watchdog for a call that does not return, and
// handlers for a crash or an exception that left a guard. Each report ends the process with the seed,
// the call number and the command line that reproduces the run.
#pragma once

#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <string>

namespace fuzz {

// What the next report names: the DLL, the seed and the command line that runs it again.
void SetRun(const std::string& dll, uint64_t seed, const std::string& reproduce);
void SetCallNumber(uint64_t call);
// Keeps one call for the report.
void LogCall(const std::string& line);
// The main thread finished a step; the watchdog counts from here.
void Beat();
// Prints the report and ends the process with the code.
void FailAndExit(const char* what, int code);
void PrintLastCalls(FILE* out);
// Crash and abort handlers, and the watchdog thread for the calling (main) thread.
void WatchForFailures(DWORD watchdogSeconds);

} // namespace fuzz
