// Picture files as a picture holder reads them: a Windows bitmap, an icon, or a metafile of either kind.
#pragma once

#include "Handles.h"
#include "PictureKind.h"

#include <string>

namespace winkit {

inline void DeleteEnhMetafileHandle(HENHMETAFILE h) { DeleteEnhMetaFile(h); }

using Icon = Unique<HICON, DestroyIconHandle>;
using EnhMetafile = Unique<HENHMETAFILE, DeleteEnhMetafileHandle>;

// One picture; exactly the member of its kind is set. A standard metafile is held in enhanced form.
struct Picture {
    PictureKind kind = PictureKind::Unknown;
    Bitmap bitmap;
    Icon icon;
    EnhMetafile metafile;

    explicit operator bool() const { return kind != PictureKind::Unknown; }
};

// Reads the file as the kind its extension names. An empty picture when the extension is none of the
// four or the file cannot be read as that kind.
Picture ReadPictureFile(const std::string& path);

} // namespace winkit
