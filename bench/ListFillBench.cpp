// Benchmark, not a test: filling a big list through kexlet.dll's commands (SetFile and ComboAdd or
// CheckAdd, as MMB calls them) against the raw message the command wraps, sent to a bare control of
// the same size in the same host window. Prints both and their ratio, measured in one run.
// Arguments: the number of items for the drop-down list (20000) and for the check list (2000; a shown
// list box under Wine redraws its scroll bar for every raw LB_ADDSTRING, about 9 ms an item).
#include "BenchClock.h"
#include "HostWindows.h"
#include "PluginLibrary.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 200;

struct Fill {
    int items;
    const char* selector;  // the display control the command fills
    const char* command;
    const char* rawClass;  // the bare control and the message that the command wraps
    DWORD rawStyle;
    UINT rawMessage;
    const char* rawName;
};

// The pending paint is part of the cost on both sides: one pump after the last item.
double TimeCommands(PluginLibrary& lib, const Fill& f, const std::vector<std::string>& texts)
{
    double t0 = Now();
    for (const std::string& t : texts) {
        lib.SetFile(t.c_str());
        lib.Command(f.command);
    }
    HostWindows::Pump(0);
    return Now() - t0;
}

double TimeRaw(HWND parent, const Fill& f, const std::vector<std::string>& texts)
{
    HWND control = CreateWindowExA(0, f.rawClass, "", WS_CHILD | WS_VISIBLE | WS_VSCROLL | f.rawStyle, 10, 10,
                                   kWidth, kHeight, parent, nullptr, GetModuleHandleA(nullptr), nullptr);
    if (!control) return 0;
    double t0 = Now();
    for (const std::string& t : texts) SendMessageA(control, f.rawMessage, 0, reinterpret_cast<LPARAM>(t.c_str()));
    HostWindows::Pump(0);
    double elapsed = Now() - t0;
    DestroyWindow(control);
    return elapsed;
}

} // namespace

int main(int argc, char** argv)
{
    const Fill fills[] = {
        {argc > 1 ? std::atoi(argv[1]) : 20000, "ComboBox", "ComboAdd", "COMBOBOX", CBS_DROPDOWNLIST, CB_ADDSTRING,
         "CB_ADDSTRING"},
        {argc > 2 ? std::atoi(argv[2]) : 2000, "CheckList", "CheckAdd", "LISTBOX", LBS_NOTIFY | LBS_NOINTEGRALHEIGHT,
         LB_ADDSTRING, "LB_ADDSTRING"},
    };
    int failures = 0;
    for (const Fill& f : fills) {
        int items = f.items > 0 ? f.items : 1;
        std::vector<std::string> texts;
        texts.reserve(static_cast<size_t>(items));
        // Not in order, so a sorted list would have to place each one.
        for (int i = 0; i < items; ++i) texts.push_back("Item " + std::to_string((i * 7919) % items));

        // A fresh plug-in and host window for each list, shown as a project shows it.
        HostWindows windows;
        PluginLibrary lib("kexlet.dll");
        if (!lib.Load()) {
            std::fprintf(stderr, "kexlet.dll not found\n");
            return 1;
        }
        lib.SetParentWindow(windows.Top());
        lib.Draw(10, 10, kWidth, kHeight);
        lib.Command(f.selector);
        lib.Command("Show");
        HostWindows::Pump(50);

        double viaCommands = TimeCommands(lib, f, texts);
        double raw = TimeRaw(windows.Top(), f, texts);
        std::printf("%s: %d items\n", f.command, items);
        std::printf("  through the exports: %8.2f us per item\n", viaCommands / items * 1e6);
        std::printf("  raw %-16s %8.2f us per item\n", (std::string(f.rawName) + ":").c_str(), raw / items * 1e6);
        std::printf("  ratio:               %8.2f\n", raw > 0 ? viaCommands / raw : 0.0);
        if (!lib.Problems().empty()) ++failures;
        windows.DestroyTop();
        HostWindows::Pump(0);
        lib.Unload();
    }
    return failures;
}
