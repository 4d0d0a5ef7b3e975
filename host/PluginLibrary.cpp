// The stand-in host's view of one plug-in DLL: loaded by path, every export bound by name.
#include "PluginLibrary.h"

#include "PeExports.h"

// Loads the DLL, binds its named exports into a map and routes the host interface through one call
// path: the typed wrappers turn their arguments into 32-bit words, Call checks the stack balance,
// and CallRaw looks the name up and makes the cdecl call. Failures gather in a problem list that
// outlives Unload and Reload, so a caller can read it at any later time. Load has to come before
// the calls, as the map is empty until then.
PluginLibrary::PluginLibrary(std::string path) : path_(std::move(path)) {}

PluginLibrary::~PluginLibrary() { Unload(); }

bool PluginLibrary::Load()
{
    // A second Load keeps the present module, so the reference count stays at one and a single
    // FreeLibrary matches it.
    if (module_) return true;
    module_ = LoadLibraryA(path_.c_str());
    if (!module_) {
        problems_.push_back("LoadLibraryA failed for " + path_);
        return false;
    }
    // As MMB does: every function by its exported name, never by ordinal.
    for (const PeExport& e : ModuleExports(module_)) {
        FARPROC fn = GetProcAddress(module_, e.name.c_str());
        // An export that cannot be bound is noted but does not fail the load; later calls to it
        // end as a missing export.
        if (fn) exports_[e.name] = reinterpret_cast<const void*>(fn);
        else problems_.push_back("GetProcAddress failed for " + e.name);
    }
    return true;
}

void PluginLibrary::Unload()
{
    // The map holds addresses inside the module, so it is emptied before the module goes.
    // Unloading twice does no harm, since the handle is null the second time.
    exports_.clear();
    if (module_) FreeLibrary(module_);
    module_ = nullptr;
}

bool PluginLibrary::Reload()
{
    Unload();
    return Load();
}

CallOutcome PluginLibrary::CallRaw(const std::string& name, const std::vector<uint32_t>& args)
{
    auto it = exports_.find(name);
    if (it == exports_.end()) {
        problems_.push_back("no export " + name);
        return {};
    }
    return CallCdecl(it->second, args.data(), static_cast<uint32_t>(args.size()));
}

uint32_t PluginLibrary::Call(const std::string& name, std::initializer_list<uint32_t> args)
{
    // The result is handed back even when the stack came back unbalanced; the problem list is what
    // tells the two cases apart.
    CallOutcome out = CallRaw(name, std::vector<uint32_t>(args));
    if (out.stackDelta != 0)
        problems_.push_back(name + " left the stack unbalanced by " + std::to_string(out.stackDelta));
    return out.result;
}

// The address travels as one 32-bit argument, which fits only in a 32-bit process.
void PluginLibrary::SetFile(const char* text) { Call("SetFile", {reinterpret_cast<uint32_t>(text)}); }

void PluginLibrary::SetData(int32_t value) { Call("SetData", {static_cast<uint32_t>(value)}); }

const char* PluginLibrary::GetFilePointer() { return reinterpret_cast<const char*>(Call("GetFile")); }

std::string PluginLibrary::GetFile()
{
    // The text is copied into a string, so the caller's value does not depend on how long the
    // plug-in keeps its buffer.
    const char* text = GetFilePointer();
    if (!text) {
        problems_.push_back("GetFile returned null");
        return {};
    }
    return text;
}

int32_t PluginLibrary::GetData() { return static_cast<int32_t>(Call("GetData")); }

void PluginLibrary::SetPath(const char* path) { Call("SetPath", {reinterpret_cast<uint32_t>(path)}); }

void PluginLibrary::SetParentWindow(HWND window)
{
    Call("SetParentWindow", {reinterpret_cast<uint32_t>(window)});
}

void PluginLibrary::Draw(int32_t left, int32_t top, int32_t width, int32_t height, int32_t first)
{
    // The export takes first as its leading argument, while this method has it last so that it can
    // default to 0.
    Call("Draw", {static_cast<uint32_t>(first), static_cast<uint32_t>(left), static_cast<uint32_t>(top),
                  static_cast<uint32_t>(width), static_cast<uint32_t>(height)});
}
