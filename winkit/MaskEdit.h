// A one-line password box that shows a mask character for each character typed.
#pragma once

#include "EditBase.h"

namespace winkit {

class MaskEdit : public EditBase {
public:
    // Hidden, single border, no length limit, the given mask character.
    bool Create(HWND parent, const RECT& bounds, UINT id, char passwordChar);
    void SetPasswordChar(char c);
};

} // namespace winkit
