// The native date and time picker (SysDateTimePick32), showing a date or a time of day.
#include "DateTimePicker.h"

namespace winkit {

bool DateTimePicker::Create(HWND parent, const RECT& bounds, UINT id, Kind kind)
{
    INITCOMMONCONTROLSEX icc{sizeof icc, ICC_DATE_CLASSES};
    InitCommonControlsEx(&icc);
    DWORD style = WS_CHILD | WS_CLIPSIBLINGS | WS_TABSTOP | (kind == Kind::Time ? DTS_TIMEFORMAT : DTS_SHORTDATEFORMAT);
    return CreateStock(DATETIMEPICK_CLASSA, style, 0, parent, bounds, "", id);
}

bool DateTimePicker::SetValue(const SYSTEMTIME& value)
{
    if (!Handle()) return false;
    SYSTEMTIME copy = value;
    if (!SendMessageA(Handle(), DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&copy))) return false;
    // The control may answer yes and still keep its old value for a date outside its range (Wine does
    // for years before 1601): only what it holds afterwards counts.
    SYSTEMTIME now{};
    return Value(now) && now.wYear == value.wYear && now.wMonth == value.wMonth && now.wDay == value.wDay &&
           now.wHour == value.wHour && now.wMinute == value.wMinute && now.wSecond == value.wSecond;
}

bool DateTimePicker::Value(SYSTEMTIME& value) const
{
    if (!Handle()) return false;
    return SendMessageA(Handle(), DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&value)) == GDT_VALID;
}

} // namespace winkit
