// Real user input for tests and demos: SendInput mouse clicks and keys.
#include "Input.h"

#include "HostWindows.h"

namespace input {

namespace {

// Puts mouse and keyboard events into the system's input stream, then pumps the host's messages so
// that its windows can react before the call returns. Clicks and drags position the mouse through
// MoveScreen first, and Type works key by key through Key. KeyDown and KeyUp do not pump, so their
// events wait for the next call that does.
void SendMouse(DWORD flags, LONG x = 0, LONG y = 0)
{
    INPUT in{};
    in.type = INPUT_MOUSE;
    in.mi.dx = x;
    in.mi.dy = y;
    in.mi.dwFlags = flags;
    SendInput(1, &in, sizeof in);
}

void SendKey(WORD vk, bool up)
{
    INPUT in{};
    in.type = INPUT_KEYBOARD;
    in.ki.wVk = vk;
    // Supplies the scan code as well, for receivers that read it instead of the virtual key.
    in.ki.wScan = static_cast<WORD>(MapVirtualKeyA(vk, MAPVK_VK_TO_VSC));
    in.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    SendInput(1, &in, sizeof in);
}

} // namespace

void MoveScreen(POINT p)
{
    // Absolute coordinates are in 0..65535 across the primary screen.
    int w = GetSystemMetrics(SM_CXSCREEN), h = GetSystemMetrics(SM_CYSCREEN);
    // Maps the last pixel to 65535, with half the width added for rounding: for x 1023 on a
    // 1024-pixel screen, (1023 * 65535 + 512) / 1023 gives 65535.
    LONG ax = static_cast<LONG>((p.x * 65535 + w / 2) / (w - 1));
    LONG ay = static_cast<LONG>((p.y * 65535 + h / 2) / (h - 1));
    SendMouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, ax, ay);
    HostWindows::Pump(20);
}

void ClickScreen(POINT p)
{
    MoveScreen(p);
    SendMouse(MOUSEEVENTF_LEFTDOWN);
    HostWindows::Pump(20);
    SendMouse(MOUSEEVENTF_LEFTUP);
    HostWindows::Pump(50);
}

void ClickClient(HWND hwnd, int x, int y)
{
    POINT p{x, y};
    ClientToScreen(hwnd, &p);
    ClickScreen(p);
}

void DragClient(HWND hwnd, int fromX, int fromY, int toX, int toY)
{
    POINT from{fromX, fromY}, to{toX, toY};
    // Both points are converted before the button goes down, so a window that moves during the
    // drag does not shift the target.
    ClientToScreen(hwnd, &from);
    ClientToScreen(hwnd, &to);
    MoveScreen(from);
    SendMouse(MOUSEEVENTF_LEFTDOWN);
    HostWindows::Pump(20);
    // In a few steps, as a hand moves.
    for (int step = 1; step <= 4; ++step)
        MoveScreen(POINT{from.x + (to.x - from.x) * step / 4, from.y + (to.y - from.y) * step / 4});
    SendMouse(MOUSEEVENTF_LEFTUP);
    HostWindows::Pump(50);
}

void ClickCenter(HWND hwnd)
{
    RECT r{};
    GetClientRect(hwnd, &r);
    ClickClient(hwnd, r.right / 2, r.bottom / 2);
}

void KeyDown(WORD vk) { SendKey(vk, false); }
void KeyUp(WORD vk) { SendKey(vk, true); }

void Key(WORD vk)
{
    KeyDown(vk);
    KeyUp(vk);
    HostWindows::Pump(20);
}

void Type(const std::string& text)
{
    for (char c : text) {
        if (c == '\n') {
            Key(VK_RETURN);
            continue;
        }
        // The low byte is the virtual key and bit 8 means Shift: on a US layout 'A' gives 0x0141,
        // so Shift is held around key 0x41. A character the keyboard layout cannot produce gives
        // -1 and is skipped.
        SHORT code = VkKeyScanA(c);
        if (code == -1) continue;
        bool shift = (code >> 8) & 1;
        if (shift) KeyDown(VK_SHIFT);
        Key(static_cast<WORD>(code & 0xFF));
        if (shift) KeyUp(VK_SHIFT);
    }
    HostWindows::Pump(20);
}

void ReleaseModifiers()
{
    for (WORD vk : {VK_CONTROL, VK_SHIFT, VK_MENU}) KeyUp(vk);
    HostWindows::Pump(10);
}

void Activate(HWND topLevel)
{
    SetForegroundWindow(topLevel);
    SetActiveWindow(topLevel);
    SetFocus(topLevel);
    HostWindows::Pump(30);
}

} // namespace input
