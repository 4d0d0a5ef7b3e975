// The text-entry plug-in's state behind the host entry points, and the platform's macro sources.
#include "PluginApi.h"

#include <shellapi.h>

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

namespace {

bool HasWildcards(std::string_view name)
{
    // The long-path prefix \\?\ is not a wildcard.
    if (name.substr(0, 4) == "\\\\?\\") name.remove_prefix(4);
    return name.find_first_of("*?") != std::string_view::npos;
}

std::string FullPathOf(const std::string& name)
{
    DWORD needed = GetFullPathNameA(name.c_str(), 0, nullptr, nullptr);
    if (needed == 0) return {};
    std::string full(needed, '\0');
    DWORD n = GetFullPathNameA(name.c_str(), needed, full.data(), nullptr);
    if (n == 0 || n >= needed) return {};
    full.resize(n);
    return full;
}

} // namespace

bool IsExistingFile(const std::string& name)
{
    if (name.empty() || HasWildcards(name)) return false;
    DWORD attributes = GetFileAttributesA(name.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool RecycleFile(const std::string& path)
{
    static_assert(sizeof(SHFILEOPSTRUCTA) == 30, "the shell's 32-bit record, byte-packed");
    if (path.empty() || HasWildcards(path)) return false;
    std::string list = FullPathOf(path);
    if (list.empty()) return false;
    // A list of names, each ended by a NUL, the list by a second one.
    list.append(2, '\0');
    SHFILEOPSTRUCTA request{};
    request.hwnd = nullptr;
    request.wFunc = FO_DELETE;
    request.pFrom = list.c_str();
    request.pTo = nullptr;
    request.fFlags = FOF_SILENT | FOF_NOCONFIRMATION | FOF_ALLOWUNDO;
    return SHFileOperationA(&request) == 0;
}
