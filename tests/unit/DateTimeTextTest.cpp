// The pickers' texts: the date and time readers in a month-day-year and a day-month-year locale, 12- and
// 24-hour, the year window around an injected current year, and the formats built from locale values.
#include "DateTimeText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The name lists count from 0, so April is at 3 and Monday at 0. Just the names that the format
// test writes are set here.
LocaleDateTime UnitedStates()
{
    LocaleDateTime l;  // M/d/yyyy, h:mm:ss with AM/PM after the time
    l.monthNames[3] = "April";
    l.monthAbbreviations[3] = "Apr";
    l.dayNames[0] = "Monday";
    l.dayAbbreviations[0] = "Mon";
    return l;
}

// The designators are empty, so tests with this locale show what the readers do when it has no
// words for AM and PM.
LocaleDateTime German()
{
    LocaleDateTime l;
    l.shortDate = "dd.MM.yyyy";
    l.dateSeparator = ".";
    l.twelveHour = false;
    l.hourLeadingZero = true;
    l.am = "";
    l.pm = "";
    l.decimalSeparator = ',';
    return l;
}

// A 12-hour locale whose designators stand before the time, with their own words.
LocaleDateTime PrefixDesignators()
{
    // twelveHour isn't set here, so this locale relies on the default being 12-hour.
    LocaleDateTime l;
    l.shortDate = "yyyy-MM-dd";
    l.dateSeparator = "-";
    l.timeSeparator = ".";
    l.designatorFirst = true;
    l.hourLeadingZero = true;
    l.am = "vorm";
    l.pm = "nachm";
    return l;
}

// A fixed current year keeps the two-digit and missing years in these tests independent of the
// clock.
constexpr int kYear = 2026;

struct DateCase {
    const char* text;
    int year, month, day;  // year 0: the text does not read
};

// Year 0 can mark a failure because a readable year is within 1..9999.
void CheckDates(const LocaleDateTime& locale, std::initializer_list<DateCase> cases)
{
    for (const DateCase& c : cases) {
        auto d = ReadDateText(c.text, locale, kYear);
        if (c.year == 0) {
            EXPECT_FALSE(d) << '"' << c.text << '"';
            continue;
        }
        // An ASSERT in a helper returns from the helper alone: the rest of this list is skipped,
        // but the calling test goes on.
        ASSERT_TRUE(d) << '"' << c.text << '"';
        EXPECT_EQ(d->year, c.year) << c.text;
        EXPECT_EQ(d->month, c.month) << c.text;
        EXPECT_EQ(d->day, c.day) << c.text;
    }
}

TEST(DateText, MonthDayYearLocale)
{
    // One separator may trail the date, two may not. 2000 is a leap year and 1900 isn't, being
    // divisible by 100 but not by 400. With 2026 as the current year the window is 1976 to 2075,
    // so 76 gives 1976 and 75 gives 2075. 4294967297 is 2^32 + 1: cut to 32 bits it would pass as
    // month 1, so the reader must catch the overflow.
    CheckDates(UnitedStates(), {
        {"2/28/2009", 2009, 2, 28}, {"2/30/2009", 0, 0, 0},  {"3/15", kYear, 3, 15},
        {"2/29/2024", 2024, 2, 29}, {"2/29/2023", 0, 0, 0},  {"2/29/2000", 2000, 2, 29}, {"2/29/1900", 0, 0, 0},
        {" 1 / 2 / 2009", 2009, 1, 2}, {"1/2/2009/", 2009, 1, 2}, {"1/2/2009 / ", 2009, 1, 2}, {"3/15/", kYear, 3, 15},
        {"1/2/2009//", 0, 0, 0},    {"1/2/2009 x", 0, 0, 0}, {"1/2/2009/3", 0, 0, 0},   {"1/2/3/4", 0, 0, 0},
        {"1.2.2009", 0, 0, 0},      {"", 0, 0, 0},           {"5", 0, 0, 0},            {"/1/2", 0, 0, 0},
        {"1//2", 0, 0, 0},          {"+1/2/2009", 0, 0, 0},  {"1/-2/2009", 0, 0, 0},    {"13/1/2009", 0, 0, 0},
        {"0/1/2009", 0, 0, 0},      {"1/0/2009", 0, 0, 0},   {"1/32/2009", 0, 0, 0},
        // The year window: 50 years before the current year to 49 after it.
        {"1/1/30", 2030, 1, 1},     {"1/1/80", 1980, 1, 1},  {"1/1/76", 1976, 1, 1},    {"1/1/75", 2075, 1, 1},
        {"1/1/0", 2000, 1, 1},      {"1/1/09", 2009, 1, 1},
        // Three and four digits stand as written, within 1..9999.
        {"1/1/030", 30, 1, 1},      {"1/1/0001", 1, 1, 1},   {"1/1/9999", 9999, 1, 1},  {"1/1/000", 0, 0, 0},
        {"1/1/10000", 0, 0, 0},     {"1/1/99999999999999999999", 0, 0, 0},
        {"99999999999999999999/1/2009", 0, 0, 0}, {"4294967297/1/2009", 0, 0, 0},
    });
}

TEST(DateText, DayMonthYearLocaleAndYearFirstPatterns)
{
    CheckDates(German(), {
        {"28.02.2009", 2009, 2, 28}, {"30.2.2009", 0, 0, 0}, {"15.3", kYear, 3, 15}, {"15.3.", kYear, 3, 15},
        {"1.12.80", 1980, 12, 1},    {"2/28/2009", 0, 0, 0},
    });
    // In a year-first locale two numbers are month and day, so "3-15" is March 15 of the current
    // year.
    CheckDates(PrefixDesignators(), {{"2009-2-28", 2009, 2, 28}, {"3-15", kYear, 3, 15}, {"30-1-2", 2030, 1, 2}});
}

// Quoted text in a pattern is skipped: the d in 'day' doesn't count, so M comes first, and 'M' dd
// starts with the day. An empty pattern falls back to month, day, year.
TEST(DateText, FieldOrderIsTheFirstFieldOfThePattern)
{
    const struct {
        const char* pattern;
        DateOrder order;
    } cases[] = {
        {"M/d/yyyy", DateOrder::MonthDayYear}, {"dd.MM.yyyy", DateOrder::DayMonthYear},
        {"yyyy-MM-dd", DateOrder::YearMonthDay}, {"'day' M d yy", DateOrder::MonthDayYear},
        {"", DateOrder::MonthDayYear}, {"'M' dd", DateOrder::DayMonthYear},
    };
    for (const auto& c : cases) EXPECT_EQ(DateOrderOf(c.pattern), c.order) << c.pattern;
}

// The window runs from current - 50 to current + 49. For 1999 that is 1949 to 2048, so 49 gives
// 1949 and 48 gives 2048; for 2100 it is 2050 to 2149. For 10 it is -40 to 59, where 61 could only
// be -39, which is below year 1 and fails.
TEST(DateText, TheWindowFollowsTheInjectedYear)
{
    LocaleDateTime us = UnitedStates();
    const struct {
        int current;
        const char* text;
        int year;
    } cases[] = {{2026, "1/1/30", 2030}, {1999, "1/1/30", 2030}, {1999, "1/1/49", 1949}, {1999, "1/1/48", 2048}, {2100, "1/1/30", 2130},
                 {2100, "1/1/49", 2149}, {2100, "1/1/50", 2050}, {50, "1/1/99", 99}, {10, "1/1/61", 0}};
    for (const auto& c : cases) {
        auto d = ReadDateText(c.text, us, c.current);
        if (c.year == 0) {
            EXPECT_FALSE(d) << c.current;  // would be year -39
            continue;
        }
        ASSERT_TRUE(d) << c.current;
        EXPECT_EQ(d->year, c.year) << c.current << ' ' << c.text;
    }
    // The injected year also decides whether February 29 exists: 2028 is a leap year, 2027 isn't.
    auto twoNumbers = ReadDateText("2/29", us, 2028);
    ASSERT_TRUE(twoNumbers);
    EXPECT_EQ(twoNumbers->year, 2028);
    EXPECT_FALSE(ReadDateText("2/29", us, 2027));
}

// The failure mark is -1 and not 0, since hour 0 is midnight and reads well.
struct TimeCase {
    const char* text;
    int hour, minute, second, ms;  // hour -1: the text does not read
};

void CheckTimes(const LocaleDateTime& locale, std::initializer_list<TimeCase> cases)
{
    for (const TimeCase& c : cases) {
        auto t = ReadTimeText(c.text, locale);
        if (c.hour < 0) {
            EXPECT_FALSE(t) << '"' << c.text << '"';
            continue;
        }
        ASSERT_TRUE(t) << '"' << c.text << '"';
        EXPECT_EQ(t->hour, c.hour) << c.text;
        EXPECT_EQ(t->minute, c.minute) << c.text;
        EXPECT_EQ(t->second, c.second) << c.text;
        EXPECT_EQ(t->millisecond, c.ms) << c.text;
    }
}

TEST(TimeText, TwelveHourLocale)
{
    // Without a designator the hour may be 0 to 23 even in a 12-hour locale; with one it must be 1
    // to 12, where 12 AM is 0 and 12 PM is 12. The digits after the seconds count milliseconds and
    // are no decimal fraction, so "3.5" is 3 s and 5 ms, and 1000 is too many. They need the
    // seconds before them: "1:2.5" fails. 4294967296 is 2^32, which would wrap to minute 0 if cut
    // to 32 bits.
    CheckTimes(UnitedStates(), {
        {"13:45", 13, 45, 0, 0},   {"1:45 PM", 13, 45, 0, 0},  {"12 AM", 0, 0, 0, 0},    {"12 PM", 12, 0, 0, 0},
        {"12:30:15 am", 0, 30, 15, 0}, {"pm 1:02", 13, 2, 0, 0}, {"Pm1", 13, 0, 0, 0},   {"11:59:59.999 PM", 23, 59, 59, 999},
        {"1:2:3.5", 1, 2, 3, 5},   {" 1 : 2 : 3 . 4 ", 1, 2, 3, 4}, {"0", 0, 0, 0, 0},    {"23:59:59", 23, 59, 59, 0},
        {"25:00", -1, 0, 0, 0},    {"10:61", -1, 0, 0, 0},     {"", -1, 0, 0, 0},        {"  ", -1, 0, 0, 0},
        {"0 AM", -1, 0, 0, 0},     {"13 PM", -1, 0, 0, 0},     {"AM 1 PM", -1, 0, 0, 0}, {"1:", -1, 0, 0, 0},
        {"1:2:", -1, 0, 0, 0},     {"1:2.5", -1, 0, 0, 0},     {"1:2:3.", -1, 0, 0, 0},  {"1:2:60", -1, 0, 0, 0},
        {"1:2:3.1000", -1, 0, 0, 0}, {"1 2", -1, 0, 0, 0},     {"+1:00", -1, 0, 0, 0},   {"1:00 A", -1, 0, 0, 0},
        {"99999999999999999999:00", -1, 0, 0, 0}, {"1:4294967296", -1, 0, 0, 0}, {"24:00", -1, 0, 0, 0},
    });
}

TEST(TimeText, TwentyFourHourLocaleWithEmptyDesignators)
{
    // The letters AM and PM are read even though this locale is 24-hour and has no designators.
    // Milliseconds follow its decimal separator, so "3,4" reads and "3.4" doesn't.
    CheckTimes(German(), {
        {"13:45", 13, 45, 0, 0}, {"1:45 PM", 13, 45, 0, 0}, {"1:45 am", 1, 45, 0, 0}, {"1:2:3,4", 1, 2, 3, 4},
        {"1:2:3.4", -1, 0, 0, 0}, {"13 PM", -1, 0, 0, 0},
    });
    // Locale designators in their own words, before or after, any letter case; the letters work too.
    CheckTimes(PrefixDesignators(), {
        {"nachm 1.45", 13, 45, 0, 0}, {"1.45 VORM", 1, 45, 0, 0}, {"NachM 12", 12, 0, 0, 0}, {"vorm 12.5", 0, 5, 0, 0},
        {"PM 2", 14, 0, 0, 0}, {"1:45", -1, 0, 0, 0},
    });
}

TEST(TimeText, DesignatorsCompareByTheLocalesCaseRules)
{
    // Code page 1253: 0xF0 0xEC is "pi mu" in small letters, 0xD0 0xCC the same in capitals.
    LocaleDateTime greek = German();
    greek.twelveHour = true;
    greek.am = "\xF0\xEC";
    greek.pm = "\xEC\xEC";
    // The text holds the capitals of the am designator, whose bytes differ from the small ones, so
    // a match depends on the case rule in use.
    auto t = ReadTimeText("1:00 \xD0\xCC", greek);
    EXPECT_FALSE(t);  // A to Z only, without the locale's rules
    greek.sameIgnoringCase = [](std::string_view a, std::string_view b) {
        auto fold = [](char c) {
            // Setting bit 0x20 turns 0xD0 into 0xF0 and 0xCC into 0xEC. Small letters from 0xE0 up
            // already have the bit and stay the same.
            bool capital = static_cast<unsigned char>(c) >= 0xC0 || (c >= 'A' && c <= 'Z');
            return capital ? static_cast<char>(c | 0x20) : c;
        };
        for (size_t i = 0; i < a.size(); ++i)
            if (fold(a[i]) != fold(b[i])) return false;
        return true;
    };
    t = ReadTimeText("1:00 \xD0\xCC", greek);
    ASSERT_TRUE(t);
    // Hour 1 shows that the am word matched; the pm word would have given 13.
    EXPECT_EQ(t->hour, 1);
    // The letters AM and PM still count, and an empty designator still never matches.
    greek.pm = "";
    t = ReadTimeText("pm 2", greek);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->hour, 14);
    // These bytes matched the pm word until it was emptied above; now they are unknown text and
    // the time fails.
    EXPECT_FALSE(ReadTimeText("2 \xEC\xEC", greek));
}

TEST(DateTimeText, FormatsFollowTheLocaleValues)
{
    LocaleDateTime us = UnitedStates(), de = German(), pre = PrefixDesignators();
    // This day is a Monday, which the ddd and dddd fields below rely on.
    CalendarDate april14{2008, 4, 14};
    EXPECT_EQ(FormatShortDate(april14, us), "4/14/2008");
    EXPECT_EQ(FormatShortDate(april14, de), "14.04.2008");
    EXPECT_EQ(FormatShortDate(april14, pre), "2008-04-14");
    LocaleDateTime named = us;
    // Two quotes outside quoted text write one apostrophe, and so do two inside it, so 'd''M'
    // gives d'M with no field read. The gg at the end writes nothing, which leaves the blank
    // before it at the end of the result.
    named.shortDate = "ddd dd MMM ''yy 'd''M' MMMM dddd gg";
    EXPECT_EQ(FormatShortDate(april14, named), "Mon 14 Apr '08 d'M April Monday ");
    named.shortDate = "y/yyyy";
    // A single y still writes two digits, so year 5 becomes 05, and yyyy pads it to 0005.
    EXPECT_EQ(FormatShortDate({5, 1, 2}, named), "05/0005");

    // Hours 0 and 12 are both written as 12 and differ by the designator alone. Milliseconds are
    // left out: 999 ms doesn't round the second up.
    const struct {
        const LocaleDateTime& locale;
        TimeOfDay time;
        const char* text;
    } cases[] = {
        {us, {11, 20, 18, 0}, "11:20:18 AM"}, {us, {0, 5, 9, 0}, "12:05:09 AM"}, {us, {13, 45, 0, 0}, "1:45:00 PM"},
        {us, {12, 0, 0, 0}, "12:00:00 PM"},   {de, {9, 5, 0, 999}, "09:05:00"},  {de, {23, 59, 59, 0}, "23:59:59"},
        {pre, {13, 45, 0, 0}, "nachm 01.45.00"}, {pre, {0, 0, 1, 0}, "vorm 12.00.01"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatLongTime(c.time, c.locale), c.text);
}

TEST(DateTimeText, WhatTheFormatsWriteTheReadersTakeBack)
{
    for (const LocaleDateTime& locale : {UnitedStates(), German(), PrefixDesignators()}) {
        // Year 1 comes back because yyyy writes it as 0001, and four digits stand as written; a
        // plain 1 would fall into the window and read as 2001.
        for (CalendarDate d : {CalendarDate{2008, 4, 14}, CalendarDate{1999, 12, 31}, CalendarDate{2024, 2, 29},
                               CalendarDate{1, 1, 1}, CalendarDate{9999, 12, 31}}) {
            auto back = ReadDateText(FormatShortDate(d, locale), locale, kYear);
            ASSERT_TRUE(back) << FormatShortDate(d, locale);
            // Packs the date into one number to compare it at once: 2008, 4, 14 becomes 20080414.
            EXPECT_EQ(back->year * 10000 + back->month * 100 + back->day, d.year * 10000 + d.month * 100 + d.day);
        }
        // All 24 hours are tried, so both turns of the 12-hour clock, at 0 and at 12, are covered
        // in each locale.
        for (int hour = 0; hour < 24; ++hour) {
            // Milliseconds are 0 because the long time doesn't write them, so others would be lost
            // on the way back.
            TimeOfDay t{hour, 7, 59, 0};
            auto back = ReadTimeText(FormatLongTime(t, locale), locale);
            ASSERT_TRUE(back) << FormatLongTime(t, locale);
            EXPECT_EQ(back->hour, hour);
            EXPECT_EQ(back->minute, 7);
            EXPECT_EQ(back->second, 59);
        }
    }
}

} // namespace
