// MMB's windows as the plug-ins meet them: a top-level window with a page window inside it.
#include "HostWindows.h"

namespace {

// Creates a top-level window and a page child that share one window procedure. Proc stores the
// HostWindows pointer given at creation in each window and uses it to route later messages to
// Handle. Handle logs script messages, runs the callback during the message, and forgets a
// window's handle when that window is destroyed. Timers, posted messages and input reach the
// windows while Pump or another message loop runs on their thread.
const char kTopClass[] = "MmbStandInTop";
const char kPageClass[] = "MmbStandInPage";

void RegisterHostClass(const char* name, WNDPROC proc, HBRUSH background)
{
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof wc;
    // Lets a second HostWindows in the same process reuse the class that the first one registered.
    if (GetClassInfoExA(GetModuleHandleA(nullptr), name, &wc)) return;
    wc.lpfnWndProc = proc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.hbrBackground = background;
    wc.lpszClassName = name;
    RegisterClassExA(&wc);
}

} // namespace

std::function<bool(const MSG&)> HostWindows::messageFilter;

HostWindows::HostWindows(int width, int height)
{
    RegisterHostClass(kTopClass, Proc, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
    RegisterHostClass(kPageClass, Proc, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    top_ = CreateWindowExA(0, kTopClass, "MMB stand-in", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN | WS_VISIBLE, 0, 0,
                           width, height, nullptr, nullptr, GetModuleHandleA(nullptr), this);
    RECT client{};
    GetClientRect(top_, &client);
    page_ = CreateWindowExA(0, kPageClass, "page", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, client.right,
                            client.bottom, top_, nullptr, GetModuleHandleA(nullptr), this);
    SetForegroundWindow(top_);
    Pump(0);
}

HostWindows::~HostWindows() { DestroyTop(); }

void HostWindows::DestroyTop()
{
    if (top_ && IsWindow(top_)) DestroyWindow(top_);
    top_ = nullptr;
    page_ = nullptr;
}

void HostWindows::DestroyPage()
{
    if (page_ && IsWindow(page_)) DestroyWindow(page_);
    page_ = nullptr;
}

void HostWindows::Pump(int milliseconds)
{
    // The signed difference in the loop condition survives the tick count's wrap: with until at 5
    // and the clock at 0xFFFFFFFB, 10 ms remain.
    DWORD until = GetTickCount() + static_cast<DWORD>(milliseconds);
    do {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (messageFilter && messageFilter(msg)) continue;
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        // Sleeps until a message arrives or 5 ms pass, so waiting does not spin and the deadline
        // is still checked often.
        if (milliseconds > 0) MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
    } while (static_cast<LONG>(until - GetTickCount()) > 0);
}

LRESULT CALLBACK HostWindows::Proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_NCCREATE) {
        auto cs = reinterpret_cast<CREATESTRUCTA*>(lParam);
        SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(cs->lpCreateParams));
    }
    auto self = reinterpret_cast<HostWindows*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
    // Messages that come before WM_NCCREATE, such as WM_GETMINMAXINFO, or after WM_NCDESTROY find
    // no pointer and get default handling.
    if (!self) return DefWindowProcA(hwnd, msg, wParam, lParam);
    // The callback can throw, and a C++ exception must not unwind through the system's window
    // code.
    try {
        return self->Handle(hwnd, msg, wParam, lParam);
    } catch (...) {
        return 0;
    }
}

LRESULT HostWindows::Handle(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case ScriptMessage: {
        ScriptLine line;
        line.target = hwnd;
        line.wParam = wParam;
        line.isNull = lParam == 0;
        // Copied, so the record does not depend on the sender's buffer once the message returns.
        if (lParam) line.text = reinterpret_cast<const char*>(lParam);
        lines_.push_back(line);
        // Gets the local copy and not the element in lines_: a callback that causes another script
        // message makes the vector grow, which can move its elements.
        if (onScript) onScript(line);
        return 0;
    }
    case WM_NCDESTROY:
        SetWindowLongPtrA(hwnd, GWLP_USERDATA, 0);
        if (hwnd == top_) top_ = nullptr;
        if (hwnd == page_) page_ = nullptr;
        break;
    default:
        break;
    }
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}
