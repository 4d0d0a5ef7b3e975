// A one-line password box that shows a mask character for each character typed.
#include "MaskEdit.h"

bool MaskEdit::Create(HWND parent, const RECT& bounds, UINT id, char passwordChar)
{
    if (!CreateStock("EDIT", WS_CHILD | WS_TABSTOP | ES_AUTOHSCROLL | ES_PASSWORD, WS_EX_CLIENTEDGE, parent, bounds,
                     "", id))
        return false;
    SetPasswordChar(passwordChar);
    ApplyFont();
    return true;
}

void MaskEdit::SetPasswordChar(char c)
{
    if (Exists()) SendMessageA(Handle(), EM_SETPASSWORDCHAR, static_cast<unsigned char>(c), 0);
}
