// The base of every widget: owns one HWND, receives its messages through one trampoline, and
// tolerates a window that its parent already destroyed.
#pragma once

#include "Handles.h"

#include <windows.h>
#include <commctrl.h>

#include <string>
#include <vector>

namespace winkit {

class WindowTimer;

class Window {
public:
    Window() = default;
    virtual ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    HWND Handle() const { return hwnd_; }
    bool Exists() const { return hwnd_ != nullptr; }
    // True while one of this window's messages is being handled (messages nest).
    bool InMessage() const { return depth_ > 0; }

    void Show(bool visible);
    bool Visible() const;
    // Bounds in the parent's client coordinates.
    void SetBounds(int left, int top, int width, int height);
    RECT Bounds() const;
    void SetEnabled(bool enabled);
    bool Enabled() const;
    // The font is borrowed: the caller keeps it alive while the window uses it.
    void SetFont(HFONT font, bool redraw = true);
    // Takes the font over: it lives as long as this widget and goes after the window does.
    void AdoptFont(Font font, bool redraw = true);
    void SetText(const std::string& text);
    std::string Text() const;
    // Invalidate and update at once, with the windows inside it.
    virtual void Repaint();
    void Destroy();

    // The widget object of a window made by this layer, or nullptr.
    static Window* FromHandle(HWND hwnd);

    // Timers of this window: a WM_TIMER with a timer's id goes to that timer before HandleMessage
    // sees it. A WindowTimer made for this widget adds and removes itself.
    void AddTimer(WindowTimer& timer);
    void RemoveTimer(WindowTimer& timer);

    // A parent calls this for WM_COMMAND, WM_NOTIFY, WM_DRAWITEM and WM_CTLCOLOR*,
    // so the child's own object answers its notifications. Gives true when the child handled it.
    static bool Reflect(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result);

protected:
    // A window of one of our own classes (registered with RegisterWidgetClass and WindowProc).
    bool CreateOwn(const char* className, DWORD style, DWORD exStyle, HWND parent, const RECT& bounds,
                   const char* text = "", UINT id = 0);
    // A stock control (combo box, list view, ...), subclassed so HandleMessage sees its messages.
    bool CreateStock(const char* className, DWORD style, DWORD exStyle, HWND parent, const RECT& bounds,
                     const char* text = "", UINT id = 0);

    // One plain switch per widget; anything it does not handle goes to Default.
    virtual LRESULT HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam);
    LRESULT Default(UINT msg, WPARAM wParam, LPARAM lParam);

    // Paints what the parent shows behind this window (its background), for transparent widgets.
    void PaintParentBackground(HDC dc) const;

    // Reflected notifications from the parent (see Reflect).
    virtual bool OnReflected(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result) { return false; }
    // After the window is gone (WM_NCDESTROY): the object stays, its handle is cleared.
    virtual void OnWindowGone() {}

public:
    // The window procedure of every class registered by this layer.
    static LRESULT CALLBACK WindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

private:
    static LRESULT CALLBACK StockProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
    LRESULT Dispatch(UINT msg, WPARAM wParam, LPARAM lParam);
    bool DispatchTimer(WPARAM id);
    void Attach(HWND hwnd);

    HWND hwnd_ = nullptr;
    // The stock control's own window procedure, for a window this layer subclassed; else none.
    WNDPROC stockProc_ = nullptr;
    bool unicode_ = false;
    int depth_ = 0;
    // Deleted after ~Window has destroyed the window that used it.
    Font ownFont_;
    // The timers that WM_TIMER reaches; not owned.
    std::vector<WindowTimer*> timers_;
};

} // namespace winkit
