// Window classes registered with the DLL's own instance, under names unique to the DLL,
// and unregistered again before the DLL's code goes away.
#pragma once

#include <windows.h>

#include <string>

// Registers the class once (later calls return the same atom). The class name must carry the
// DLL's own prefix so two plug-ins in one process never share a class.
ATOM EnsureWindowClass(const char* name, WNDPROC proc, UINT style = CS_DBLCLKS, HBRUSH background = nullptr,
                       HCURSOR cursor = nullptr);

// The class name for one of our widget classes in this DLL: the base name plus the DLL's load address,
// so two plug-ins (or two copies of winkit) in one process never meet in one class.
std::string ModuleClassName(const char* base);

// Unregisters every class that EnsureWindowClass registered. Call after the last window is gone.
void UnregisterWindowClasses();
