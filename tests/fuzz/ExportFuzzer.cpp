// export_fuzz: random calls into every export of a plug-in DLL from a seed, in the stand-in host, with
// forms made and destroyed, host windows destroyed and the library unloaded and loaded again at random
// points, and every dialog answered. A crash, a hang (watchdog), a host-visible fault, an unbalanced
// stack or a window of the plug-in alive after FreeLibrary ends the run with the seed, the call count
// and the last calls, so one command line reproduces it.
//
//   export_fuzz <dll> [--seed N] [--seeds N] [--calls N] [--watchdog SECONDS] [--big N] [--quiet] [--show-last]
//
// --seeds runs N seeds from --seed on; --big makes a megabyte text once in N texts (0: never);
// --show-last prints the last calls at the end too, to look at the calls before a slow one.
#include "FuzzArguments.h"
#include "FuzzFailure.h"
#include "HostWindows.h"
#include "ModalDriver.h"
#include "PeExports.h"
#include "PluginLibrary.h"

#include <windows.h>
#include <tlhelp32.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using fuzz::FailAndExit;
using fuzz::Rng;
using fuzz::TextArg;

std::string gDll;
uint64_t gCallNumber = 0;

// How the fuzzer calls an export. Entry points with arguments are known by name; every other export
// is a command without arguments, as the host interface defines them.
enum class Shape { Command, Text, Path, Number, Draw, ParentWindow, Result, PluginRecord, GroupRecord, CommandRecord };

Shape ShapeOf(const std::string& name)
{
    static const std::map<std::string, Shape> known = {
        {"SetFile", Shape::Text},
        {"SetPath", Shape::Path},
        {"SetData", Shape::Number},
        {"Draw", Shape::Draw},
        {"SetParentWindow", Shape::ParentWindow},
        {"GetFile", Shape::Result},
        {"GetData", Shape::Result},
        {"GetType", Shape::Result},
        {"GetInfo", Shape::Result},
        {"GetShortInfo", Shape::Result},
        {"Copyright", Shape::Result},
        {"GetPluginDescription", Shape::PluginRecord},
        {"GetGroupDescription", Shape::GroupRecord},
        {"GetCommandDescription", Shape::CommandRecord},
    };
    auto it = known.find(name);
    return it == known.end() ? Shape::Command : it->second;
}

struct Options {
    uint64_t seed = 1;
    uint64_t seeds = 1;
    uint64_t calls = 10000;
    DWORD watchdogSeconds = 120;
    uint32_t bigOneIn = 400;
    bool quiet = false;
    bool showLast = false;
};

// Windows whose code is the plug-in's: made with its instance, or with a window procedure inside it.
struct ModuleRange {
    uintptr_t begin = 0;
    uintptr_t end = 0;
    HMODULE instance = nullptr;
    bool Holds(uintptr_t a) const { return a >= begin && a < end; }
};

ModuleRange RangeOf(HMODULE module)
{
    ModuleRange r;
    r.instance = module;
    r.begin = reinterpret_cast<uintptr_t>(module);
    auto dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(module);
    auto nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(r.begin + dos->e_lfanew);
    r.end = r.begin + nt->OptionalHeader.SizeOfImage;
    return r;
}

struct WindowSearch {
    ModuleRange range;
    std::vector<std::string> found;
};

BOOL CALLBACK CheckWindow(HWND hwnd, LPARAM param)
{
    auto search = reinterpret_cast<WindowSearch*>(param);
    auto instance = reinterpret_cast<HMODULE>(GetWindowLongPtrA(hwnd, GWLP_HINSTANCE));
    auto proc = static_cast<uintptr_t>(GetWindowLongPtrA(hwnd, GWLP_WNDPROC));
    if (instance == search->range.instance || search->range.Holds(proc)) {
        char cls[64] = {};
        GetClassNameA(hwnd, cls, sizeof cls);
        search->found.push_back(std::string("window of class ") + cls);
    }
    EnumChildWindows(hwnd, CheckWindow, param);
    return TRUE;
}

using QueryThread = LONG(WINAPI*)(HANDLE, int, void*, ULONG, ULONG*);

// What of the plug-in outlives FreeLibrary: windows of this thread that it made, and threads that
// started in its code.
std::vector<std::string> LeftAfterUnload(const ModuleRange& range)
{
    WindowSearch search{range, {}};
    EnumThreadWindows(GetCurrentThreadId(), CheckWindow, reinterpret_cast<LPARAM>(&search));
    static auto query =
        reinterpret_cast<QueryThread>(GetProcAddress(GetModuleHandleA("ntdll.dll"), "NtQueryInformationThread"));
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
    if (query && snapshot != INVALID_HANDLE_VALUE) {
        THREADENTRY32 te{};
        te.dwSize = sizeof te;
        for (BOOL ok = Thread32First(snapshot, &te); ok; ok = Thread32Next(snapshot, &te)) {
            if (te.th32OwnerProcessID != GetCurrentProcessId()) continue;
            HANDLE thread = OpenThread(THREAD_QUERY_INFORMATION, FALSE, te.th32ThreadID);
            if (!thread) continue;
            void* start = nullptr;
            // ThreadQuerySetWin32StartAddress
            if (query(thread, 9, &start, sizeof start, nullptr) == 0 && range.Holds(reinterpret_cast<uintptr_t>(start)))
                search.found.push_back("thread " + std::to_string(te.th32ThreadID));
            CloseHandle(thread);
        }
    }
    if (snapshot != INVALID_HANDLE_VALUE) CloseHandle(snapshot);
    return search.found;
}

// One run of one seed.
class Run {
public:
    Run(const Options& options, uint64_t seed, const std::string& scratch)
        : rng_(seed ^ 0x5EEDF00Dull), scriptRng_(seed), options_(options), scratch_(scratch)
    {
        limits_.bigOneIn = options.bigOneIn;
    }

    bool Go()
    {
        if (!Load()) return false;
        NewHostWindows();
        // Without a display every form fails quietly and the run would prove nothing.
        if (!windows_->Top()) FailAndExit("the host window could not be made (no display?)", 8);
        driver_.Otherwise([this](HWND dialog) { Answer(dialog); });
        for (gCallNumber = 1; gCallNumber <= options_.calls; ++gCallNumber) {
            fuzz::SetCallNumber(gCallNumber);
            Step();
            fuzz::Beat();
            if (!lib_->Problems().empty()) {
                FailAndExit(lib_->Problems().front().c_str(), 5);
                return false;
            }
            if ((gCallNumber & 255) == 0 && windows_) windows_->ClearLines();
        }
        Unload();
        windows_.reset();
        HostWindows::Pump(0);
        return true;
    }

    uint64_t Dialogs() const { return static_cast<uint64_t>(driver_.Answered()); }
    uint64_t Reloads() const { return reloads_; }
    std::string Slowest() const { return std::to_string(slowestMs_) + " ms in " + slowest_; }

private:
    bool Load()
    {
        lib_ = std::make_unique<PluginLibrary>(gDll);
        if (!lib_->Load()) {
            std::fprintf(stderr, "cannot load %s\n", gDll.c_str());
            return false;
        }
        names_.clear();
        for (const auto& e : lib_->Exports()) names_.push_back(e.first);
        weight_.assign(names_.size(), kFullWeight);
        range_ = RangeOf(lib_->Module());
        // As MMB starts a project: the source folder first.
        lib_->SetPath(scratch_.c_str());
        return true;
    }

    void Unload()
    {
        Log("FreeLibrary");
        lib_->Unload();
        HostWindows::Pump(0);
        std::vector<std::string> left = LeftAfterUnload(range_);
        if (!left.empty()) FailAndExit(("alive after FreeLibrary: " + left.front()).c_str(), 6);
    }

    void NewHostWindows()
    {
        windows_.reset();
        windows_ = std::make_unique<HostWindows>();
        // MMB runs the named script at once; the script reads the results, and now and then closes the
        // project's window. A line may also come from a timer, so these choices have a generator of their
        // own and leave the sequence of calls as the seed gave it.
        windows_->onScript = [this](const ScriptLine&) {
            if (!lib_->Loaded()) return;
            lib_->GetFile();
            lib_->GetData();
            if (scriptRng_.OneIn(25) && windows_) windows_->DestroyTop();
        };
    }

    void Log(const std::string& line) { fuzz::LogCall("#" + std::to_string(gCallNumber) + " " + line); }

    // Answers a dialog as the call's answer chose: OK, Cancel, or the host window destroyed under it.
    void Answer(HWND dialog)
    {
        switch (answer_) {
        case 0:
            ModalDriver::Press(IDOK)(dialog);
            break;
        case 1:
            if (windows_) windows_->DestroyTop();
            ModalDriver::Press(IDCANCEL)(dialog);
            break;
        default:
            ModalDriver::Press(IDCANCEL)(dialog);
            break;
        }
    }

    void Step()
    {
        uint32_t pick = rng_.Below(1000);
        if (pick < 2) {
            Log("Unload and load again");
            Unload();
            ++reloads_;
            if (!Load()) FailAndExit("could not load the library again", 7);
        } else if (pick < 6) {
            Log("host destroys its windows");
            if (rng_.OneIn(2)) windows_->DestroyPage();
            else windows_->DestroyTop();
            HostWindows::Pump(0);
            if (rng_.OneIn(2)) NewHostWindows();
        } else if (pick < 16) {
            CallExport("SetParentWindow");
        } else if (pick < 30) {
            CallExport("Draw");
        } else if (pick < 40) {
            Log("pump");
            HostWindows::Pump(rng_.OneIn(4) ? 30 : 0);
        } else if (pick < 400) {
            // A command as MMB calls it: arguments, the command, results.
            int texts = static_cast<int>(rng_.Below(4));
            int numbers = static_cast<int>(rng_.Below(3));
            while (texts || numbers) {
                if (texts && (!numbers || rng_.OneIn(2))) {
                    CallExport("SetFile");
                    --texts;
                } else {
                    CallExport("SetData");
                    --numbers;
                }
            }
            CallExport(PickCommand());
            if (rng_.OneIn(2)) CallExport("GetFile");
            if (rng_.OneIn(2)) CallExport("GetData");
        } else {
            CallExport(PickAny());
        }
    }

    static constexpr uint32_t kFullWeight = 64;

    // Every export alike, except those that opened a dialog: each dialog costs Wine tens of
    // milliseconds, so they are picked less often once seen.
    size_t PickIndex(bool commandsOnly)
    {
        for (;;) {
            size_t i = rng_.Below(static_cast<uint32_t>(names_.size()));
            if (commandsOnly && ShapeOf(names_[i]) != Shape::Command) continue;
            if (rng_.Below(kFullWeight) < weight_[i]) return i;
        }
    }
    std::string PickAny() { return names_[PickIndex(false)]; }
    std::string PickCommand() { return names_[PickIndex(true)]; }

    HWND RandomParent()
    {
        switch (rng_.Below(8)) {
        case 0:
            return nullptr;
        case 1:
            return reinterpret_cast<HWND>(static_cast<uintptr_t>(rng_.Next()));
        case 2:
            return staleWindow_;
        case 3:
        case 4:
            return windows_->Page();
        default:
            return windows_->Top();
        }
    }

    void CallExport(const std::string& name)
    {
        if (!lib_->Has(name)) return;
        answer_ = rng_.Below(6) == 0 ? 1 : static_cast<int>(rng_.Below(2)) * 2;
        int dialogsBefore = driver_.Answered();
        std::vector<uint32_t> args;
        std::string shown;
        TextArg text;
        uint8_t record[512];
        std::memset(record, 0xCC, sizeof record);
        switch (ShapeOf(name)) {
        case Shape::Text:
            text = fuzz::RandomText(rng_, limits_);
            args.push_back(text.isNull ? 0 : reinterpret_cast<uint32_t>(text.text.c_str()));
            shown = fuzz::Describe(text);
            break;
        case Shape::Path: {
            // The source folder stays the fuzzer's scratch folder, in several spellings.
            static const char* const tails[] = {"", "\\", "\\sub", "\\\\"};
            text.text = scratch_ + tails[rng_.Below(4)];
            args.push_back(reinterpret_cast<uint32_t>(text.text.c_str()));
            shown = fuzz::Describe(text);
            break;
        }
        case Shape::Number: {
            int32_t n = fuzz::RandomNumber(rng_);
            args.push_back(static_cast<uint32_t>(n));
            shown = std::to_string(n);
            break;
        }
        case Shape::Draw:
            // Sizes are mostly those of a page; a narrow edit box rewraps a long text slowly (FuzzArguments.h).
            for (int i = 0; i < 5; ++i) {
                int32_t n = rng_.OneIn(i < 3 ? 3 : 8) ? fuzz::RandomNumber(rng_)
                                                      : static_cast<int32_t>(rng_.Below(i < 3 ? 600 : 500)) + (i < 3 ? 0 : 100);
                args.push_back(static_cast<uint32_t>(n));
                shown += (i ? "," : "") + std::to_string(n);
            }
            break;
        case Shape::ParentWindow: {
            HWND parent = RandomParent();
            if (windows_->Top() && rng_.OneIn(50)) {
                // Remember a window that is about to be gone, for a later call with a stale handle.
                staleWindow_ = windows_->Page();
            }
            args.push_back(reinterpret_cast<uint32_t>(parent));
            char hex[16];
            std::snprintf(hex, sizeof hex, "%p", static_cast<void*>(parent));
            shown = hex;
            break;
        }
        case Shape::PluginRecord:
            args.push_back(reinterpret_cast<uint32_t>(record));
            shown = "record";
            break;
        case Shape::GroupRecord: {
            int32_t group = rng_.OneIn(2) ? static_cast<int32_t>(rng_.Below(8)) - 1 : fuzz::RandomNumber(rng_);
            args = {static_cast<uint32_t>(group), reinterpret_cast<uint32_t>(record)};
            shown = std::to_string(group) + ", record";
            break;
        }
        case Shape::CommandRecord: {
            int32_t group = rng_.OneIn(2) ? static_cast<int32_t>(rng_.Below(8)) - 1 : fuzz::RandomNumber(rng_);
            int32_t index = rng_.OneIn(2) ? static_cast<int32_t>(rng_.Below(15)) - 1 : fuzz::RandomNumber(rng_);
            args = {static_cast<uint32_t>(group), static_cast<uint32_t>(index), reinterpret_cast<uint32_t>(record)};
            shown = std::to_string(group) + ", " + std::to_string(index) + ", record";
            break;
        }
        case Shape::Result:
        case Shape::Command:
            break;
        }
        std::string line = name + "(" + shown + ")";
        Log(line);
        DWORD started = GetTickCount();
        CallOutcome out = lib_->CallRaw(name, args);
        DWORD took = GetTickCount() - started;
        if (took > slowestMs_) {
            slowestMs_ = took;
            slowest_ = "#" + std::to_string(gCallNumber) + " " + line;
        }
        if (out.stackDelta != 0) FailAndExit((name + " left the stack unbalanced").c_str(), 5);
        if (ShapeOf(name) == Shape::Result && name != "GetData" && name != "GetType") {
            // A text the host reads at once: never null, readable to its end (a fault here is caught).
            if (out.result == 0) FailAndExit((name + " returned a null pointer").c_str(), 5);
            lastLength_ = 0;
            for (auto p = reinterpret_cast<const volatile char*>(out.result); *p; ++p) ++lastLength_;
        }
        if (driver_.Answered() != dialogsBefore) {
            for (size_t i = 0; i < names_.size(); ++i)
                if (names_[i] == name && weight_[i] > 1) weight_[i] = 1;
        }
        // The host window may have gone inside a dialog; MMB would make its page again.
        if (!windows_->Top()) NewHostWindows();
    }

    Rng rng_;
    Rng scriptRng_;
    Options options_;
    fuzz::TextLimits limits_;
    std::string scratch_;
    std::unique_ptr<PluginLibrary> lib_;
    std::unique_ptr<HostWindows> windows_;
    ModalDriver driver_{10};
    std::vector<std::string> names_;
    std::vector<uint32_t> weight_;
    ModuleRange range_;
    HWND staleWindow_ = nullptr;
    int answer_ = 0;
    uint64_t reloads_ = 0;
    DWORD slowestMs_ = 0;
    size_t lastLength_ = 0;
    std::string slowest_;
};

std::string MakeScratchFolder(uint64_t seed)
{
    char temp[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, temp);
    std::string folder = std::string(temp) + "mmbfuzz-" + std::to_string(GetCurrentProcessId()) + "-" +
                         std::to_string(seed);
    CreateDirectoryA(folder.c_str(), nullptr);
    CreateDirectoryA((folder + "\\sub").c_str(), nullptr);
    return folder;
}

bool ParseOptions(int argc, char** argv, Options& o)
{
    if (argc < 2) return false;
    gDll = argv[1];
    for (int i = 2; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&]() -> unsigned long long {
            return i + 1 < argc ? std::strtoull(argv[++i], nullptr, 10) : 0;
        };
        if (a == "--seed") o.seed = value();
        else if (a == "--seeds") o.seeds = value();
        else if (a == "--calls") o.calls = value();
        else if (a == "--watchdog") o.watchdogSeconds = static_cast<DWORD>(value());
        else if (a == "--big") o.bigOneIn = static_cast<uint32_t>(value());
        else if (a == "--quiet") o.quiet = true;
        else if (a == "--show-last") o.showLast = true;
        else return false;
    }
    return o.seeds > 0 && o.watchdogSeconds > 0;
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        std::fprintf(stderr, "usage: export_fuzz <dll> [--seed N] [--seeds N] [--calls N] [--watchdog S] [--big N]\n");
        return 2;
    }
    fuzz::WatchForFailures(options.watchdogSeconds);

    for (uint64_t s = options.seed; s < options.seed + options.seeds; ++s) {
        fuzz::SetRun(gDll, s,
                     "export_fuzz " + gDll + " --seed " + std::to_string(s) + " --calls " + std::to_string(options.calls) +
                         " --big " + std::to_string(options.bigOneIn) + " --watchdog " +
                         std::to_string(options.watchdogSeconds));
        std::string scratch = MakeScratchFolder(s);
        // Relative names in file commands land in the scratch folder too.
        SetCurrentDirectoryA(scratch.c_str());
        DWORD start = GetTickCount();
        Run run(options, s, scratch);
        if (!run.Go()) return 1;
        if (options.showLast) fuzz::PrintLastCalls(stdout);
        if (!options.quiet)
            std::printf("%s seed %llu: %llu calls, %llu dialogs answered, %llu reloads, %lu ms: held; slowest %s\n",
                        gDll.c_str(), static_cast<unsigned long long>(s), static_cast<unsigned long long>(options.calls),
                        static_cast<unsigned long long>(run.Dialogs()), static_cast<unsigned long long>(run.Reloads()),
                        static_cast<unsigned long>(GetTickCount() - start), run.Slowest().c_str());
        std::fflush(stdout);
    }
    return 0;
}
