// A borderless form: a child window that holds the widgets, paints its colour behind them, lays them
// out when its size changes and passes their notifications back to them.
#include "Form.h"

#include "ColorValue.h"
#include "FormKeeper.h"
#include "WindowClass.h"

namespace winkit {

bool Form::Create(HWND parent, const RECT& bounds, const char* caption)
{
    return CreateWithClass("WinkitForm", CS_DBLCLKS, WS_CHILD | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, parent, bounds,
                           caption);
}

bool Form::CreateWithClass(const char* classBase, UINT classStyle, DWORD style, HWND parent, const RECT& bounds,
                           const char* caption)
{
    const char* className = RegisterWidgetClass(classBase, Window::WindowProc, classStyle);
    if (!className) return false;
    brush_.Reset(CreateSolidBrush(ColorToRGB(color_)));
    layout_.SetDesignSize(bounds.right - bounds.left, bounds.bottom - bounds.top);
    return CreateOwn(className, style, 0, parent, bounds, caption);
}

void Form::OnWindowGone() { FormKeeper::Instance().Retire(this); }

void Form::SetColor(int32_t color)
{
    // The new brush first: when it cannot be made the form keeps its colour rather than painting nothing.
    Brush brush(CreateSolidBrush(ColorToRGB(color)));
    if (!brush) return;
    brush_ = std::move(brush);
    color_ = color;
    // Transparent children paint the form's background too, so they are repainted with it.
    if (Handle()) RedrawWindow(Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

bool Form::SetTransparentColor(COLORREF key)
{
    HWND hwnd = Handle();
    if (!hwnd) return false;
    LONG exStyle = GetWindowLongA(hwnd, GWL_EXSTYLE);
    SetWindowLongA(hwnd, GWL_EXSTYLE, exStyle | WS_EX_LAYERED);
    if (SetLayeredWindowAttributes(hwnd, key, 0, LWA_COLORKEY)) return true;
    // A layered window without attributes would never be drawn: take the style back.
    SetWindowLongA(hwnd, GWL_EXSTYLE, exStyle);
    return false;
}

void Form::PaintBackground(HDC dc)
{
    RECT r{};
    GetClientRect(Handle(), &r);
    FillRect(dc, &r, brush_ ? brush_.Get() : static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH)));
}

LRESULT Form::HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_ERASEBKGND:
        PaintBackground(reinterpret_cast<HDC>(wParam));
        return 1;
    case WM_PRINTCLIENT:
        PaintBackground(reinterpret_cast<HDC>(wParam));
        return 0;
    case WM_SIZE: {
        RECT r{};
        GetClientRect(Handle(), &r);
        layout_.Apply(r.right, r.bottom);
        return 0;
    }
    case WM_COMMAND:
    case WM_NOTIFY:
    case WM_DRAWITEM:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN: {
        LRESULT result = 0;
        if (Reflect(msg, wParam, lParam, result)) return result;
        break;
    }
    case WM_DESTROY:
        OnDestroying();
        break;
    default:
        break;
    }
    return Default(msg, wParam, lParam);
}

} // namespace winkit
