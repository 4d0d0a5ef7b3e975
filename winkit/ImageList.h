// An owned image list (HIMAGELIST) of equal-sized images.
#pragma once

#include "Handles.h"

#include <windows.h>
#include <commctrl.h>

inline void DestroyImageListHandle(HIMAGELIST list) { ImageList_Destroy(list); }

class ImageList {
public:
    // Images of width x height pixels, in colour, without a mask.
    bool Create(int width, int height);
    HIMAGELIST Handle() const { return list_.Get(); }
    int Count() const;
    void Clear();

private:
    Unique<HIMAGELIST, DestroyImageListHandle> list_;
};
