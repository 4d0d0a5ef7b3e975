// A keyboard shortcut bound to a callback, as MMB binds a project's shortcut to one of its scripts:
// recognised in the host's message loop for key messages aimed at any of the host's windows.
#pragma once

#include <windows.h>

#include <functional>

struct Shortcut {
    bool ctrl = false;
    bool shift = false;
    bool alt = false;
    WORD vk = 0;
};

class ShortcutBinding {
public:
    // While the binding lives, HostWindows::Pump hands matching key-down messages to the callback
    // instead of dispatching them.
    ShortcutBinding(HWND top, Shortcut keys, std::function<void()> onShortcut);
    ~ShortcutBinding();
    ShortcutBinding(const ShortcutBinding&) = delete;
    ShortcutBinding& operator=(const ShortcutBinding&) = delete;

    int Fired() const { return fired_; }
    bool Matches(const MSG& msg) const;

private:
    HWND top_;
    Shortcut keys_;
    std::function<void()> onShortcut_;
    int fired_ = 0;
};
