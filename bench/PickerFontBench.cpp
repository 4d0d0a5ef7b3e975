// Benchmark, not a test: kexlet.dll's opened font list painting a page in its sample display (each entry
// in its own face) against a bare drop-down list of the same names, and SetDate through the exports
// against the raw DTM_SETSYSTEMTIME and repaint on a bare date picker. Same size, same host window, one
// run; prints both and their ratio. Argument: the number of rounds (500).
#include "BenchSupport.h"
#include "ComponentIds.h"
#include "HostWindows.h"
#include "PluginLibrary.h"

#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 22;

HWND DroppedList(HWND combo)
{
    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    GetComboBoxInfo(combo, &info);
    return info.hwndList;
}

// Repaints the opened list of a combo box the given number of times.
double TimePaints(HWND combo, int rounds)
{
    SendMessageA(combo, CB_SHOWDROPDOWN, TRUE, 0);
    HostWindows::Pump(20);
    HWND list = DroppedList(combo);
    double t0 = Now();
    for (int i = 0; i < rounds; ++i) {
        InvalidateRect(list, nullptr, TRUE);
        UpdateWindow(list);
    }
    double elapsed = Now() - t0;
    SendMessageA(combo, CB_SHOWDROPDOWN, FALSE, 0);
    HostWindows::Pump(0);
    return elapsed;
}

void Report(const char* what, int rounds, double ours, const char* rawName, double raw)
{
    std::printf("%s: %d rounds\n", what, rounds);
    std::printf("  through kexlet:      %8.1f us per round\n", ours / rounds * 1e6);
    std::printf("  raw %-16s %8.1f us per round\n", (std::string(rawName) + ":").c_str(), raw / rounds * 1e6);
    std::printf("  ratio:               %8.2f\n", raw > 0 ? ours / raw : 0.0);
}

} // namespace

int main(int argc, char** argv)
{
    int rounds = argc > 1 ? std::atoi(argv[1]) : 500;
    if (rounds < 1) rounds = 1;
    HostWindows windows;
    PluginLibrary lib("kexlet.dll");
    if (!lib.Load()) {
        std::fprintf(stderr, "kexlet.dll not found\n");
        return 1;
    }
    lib.SetParentWindow(windows.Top());
    lib.Draw(10, 10, kWidth, kHeight);
    lib.Command("FontComboBox");
    lib.Command("FontComboFontSample");
    lib.Command("Show");
    HostWindows::Pump(50);
    HWND form = FindWindowExA(windows.Top(), nullptr, nullptr, kFormCaption);
    HWND fonts = GetDlgItem(GetDlgItem(form, idKXFontComboBox), 1);

    // The same names in a bare list of plain strings, in the same place.
    HWND plain = CreateWindowExA(0, "COMBOBOX", "", WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWNLIST, 10, 40,
                                 kWidth, 300, windows.Top(), nullptr, GetModuleHandleA(nullptr), nullptr);
    int count = static_cast<int>(SendMessageA(fonts, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        char name[LF_FACESIZE + 1] = {};
        SendMessageA(fonts, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(name));
        SendMessageA(plain, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name));
    }
    // Once each, so both lists have made what they keep.
    TimePaints(fonts, 1);
    TimePaints(plain, 1);
    double ours = TimePaints(fonts, rounds);
    double raw = TimePaints(plain, rounds);
    std::printf("(%d fonts)\n", count);
    Report("Opened font list, sample display, one page painted", rounds, ours, "plain list", raw);
    DestroyWindow(plain);

    lib.Command("DatePicker");
    HostWindows::Pump(20);
    INITCOMMONCONTROLSEX icc{sizeof icc, ICC_DATE_CLASSES};
    InitCommonControlsEx(&icc);
    HWND bare = CreateWindowExA(0, DATETIMEPICK_CLASSA, "", WS_CHILD | WS_VISIBLE | DTS_SHORTDATEFORMAT, 10, 40,
                                kWidth, kHeight, windows.Top(), nullptr, GetModuleHandleA(nullptr), nullptr);
    const char* dates[] = {"2/28/2009", "3/1/2010"};
    double t0 = Now();
    for (int i = 0; i < rounds; ++i) {
        lib.SetFile(dates[i & 1]);
        lib.Command("SetDate");
    }
    ours = Now() - t0;
    SYSTEMTIME values[2] = {};
    values[0] = {2009, 2, 0, 28, 16, 16, 57, 0};
    values[1] = {2010, 3, 0, 1, 16, 16, 57, 0};
    t0 = Now();
    for (int i = 0; i < rounds; ++i) {
        SendMessageA(bare, DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&values[i & 1]));
        RedrawWindow(bare, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    }
    raw = Now() - t0;
    Report("SetDate", rounds, ours, "DTM_SETSYSTEMTIME", raw);
    DestroyWindow(bare);

    int failures = lib.Problems().empty() ? 0 : 1;
    windows.DestroyTop();
    HostWindows::Pump(0);
    lib.Unload();
    return failures;
}
