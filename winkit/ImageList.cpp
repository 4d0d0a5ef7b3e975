// An owned image list (HIMAGELIST) of equal-sized images.
#include "ImageList.h"

namespace winkit {

bool ImageList::Create(int width, int height)
{
    list_.Reset(ImageList_Create(width, height, ILC_COLOR24, 0, 4));
    width_ = width;
    height_ = height;
    return static_cast<bool>(list_);
}

int ImageList::Count() const { return list_ ? ImageList_GetImageCount(list_.Get()) : 0; }

void ImageList::Clear()
{
    if (list_) ImageList_RemoveAll(list_.Get());
}

bool ImageList::AddFitted(HBITMAP picture)
{
    BITMAP info{};
    if (!list_ || !picture || !GetObjectA(picture, sizeof info, &info) || info.bmWidth <= 0 || info.bmHeight == 0)
        return false;
    WindowDC screen(nullptr);
    Bitmap fitted(CreateCompatibleBitmap(screen.Get(), width_, height_));
    if (!fitted) return false;
    {
        MemoryDC source(screen.Get()), target(screen.Get());
        SelectGuard from(source.Get(), picture);
        SelectGuard to(target.Get(), fitted.Get());
        int height = info.bmHeight < 0 ? -info.bmHeight : info.bmHeight;
        bool copied;
        if (info.bmWidth == width_ && height == height_) {
            copied = BitBlt(target.Get(), 0, 0, width_, height_, source.Get(), 0, 0, SRCCOPY);
        } else {
            // Averaging keeps a shrunk picture's colours rather than dropping every other pixel.
            SetStretchBltMode(target.Get(), HALFTONE);
            SetBrushOrgEx(target.Get(), 0, 0, nullptr);
            copied = StretchBlt(target.Get(), 0, 0, width_, height_, source.Get(), 0, 0, info.bmWidth, height, SRCCOPY);
        }
        if (!copied) return false;
    }
    // The list copies the bits; the fitted bitmap goes at the end of this scope.
    return ImageList_Add(list_.Get(), fitted.Get(), fitted.Get()) >= 0;
}

void ImageList::SetBkColor(COLORREF color)
{
    if (list_) ImageList_SetBkColor(list_.Get(), color);
}

} // namespace winkit
