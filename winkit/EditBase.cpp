// What the two edit widgets share: an owned font with its colour, a background colour, the key-press hook.
#include "EditBase.h"

namespace winkit {

EditBase::EditBase() : fontColor_(kSystemColorFlag | COLOR_WINDOWTEXT), background_(kSystemColorFlag | COLOR_WINDOW) {}

void EditBase::AssignFont(const LOGFONTA& font, int32_t color)
{
    Font next(CreateFontIndirectA(&font));
    if (!next) return;
    font_ = font;
    fontColor_ = color;
    // The window lets go of the old font before it is deleted.
    SetFont(next.Get(), true);
    hfont_ = std::move(next);
    Repaint();
}

void EditBase::ApplyFont()
{
    if (hfont_) SetFont(hfont_.Get(), true);
    Repaint();
}

void EditBase::SetFontColor(int32_t color)
{
    fontColor_ = color;
    Repaint();
}

void EditBase::SetBackground(int32_t color)
{
    background_ = color;
    brush_.Reset(IsSystemColor(color) ? nullptr : CreateSolidBrush(ResolveColor(color)));
    Repaint();
}

void EditBase::SetReadOnly(bool readOnly)
{
    if (Exists()) SendMessageA(Handle(), EM_SETREADONLY, readOnly, 0);
}

bool EditBase::ReadOnly() const { return Exists() && (GetWindowLongA(Handle(), GWL_STYLE) & ES_READONLY); }

LRESULT EditBase::HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_CHAR && OnKeyPress) {
        char key = static_cast<char>(wParam);
        OnKeyPress(key);
        if (key == 0) return 0;
        wParam = static_cast<unsigned char>(key);
        // The handler may have ended the window (a script that destroyed the host meanwhile).
        if (!Exists()) return 0;
    }
    return Default(msg, wParam, lParam);
}

bool EditBase::OnReflected(UINT msg, WPARAM wParam, LPARAM, LRESULT& result)
{
    // A read-only edit asks with WM_CTLCOLORSTATIC; it keeps the same colours.
    if (msg != WM_CTLCOLOREDIT && msg != WM_CTLCOLORSTATIC) return false;
    HDC dc = reinterpret_cast<HDC>(wParam);
    SetTextColor(dc, ResolveColor(fontColor_));
    SetBkColor(dc, ResolveColor(background_));
    HBRUSH brush = brush_ ? brush_.Get() : GetSysColorBrush(SystemColorIndex(background_));
    result = reinterpret_cast<LRESULT>(brush);
    return true;
}

} // namespace winkit
