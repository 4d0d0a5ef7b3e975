// The path macros of the string channel, expanded in place with the folder and drive sources passed in.
#pragma once

#include <functional>
#include <string>
#include <string_view>

// Where each macro's inserted text comes from. Every source is asked afresh at each expansion of its
// macro, so a folder or a drive that changes between two calls is seen.
struct MacroSources {
    std::function<std::string()> tempFolder;     // ends in a backslash
    std::function<std::string()> windowsFolder;  // no backslash at its end
    std::function<std::string()> systemFolder;   // no backslash at its end
    std::function<std::string()> firstCdRomRoot; // "D:\" or empty
};

// One pass over the six macros in their fixed order; each replaces only its first occurrence, so a
// later pass (the next GetFile) replaces the next one. Gives whether anything was replaced: when
// nothing was, the text has not been touched at all.
bool ExpandPathMacros(std::string& text, const std::string& sourcePath, const MacroSources& sources);

// The first three characters of the source path (fewer when it is shorter); no check that they are a root.
std::string SourceDriveRoot(const std::string& sourcePath);

// Picks the first CD-ROM root from a drive-strings buffer: "roots" is what the drive listing filled in
// (the count it returned plus one characters). Every letter in it names a drive, in the platform's
// order; a NUL followed by a NUL ends the list. driveType answers the platform's type code for a root.
std::string FirstCdRomRootOf(std::string_view roots, const std::function<unsigned(const std::string&)>& driveType);

constexpr unsigned kCdRomDriveType = 5;
