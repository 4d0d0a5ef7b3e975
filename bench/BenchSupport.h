// What the benchmarks share: the clock, and kexlet.dll loaded with its form shown as a project shows it.
#pragma once

#include "HostWindows.h"
#include "PluginLibrary.h"

#include <windows.h>

#include <cstdio>

// Seconds from the performance counter.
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

// Loads the plug-in and shows its form in the host window at 10,10 with one display control.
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
