// The script lines that the controls plug-in hands to the host: one per event-raising control.
#pragma once

#include <array>
#include <string>
#include <string_view>

enum class ScriptControl {
    ComboBox,
    ColorBox,
    CheckList,
    RadioPanel,
    FontComboBox,
    ColorPicker,
    ListView,
    ShellCombo,
    Count
};

// RunScript("<name>") with the name exactly as given: not trimmed, escaped or checked.
std::string RunScriptLine(std::string_view name);

// The script name of each control; an empty name gives the control's default script.
class ScriptNames {
public:
    void Set(ScriptControl control, std::string name) { names_[Index(control)] = std::move(name); }
    const std::string& Get(ScriptControl control) const { return names_[Index(control)]; }
    std::string Line(ScriptControl control) const;
    static const char* DefaultName(ScriptControl control);

private:
    static size_t Index(ScriptControl control) { return static_cast<size_t>(control); }
    std::array<std::string, static_cast<size_t>(ScriptControl::Count)> names_;
};

// Message("<author>","") for the Author command.
std::string AuthorLine(std::string_view author);
