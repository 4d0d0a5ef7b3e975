// Picture files as a picture holder reads them: a Windows bitmap, an icon, or a metafile of either kind.
#include "PictureFile.h"

#include <cstdint>
#include <cstring>
#include <vector>

namespace winkit {

namespace {

// A standard metafile on disk usually starts with a 22-byte placeable header that the system's
// metafile calls do not know.
constexpr uint32_t kPlaceableKey = 0x9AC6CDD7;
constexpr size_t kPlaceableHeaderSize = 22;
constexpr size_t kMetaHeaderSize = 18;
// Far beyond any picture a project shows; keeps a wrong file from being read whole into memory.
constexpr LONGLONG kMaxMetafileBytes = 64LL * 1024 * 1024;

std::vector<BYTE> ReadWholeFile(const std::string& path)
{
    KernelHandle file(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr));
    LARGE_INTEGER size{};
    if (!file || !GetFileSizeEx(file.Get(), &size) || size.QuadPart <= 0 || size.QuadPart > kMaxMetafileBytes) return {};
    std::vector<BYTE> bytes(static_cast<size_t>(size.QuadPart));
    DWORD read = 0;
    if (!ReadFile(file.Get(), bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr) || read != bytes.size())
        return {};
    return bytes;
}

EnhMetafile ReadStandardMetafile(const std::string& path)
{
    std::vector<BYTE> bytes = ReadWholeFile(path);
    size_t start = 0;
    uint32_t key = 0;
    if (bytes.size() >= sizeof key) std::memcpy(&key, bytes.data(), sizeof key);
    if (key == kPlaceableKey) start = kPlaceableHeaderSize;
    if (bytes.size() < start + kMetaHeaderSize) return EnhMetafile();
    METAHEADER header{};
    std::memcpy(&header, bytes.data() + start, kMetaHeaderSize);
    if ((header.mtType != 1 && header.mtType != 2) || header.mtHeaderSize != kMetaHeaderSize / 2) return EnhMetafile();
    return EnhMetafile(SetWinMetaFileBits(static_cast<UINT>(bytes.size() - start), bytes.data() + start, nullptr, nullptr));
}

} // namespace

Picture ReadPictureFile(const std::string& path)
{
    Picture p;
    PictureKind kind = PictureKindOfPath(path);
    switch (kind) {
    case PictureKind::Bitmap:
        p.bitmap.Reset(static_cast<HBITMAP>(
            LoadImageA(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION)));
        if (p.bitmap) p.kind = kind;
        break;
    case PictureKind::Icon:
        // At the size the file gives, not the system's icon size.
        p.icon.Reset(static_cast<HICON>(LoadImageA(nullptr, path.c_str(), IMAGE_ICON, 0, 0, LR_LOADFROMFILE)));
        if (p.icon) p.kind = kind;
        break;
    case PictureKind::Metafile:
        p.metafile = ReadStandardMetafile(path);
        if (p.metafile) p.kind = kind;
        break;
    case PictureKind::EnhancedMetafile:
        p.metafile.Reset(GetEnhMetaFileA(path.c_str()));
        if (p.metafile) p.kind = kind;
        break;
    case PictureKind::Unknown:
        break;
    }
    return p;
}

} // namespace winkit
