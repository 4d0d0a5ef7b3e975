// A window onto a picture wider than itself: the picture's left edge moves (0 or left of the window) and
// the window shows the picture's columns from -Left() on. The picture is a 32-bit memory bitmap with its
// own canvas, so drawing on it and moving it never touch a window of the picture's size.
//
// Left out: the automatic drag mode of a picture control (a press that starts a drag nobody accepts).
#pragma once

#include "Handles.h"
#include "Window.h"

namespace kx {

using namespace winkit;

class ScrollingImage : public Window {
public:
    ScrollingImage() = default;
    ~ScrollingImage() override;

    // The window has bounds' size; the picture pictureWidth x pictureHeight is made when first drawn on.
    bool Create(HWND parent, const RECT& bounds, UINT id, int pictureWidth, int pictureHeight);

    // The memory DC that holds the picture, with this widget's pen and brush selected; made at the
    // first call (the picture starts black). Null when it cannot be made.
    HDC Canvas();
    // A 1 px pen and a solid brush of these colours on the canvas; each replaces the one before.
    bool SetPenColor(COLORREF color);
    bool SetBrushColor(COLORREF color);

    int Left() const { return left_; }
    // Moves the picture and shows the new position at once.
    void SetLeft(int left);
    // Shows the picture's current content at once (a hidden window paints when it is shown).
    void Refresh();

    int PictureWidth() const { return pictureWidth_; }
    int PictureHeight() const { return pictureHeight_; }

protected:
    // STM_GETIMAGE gives the picture's bitmap, so a test can read its pixels.
    LRESULT HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) override;

private:
    void Paint(HDC dc);

    int pictureWidth_ = 0;
    int pictureHeight_ = 0;
    // The picture's left edge in the window's coordinates.
    int left_ = 0;
    // The canvas: a memory DC with the picture, pen and brush selected into it; the stock objects it
    // came with go back in before any of them is freed.
    HDC canvas_ = nullptr;
    HGDIOBJ stockBitmap_ = nullptr;
    HGDIOBJ stockPen_ = nullptr;
    HGDIOBJ stockBrush_ = nullptr;
    Bitmap picture_;
    Pen pen_;
    Brush brush_;
};

} // namespace kx
