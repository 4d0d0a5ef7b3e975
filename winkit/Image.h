// A picture on a window: drawn 1:1 or stretched (keeping its proportions if asked); without a picture
// a transparent image shows its parent's background.
#pragma once

#include "Handles.h"
#include "PictureFile.h"
#include "Window.h"

namespace winkit {

class Image : public Window {
public:
    bool Create(HWND parent, const RECT& bounds, UINT id);

    // Takes the picture over; an empty Bitmap removes it.
    void SetPicture(Bitmap picture);
    // Takes a picture of any kind over (an icon or a metafile is drawn at its own size).
    void SetPicture(winkit::Picture picture);
    // The bitmap, when the picture is one; else null.
    HBITMAP Picture() const { return picture_.Get(); }
    PictureKind Kind() const { return kind_; }

    void SetTransparent(bool on) { transparent_ = on; }
    void SetStretch(bool on) { stretch_ = on; }
    void SetProportional(bool on) { proportional_ = on; }

protected:
    LRESULT HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) override;

private:
    void Paint(HDC dc);

    Bitmap picture_;
    Icon icon_;
    EnhMetafile metafile_;
    PictureKind kind_ = PictureKind::Unknown;  // Unknown: no picture
    bool transparent_ = false;
    bool stretch_ = false;
    bool proportional_ = false;
};

} // namespace winkit
