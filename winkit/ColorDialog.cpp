// The common colour dialog.
#include "ColorDialog.h"

#include <commdlg.h>

namespace winkit {

bool ColorDialog::Execute(HWND owner)
{
    CHOOSECOLORA cc{};
    cc.lStructSize = sizeof cc;
    cc.hwndOwner = owner;
    cc.rgbResult = Color;
    cc.lpCustColors = CustomColors;
    cc.Flags = CC_RGBINIT;
    if (fullOpen) cc.Flags |= CC_FULLOPEN;
    if (anyColor) cc.Flags |= CC_ANYCOLOR;
    // ChooseColorA runs its own message loop until the dialog closes, so code reached meanwhile
    // sees Open() as true; on cancel Color keeps its old value.
    open_ = true;
    bool ok = ChooseColorA(&cc) != FALSE;
    open_ = false;
    if (ok) Color = cc.rgbResult;
    return ok;
}

} // namespace winkit
