// The controls plug-in's state that lives as long as the library: channels, host window, script names.
#pragma once

#include "Channels.h"
#include "HostProtocol.h"
#include "ScriptLines.h"

#include <windows.h>

#include <string>

struct PluginState {
    Channels channels;
    HWND HostWindow = nullptr;
    std::string SourcePath;
    ScriptNames scriptNames;
};

PluginState& Plugin();

// The user's decimal separator, read once when the library is loaded.
char DecimalSeparator();


// Sends one script line to the host window and returns once the host has handled it. The line is
// held in a copy for the call, since the host's script may call back into the plug-in meanwhile.
// An empty line goes with lParam 0; without a host window nothing happens.
void SendScriptToHost(std::string line);

// Sends the named control's line: its script name's RunScript line or the default one.
void SendControlScript(ScriptControl control);

// Runs a command body that has a failure report of its own: any failure writes "Error".
template <class F>
void ReportingError(F&& body)
{
    try {
        body();
    } catch (...) {
        Plugin().channels.FileResult = "Error";
    }
}
