// The shell-folder list: a drop-down list of the desktop and the folders on it, with their icons.
#pragma once

#include "DrawnCombo.h"

#include <string>
#include <vector>

namespace kx {

using namespace winkit;

class ShellCombo : public DrawnCombo {
public:
    ShellCombo() = default;
    bool Create(HWND parent, const RECT& bounds, UINT id);

    // The file-system path of the chosen folder; empty for a folder that has none or when none is chosen.
    std::string SelectedPath() const;
    std::string EntryName(int index) const { return EntryText(index); }
    // Asks the shell for the folders once; the list does so itself when it is first shown.
    void EnsureFilled();

    std::function<void()> OnChange;

protected:
    void DrawEntry(HDC dc, const RECT& area, int index, bool selected, bool disabled) override;
    std::string EntryText(int index) const override;
    void OnUserSelect() override;
    LRESULT HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) override;

private:
    struct Folder {
        std::string name;
        std::string path;
        int level;
        int icon;
    };
    void LoadFolders();

    std::vector<Folder> folders_;
    bool filled_ = false;        // the shell has been asked for the folders
    HIMAGELIST icons_ = nullptr;  // the system's own image list: shared, never destroyed by us
};

} // namespace kx
