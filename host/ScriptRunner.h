// Runs a plain text script of host calls, one per line, and prints what the plug-in answers.
#pragma once

#include "HostWindows.h"
#include "PluginLibrary.h"

#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <string>

// Lines: "Load <dll>", "Unload", "Reload", "Parent top|page", "SetFile <text>", "SetData <n>",
// "SetPath <text>", "Draw <first> <left> <top> <width> <height>", "GetFile", "GetData", "GetType",
// "GetInfo", "GetShortInfo", "Copyright", "Pump <ms>", "Echo <text>", "OnScript GetFile|GetData|none",
// "# comment"; any other word calls the command export of that name.
class ScriptRunner {
public:
    using Verb = std::function<void(ScriptRunner&, const std::string& rest)>;

    explicit ScriptRunner(std::ostream& out);
    // Runs every line; gives the number of lines that failed (unknown export, unbalanced stack, bad line).
    int Run(std::istream& script);
    bool RunLine(const std::string& line);

    // Further verbs (input, screenshots) register here so the runner stays one place.
    void AddVerb(const std::string& name, Verb verb) { verbs_[name] = std::move(verb); }

    std::ostream& Out() { return out_; }
    HostWindows& Windows() { return *windows_; }
    PluginLibrary* Library() { return library_.get(); }

private:
    bool CallExport(const std::string& name);

    std::ostream& out_;
    std::unique_ptr<HostWindows> windows_;
    std::unique_ptr<PluginLibrary> library_;
    std::map<std::string, Verb> verbs_;
    std::string onScript_ = "none";
    size_t problemsSeen_ = 0;
};
