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
