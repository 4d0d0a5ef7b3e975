// The plug-in DLL's own instance handle, kept from DllMain for window classes and resources.
#include "Module.h"

namespace winkit {

namespace {
HINSTANCE gInstance = nullptr;
}

void SetModuleInstance(HINSTANCE instance) { gInstance = instance; }

HINSTANCE ModuleInstance() { return gInstance; }

} // namespace winkit
