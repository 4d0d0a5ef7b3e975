// An owned image list (HIMAGELIST) of equal-sized images.
#pragma once

#include "Handles.h"

#include <windows.h>
#include <commctrl.h>

namespace winkit {

inline void DestroyImageListHandle(HIMAGELIST list) { ImageList_Destroy(list); }

class ImageList {
public:
    // Images of width x height pixels, in colour, without a mask.
    bool Create(int width, int height);
    HIMAGELIST Handle() const { return list_.Get(); }
    int Count() const;
    void Clear();

    // Adds the bitmap as one image: a picture of another size is stretched to the image size, so a
    // wide picture never becomes several images. The bitmap is also given as the mask, which a list
    // without masks ignores. False when nothing was added.
    bool AddFitted(HBITMAP picture);
    void SetBkColor(COLORREF color);

private:
    Unique<HIMAGELIST, DestroyImageListHandle> list_;
    int width_ = 0;
    int height_ = 0;
};

} // namespace winkit
