// The one naming rule for every window class the plug-ins register: the owner's base name (Winkit...,
// Kexlet..., Quillpad...) and the load address of the DLL that registers it, so two plug-ins, or two
// copies of the widget layer, in one process never meet in one class. The tests find windows by it.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

inline std::string ModuleClassName(const char* base, const void* module)
{
    char suffix[24];
    std::snprintf(suffix, sizeof suffix, ".%08lX", static_cast<unsigned long>(reinterpret_cast<uintptr_t>(module)));
    return std::string(base) + suffix;
}
