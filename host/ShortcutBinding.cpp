// A keyboard shortcut bound to a callback, recognised in the host's message loop.
#include "ShortcutBinding.h"

#include "HostWindows.h"

ShortcutBinding::ShortcutBinding(HWND top, Shortcut keys, std::function<void()> onShortcut)
    : top_(top), keys_(keys), onShortcut_(std::move(onShortcut))
{
    HostWindows::messageFilter = [this](const MSG& msg) {
        if (!Matches(msg)) return false;
        ++fired_;
        if (onShortcut_) onShortcut_();
        return true;
    };
}

ShortcutBinding::~ShortcutBinding() { HostWindows::messageFilter = nullptr; }

bool ShortcutBinding::Matches(const MSG& msg) const
{
    // With Ctrl down, Alt combinations arrive as WM_KEYDOWN; without it as WM_SYSKEYDOWN.
    if (msg.message != WM_KEYDOWN && msg.message != WM_SYSKEYDOWN) return false;
    if (msg.wParam != keys_.vk) return false;
    if (!top_ || !msg.hwnd || (msg.hwnd != top_ && !IsChild(top_, msg.hwnd))) return false;
    auto down = [](int vk) { return GetKeyState(vk) < 0; };
    return down(VK_CONTROL) == keys_.ctrl && down(VK_SHIFT) == keys_.shift && down(VK_MENU) == keys_.alt;
}
