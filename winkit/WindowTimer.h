// A timer of a window: the owner passes its WM_TIMER messages to Tick.
#pragma once

#include <windows.h>

#include <functional>

class WindowTimer {
public:
    WindowTimer(HWND owner, UINT_PTR id, UINT interval) : owner_(owner), id_(id), interval_(interval) {}
    ~WindowTimer() { SetEnabled(false); }
    WindowTimer(const WindowTimer&) = delete;
    WindowTimer& operator=(const WindowTimer&) = delete;

    void SetEnabled(bool enabled)
    {
        if (enabled == enabled_) return;
        enabled_ = enabled;
        if (!IsWindow(owner_)) return;
        if (enabled) SetTimer(owner_, id_, interval_, nullptr);
        else KillTimer(owner_, id_);
    }
    bool Enabled() const { return enabled_; }

    // Gives true when the message was this timer's.
    bool Tick(WPARAM id)
    {
        if (id != id_) return false;
        if (enabled_ && OnTimer) OnTimer();
        return true;
    }

    std::function<void()> OnTimer;

private:
    HWND owner_;
    UINT_PTR id_;
    UINT interval_;
    bool enabled_ = false;
};
