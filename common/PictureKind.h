// Which kind of picture a file holds, told by its extension as the picture loader tells it.
#pragma once

#include <string_view>

enum class PictureKind { Unknown, Bitmap, Icon, Metafile, EnhancedMetafile };

// bmp, ico, wmf and emf, in any letter case; the extension is what follows the last dot of the file
// name (a dot in a folder name does not count).
inline PictureKind PictureKindOfPath(std::string_view path)
{
    size_t name = path.find_last_of("\\/:");
    size_t dot = path.rfind('.');
    if (dot == std::string_view::npos || (name != std::string_view::npos && dot < name)) return PictureKind::Unknown;
    std::string_view ext = path.substr(dot + 1);
    auto is = [ext](const char* want) {
        std::string_view w(want);
        if (ext.size() != w.size()) return false;
        for (size_t i = 0; i < w.size(); ++i) {
            char c = ext[i];
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
            if (c != w[i]) return false;
        }
        return true;
    };
    if (is("bmp")) return PictureKind::Bitmap;
    if (is("ico")) return PictureKind::Icon;
    if (is("wmf")) return PictureKind::Metafile;
    if (is("emf")) return PictureKind::EnhancedMetafile;
    return PictureKind::Unknown;
}
