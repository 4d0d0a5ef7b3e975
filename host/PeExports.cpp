// Reads the export and import tables of a PE image mapped by LoadLibrary.
#include "PeExports.h"

#include <algorithm>
#include <cctype>

namespace {

// Finds data in a mapped PE image by adding relative addresses straight to the module's base,
// which holds only while the loader has the image laid out by section. One helper checks the DOS
// and NT signatures and gives null on a mismatch, so both table readers turn a null module, a
// foreign header or an absent directory into an empty list. The mismatch check builds on the
// export reader; the system library test works on the name alone and touches no module.
const IMAGE_NT_HEADERS* NtHeaders(HMODULE module)
{
    auto base = reinterpret_cast<const BYTE*>(module);
    auto dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    if (dos->e_magic != IMAGE_DOS_SIGNATURE) return nullptr;
    auto nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    return nt->Signature == IMAGE_NT_SIGNATURE ? nt : nullptr;
}

} // namespace

// Three parallel tables are joined here: entry i of the name table pairs with entry i of the
// ordinal table, whose value indexes the function table. Exports without a name never appear in
// the result.
std::vector<PeExport> ModuleExports(HMODULE module)
{
    std::vector<PeExport> out;
    const IMAGE_NT_HEADERS* nt = module ? NtHeaders(module) : nullptr;
    if (!nt) return out;
    const IMAGE_DATA_DIRECTORY& dir = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT];
    if (!dir.VirtualAddress) return out;
    auto base = reinterpret_cast<const BYTE*>(module);
    auto exp = reinterpret_cast<const IMAGE_EXPORT_DIRECTORY*>(base + dir.VirtualAddress);
    auto names = reinterpret_cast<const DWORD*>(base + exp->AddressOfNames);
    auto ordinals = reinterpret_cast<const WORD*>(base + exp->AddressOfNameOrdinals);
    auto functions = reinterpret_cast<const DWORD*>(base + exp->AddressOfFunctions);
    for (DWORD i = 0; i < exp->NumberOfNames; ++i) {
        PeExport e;
        e.name = reinterpret_cast<const char*>(base + names[i]);
        // The stored value is an index counted from zero, and the public ordinal adds the base.
        // With Base 1 and a stored 4, the ordinal is 5 while the address comes from functions[4].
        e.ordinal = exp->Base + ordinals[i];
        e.rva = functions[ordinals[i]];
        out.push_back(e);
    }
    return out;
}

std::vector<std::string> ModuleImports(HMODULE module)
{
    std::vector<std::string> out;
    const IMAGE_NT_HEADERS* nt = module ? NtHeaders(module) : nullptr;
    if (!nt) return out;
    const IMAGE_DATA_DIRECTORY& dir = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    if (!dir.VirtualAddress) return out;
    auto base = reinterpret_cast<const BYTE*>(module);
    // The import table carries no count; a descriptor whose Name is zero ends it.
    for (auto imp = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(base + dir.VirtualAddress); imp->Name; ++imp)
        out.emplace_back(reinterpret_cast<const char*>(base + imp->Name));
    return out;
}

bool IsSystemLibrary(std::string name)
{
    static const char* const kSystem[] = {"kernel32.dll", "user32.dll",   "gdi32.dll",    "comctl32.dll",
                                          "comdlg32.dll", "shell32.dll",  "ole32.dll",    "oleaut32.dll",
                                          "advapi32.dll", "msvcrt.dll",   "uxtheme.dll",  "shlwapi.dll",
                                          "msimg32.dll",  "winmm.dll"};
    // The parameter is a copy, so it can be lowered in place. The lambda takes unsigned char
    // because tolower is undefined for negative values. The whole name has to match, so
    // "USER32.DLL" is found but "user32" is not.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return std::find(std::begin(kSystem), std::end(kSystem), name) != std::end(kSystem);
}

std::vector<std::string> ExportTableMismatches(HMODULE module, const ListedExport* listed, size_t count)
{
    std::map<std::string, uint32_t> built;
    for (const PeExport& e : ModuleExports(module)) built[e.name] = e.ordinal;
    std::vector<std::string> faults;
    // The count is compared apart from the names, because the loop below walks only the list. With
    // three exports built and two of them listed correctly, this line is the only sign of the
    // third, and it does not name it.
    if (built.size() != count) {
        faults.push_back(std::to_string(built.size()) + " exports built, " + std::to_string(count) + " listed");
    }
    for (size_t i = 0; i < count; ++i) {
        auto it = built.find(listed[i].name);
        if (it == built.end()) {
            faults.push_back(std::string(listed[i].name) + " is not exported");
        } else if (it->second != static_cast<uint32_t>(listed[i].ordinal)) {
            faults.push_back(std::string(listed[i].name) + " has ordinal " + std::to_string(it->second) +
                             ", listed " + std::to_string(listed[i].ordinal));
        }
    }
    return faults;
}
