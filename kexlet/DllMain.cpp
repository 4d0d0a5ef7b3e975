// Library entry: keeps the instance handle; on unload ends what would outlive the code.
#include "GraphCommands.h"
#include "Guard.h"
#include "Module.h"
#include "PluginForm.h"
#include "WindowClass.h"

#include <windows.h>

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved)
{
    if (reason == DLL_PROCESS_ATTACH) {
        SetModuleInstance(instance);
        DisableThreadLibraryCalls(instance);
    } else if (reason == DLL_PROCESS_DETACH && reserved == nullptr) {
        // FreeLibrary while the process goes on: no window of ours may call into unloaded code.
        // At process exit (reserved set) the windows die with the process.
        Guarded([] {
            EndGraphSamplerOnUnload();
            DestroyFormsOnUnload();
            UnregisterWindowClasses();
        });
    }
    return TRUE;
}
