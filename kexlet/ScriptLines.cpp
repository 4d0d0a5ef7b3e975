// The script lines that the controls plug-in hands to the host: one per event-raising control.
#include "ScriptLines.h"

// Builds script lines by putting a name or text, unchanged, between fixed quotes;
// ScriptNames::Line first replaces an empty name with the control's default.
std::string RunScriptLine(std::string_view name)
{
    std::string line = "RunScript(\"";
    line += name;
    line += "\")";
    return line;
}

const char* ScriptNames::DefaultName(ScriptControl control)
{
    // The order must follow ScriptControl, whose value is the index: ListView is 6 and gives
    // LVState.
    static const char* const kDefaults[] = {"ComboState", "ColorState",  "CheckState", "RadioState",
                                            "FontState",  "ColorPState", "LVState",    "ShellCState"};
    return kDefaults[Index(control)];
}

std::string ScriptNames::Line(ScriptControl control) const
{
    const std::string& name = Get(control);
    return RunScriptLine(name.empty() ? std::string_view(DefaultName(control)) : std::string_view(name));
}

std::string AuthorLine(std::string_view author)
{
    std::string line = "Message(\"";
    line += author;
    line += "\",\"\")";
    return line;
}
