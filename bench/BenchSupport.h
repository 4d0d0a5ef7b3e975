// What the benchmarks here share: a clock, kexlet.dll with one display control shown as a project shows
// it, and the printout of one command path against the raw work it wraps, as times per unit and their ratio.
#pragma once

#include "HostWindows.h"
#include "PluginLibrary.h"

#include <windows.h>

#include <cstdio>
#include <string>

inline double Now()
{
    static LARGE_INTEGER freq = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return f;
    }();
    LARGE_INTEGER t;
    QueryPerformanceCounter(&t);
    return static_cast<double>(t.QuadPart) / static_cast<double>(freq.QuadPart);
}

// For example "ComboAdd: 20000 items", then both times per item and the ratio of the command path.
inline void ReportRatio(const std::string& what, int count, const char* unit, double commands, const std::string& rawName,
                        double raw)
{
    std::printf("%s: %d %ss\n", what.c_str(), count, unit);
    std::printf("  through the exports: %8.2f us per %s\n", commands / count * 1e6, unit);
    std::printf("  raw %-16s %8.2f us per %s\n", (rawName + ":").c_str(), raw / count * 1e6, unit);
    std::printf("  ratio:               %8.2f\n", raw > 0 ? commands / raw : 0.0);
}

// Loads the plug-in and shows its form in the host window at 10,10 with one display control. False (with
// a message) when the DLL is not there.
inline bool ShowPlugin(PluginLibrary& lib, HWND host, int width, int height, const char* selector)
{
    if (!lib.Load()) {
        std::fprintf(stderr, "kexlet.dll not found\n");
        return false;
    }
    lib.SetParentWindow(host);
    lib.Draw(10, 10, width, height);
    lib.Command(selector);
    lib.Command("Show");
    HostWindows::Pump(50);
    return true;
}

inline bool ShowKexletControl(PluginLibrary& lib, HostWindows& windows, const char* selector, int width, int height)
{
    return ShowPlugin(lib, windows.Top(), width, height, selector);
}
