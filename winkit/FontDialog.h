// The common font dialog, with effects (colour, underline, strike-out) and an Apply button whose press
// reaches OnApply while the dialog stays open.
#pragma once

#include <windows.h>

#include <functional>

namespace winkit {

class FontDialog {
public:
    FontDialog();

    LOGFONTA Font{};
    COLORREF Color = 0;
    bool showEffects = true;
    bool showApply = true;

    // While the dialog is open: Font and Color hold the choice shown at the moment Apply is pressed.
    std::function<void()> OnApply;
    // After the dialog closed, by OK or Cancel.
    std::function<void()> OnClose;

    // Modal; gives true on OK (Font and Color then hold the choice).
    bool Execute(HWND owner);
    // The open dialog's window, or nullptr.
    HWND Handle() const { return dialog_; }
    // From the start of Execute until it returns.
    bool Open() const { return open_; }

private:
    static UINT_PTR CALLBACK Hook(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam);
    HWND dialog_ = nullptr;
    bool open_ = false;
};

} // namespace winkit
