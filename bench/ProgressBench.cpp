// Benchmark, not a test: kexlet.dll's two progress bars. 10^4 ProgressBarValue through the exports (SetData
// and the command, then the bar's paint) against the raw PBM_SETPOS and UpdateWindow on a bare native bar
// of the same size and look (unthemed), and 10^4 PProgressBarValue, which repaints the percentage bar itself, against the same
// raw loop. Measured in one run.
// Argument: the number of values (10000).
#include "ComponentIds.h"
#include "BenchSupport.h"

#include <windows.h>
#include <commctrl.h>
#include <uxtheme.h>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kWidth = 400;
constexpr int kHeight = 40;

double TimeCommands(PluginLibrary& lib, const char* command, HWND paint, int values)
{
    double t0 = Now();
    for (int i = 0; i < values; ++i) {
        lib.SetData(i % 101);
        lib.Command(command);
        if (paint) UpdateWindow(paint);
    }
    return Now() - t0;
}

double TimeRaw(HWND parent, int values)
{
    HWND bar = CreateWindowExA(0, PROGRESS_CLASSA, "", WS_CHILD | WS_VISIBLE | PBS_SMOOTH, 10, 60, kWidth, kHeight,
                               parent, nullptr, GetModuleHandleA(nullptr), nullptr);
    if (!bar) return 0;
    // Unthemed, as the plug-in's bar is (its colour would be ignored otherwise).
    SetWindowTheme(bar, L" ", L" ");
    HostWindows::Pump(20);
    double t0 = Now();
    for (int i = 0; i < values; ++i) {
        SendMessageA(bar, PBM_SETPOS, i % 101, 0);
        UpdateWindow(bar);
    }
    double elapsed = Now() - t0;
    DestroyWindow(bar);
    return elapsed;
}

void Report(const char* what, double viaCommands, double raw, int values)
{
    std::printf("%s: %d values\n", what, values);
    std::printf("  through the exports:       %8.2f us per value\n", viaCommands / values * 1e6);
    std::printf("  raw PBM_SETPOS + UpdateWindow: %8.2f us per value\n", raw / values * 1e6);
    std::printf("  ratio:                     %8.2f\n", raw > 0 ? viaCommands / raw : 0.0);
}

} // namespace

int main(int argc, char** argv)
{
    int values = argc > 1 ? std::atoi(argv[1]) : 10000;
    if (values < 1) values = 1;
    INITCOMMONCONTROLSEX icc{sizeof icc, ICC_PROGRESS_CLASS};
    InitCommonControlsEx(&icc);
    HostWindows windows;
    PluginLibrary lib("kexlet.dll");
    if (!ShowPlugin(lib, windows.Top(), kWidth, kHeight, "ProgressBar")) return 1;
    HWND form = FindWindowExA(windows.Top(), nullptr, nullptr, "Dravolin");
    HWND bar = GetDlgItem(form, idProgressBar1);

    double native = TimeCommands(lib, "ProgressBarValue", bar, values);
    double raw = TimeRaw(windows.Top(), values);
    Report("ProgressBarValue", native, raw, values);

    lib.Command("PProgressBar");
    HostWindows::Pump(50);
    double percent = TimeCommands(lib, "PProgressBarValue", nullptr, values);
    double raw2 = TimeRaw(windows.Top(), values);
    Report("PProgressBarValue (its own repaint)", percent, raw2, values);

    bool ok = lib.Problems().empty();
    windows.DestroyTop();
    HostWindows::Pump(0);
    lib.Unload();
    return ok ? 0 : 1;
}
