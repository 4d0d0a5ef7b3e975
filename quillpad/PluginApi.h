// The text-entry plug-in's state behind the host entry points: the host window, the source path and
// the two value cells that are both argument and result.
#pragma once

#include "PathMacros.h"

#include <windows.h>

#include <cstdint>
#include <string>

struct PluginApiState {
    HWND HostWindow = nullptr;
    std::string SourcePath;
    std::string FileValue;
    int32_t DataValue = 0;
};

PluginApiState& Api();

// The folders and the CD-ROM drive as the platform reports them right now.
const MacroSources& PlatformMacroSources();

// ExpandPathMacros on FileValue with the live sources; true when something was replaced.
bool ExpandFileValue();

// The platform's file-exists test: a file, not a folder. A name with wildcard characters is refused,
// since the shell would take it as a pattern.
bool IsExistingFile(const std::string& name);

// Moves one file to the recycle bin, without a question and without a progress window; true when the
// shell reports success. The name is made a full path first: the shell deletes a relative name for
// good instead of recycling it.
bool RecycleFile(const std::string& path);
