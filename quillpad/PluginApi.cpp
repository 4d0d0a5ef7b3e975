// The text-entry plug-in's state behind the host entry points, and the platform's macro sources.
#include "PluginApi.h"

#include <string_view>

namespace {

// Folder queries with a 512-character buffer; a failed or too long answer inserts nothing.
template <class Query>
std::string Folder(Query query)
{
    char buffer[512] = {};
    UINT n = query(buffer, static_cast<UINT>(sizeof buffer));
    if (n == 0 || n >= sizeof buffer) return {};
    return buffer;
}

std::string CdRomRoot()
{
    char buffer[255] = {};
    DWORD n = GetLogicalDriveStringsA(static_cast<DWORD>(sizeof buffer), buffer);
    // A buffer too small is answered with the size it would need, without filling it.
    if (n == 0 || n >= sizeof buffer) return {};
    return FirstCdRomRootOf(std::string_view(buffer, n + 1),
                            [](const std::string& root) { return GetDriveTypeA(root.c_str()); });
}

} // namespace

PluginApiState& Api()
{
    static PluginApiState state;
    return state;
}

const MacroSources& PlatformMacroSources()
{
    static const MacroSources sources{
        [] { return Folder([](char* b, UINT n) { return static_cast<UINT>(GetTempPathA(n, b)); }); },
        [] { return Folder([](char* b, UINT n) { return GetWindowsDirectoryA(b, n); }); },
        [] { return Folder([](char* b, UINT n) { return GetSystemDirectoryA(b, n); }); },
        CdRomRoot,
    };
    return sources;
}

bool ExpandFileValue() { return ExpandPathMacros(Api().FileValue, Api().SourcePath, PlatformMacroSources()); }
