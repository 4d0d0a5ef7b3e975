// A picture on a window: drawn 1:1 or stretched (keeping its proportions if asked).
#include "Image.h"
#include "PaintMessages.h"

#include "WindowClass.h"

namespace winkit {

// Shows a bitmap, icon or metafile in a child window. SetPicture takes the handles over and
// invalidates the window; the paint messages then reach Paint through HandleMessage. The stretch
// settings act on a bitmap alone.
bool Image::Create(HWND parent, const RECT& bounds, UINT id)
{
    const char* className = RegisterWidgetClass("WinkitImage", Window::WindowProc);
    if (!className) return false;
    return CreateOwn(className, WS_CHILD | WS_CLIPSIBLINGS, 0, parent, bounds, "", id);
}

void Image::SetPicture(Bitmap picture)
{
    // Qualified because the member function Picture() hides the type's name inside this class.
    winkit::Picture p;
    // The kind must be read before the next line moves the bitmap out.
    p.kind = picture ? PictureKind::Bitmap : PictureKind::Unknown;
    p.bitmap = std::move(picture);
    SetPicture(std::move(p));
}

void Image::SetPicture(winkit::Picture picture)
{
    kind_ = picture.kind;
    // Empty handles are assigned too, so a new icon does not leave the former bitmap to be painted
    // with it.
    picture_ = std::move(picture.bitmap);
    icon_ = std::move(picture.icon);
    metafile_ = std::move(picture.metafile);
    if (Handle()) InvalidateRect(Handle(), nullptr, TRUE);
}

void Image::Paint(HDC dc)
{
    RECT r{};
    GetClientRect(Handle(), &r);
    if (transparent_ || kind_ == PictureKind::Unknown) PaintParentBackground(dc);
    // Zero sizes without DI_DEFAULTSIZE draw the icon at its own size.
    if (icon_) DrawIconEx(dc, 0, 0, icon_.Get(), 0, 0, 0, nullptr, DI_NORMAL);
    if (metafile_) {
        ENHMETAHEADER header{};
        GetEnhMetaFileHeader(metafile_.Get(), sizeof header, &header);
        // The header's bounds include their last row and column: 0 to 99 is 100 wide, hence the +
        // 1.
        RECT frame{0, 0, header.rclBounds.right - header.rclBounds.left + 1,
                   header.rclBounds.bottom - header.rclBounds.top + 1};
        PlayEnhMetaFile(dc, metafile_.Get(), &frame);
    }
    if (!picture_) return;
    BITMAP info{};
    if (!GetObjectA(picture_.Get(), sizeof info, &info)) return;
    MemoryDC source(dc);
    SelectGuard select(source.Get(), picture_.Get());
    int width = info.bmWidth, height = info.bmHeight;
    if (stretch_ && width > 0 && height > 0) {
        width = r.right;
        height = r.bottom;
        // A 50x50 picture in a 200x100 client area compares 10000 with 5000, so the height limits
        // it and the width becomes 100 * 50 / 50 = 100. The products are 64-bit so that large
        // sizes cannot overflow.
        if (proportional_) {
            // The larger of the two shrink factors wins, so the whole picture fits.
            if (static_cast<long long>(r.right) * info.bmHeight > static_cast<long long>(r.bottom) * info.bmWidth)
                width = MulDiv(r.bottom, info.bmWidth, info.bmHeight);
            else
                height = MulDiv(r.right, info.bmHeight, info.bmWidth);
        }
    }
    SetStretchBltMode(dc, COLORONCOLOR);
    StretchBlt(dc, 0, 0, width, height, source.Get(), 0, 0, info.bmWidth, info.bmHeight, SRCCOPY);
}

LRESULT Image::HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam)
{
    LRESULT painted = 0;
    if (HandlePaintMessage(Handle(), msg, wParam, painted, [this](HDC dc) { Paint(dc); })) return painted;
    return Default(msg, wParam, lParam);
}

} // namespace winkit
