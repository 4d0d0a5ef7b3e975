// Window classes registered with the DLL's own instance, under names unique to the DLL.
#include "WindowClass.h"

#include "ClassNames.h"
#include "Module.h"
#include "Trace.h"

#include <list>
#include <string>

namespace winkit {

namespace {
// A list, so the names given out stay where they are while more are added.
std::list<std::string> gRegistered;
}

const char* RegisterWidgetClass(const char* base, WNDPROC proc, UINT style, HBRUSH background, HCURSOR cursor)
{
    const std::string name = ModuleClassName(base, ModuleInstance());
    for (const std::string& known : gRegistered)
        if (known == name) return known.c_str();

    WNDCLASSEXA wc{};
    wc.cbSize = sizeof wc;
    wc.style = style;
    wc.lpfnWndProc = proc;
    wc.hInstance = ModuleInstance();
    wc.hCursor = cursor ? cursor : LoadCursor(nullptr, IDC_ARROW);
    wc.hbrBackground = background;
    wc.lpszClassName = name.c_str();
    if (!RegisterClassExA(&wc)) {
        TraceFailure("RegisterClassEx failed", base);
        return nullptr;
    }
    gRegistered.push_back(name);
    return gRegistered.back().c_str();
}

void UnregisterWindowClasses()
{
    for (const std::string& name : gRegistered) UnregisterClassA(name.c_str(), ModuleInstance());
    gRegistered.clear();
}

} // namespace winkit
