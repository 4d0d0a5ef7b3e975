// A one-line password box that shows a mask character for each character typed.
#include "MaskEdit.h"

namespace winkit {

bool MaskEdit::Create(HWND parent, const RECT& bounds, UINT id, char passwordChar)
{
    if (!CreateStock("EDIT", WS_CHILD | WS_TABSTOP | ES_AUTOHSCROLL | ES_PASSWORD, WS_EX_CLIENTEDGE, parent, bounds,
                     "", id))
        return false;
    // No length limit until one is set: the platform's default would stop at 30,000 characters.
    SendMessageA(Handle(), EM_SETLIMITTEXT, 0, 0);
    SetPasswordChar(passwordChar);
    ApplyFont();
    return true;
}

void MaskEdit::SetPasswordChar(char c)
{
    if (Exists()) SendMessageA(Handle(), EM_SETPASSWORDCHAR, static_cast<unsigned char>(c), 0);
}

} // namespace winkit
