// The fuzzer's failure reports: the last calls, the watchdog, the crash and abort handlers.
#include "FuzzFailure.h"

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <exception>

namespace fuzz {

namespace {

// The calls of the run so far that a failure report shows.
class CallLog {
public:
    CallLog() { InitializeCriticalSection(&lock_); }
    void Add(std::string line)
    {
        EnterCriticalSection(&lock_);
        lines_[next_++ % kKept] = std::move(line);
        LeaveCriticalSection(&lock_);
    }
    void Print(FILE* out)
    {
        // A crash or the watchdog may find the lock held by the stopped thread: print without it then.
        bool locked = TryEnterCriticalSection(&lock_) != 0;
        uint64_t first = next_ > kKept ? next_ - kKept : 0;
        std::fprintf(out, "last %u calls:\n", static_cast<unsigned>(next_ - first));
        for (uint64_t i = first; i < next_; ++i) std::fprintf(out, "  %s\n", lines_[i % kKept].c_str());
        if (locked) LeaveCriticalSection(&lock_);
        std::fflush(out);
    }

private:
    static constexpr uint64_t kKept = 48;
    CRITICAL_SECTION lock_;
    std::string lines_[kKept];
    uint64_t next_ = 0;
};

CallLog gLog;
std::atomic<uint64_t> gBeat{0};
std::atomic<bool> gFailed{false};
uint64_t gSeed = 0;
uint64_t gCallNumber = 0;
std::string gDll;
std::string gReproduce;

} // namespace

void FailAndExit(const char* what, int code)
{
    if (gFailed.exchange(true)) TerminateProcess(GetCurrentProcess(), static_cast<UINT>(code));
    std::fprintf(stderr, "\nFUZZ FAILURE: %s\nseed %llu, call %llu of %s\nreproduce: %s\n", what,
                 static_cast<unsigned long long>(gSeed), static_cast<unsigned long long>(gCallNumber), gDll.c_str(),
                 gReproduce.c_str());
    gLog.Print(stderr);
    TerminateProcess(GetCurrentProcess(), static_cast<UINT>(code));
}

namespace {

bool IsFatal(DWORD code)
{
    switch (code) {
    case EXCEPTION_ACCESS_VIOLATION:
    case EXCEPTION_ARRAY_BOUNDS_EXCEEDED:
    case EXCEPTION_DATATYPE_MISALIGNMENT:
    case EXCEPTION_ILLEGAL_INSTRUCTION:
    case EXCEPTION_INT_DIVIDE_BY_ZERO:
    case EXCEPTION_INT_OVERFLOW:
    case EXCEPTION_PRIV_INSTRUCTION:
    case EXCEPTION_STACK_OVERFLOW:
    case EXCEPTION_IN_PAGE_ERROR:
    case EXCEPTION_NONCONTINUABLE_EXCEPTION:
        return true;
    default:
        return false;
    }
}

// Wine's own libraries raise and handle faults of their own (probing memory, for one); a fault at an
// address inside our code, or inside no module at all (unloaded code), is ours.
bool InSystemLibrary(const void* address)
{
    HMODULE module = nullptr;
    if (!GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                            static_cast<LPCSTR>(address), &module))
        return false;
    char path[MAX_PATH] = {};
    GetModuleFileNameA(module, path, MAX_PATH);
    return _strnicmp(path, "C:\\windows\\", 11) == 0;
}

LONG CALLBACK OnFirstChance(EXCEPTION_POINTERS* info)
{
    DWORD code = info->ExceptionRecord->ExceptionCode;
    if (!IsFatal(code) || InSystemLibrary(info->ExceptionRecord->ExceptionAddress)) return EXCEPTION_CONTINUE_SEARCH;
    char what[160];
    std::snprintf(what, sizeof what, "exception 0x%08lX at %p", static_cast<unsigned long>(code),
                  info->ExceptionRecord->ExceptionAddress);
    FailAndExit(what, 3);
    return EXCEPTION_CONTINUE_SEARCH;
}

LONG WINAPI OnUnhandled(EXCEPTION_POINTERS* info)
{
    char what[160];
    std::snprintf(what, sizeof what, "unhandled exception 0x%08lX at %p",
                  static_cast<unsigned long>(info->ExceptionRecord->ExceptionCode),
                  info->ExceptionRecord->ExceptionAddress);
    FailAndExit(what, 3);
    return EXCEPTION_EXECUTE_HANDLER;
}

void OnAbort(int) { FailAndExit("abort (an exception left a guard)", 3); }
void OnTerminate() { FailAndExit("std::terminate (an exception left a guard)", 3); }

HANDLE gMainThread = nullptr;

// Where an address lies: module name and offset, for the report of a hang.
std::string PlaceOf(uintptr_t address)
{
    HMODULE module = nullptr;
    char path[MAX_PATH] = "?";
    if (GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                           reinterpret_cast<LPCSTR>(address), &module))
        GetModuleFileNameA(module, path, MAX_PATH);
    const char* name = std::strrchr(path, '\\');
    char text[MAX_PATH + 32];
    std::snprintf(text, sizeof text, "%s+0x%lx", name ? name + 1 : path,
                  static_cast<unsigned long>(address - reinterpret_cast<uintptr_t>(module)));
    return text;
}

// The busy thread's instruction pointer and the return addresses of its frame chain. The thread runs
// again before anything is printed: stopped, it may hold the heap's or the output's lock.
void PrintBusyStack()
{
    constexpr int kDepth = 24;
    uintptr_t places[kDepth + 1] = {};
    int count = 0;
    if (!gMainThread || SuspendThread(gMainThread) == static_cast<DWORD>(-1)) return;
    CONTEXT context{};
    context.ContextFlags = CONTEXT_CONTROL | CONTEXT_INTEGER;
    if (GetThreadContext(gMainThread, &context)) {
        places[count++] = context.Eip;
        auto frame = reinterpret_cast<const uintptr_t*>(context.Ebp);
        while (count <= kDepth && frame && !IsBadReadPtr(frame, 2 * sizeof(uintptr_t))) {
            places[count++] = frame[1];
            if (reinterpret_cast<const uintptr_t*>(frame[0]) <= frame) break;
            frame = reinterpret_cast<const uintptr_t*>(frame[0]);
        }
    }
    ResumeThread(gMainThread);
    for (int i = 0; i < count; ++i)
        std::fprintf(stderr, "%s %s\n", i ? "  called from" : "busy at", PlaceOf(places[i]).c_str());
    std::fflush(stderr);
}

DWORD WINAPI Watchdog(void* param)
{
    DWORD seconds = *static_cast<DWORD*>(param);
    uint64_t last = gBeat.load();
    DWORD still = 0;
    for (;;) {
        Sleep(1000);
        uint64_t now = gBeat.load();
        if (now != last) {
            last = now;
            still = 0;
        } else if (++still >= seconds) {
            char what[96];
            std::snprintf(what, sizeof what, "hang: one call busy for %lu s", static_cast<unsigned long>(seconds));
            PrintBusyStack();
            FailAndExit(what, 4);
        }
    }
}

} // namespace

void SetRun(const std::string& dll, uint64_t seed, const std::string& reproduce)
{
    gDll = dll;
    gSeed = seed;
    gReproduce = reproduce;
}

void SetCallNumber(uint64_t call) { gCallNumber = call; }
void LogCall(const std::string& line) { gLog.Add(line); }
void Beat() { gBeat++; }
void PrintLastCalls(FILE* out) { gLog.Print(out); }

void WatchForFailures(DWORD watchdogSeconds)
{
    AddVectoredExceptionHandler(1, OnFirstChance);
    SetUnhandledExceptionFilter(OnUnhandled);
    std::signal(SIGABRT, OnAbort);
    std::set_terminate(OnTerminate);
    // No error box of the system may wait for a click.
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX | SEM_NOOPENFILEERRORBOX);
    DuplicateHandle(GetCurrentProcess(), GetCurrentThread(), GetCurrentProcess(), &gMainThread, 0, FALSE,
                    DUPLICATE_SAME_ACCESS);
    static DWORD seconds = watchdogSeconds;
    CreateThread(nullptr, 0, Watchdog, &seconds, 0, nullptr);
}

} // namespace fuzz
