// Commands that set script names or send script lines; none of them needs the form.
#include "Plugin.h"

namespace {

void SetScriptName(ScriptControl control)
{
    Plugin().scriptNames.Set(control, Plugin().channels.FileArgs[0]);
}

} // namespace

namespace cmd {

void ComboBoxScript() { SetScriptName(ScriptControl::ComboBox); }
void ColorBoxScript() { SetScriptName(ScriptControl::ColorBox); }
void CheckListScript() { SetScriptName(ScriptControl::CheckList); }
void RadioPanelScript() { SetScriptName(ScriptControl::RadioPanel); }
void FontComboBoxScript() { SetScriptName(ScriptControl::FontComboBox); }
void ColorPickerScript() { SetScriptName(ScriptControl::ColorPicker); }
void LVScript() { SetScriptName(ScriptControl::ListView); }
void ShellComboScript() { SetScriptName(ScriptControl::ShellCombo); }

void RunScr() { SendScriptToHost(Plugin().channels.FileArgs[0]); }

void Author() { SendScriptToHost(AuthorLine(KEXLET_AUTHOR_TEXT)); }

// Accepted for older projects; they have no effect.
void Events() {}
void EventHandler() {}

} // namespace cmd
