// An owned image list (HIMAGELIST) of equal-sized images.
#include "ImageList.h"

bool ImageList::Create(int width, int height)
{
    list_.Reset(ImageList_Create(width, height, ILC_COLOR24, 0, 4));
    return static_cast<bool>(list_);
}

int ImageList::Count() const { return list_ ? ImageList_GetImageCount(list_.Get()) : 0; }

void ImageList::Clear()
{
    if (list_) ImageList_RemoveAll(list_.Get());
}
