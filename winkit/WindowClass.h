// Window classes registered with the DLL's own instance under the one naming rule (ClassNames.h), and
// unregistered again before the DLL's code goes away.
#pragma once

#include <windows.h>

namespace winkit {

// Registers the class of a base name once for this DLL and gives its full name (valid until
// UnregisterWindowClasses), or nullptr when it cannot be registered. Later calls give the same name.
const char* RegisterWidgetClass(const char* base, WNDPROC proc, UINT style = CS_DBLCLKS,
                                HBRUSH background = nullptr, HCURSOR cursor = nullptr);

// Unregisters every class that RegisterWidgetClass registered. Call after the last window is gone.
void UnregisterWindowClasses();

} // namespace winkit
