// The date and time pickers' commands: GetDate, SetDate, GetTime, SetTime (the selectors DatePicker and
// TimePicker are with the form's). The texts follow the user's locale values as read at load.
#include "Command.h"
#include "DateTimeText.h"

#include <string>

using namespace winkit;
using namespace kx;

namespace {

// GetLocaleInfoA counts the terminating null in its result, so 0 is a failure and 1 an empty
// value; both give the fallback. A value too long for the buffer fails as well.
std::string LocaleText(LCTYPE type, const char* fallback)
{
    char text[128] = {};
    return GetLocaleInfoA(LOCALE_USER_DEFAULT, type, text, sizeof text) > 1 ? std::string(text) : fallback;
}

// A value that cannot be read counts as "0", so the flag is then false.
bool LocaleFlag(LCTYPE type) { return LocaleText(type, "0") == "1"; }

LocaleDateTime ReadUserLocale()
{
    LocaleDateTime l;
    l.shortDate = LocaleText(LOCALE_SSHORTDATE, "M/d/yyyy");
    l.dateSeparator = LocaleText(LOCALE_SDATE, "/");
    l.timeSeparator = LocaleText(LOCALE_STIME, ":");
    // LOCALE_ITIME is "1" for a 24-hour clock, hence the negation; an unreadable value therefore
    // means twelve-hour.
    l.twelveHour = !LocaleFlag(LOCALE_ITIME);
    l.hourLeadingZero = LocaleFlag(LOCALE_ITLZERO);
    l.designatorFirst = LocaleFlag(LOCALE_ITIMEMARKPOSN);
    l.am = LocaleText(LOCALE_S1159, "");
    l.pm = LocaleText(LOCALE_S2359, "");
    // Indexing is valid because the fallback is not empty; only the first character of a longer
    // separator is kept.
    l.decimalSeparator = LocaleText(LOCALE_SDECIMAL, ".")[0];
    for (int i = 0; i < 12; ++i) {
        // The month constants are consecutive: i = 0 gives January and i = 11 December.
        l.monthNames[static_cast<size_t>(i)] = LocaleText(LOCALE_SMONTHNAME1 + i, "");
        l.monthAbbreviations[static_cast<size_t>(i)] = LocaleText(LOCALE_SABBREVMONTHNAME1 + i, "");
    }
    // The views need not end in a null, so both lengths are passed explicitly.
    l.sameIgnoringCase = [](std::string_view a, std::string_view b) {
        return CompareStringA(LOCALE_USER_DEFAULT, NORM_IGNORECASE, a.data(), static_cast<int>(a.size()), b.data(),
                              static_cast<int>(b.size())) == CSTR_EQUAL;
    };
    for (int i = 0; i < 7; ++i) {
        // LOCALE_SDAYNAME1 is Monday, so index 0 is Monday here, while SYSTEMTIME counts
        // wDayOfWeek from Sunday.
        l.dayNames[static_cast<size_t>(i)] = LocaleText(LOCALE_SDAYNAME1 + i, "");
        l.dayAbbreviations[static_cast<size_t>(i)] = LocaleText(LOCALE_SABBREVDAYNAME1 + i, "");
    }
    return l;
}

// Read during the library's start-up, as the locale stood when the plug-in was loaded.
const LocaleDateTime gLocale = ReadUserLocale();

// Asked anew for each SetDate, unlike the locale values, so a change of year while the library is
// loaded is noticed.
int CurrentYear()
{
    SYSTEMTIME now{};
    GetLocalTime(&now);
    return now.wYear;
}

} // namespace

namespace cmd {

// Without a picker, or when it yields no value, FileResult keeps its earlier content.
void GetDate()
{
    auto* picker = Control(&TMainForm::DateTimePicker1);
    SYSTEMTIME v{};
    if (!picker || !picker->Value(v)) return;
    Ch().FileResult = FormatShortDate({v.wYear, v.wMonth, v.wDay}, gLocale);
}

void SetDate()
{
    DoneOrError(&TMainForm::DateTimePicker1, [](DateTimePicker& picker) {
        auto date = ReadDateText(Ch().FileArgs[0], gLocale, CurrentYear());
        SYSTEMTIME v{};
        // The current value is read first because SetValue takes date and time together;
        // unreadable text leaves the picker untouched.
        if (!date || !picker.Value(v)) return false;
        // The time of day stays.
        v.wYear = static_cast<WORD>(date->year);
        v.wMonth = static_cast<WORD>(date->month);
        v.wDay = static_cast<WORD>(date->day);
        // The weekday read with the old date need not fit the new one.
        v.wDayOfWeek = 0;
        if (!picker.SetValue(v)) return false;
        picker.Repaint();
        return true;
    });
}

void GetTime()
{
    auto* picker = Control(&TMainForm::DateTimePicker2);
    SYSTEMTIME v{};
    if (!picker || !picker->Value(v)) return;
    Ch().FileResult = FormatLongTime({v.wHour, v.wMinute, v.wSecond, v.wMilliseconds}, gLocale);
}

void SetTime()
{
    DoneOrError(&TMainForm::DateTimePicker2, [](DateTimePicker& picker) {
        auto time = ReadTimeText(Ch().FileArgs[0], gLocale);
        SYSTEMTIME v{};
        if (!time || !picker.Value(v)) return false;
        // The date stays.
        v.wHour = static_cast<WORD>(time->hour);
        v.wMinute = static_cast<WORD>(time->minute);
        v.wSecond = static_cast<WORD>(time->second);
        // Milliseconds come from the parsed text too, so none remain from the old time.
        v.wMilliseconds = static_cast<WORD>(time->millisecond);
        if (!picker.SetValue(v)) return false;
        picker.Repaint();
        return true;
    });
}

} // namespace cmd
