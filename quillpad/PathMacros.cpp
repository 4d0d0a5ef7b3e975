// The path macros of the string channel, expanded in place with the folder and drive sources passed in.
#include "PathMacros.h"

#include <cstddef>

namespace {

enum class Source { Temp, Windows, SrcDir, System, CdRom, SrcDrive };

struct Macro {
    std::string_view text;
    size_t deleted; // a macro that keeps its backslash deletes one character less than its length
    Source source;
};

// The deleted count follows how the inserted text ends. The temp folder brings its own backslash,
// so all 11 characters of its macro go; the Windows folder has none, so 9 of 10 go and the macro's
// backslash stays as the separator.
constexpr Macro kMacros[] = {
    {"<Embedded>\\", 11, Source::Temp},  {"<Windows>\\", 9, Source::Windows}, {"<SrcDir>\\", 8, Source::SrcDir},
    {"<System>\\", 8, Source::System},   {"<CD>\\", 5, Source::CdRom},        {"<SrcDrive>\\", 11, Source::SrcDrive},
};

// Calling an empty std::function would throw, so a source that is not set inserts an empty text
// instead.
std::string Ask(const std::function<std::string()>& source) { return source ? source() : std::string(); }

std::string Inserted(Source source, const std::string& sourcePath, const MacroSources& sources)
{
    switch (source) {
    case Source::Temp:
        return Ask(sources.tempFolder);
    case Source::Windows:
        return Ask(sources.windowsFolder);
    case Source::SrcDir:
        return sourcePath;
    case Source::System:
        return Ask(sources.systemFolder);
    case Source::CdRom:
        return Ask(sources.firstCdRomRoot);
    case Source::SrcDrive:
        return SourceDriveRoot(sourcePath);
    }
    return {};
}

} // namespace

bool ExpandPathMacros(std::string& text, const std::string& sourcePath, const MacroSources& sources)
{
    bool replaced = false;
    // Each search starts at the front of the text as it now stands, so what one macro inserted is
    // also searched for the macros after it.
    for (const Macro& macro : kMacros) {
        size_t at = text.find(macro.text);
        if (at == std::string::npos) continue;
        text.erase(at, macro.deleted);
        text.insert(at, Inserted(macro.source, sourcePath, sources));
        // Set even when the source gave nothing: without a CD-ROM drive "<CD>\a.wav" becomes
        // "a.wav" and counts as replaced.
        replaced = true;
    }
    return replaced;
}

std::string SourceDriveRoot(const std::string& sourcePath) { return sourcePath.substr(0, 3); }

std::string FirstCdRomRootOf(std::string_view roots, const std::function<unsigned(const std::string&)>& driveType)
{
    std::string letters;
    for (size_t i = 0; i < roots.size(); ++i) {
        char c = roots[i];
        // The length test comes first so that roots[i + 1] stays inside the buffer when the NUL is
        // its last character.
        if (c == '\0' && i + 1 < roots.size() && roots[i + 1] == '\0') break;
        if (c >= 'a' && c <= 'z') letters += static_cast<char>(c - 'a' + 'A');
        else if (c >= 'A' && c <= 'Z') letters += c;
    }
    for (char letter : letters) {
        std::string root{letter, ':', '\\'};
        if (driveType && driveType(root) == kCdRomDriveType) return root;
    }
    return {};
}
