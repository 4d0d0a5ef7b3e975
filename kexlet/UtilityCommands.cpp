// Utility commands that touch no control: RGBHEX, Beep, ReverseString, AppDir.
#include "Plugin.h"
#include "RgbText.h"

#include <algorithm>

namespace cmd {

void RGBHEX()
{
    ReportingError([] {
        auto& ch = Plugin().channels;
        auto hex = RgbTextToHex(ch.FileArgs[0]);
        ch.FileResult = hex ? *hex : "Error";
    });
}

void Beep()
{
    ReportingError([] { Plugin().channels.FileResult = MessageBeep(0) ? "Done" : "Error"; });
}

void ReverseString()
{
    ReportingError([] {
        auto& ch = Plugin().channels;
        std::string reversed(ch.FileArgs[0].rbegin(), ch.FileArgs[0].rend());
        ch.FileResult = std::move(reversed);
    });
}

void AppDir()
{
    ReportingError([] {
        const char* line = GetCommandLineA();
        Plugin().channels.FileResult = line ? line : "Error";
    });
}

} // namespace cmd
