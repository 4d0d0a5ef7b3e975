// Utility commands that touch no control: RGBHEX, Beep, ReverseString, AppDir.
#include "Command.h"
#include "RgbText.h"

#include <algorithm>

using namespace winkit;
using namespace kx;

namespace cmd {

// Answers small requests through FileResult without a control; each body runs inside
// ReportingError.
void RGBHEX()
{
    ReportingError([] {
        auto& ch = Ch();
        // An empty answer means the text gave no colour, and becomes kError.
        auto hex = RgbTextToHex(ch.FileArgs[0]);
        ch.FileResult = hex ? *hex : kError;
    });
}

void Beep()
{
    ReportingError([] { Ch().FileResult = MessageBeep(0) ? kDone : kError; });
}

void ReverseString()
{
    ReportingError([] {
        auto& ch = Ch();
        // Built in full from the argument's bytes, last to first, before FileResult is replaced.
        std::string reversed(ch.FileArgs[0].rbegin(), ch.FileArgs[0].rend());
        ch.FileResult = std::move(reversed);
    });
}

void AppDir()
{
    ReportingError([] {
        const char* line = GetCommandLineA();
        Ch().FileResult = line ? line : kError;
    });
}

} // namespace cmd
