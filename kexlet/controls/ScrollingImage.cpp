// A window onto a picture wider than itself, with a movable left edge.
#include "ScrollingImage.h"

#include "PaintMessages.h"
#include "WindowClass.h"

namespace kx {

// The members that own the bitmap, pen and brush are destroyed after this body. GDI does not
// delete a bitmap, pen or brush properly while it is selected into a DC, so the stock objects go
// back first and the DC goes before them.
ScrollingImage::~ScrollingImage()
{
    if (!canvas_) return;
    SelectObject(canvas_, stockBitmap_);
    SelectObject(canvas_, stockPen_);
    SelectObject(canvas_, stockBrush_);
    DeleteDC(canvas_);
}

bool ScrollingImage::Create(HWND parent, const RECT& bounds, UINT id, int pictureWidth, int pictureHeight)
{
    const char* className = RegisterWidgetClass("KexletScrollingImage", Window::WindowProc);
    if (!className) return false;
    // The size is only noted here and is read once, when Canvas makes the picture; later changes
    // would not resize it.
    pictureWidth_ = pictureWidth;
    pictureHeight_ = pictureHeight;
    return CreateOwn(className, WS_CHILD | WS_CLIPSIBLINGS, 0, parent, bounds, "", id);
}

HDC ScrollingImage::Canvas()
{
    if (canvas_) return canvas_;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = pictureWidth_;
    info.bmiHeader.biHeight = -pictureHeight_; // top-down rows
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    // Bitmap and DC are both made before any member is set, so a failure leaves the widget as it
    // was and the next call tries again.
    Bitmap picture(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!picture) return nullptr;
    HDC dc = CreateCompatibleDC(nullptr);
    if (!dc) return nullptr;
    picture_ = std::move(picture);
    canvas_ = dc;
    stockBitmap_ = SelectObject(canvas_, picture_.Get());
    // The stock pen and brush are noted now, before SetPenColor or SetBrushColor can replace them.
    stockPen_ = GetCurrentObject(canvas_, OBJ_PEN);
    stockBrush_ = GetCurrentObject(canvas_, OBJ_BRUSH);
    return canvas_;
}

bool ScrollingImage::SetPenColor(COLORREF color)
{
    HDC dc = Canvas();
    if (!dc) return false;
    // When creation fails, the former pen stays selected and in use.
    Pen pen(CreatePen(PS_SOLID, 1, color));
    if (!pen) return false;
    // The new pen goes in before the old one is freed.
    SelectObject(dc, pen.Get());
    pen_ = std::move(pen);
    return true;
}

bool ScrollingImage::SetBrushColor(COLORREF color)
{
    HDC dc = Canvas();
    if (!dc) return false;
    Brush brush(CreateSolidBrush(color));
    if (!brush) return false;
    // As with the pen, the new brush is selected before the assignment lets go of the old one.
    SelectObject(dc, brush.Get());
    brush_ = std::move(brush);
    return true;
}

void ScrollingImage::SetLeft(int left)
{
    // Stored as given, without a range check.
    left_ = left;
    Refresh();
}

// Drawing on the canvas changes memory only; this call brings it to the window.
void ScrollingImage::Refresh()
{
    if (!Handle()) return;
    if (!IsWindowVisible(Handle())) {
        InvalidateRect(Handle(), nullptr, FALSE);
        return;
    }
    // Drawn straight into the window's DC: a paint message costs Wine some 50 times the blit itself.
    WindowDC dc(Handle());
    if (!dc.Get()) return;
    Paint(dc.Get());
}

void ScrollingImage::Paint(HDC dc)
{
    RECT r{};
    GetClientRect(Handle(), &r);
    // Columns of the window beyond the picture's right edge show the parent's background.
    if (!canvas_ || r.right > left_ + pictureWidth_) PaintParentBackground(dc);
    // Window column 0 shows picture column -left_: at -40 that is column 40. The blit follows the
    // background so that the picture ends up on top. A picture 300 wide at -250 ends at column 50,
    // and a window 100 wide shows background from there on.
    if (canvas_) BitBlt(dc, 0, 0, r.right, r.bottom, canvas_, -left_, 0, SRCCOPY);
}

LRESULT ScrollingImage::HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam)
{
    LRESULT painted = 0;
    if (HandlePaintMessage(Handle(), msg, wParam, painted, [this](HDC dc) { Paint(dc); })) return painted;
    // The bitmap still belongs to the widget, and the answer is 0 until Canvas has made it.
    if (msg == STM_GETIMAGE) return wParam == IMAGE_BITMAP ? reinterpret_cast<LRESULT>(picture_.Get()) : 0;
    return Default(msg, wParam, lParam);
}

} // namespace kx
