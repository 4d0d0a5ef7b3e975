// Window classes registered with the DLL's own instance, under names unique to the DLL.
#include "WindowClass.h"

#include "Module.h"

#include <string>
#include <vector>

namespace {
std::vector<std::string> gRegistered;
}

ATOM EnsureWindowClass(const char* name, WNDPROC proc, UINT style, HBRUSH background, HCURSOR cursor)
{
    WNDCLASSEXA existing{};
    existing.cbSize = sizeof existing;
    if (ATOM atom = static_cast<ATOM>(GetClassInfoExA(ModuleInstance(), name, &existing))) return atom;

    WNDCLASSEXA wc{};
    wc.cbSize = sizeof wc;
    wc.style = style;
    wc.lpfnWndProc = proc;
    wc.hInstance = ModuleInstance();
    wc.hCursor = cursor ? cursor : LoadCursor(nullptr, IDC_ARROW);
    wc.hbrBackground = background;
    wc.lpszClassName = name;
    ATOM atom = RegisterClassExA(&wc);
    if (atom) gRegistered.emplace_back(name);
    return atom;
}

std::string ModuleClassName(const char* base)
{
    char suffix[24];
    wsprintfA(suffix, ".%08lX", static_cast<unsigned long>(reinterpret_cast<UINT_PTR>(ModuleInstance())));
    return std::string(base) + suffix;
}

void UnregisterWindowClasses()
{
    for (const std::string& name : gRegistered) UnregisterClassA(name.c_str(), ModuleInstance());
    gRegistered.clear();
}
