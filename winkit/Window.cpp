// The base of every widget: owns one HWND, receives its messages through one trampoline.
#include "Window.h"

#include "Guard.h"
#include "Module.h"
#include "Trace.h"
#include "WindowTimer.h"

#include <algorithm>

#include <vector>

namespace winkit {

namespace {

// The widget object of a window, for reflecting a parent's notifications to it.
const char kObjectProp[] = "WinkitObject";

} // namespace

Window::~Window()
{
    Destroy();
    for (WindowTimer* timer : timers_) timer->OwnerGone();
}

void Window::AddTimer(WindowTimer& timer)
{
    if (std::find(timers_.begin(), timers_.end(), &timer) == timers_.end()) timers_.push_back(&timer);
}

void Window::RemoveTimer(WindowTimer& timer)
{
    timers_.erase(std::remove(timers_.begin(), timers_.end(), &timer), timers_.end());
}

bool Window::DispatchTimer(WPARAM id)
{
    // A copy: a timer's callback may add or remove timers of this window.
    std::vector<WindowTimer*> timers = timers_;
    for (WindowTimer* timer : timers) {
        if (std::find(timers_.begin(), timers_.end(), timer) == timers_.end()) continue;
        if (timer->Tick(id)) return true;
    }
    return false;
}

void Window::Attach(HWND hwnd)
{
    hwnd_ = hwnd;
    SetPropA(hwnd, kObjectProp, this);
}

bool Window::CreateOwn(const char* className, DWORD style, DWORD exStyle, HWND parent, const RECT& r,
                       const char* text, UINT id)
{
    HMENU menu = (style & WS_CHILD) ? reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)) : nullptr;
    HWND hwnd = CreateWindowExA(exStyle, className, text, style, r.left, r.top, r.right - r.left, r.bottom - r.top,
                                parent, menu, ModuleInstance(), this);
    if (!hwnd) TraceFailure("CreateWindowEx failed", className);
    return hwnd != nullptr;
}

bool Window::CreateStock(const char* className, DWORD style, DWORD exStyle, HWND parent, const RECT& r,
                         const char* text, UINT id)
{
    HMENU menu = (style & WS_CHILD) ? reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)) : nullptr;
    HWND hwnd = CreateWindowExA(exStyle, className, text, style, r.left, r.top, r.right - r.left, r.bottom - r.top,
                                parent, menu, ModuleInstance(), nullptr);
    if (!hwnd) {
        TraceFailure("CreateWindowEx failed", className);
        return false;
    }
    Attach(hwnd);
    // The control's procedure is replaced directly, with the object in GWLP_USERDATA (which stock
    // controls leave to the application). Wine's SetWindowSubclass looks up window properties in the
    // server on every message, which made each message to a subclassed control about 20 times dearer.
    // The window keeps its character set: a Unicode control stays Unicode.
    unicode_ = IsWindowUnicode(hwnd) != FALSE;
    SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    stockProc_ = reinterpret_cast<WNDPROC>(
        unicode_ ? SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(StockProc))
                 : SetWindowLongPtrA(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(StockProc)));
    return true;
}

LRESULT CALLBACK Window::WindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_NCCREATE) {
        auto self = static_cast<Window*>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams);
        if (self) {
            SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
            self->Attach(hwnd);
        }
    }
    auto self = reinterpret_cast<Window*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
    if (!self) return DefWindowProcA(hwnd, msg, wParam, lParam);
    return self->Dispatch(msg, wParam, lParam);
}

LRESULT CALLBACK Window::StockProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    auto self = reinterpret_cast<Window*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
    if (!self || self->hwnd_ != hwnd || !self->stockProc_) return DefWindowProcA(hwnd, msg, wParam, lParam);
    return self->Dispatch(msg, wParam, lParam);
}

LRESULT Window::Dispatch(UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_NCDESTROY) {
        HWND hwnd = hwnd_;
        LRESULT r = Default(msg, wParam, lParam);
        RemovePropA(hwnd, kObjectProp);
        if (stockProc_) {
            if (unicode_) SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(stockProc_));
            else SetWindowLongPtrA(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(stockProc_));
        }
        SetWindowLongPtrA(hwnd, GWLP_USERDATA, 0);
        stockProc_ = nullptr;
        hwnd_ = nullptr;
        Guarded([this] { OnWindowGone(); });
        return r;
    }
    // Nothing thrown in a widget may unwind through user32; the default answer stands in then.
    LRESULT result = 0;
    bool ok = false;
    ++depth_;
    Guarded([&] {
        if (msg == WM_TIMER && !timers_.empty() && DispatchTimer(wParam)) {
            result = 0;
        } else {
            result = HandleMessage(msg, wParam, lParam);
        }
        ok = true;
    });
    --depth_;
    return ok ? result : (hwnd_ ? Default(msg, wParam, lParam) : 0);
}

LRESULT Window::HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) { return Default(msg, wParam, lParam); }

LRESULT Window::Default(UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (!hwnd_) return 0;
    if (!stockProc_) return DefWindowProcA(hwnd_, msg, wParam, lParam);
    return unicode_ ? CallWindowProcW(stockProc_, hwnd_, msg, wParam, lParam)
                    : CallWindowProcA(stockProc_, hwnd_, msg, wParam, lParam);
}

Window* Window::FromHandle(HWND hwnd) { return hwnd ? static_cast<Window*>(GetPropA(hwnd, kObjectProp)) : nullptr; }

bool Window::Reflect(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    HWND child = nullptr;
    switch (msg) {
    case WM_COMMAND:
        child = reinterpret_cast<HWND>(lParam);
        break;
    case WM_NOTIFY:
        child = reinterpret_cast<NMHDR*>(lParam)->hwndFrom;
        break;
    case WM_DRAWITEM:
        child = reinterpret_cast<DRAWITEMSTRUCT*>(lParam)->hwndItem;
        break;
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
        child = reinterpret_cast<HWND>(lParam);
        break;
    default:
        return false;
    }
    Window* target = FromHandle(child);
    // A combo box's drop-down list and edit field report through the combo box itself.
    if (!target && child) target = FromHandle(GetParent(child));
    if (!target) return false;
    bool handled = false;
    Guarded([&] { handled = target->OnReflected(msg, wParam, lParam, result); });
    return handled;
}

void Window::PaintParentBackground(HDC dc) const
{
    HWND parent = hwnd_ ? GetParent(hwnd_) : nullptr;
    if (!parent) return;
    // Shift the origin so the parent paints its own coordinates into this window's DC.
    POINT origin{0, 0};
    MapWindowPoints(hwnd_, parent, &origin, 1);
    POINT old{};
    OffsetWindowOrgEx(dc, origin.x, origin.y, &old);
    SendMessageA(parent, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
    SetWindowOrgEx(dc, old.x, old.y, nullptr);
}

void Window::Show(bool visible)
{
    if (hwnd_) ShowWindow(hwnd_, visible ? SW_SHOWNA : SW_HIDE);
}

bool Window::Visible() const { return hwnd_ && (GetWindowLongA(hwnd_, GWL_STYLE) & WS_VISIBLE); }

void Window::SetBounds(int left, int top, int width, int height)
{
    if (hwnd_) SetWindowPos(hwnd_, nullptr, left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

RECT Window::Bounds() const
{
    RECT r{};
    if (!hwnd_) return r;
    GetWindowRect(hwnd_, &r);
    if (HWND parent = GetParent(hwnd_)) MapWindowPoints(HWND_DESKTOP, parent, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

void Window::SetEnabled(bool enabled)
{
    if (hwnd_) EnableWindow(hwnd_, enabled);
}

bool Window::Enabled() const { return hwnd_ && IsWindowEnabled(hwnd_); }

void Window::SetFont(HFONT font, bool redraw)
{
    if (hwnd_) SendMessageA(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(font), redraw);
}

void Window::AdoptFont(Font font, bool redraw)
{
    SetFont(font.Get(), redraw);
    // The old font goes only after the window has stopped using it.
    ownFont_ = std::move(font);
}

void Window::SetText(const std::string& text)
{
    if (hwnd_) SetWindowTextA(hwnd_, text.c_str());
}

std::string Window::Text() const
{
    if (!hwnd_) return {};
    int length = GetWindowTextLengthA(hwnd_);
    std::vector<char> buffer(static_cast<size_t>(length) + 1);
    GetWindowTextA(hwnd_, buffer.data(), length + 1);
    return buffer.data();
}

void Window::Repaint()
{
    if (!hwnd_) return;
    // The windows inside a composite widget (the list of a check list, a combo box's field) belong to it.
    RedrawWindow(hwnd_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

void Window::Destroy()
{
    if (hwnd_ && IsWindow(hwnd_)) DestroyWindow(hwnd_);
    hwnd_ = nullptr;
}

} // namespace winkit
