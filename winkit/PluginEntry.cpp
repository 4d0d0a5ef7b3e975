// The library entry of both plug-ins: keeps the instance handle; on unload ends what would outlive the code.
#include "PluginEntry.h"

#include "Guard.h"
#include "Module.h"
#include "WindowClass.h"

#include <windows.h>

using namespace winkit;

// The C++ runtime's emergency buffer for exceptions thrown when memory runs out (about 19 KB): the static
// runtime allocates it when the library loads and, left alone, never frees it, so every unload and load
// again would grow the host's heap by that much.
namespace __gnu_cxx {
void __freeres();
}

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved)
{
    if (reason == DLL_PROCESS_ATTACH) {
        SetModuleInstance(instance);
        DisableThreadLibraryCalls(instance);
    } else if (reason == DLL_PROCESS_DETACH && reserved == nullptr) {
        // FreeLibrary while the process goes on: no window or timer of ours may call into unloaded code.
        // At process exit (reserved set) the windows die with the process.
        Guarded([] {
            EndPluginOnUnload();
            UnregisterWindowClasses();
        });
        // Last: nothing of ours throws from here on.
        __gnu_cxx::__freeres();
    }
    return TRUE;
}
