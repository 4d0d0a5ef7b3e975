// The radio panel: a framed panel with a caption and one radio button per item.
#include "RadioGroup.h"

#include "ColorValue.h"
#include "Module.h"
#include "PaintMessages.h"
#include "WindowClass.h"

namespace kx {

namespace {
const char kClassBase[] = "KexletRadioPanel";
// Ids follow a button's place: button 2 gets id 102, and WM_COMMAND gets the index back by
// subtracting this base.
constexpr UINT kFirstButtonId = 100;
constexpr int kMargin = 8;
} // namespace

bool RadioGroup::Create(HWND parent, const RECT& bounds, UINT id)
{
    const char* className = RegisterWidgetClass(kClassBase, Window::WindowProc);
    if (!className) return false;
    // The brush is made before the window, so the first paint and the buttons' colour messages
    // already find it.
    background_.Reset(CreateSolidBrush(ResolveColor(color_)));
    // WS_CLIPCHILDREN keeps the panel's background fill off the buttons; WS_EX_CONTROLPARENT lets
    // dialog keyboard navigation step into them.
    return CreateOwn(className, WS_CHILD | WS_CLIPCHILDREN, WS_EX_CONTROLPARENT, parent, bounds, caption_.c_str(), id);
}

void RadioGroup::Add(const std::string& text)
{
    model_.Add(text);
    Sync();
}

bool RadioGroup::Insert(int index, const std::string& text)
{
    if (!model_.Insert(index, text)) return false;
    Sync();
    return true;
}

bool RadioGroup::Delete(int index)
{
    if (!model_.Delete(index)) return false;
    Sync();
    return true;
}

void RadioGroup::Clear()
{
    model_.Clear();
    Sync();
}

bool RadioGroup::SetChecked(int index, bool checked)
{
    if (!model_.ValidIndex(index)) return false;
    if (!checked) {
        model_.Uncheck(index);
        Sync();
        return true;
    }
    // The buttons are brought up to date before OnClick runs, so a handler sees the new state on
    // screen as well as in the model. Checking the button that is already checked raises nothing.
    bool changed = model_.Check(index);
    Sync();
    if (changed && OnClick) OnClick();
    return true;
}

bool RadioGroup::Checked(int index) const
{
    return model_.ValidIndex(index) && model_.Buttons()[static_cast<size_t>(index)].checked;
}

bool RadioGroup::SetButtonEnabled(int index, bool enabled)
{
    if (!model_.ValidIndex(index)) return false;
    model_.SetButtonEnabled(index, enabled);
    Sync();
    return true;
}

bool RadioGroup::ButtonEnabled(int index) const
{
    return model_.ValidIndex(index) && model_.Buttons()[static_cast<size_t>(index)].enabled;
}

HWND RadioGroup::ButtonHandle(int index) const
{
    // The range comes from buttons_, not from the model: there are no buttons before the window
    // exists, and fewer than items when creating one failed.
    return index >= 0 && index < static_cast<int>(buttons_.size()) ? buttons_[static_cast<size_t>(index)] : nullptr;
}

void RadioGroup::SetCaption(const std::string& caption)
{
    caption_ = caption;
    if (Handle()) {
        SetWindowTextA(Handle(), caption_.c_str());
        Layout();
        InvalidateRect(Handle(), nullptr, TRUE);
    }
}

void RadioGroup::SetColumns(int columns)
{
    columns_ = ClampRadioColumns(columns);
    Layout();
}

void RadioGroup::SetColor(int32_t color)
{
    color_ = color;
    // The old brush goes as the new one comes: one brush per panel, whatever the number of calls.
    background_.Reset(CreateSolidBrush(ResolveColor(color_)));
    // RDW_ALLCHILDREN is needed because the buttons take their background from this panel through
    // the WM_CTLCOLOR messages and would otherwise keep the old colour.
    if (Handle()) RedrawWindow(Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void RadioGroup::SetFontColor(COLORREF color)
{
    fontColor_ = color;
    if (Handle()) RedrawWindow(Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

// Makes the native buttons match the model; each change to the model has to be followed by this
// call. Buttons belong to places, not to items: they are added and removed at the end only, then
// all get their text, mark and enabled state anew. Deleting A from A, B, C destroys the third
// button and renames the first two to B and C.
void RadioGroup::Sync()
{
    // Without a window only the model holds the change; the next call made with a window creates
    // the buttons for it.
    if (!Handle()) return;
    const auto& states = model_.Buttons();
    while (buttons_.size() > states.size()) {
        DestroyWindow(buttons_.back());
        buttons_.pop_back();
    }
    while (buttons_.size() < states.size()) {
        UINT id = kFirstButtonId + static_cast<UINT>(buttons_.size());
        // BS_RADIOBUTTON, unlike the automatic style, does not check itself when clicked, so the
        // mark changes only through the model. The size stays 0 until Layout runs at the end.
        HWND b = CreateWindowExA(0, "BUTTON", "", WS_CHILD | WS_VISIBLE | BS_RADIOBUTTON, 0, 0, 0, 0, Handle(),
                                 reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), ModuleInstance(), nullptr);
        // A failed creation ends the loop with fewer buttons than items. The loops below go by
        // buttons_.size(), and the next Sync tries again.
        if (!b) break;
        SendMessageA(b, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
        buttons_.push_back(b);
    }
    char current[512];
    for (size_t i = 0; i < buttons_.size(); ++i) {
        HWND b = buttons_[i];
        const RadioButtonState& s = states[i];
        // Text is set only where it differs, which spares a redraw. The buffer holds 511
        // characters, so a longer text compares unequal and is set each time.
        GetWindowTextA(b, current, sizeof current);
        if (s.text != current) SetWindowTextA(b, s.text.c_str());
        SendMessageA(b, BM_SETCHECK, s.checked ? BST_CHECKED : BST_UNCHECKED, 0);
        if ((IsWindowEnabled(b) != FALSE) != s.enabled) EnableWindow(b, s.enabled);
    }
    Layout();
}

// Places the buttons in the area below the caption line. With a text height of 13 and a 200 x 100
// client area, top is 15 and the cells share 184 x 81 pixels from (8, 15) on.
void RadioGroup::Layout()
{
    if (!Handle() || buttons_.empty()) return;
    RECT client{};
    GetClientRect(Handle(), &client);
    WindowDC dc(Handle());
    SelectGuard font(dc.Get(), font_);
    TEXTMETRICA tm{};
    GetTextMetricsA(dc.Get(), &tm);
    int top = tm.tmHeight + 2;
    auto cells = LayoutRadioButtons(static_cast<int>(buttons_.size()), columns_, kMargin, top,
                                    client.right - 2 * kMargin, client.bottom - top - 4);
    // Moving all buttons in one batch avoids a repaint for each of them.
    HDWP dwp = BeginDeferWindowPos(static_cast<int>(buttons_.size()));
    for (size_t i = 0; i < buttons_.size() && i < cells.size(); ++i) {
        const RadioCell& c = cells[i];
        // Each call may return a different handle, and null when it fails; from then on the batch
        // is gone and must be neither used nor ended.
        if (dwp) dwp = DeferWindowPos(dwp, buttons_[i], nullptr, c.left, c.top, c.width, c.height,
                                      SWP_NOZORDER | SWP_NOACTIVATE);
    }
    if (dwp) EndDeferWindowPos(dwp);
}

void RadioGroup::Paint(HDC dc)
{
    RECT client{};
    GetClientRect(Handle(), &client);
    FillRect(dc, &client, background_.Get());
    SelectGuard font(dc, font_);
    SIZE text{};
    GetTextExtentPoint32A(dc, caption_.c_str(), static_cast<int>(caption_.size()), &text);
    TEXTMETRICA tm{};
    GetTextMetricsA(dc, &tm);
    // A flat frame: one line, broken where the caption sits on it.
    RECT frame{0, tm.tmHeight / 2, client.right, client.bottom};
    FrameRect(dc, &frame, GetSysColorBrush(COLOR_WINDOWFRAME));
    if (!caption_.empty()) {
        // This box is filled over the frame's top line, so it has to come after FrameRect. A
        // caption 50 pixels wide clears x from 6 to 60, and an empty one leaves the line whole.
        RECT cap{kMargin - 2, 0, kMargin + text.cx + 2, tm.tmHeight};
        FillRect(dc, &cap, background_.Get());
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, IsWindowEnabled(Handle()) ? fontColor_ : GetSysColor(COLOR_GRAYTEXT));
        TextOutA(dc, kMargin, 0, caption_.c_str(), static_cast<int>(caption_.size()));
    }
}

// The path of a user's click. It refuses a disabled panel or button, which SetChecked does not,
// and otherwise ends in the same order: model, buttons, OnClick.
void RadioGroup::ButtonClicked(int index)
{
    if (!IsWindowEnabled(Handle()) || !model_.ValidIndex(index) || !model_.Buttons()[static_cast<size_t>(index)].enabled)
        return;
    bool changed = model_.Check(index);
    Sync();
    if (changed && OnClick) OnClick();
}

LRESULT RadioGroup::HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam)
{
    LRESULT painted = 0;
    if (HandlePaintMessage(Handle(), msg, wParam, painted, [this](HDC dc) { Paint(dc); })) return painted;
    switch (msg) {
    case WM_SIZE:
        Layout();
        InvalidateRect(Handle(), nullptr, TRUE);
        return 0;
    case WM_SETFONT:
        // The font stays the sender's and must outlive its use here. It is kept because Sync hands
        // it to buttons made later, and Layout and Paint measure with it.
        font_ = reinterpret_cast<HFONT>(wParam);
        for (HWND b : buttons_) SendMessageA(b, WM_SETFONT, wParam, FALSE);
        Layout();
        if (lParam) InvalidateRect(Handle(), nullptr, TRUE);
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(font_);
    // Arrives after the panel itself was enabled or disabled. The model passes the state on to the
    // buttons through Sync, and the repaint switches the caption between its own colour and grey.
    case WM_ENABLE:
        model_.SetPanelEnabled(wParam != FALSE);
        Sync();
        InvalidateRect(Handle(), nullptr, TRUE);
        return 0;
    case WM_COMMAND:
        if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) >= kFirstButtonId) {
            ButtonClicked(static_cast<int>(LOWORD(wParam) - kFirstButtonId));
            return 0;
        }
        break;
    // The buttons ask their parent for colours here. The returned brush is still owned by the
    // panel and has to stay alive while they draw with it.
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN: {
        HDC dc = reinterpret_cast<HDC>(wParam);
        SetBkColor(dc, ResolveColor(color_));
        SetTextColor(dc, fontColor_);
        return reinterpret_cast<LRESULT>(background_.Get());
    }
    }
    return Window::HandleMessage(msg, wParam, lParam);
}

} // namespace kx
