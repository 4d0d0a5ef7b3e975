// The plug-in DLL's own instance handle, kept from DllMain for window classes and resources.
#pragma once

#include <windows.h>

namespace winkit {

void SetModuleInstance(HINSTANCE instance);
HINSTANCE ModuleInstance();

} // namespace winkit
