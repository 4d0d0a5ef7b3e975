// The stand-in host's view of one plug-in DLL: loaded by path, every export bound by name.
#pragma once

#include "HostCall.h"

#include <windows.h>

#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

class PluginLibrary {
public:
    explicit PluginLibrary(std::string path);
    ~PluginLibrary();
    PluginLibrary(const PluginLibrary&) = delete;
    PluginLibrary& operator=(const PluginLibrary&) = delete;

    bool Load();
    void Unload();
    bool Reload();
    bool Loaded() const { return module_ != nullptr; }
    HMODULE Module() const { return module_; }
    const std::map<std::string, const void*>& Exports() const { return exports_; }
    bool Has(const std::string& name) const { return exports_.count(name) != 0; }

    // Calls an export by name with 32-bit arguments, as cdecl. A missing export or a stack that does
    // not come back balanced is recorded in Problems() (never thrown: calls run inside window procedures).
    uint32_t Call(const std::string& name, std::initializer_list<uint32_t> args = {});
    CallOutcome CallRaw(const std::string& name, const std::vector<uint32_t>& args);
    const std::vector<std::string>& Problems() const { return problems_; }
    void ClearProblems() { problems_.clear(); }

    // The host interface, as MMB calls it.
    void SetFile(const char* text);
    void SetData(int32_t value);
    const char* GetFilePointer();
    std::string GetFile();
    int32_t GetData();
    void SetPath(const char* path);
    void SetParentWindow(HWND window);
    void Draw(int32_t left, int32_t top, int32_t width, int32_t height, int32_t first = 0);
    void Command(const std::string& name) { Call(name); }

private:
    std::string path_;
    HMODULE module_ = nullptr;
    std::map<std::string, const void*> exports_;
    std::vector<std::string> problems_;
};
