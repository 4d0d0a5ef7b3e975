// The pickers' date and time texts: the short date and long time formats built from the user's locale
// values, and the readers of SetDate and SetTime. No window and no clock: the locale values and the
// current year come from the caller.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The locale values the texts use, as the plug-in read them when it was loaded.
struct LocaleDateTime {
    std::string shortDate = "M/d/yyyy";  // the short date pattern (d, M, y fields; quoted literals)
    std::string dateSeparator = "/";
    std::string timeSeparator = ":";
    bool twelveHour = true;              // the hour runs 1..12 with a designator
    bool hourLeadingZero = false;
    bool designatorFirst = false;        // the designator stands before the time
    std::string am = "AM";
    std::string pm = "PM";
    char decimalSeparator = '.';
    std::array<std::string, 12> monthNames{}, monthAbbreviations{};
    std::array<std::string, 7> dayNames{}, dayAbbreviations{};  // Monday first, as the locale lists them
    // Whether two texts of equal length are the same but for letter case, by the locale's rules; without
    // one, only the letters A to Z have two cases.
    std::function<bool(std::string_view, std::string_view)> sameIgnoringCase;
};

struct CalendarDate {
    int year = 1;
    int month = 1;
    int day = 1;
};

struct TimeOfDay {
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
};

enum class DateOrder { MonthDayYear, DayMonthYear, YearMonthDay };

// The order of the first day, month or year field of a short date pattern (month-day-year without one).
DateOrder DateOrderOf(std::string_view shortDatePattern);

bool IsRealDate(int year, int month, int day);

// The date in the short date pattern.
std::string FormatShortDate(const CalendarDate& date, const LocaleDateTime& locale);
// Hours (leading zero as the locale asks), two-digit minutes and seconds joined by the time separator;
// in a 12-hour locale with the designator after a blank, or before the time with a blank.
std::string FormatLongTime(const TimeOfDay& time, const LocaleDateTime& locale);

// SetDate's reader: two or three numbers in the pattern's field order, separated by the first character
// of the date separator; blanks before each number and separator, an optional trailing separator.
// One- and two-digit years fall within 50 years before and 49 after currentYear.
std::optional<CalendarDate> ReadDateText(std::string_view text, const LocaleDateTime& locale, int currentYear);

// SetTime's reader: hour[:minutes[:seconds[.milliseconds]]] with an AM or PM designator (the locale's or
// the letters, any letter case) before or after it, and blanks before each part and at the end.
std::optional<TimeOfDay> ReadTimeText(std::string_view text, const LocaleDateTime& locale);
