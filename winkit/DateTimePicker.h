// The native date and time picker (SysDateTimePick32), showing a date or a time of day.
#pragma once

#include "Window.h"

namespace winkit {

class DateTimePicker : public Window {
public:
    enum class Kind { Date, Time };
    // Created hidden: a date kind shows the short date format, a time kind the time with spin buttons.
    bool Create(HWND parent, const RECT& bounds, UINT id, Kind kind);

    // False when the control refuses the value; it keeps the one it had then.
    bool SetValue(const SYSTEMTIME& value);
    bool Value(SYSTEMTIME& value) const;
};

} // namespace winkit
