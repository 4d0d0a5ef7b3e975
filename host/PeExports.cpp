// Reads the export and import tables of a PE image mapped by LoadLibrary.
#include "PeExports.h"

namespace {

const IMAGE_NT_HEADERS* NtHeaders(HMODULE module)
{
    auto base = reinterpret_cast<const BYTE*>(module);
    auto dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    if (dos->e_magic != IMAGE_DOS_SIGNATURE) return nullptr;
    auto nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    return nt->Signature == IMAGE_NT_SIGNATURE ? nt : nullptr;
}

} // namespace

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
    for (auto imp = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(base + dir.VirtualAddress); imp->Name; ++imp)
        out.emplace_back(reinterpret_cast<const char*>(base + imp->Name));
    return out;
}
