// Window classes registered with the DLL's own instance, under names unique to the DLL,
// and unregistered again before the DLL's code goes away.
#pragma once

#include <windows.h>

// Registers the class once (later calls return the same atom). The class name must carry the
// DLL's own prefix so two plug-ins in one process never share a class.
ATOM EnsureWindowClass(const char* name, WNDPROC proc, UINT style = CS_DBLCLKS, HBRUSH background = nullptr,
                       HCURSOR cursor = nullptr);

// Unregisters every class that EnsureWindowClass registered. Call after the last window is gone.
void UnregisterWindowClasses();
