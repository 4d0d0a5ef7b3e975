// Move-only owners for GDI objects and kernel handles, and scope guards that undo what they did.
#pragma once

#include "Trace.h"

#include <windows.h>

#include <utility>

namespace winkit {

template <class H, auto Release>
class Unique {
public:
    Unique() = default;
    // Owning what a creation call returned: a null one is a failed creation, traced in debug builds.
    explicit Unique(H h) : h_(h)
    {
        if (h_ == H{}) TraceFailure("handle or GDI object creation failed");
    }
    Unique(const Unique&) = delete;
    Unique& operator=(const Unique&) = delete;
    Unique(Unique&& other) noexcept : h_(std::exchange(other.h_, H{})) {}
    Unique& operator=(Unique&& other) noexcept
    {
        if (this != &other) Reset(std::exchange(other.h_, H{}));
        return *this;
    }
    ~Unique() { Reset(); }

    H Get() const { return h_; }
    explicit operator bool() const { return h_ != H{}; }
    H Release_() { return std::exchange(h_, H{}); }
    void Reset(H h = H{})
    {
        if (h_ != H{}) Release(h_);
        h_ = h;
    }

private:
    H h_{};
};

inline void DeleteGdiObject(HGDIOBJ h) { DeleteObject(h); }
inline void CloseKernelHandle(HANDLE h) { CloseHandle(h); }
inline void DestroyIconHandle(HICON h) { DestroyIcon(h); }

using Font = Unique<HFONT, DeleteGdiObject>;
using Brush = Unique<HBRUSH, DeleteGdiObject>;
using Pen = Unique<HPEN, DeleteGdiObject>;
using Bitmap = Unique<HBITMAP, DeleteGdiObject>;
using Region = Unique<HRGN, DeleteGdiObject>;

// A kernel handle. CreateFile and its kin fail with INVALID_HANDLE_VALUE, others with null: both are
// held as empty, so a failed open is never closed or mistaken for an open file.
class KernelHandle : public Unique<HANDLE, CloseKernelHandle> {
public:
    KernelHandle() = default;
    explicit KernelHandle(HANDLE h) : Unique(Valid(h)) {}
    void Reset(HANDLE h = nullptr) { Unique::Reset(Valid(h)); }

private:
    static HANDLE Valid(HANDLE h) { return h == INVALID_HANDLE_VALUE ? nullptr : h; }
};

// The DC of a window for the length of a scope.
class WindowDC {
public:
    explicit WindowDC(HWND hwnd) : hwnd_(hwnd), dc_(GetDC(hwnd)) {}
    WindowDC(const WindowDC&) = delete;
    WindowDC& operator=(const WindowDC&) = delete;
    ~WindowDC()
    {
        if (dc_) ReleaseDC(hwnd_, dc_);
    }
    HDC Get() const { return dc_; }

private:
    HWND hwnd_;
    HDC dc_;
};

// A memory DC made compatible with another.
class MemoryDC {
public:
    explicit MemoryDC(HDC like) : dc_(CreateCompatibleDC(like)) {}
    MemoryDC(const MemoryDC&) = delete;
    MemoryDC& operator=(const MemoryDC&) = delete;
    ~MemoryDC()
    {
        if (dc_) DeleteDC(dc_);
    }
    HDC Get() const { return dc_; }

private:
    HDC dc_;
};

// Selects an object into a DC and puts the previous one back at the end of the scope.
class SelectGuard {
public:
    SelectGuard(HDC dc, HGDIOBJ obj) : dc_(dc), old_(obj ? SelectObject(dc, obj) : nullptr) {}
    SelectGuard(const SelectGuard&) = delete;
    SelectGuard& operator=(const SelectGuard&) = delete;
    ~SelectGuard()
    {
        if (old_) SelectObject(dc_, old_);
    }

private:
    HDC dc_;
    HGDIOBJ old_;
};

// BeginPaint/EndPaint for one WM_PAINT.
class PaintScope {
public:
    explicit PaintScope(HWND hwnd) : hwnd_(hwnd) { dc_ = BeginPaint(hwnd, &ps_); }
    PaintScope(const PaintScope&) = delete;
    PaintScope& operator=(const PaintScope&) = delete;
    ~PaintScope() { EndPaint(hwnd_, &ps_); }
    HDC Get() const { return dc_; }
    const RECT& Area() const { return ps_.rcPaint; }

private:
    HWND hwnd_;
    PAINTSTRUCT ps_{};
    HDC dc_;
};

} // namespace winkit
