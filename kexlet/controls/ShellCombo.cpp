// The shell-folder list: a drop-down list of the desktop and the folders on it, with their icons.
#include "ShellCombo.h"

#include "AnsiText.h"
#include "WindowClass.h"

#include <shellapi.h>
#include <shlobj.h>

namespace kx {

namespace {
const char kClassBase[] = "KexletShellList";
constexpr int kIndent = 10;

// Item id lists come from the shell's allocator and go back to it.
struct IdList {
    LPITEMIDLIST pidl = nullptr;
    IdList() = default;
    IdList(const IdList&) = delete;
    IdList& operator=(const IdList&) = delete;
    ~IdList() { CoTaskMemFree(pidl); }
};

std::string StrRetText(STRRET& sr, LPCITEMIDLIST item)
{
    std::string text;
    switch (sr.uType) {
    case STRRET_WSTR:
        if (sr.pOleStr) {
            text = DisplayAnsi(sr.pOleStr);
            CoTaskMemFree(sr.pOleStr);
        }
        break;
    case STRRET_CSTR:
        text = sr.cStr;
        break;
    case STRRET_OFFSET:
        text = reinterpret_cast<const char*>(item) + sr.uOffset;
        break;
    }
    return text;
}

// The folder's file-system path as a plug-in text. A path that the ANSI code page cannot hold would come
// back with "?" in it, a wrong path that looks valid: such a folder reports no path, as one without any.
std::string PathOf(LPCITEMIDLIST absolute)
{
    wchar_t path[MAX_PATH] = L"";
    if (!SHGetPathFromIDListW(absolute, path)) return {};
    return ExactAnsi(path).value_or(std::string());
}

// Removable and CD-ROM drives may stall or ask for a disk when their label or icon is read.
bool MayStall(const std::string& path)
{
    if (path.size() != 3 || path[1] != ':' || path[2] != '\\') return false;
    UINT type = GetDriveTypeA(path.c_str());
    return type == DRIVE_REMOVABLE || type == DRIVE_CDROM;
}

int SystemIconIndex(LPCSTR item, DWORD attributes, UINT flags, HIMAGELIST& list)
{
    SHFILEINFOA info{};
    auto found = reinterpret_cast<HIMAGELIST>(
        SHGetFileInfoA(item, attributes, &info, sizeof info, flags | SHGFI_SYSICONINDEX | SHGFI_SMALLICON));
    if (!found) return -1;
    list = found;
    return info.iIcon;
}
} // namespace

bool ShellCombo::Create(HWND parent, const RECT& bounds, UINT id)
{
    const char* className = RegisterWidgetClass(kClassBase, Window::WindowProc);
    if (!className) return false;
    return CreateCombo(className, parent, bounds, id, CBS_DROPDOWNLIST);
}

void ShellCombo::EnsureFilled()
{
    if (filled_ || !ComboHandle()) return;
    filled_ = true;
    LoadFolders();
    SetItemIndex(0);
}

LRESULT ShellCombo::HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam)
{
    // The shell is asked for its folders when the list is first shown, not when the form is made.
    if (msg == WM_WINDOWPOSCHANGED && (reinterpret_cast<WINDOWPOS*>(lParam)->flags & SWP_SHOWWINDOW)) EnsureFilled();
    if (msg == WM_SHOWWINDOW && wParam) EnsureFilled();
    return DrawnCombo::HandleMessage(msg, wParam, lParam);
}

void ShellCombo::LoadFolders()
{
    folders_.clear();
    IShellFolder* desktop = nullptr;
    if (FAILED(SHGetDesktopFolder(&desktop)) || !desktop) {
        ResetEntries(0);
        return;
    }
    auto iconOf = [this](LPCITEMIDLIST absolute) {
        return SystemIconIndex(reinterpret_cast<LPCSTR>(absolute), 0, SHGFI_PIDL, icons_);
    };
    IdList root;
    if (SUCCEEDED(SHGetSpecialFolderLocation(nullptr, CSIDL_DESKTOP, &root.pidl)) && root.pidl) {
        STRRET sr{};
        std::string name = "Desktop";
        if (SUCCEEDED(desktop->GetDisplayNameOf(root.pidl, SHGDN_NORMAL, &sr))) name = StrRetText(sr, root.pidl);
        folders_.push_back({name, PathOf(root.pidl), 0, iconOf(root.pidl)});
    }
    IdList drives;
    SHGetSpecialFolderLocation(nullptr, CSIDL_DRIVES, &drives.pidl);

    // Children of the desktop are one level deep, so their ids are absolute as they come.
    auto addChildren = [&](IShellFolder* folder, LPCITEMIDLIST parentAbs, int level, auto& self) -> void {
        IEnumIDList* items = nullptr;
        if (folder->EnumObjects(nullptr, SHCONTF_FOLDERS, &items) != S_OK || !items) return;
        LPITEMIDLIST child = nullptr;
        ULONG fetched = 0;
        while (items->Next(1, &child, &fetched) == S_OK && child) {
            LPITEMIDLIST absolute = parentAbs ? ILCombine(parentAbs, child) : ILClone(child);
            if (absolute) {
                std::string path = PathOf(absolute);
                std::string name;
                int icon = -1;
                if (MayStall(path)) {
                    // Named by its drive and drawn with a folder's icon, so the drive itself is not touched.
                    name = path;
                    icon = SystemIconIndex(path.c_str(), FILE_ATTRIBUTE_DIRECTORY, SHGFI_USEFILEATTRIBUTES, icons_);
                } else {
                    STRRET sr{};
                    if (SUCCEEDED(folder->GetDisplayNameOf(child, SHGDN_NORMAL, &sr))) name = StrRetText(sr, child);
                    icon = iconOf(absolute);
                }
                folders_.push_back({name, path, level, icon});
                // The drives show under My Computer, as in the shell's own folder lists.
                if (level == 1 && drives.pidl && ILIsEqual(absolute, drives.pidl)) {
                    IShellFolder* sub = nullptr;
                    if (SUCCEEDED(folder->BindToObject(child, nullptr, IID_IShellFolder,
                                                       reinterpret_cast<void**>(&sub))) && sub) {
                        self(sub, absolute, level + 1, self);
                        sub->Release();
                    }
                }
                CoTaskMemFree(absolute);
            }
            CoTaskMemFree(child);
            child = nullptr;
        }
        items->Release();
    };
    addChildren(desktop, nullptr, 1, addChildren);
    desktop->Release();
    ResetEntries(static_cast<int>(folders_.size()));
}

std::string ShellCombo::SelectedPath() const
{
    int index = ItemIndex();
    if (index < 0 || index >= static_cast<int>(folders_.size())) return {};
    return folders_[static_cast<size_t>(index)].path;
}

std::string ShellCombo::EntryText(int index) const
{
    if (index < 0 || index >= static_cast<int>(folders_.size())) return {};
    return folders_[static_cast<size_t>(index)].name;
}

void ShellCombo::DrawEntry(HDC dc, const RECT& area, int index, bool selected, bool disabled)
{
    if (index >= static_cast<int>(folders_.size())) return;
    const Folder& f = folders_[static_cast<size_t>(index)];
    // The closed list's field shows the chosen folder without its indent.
    int x = area.left + 2 + (DrawingField() ? 0 : f.level * kIndent);
    int height = area.bottom - area.top;
    if (icons_ && f.icon >= 0)
        ImageList_Draw(icons_, f.icon, dc, x, area.top + (height - 16) / 2, ILD_TRANSPARENT);
    DrawEntryText(dc, area, x - area.left + 20, f.name, selected, disabled);
}

void ShellCombo::OnUserSelect()
{
    if (OnChange) OnChange();
}

} // namespace kx
