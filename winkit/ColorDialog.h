// The common colour dialog, opened with the custom-colour part showing and any colour allowed.
#pragma once

#include <windows.h>

namespace winkit {

class ColorDialog {
public:
    COLORREF Color = 0;
    bool fullOpen = true;
    bool anyColor = true;
    COLORREF CustomColors[16] = {};

    // Modal; gives true on OK (Color then holds the choice).
    bool Execute(HWND owner);
    // From the start of Execute until it returns.
    bool Open() const { return open_; }

private:
    bool open_ = false;
};

} // namespace winkit
