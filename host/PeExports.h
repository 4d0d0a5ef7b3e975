// Reads the export and import tables of a PE image, loaded or on disk.
#pragma once

#include <windows.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct PeExport {
    std::string name;
    uint32_t ordinal = 0;
    uint32_t rva = 0;
};

// Exports with names, from a module mapped by LoadLibrary.
std::vector<PeExport> ModuleExports(HMODULE module);

// Names of the DLLs that a loaded module imports from.
std::vector<std::string> ModuleImports(HMODULE module);

// Whether a DLL name (any letter case) is one of the Windows system libraries a plug-in may import.
bool IsSystemLibrary(std::string name);

// One line of a plug-in's export list.
struct ListedExport {
    int ordinal;
    const char* name;
};

// What differs between a loaded module's named exports and its list: a missing name, another ordinal, or
// another count. Empty when they agree.
std::vector<std::string> ExportTableMismatches(HMODULE module, const ListedExport* listed, size_t count);
