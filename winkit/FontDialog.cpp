// The common font dialog with effects and an Apply button.
#include "FontDialog.h"

#include "Guard.h"

#include <commdlg.h>
#include <dlgs.h>

#include <cstring>

namespace winkit {

namespace {
// Runs the system's ChooseFont dialog and carries its choice back into the object. Execute blocks
// while the dialog is open; the dialog calls the static Hook, which finds its FontDialog through a
// window property set at WM_INITDIALOG. OK stores the choice when ChooseFontA returns, Apply
// stores it from Hook while the dialog stays open. Cancel therefore leaves Font and Color as the
// last Apply set them.
const char kSelfProp[] = "WinkitFontDialog";
}

FontDialog::FontDialog()
{
    // Negative means character height in pixels: 8 points at 96 dpi is 8 * 96 / 72, about 11.
    Font.lfHeight = -11;
    Font.lfWeight = FW_NORMAL;
    Font.lfCharSet = DEFAULT_CHARSET;
    std::strcpy(Font.lfFaceName, "MS Sans Serif");
    Color = GetSysColor(COLOR_WINDOWTEXT);
}

bool FontDialog::Execute(HWND owner)
{
    LOGFONTA chosen = Font;
    CHOOSEFONTA cf{};
    cf.lStructSize = sizeof cf;
    cf.hwndOwner = owner;
    cf.lpLogFont = &chosen;
    cf.rgbColors = Color;
    cf.Flags = CF_SCREENFONTS | CF_INITTOLOGFONTSTRUCT | CF_ENABLEHOOK;
    if (showEffects) cf.Flags |= CF_EFFECTS;
    if (showApply) cf.Flags |= CF_APPLY;
    cf.lpfnHook = Hook;
    cf.lCustData = reinterpret_cast<LPARAM>(this);
    open_ = true;
    bool ok = ChooseFontA(&cf) != FALSE;
    open_ = false;
    dialog_ = nullptr;
    if (ok) {
        Font = chosen;
        Color = cf.rgbColors;
    }
    if (OnClose) Guarded(OnClose);
    return ok;
}

UINT_PTR CALLBACK FontDialog::Hook(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam)
{
    return GuardedOr<UINT_PTR>(0, [&]() -> UINT_PTR {
        if (msg == WM_INITDIALOG) {
            auto cf = reinterpret_cast<CHOOSEFONTA*>(lParam);
            auto self = reinterpret_cast<FontDialog*>(cf->lCustData);
            SetPropA(dialog, kSelfProp, self);
            if (self) self->dialog_ = dialog;
            return TRUE;
        }
        if (msg == WM_DESTROY) {
            RemovePropA(dialog, kSelfProp);
            return 0;
        }
        if (msg != WM_COMMAND || LOWORD(wParam) != psh3) return 0;
        auto self = static_cast<FontDialog*>(GetPropA(dialog, kSelfProp));
        if (!self) return 0;
        LOGFONTA shown{};
        SendMessageA(dialog, WM_CHOOSEFONT_GETLOGFONT, 0, reinterpret_cast<LPARAM>(&shown));
        self->Font = shown;
        // Each entry of the colour list carries its colour as item data; without a list or a
        // selection, Color keeps its value.
        HWND colors = GetDlgItem(dialog, cmb4);
        if (colors) {
            LRESULT index = SendMessageA(colors, CB_GETCURSEL, 0, 0);
            if (index != CB_ERR) self->Color = static_cast<COLORREF>(SendMessageA(colors, CB_GETITEMDATA, index, 0));
        }
        if (self->OnApply) self->OnApply();
        // Nonzero marks the press as handled, so the dialog does no processing of its own for it.
        return TRUE;
    });
}

} // namespace winkit
