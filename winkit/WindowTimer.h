// A timer of a window. Made for a Window, it is routed by the widget base: its WM_TIMER reaches OnTimer
// without the owner's help. Made for a bare window handle, the owner passes its WM_TIMER to Tick.
#pragma once

#include "Window.h"

#include <windows.h>

#include <functional>

namespace winkit {

class WindowTimer {
public:
    WindowTimer(HWND owner, UINT_PTR id, UINT interval) : hwnd_(owner), id_(id), interval_(interval) {}
    WindowTimer(Window& owner, UINT_PTR id, UINT interval) : owner_(&owner), id_(id), interval_(interval)
    {
        owner.AddTimer(*this);
    }
    ~WindowTimer()
    {
        SetEnabled(false);
        if (owner_) owner_->RemoveTimer(*this);
    }
    WindowTimer(const WindowTimer&) = delete;
    WindowTimer& operator=(const WindowTimer&) = delete;

    void SetEnabled(bool enabled)
    {
        if (enabled == enabled_) return;
        enabled_ = enabled;
        HWND hwnd = Owner();
        if (!IsWindow(hwnd)) return;
        if (enabled) SetTimer(hwnd, id_, interval_, nullptr);
        else KillTimer(hwnd, id_);
    }
    bool Enabled() const { return enabled_; }

    // A new interval; a running timer starts counting it from now.
    void SetInterval(UINT interval)
    {
        interval_ = interval;
        HWND hwnd = Owner();
        if (enabled_ && IsWindow(hwnd)) SetTimer(hwnd, id_, interval_, nullptr);
    }
    UINT Interval() const { return interval_; }

    // Gives true when the message was this timer's. A message that a stopped timer left in the queue
    // reaches nobody.
    bool Tick(WPARAM id)
    {
        if (id != id_) return false;
        if (enabled_ && OnTimer) OnTimer();
        return true;
    }

    // The owning widget is being destroyed: its window, and with it the system's timer, are gone.
    void OwnerGone() { owner_ = nullptr; enabled_ = false; }

    std::function<void()> OnTimer;

private:
    HWND Owner() const { return owner_ ? owner_->Handle() : hwnd_; }

    HWND hwnd_ = nullptr;
    Window* owner_ = nullptr;
    UINT_PTR id_;
    UINT interval_;
    bool enabled_ = false;
};

} // namespace winkit
