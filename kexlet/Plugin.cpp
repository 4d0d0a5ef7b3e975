// The controls plug-in's state that lives as long as the library: channels, host window, script names.
#include "Plugin.h"

namespace {

char ReadDecimalSeparator()
{
    char text[8] = {};
    if (GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, text, sizeof text) > 1) return text[0];
    return '.';
}

// Read during the library's start-up, as the locale stood when the plug-in was loaded.
const char gDecimalSeparator = ReadDecimalSeparator();

} // namespace

PluginState& Plugin()
{
    static PluginState state;
    return state;
}

char DecimalSeparator() { return gDecimalSeparator; }

void SendScriptToHost(std::string line)
{
    HWND host = Plugin().HostWindow;
    if (!host || !IsWindow(host)) return;
    LPARAM text = line.empty() ? 0 : reinterpret_cast<LPARAM>(line.c_str());
    SendMessageA(host, ScriptMessage, 0, text);
}

void SendControlScript(ScriptControl control) { SendScriptToHost(Plugin().scriptNames.Line(control)); }
