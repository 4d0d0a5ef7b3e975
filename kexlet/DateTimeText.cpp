// The pickers' date and time texts: formats from the user's locale values and the two readers.
#include "DateTimeText.h"

#include <cstdio>

namespace {

// A cursor over the text being read.
class Scanner {
public:
    using SameText = std::function<bool(std::string_view, std::string_view)>;
    // The scanner keeps only a view, so the text must outlive it. Without a comparison function,
    // Same folds the letters A to Z alone.
    explicit Scanner(std::string_view text, SameText same = nullptr) : text_(text), same_(std::move(same)) {}

    void SkipBlanks()
    {
        while (pos_ < text_.size() && text_[pos_] == ' ') ++pos_;
    }
    bool AtEnd() const { return pos_ >= text_.size(); }

    // Blanks, then the character; nothing is taken when it does not follow.
    bool Char(char c)
    {
        size_t start = pos_;
        SkipBlanks();
        if (!AtEnd() && text_[pos_] == c) {
            ++pos_;
            return true;
        }
        pos_ = start;
        return false;
    }

    // Blanks, then one or more digits. A run too long for any field saturates rather than overflows,
    // so the field's range check refuses it.
    bool Number(int& value, int& digits)
    {
        size_t start = pos_;
        SkipBlanks();
        long long n = 0;
        digits = 0;
        while (!AtEnd() && text_[pos_] >= '0' && text_[pos_] <= '9') {
            // Growth stops once n has nine digits, so the largest value is 999999999, which fits
            // an int. The remaining digits are still consumed and counted.
            if (n < 100000000) n = n * 10 + (text_[pos_] - '0');
            // Leading zeros count too, which lets ReadDateText tell the year 0024 from 24.
            ++digits;
            ++pos_;
        }
        if (digits == 0) {
            pos_ = start;
            return false;
        }
        value = static_cast<int>(n);
        return true;
    }

    // Blanks, then the word in any letter case. An empty word never matches.
    bool Word(std::string_view word)
    {
        // An empty locale designator would otherwise match at any place, and 14:30 would be taken
        // for a morning time and refused.
        if (word.empty()) return false;
        size_t start = pos_;
        SkipBlanks();
        // The length test comes first, so both texts given to Same are equally long; pos_ never
        // passes the end, so the subtraction cannot wrap.
        if (text_.size() - pos_ >= word.size() && Same(text_.substr(pos_, word.size()), word)) {
            pos_ += word.size();
            return true;
        }
        pos_ = start;
        return false;
    }

private:
    static char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
    bool Same(std::string_view a, std::string_view b) const
    {
        if (same_) return same_(a, b);
        for (size_t i = 0; i < a.size(); ++i)
            if (Lower(a[i]) != Lower(b[i])) return false;
        return true;
    }

    std::string_view text_;
    SameText same_;
    size_t pos_ = 0;
};

// 2000 is a leap year by the last test, while 1900 fails both.
bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month)
{
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month must already be 1 to 12, since it indexes the table directly.
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

// Monday 0 .. Sunday 6, by the proleptic Gregorian calendar.
int Weekday(const CalendarDate& d)
{
    static const int offsets[] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    // January and February count with the year before, so a leap day takes effect only from March
    // on.
    int y = d.month < 3 ? d.year - 1 : d.year;
    // For 29 February 2024, y is 2023 and the sum 2023 + 505 - 20 + 5 + 3 + 29 = 2545 leaves 4,
    // Thursday counted from Sunday; the next line turns it into 3, counted from Monday.
    int sunday0 = (y + y / 4 - y / 100 + y / 400 + offsets[d.month - 1] + d.day) % 7;
    return (sunday0 + 6) % 7;
}

std::string Digits(int value, int width)
{
    char text[16];
    // The width is a minimum: 7 becomes 07 at width 2, and 12 stays 12 at width 1.
    std::snprintf(text, sizeof text, "%0*d", width, value);
    return text;
}

// The designator, when the designator matches: 0 for AM, 12 for PM.
std::optional<int> Designator(Scanner& s, const LocaleDateTime& locale)
{
    if (s.Word(locale.am) || s.Word("AM")) return 0;
    if (s.Word(locale.pm) || s.Word("PM")) return 12;
    return std::nullopt;
}

// Places a one- or two-digit year in the hundred years from 50 before the current year.
int WindowYear(int shortYear, int currentYear)
{
    int first = currentYear - 50;
    // With 2024 as the current year, first is 1974 and the century base 1900. 74 gives 1974, while
    // 73 gives 1973, which lies before the window and moves to 2073. The double remainder keeps
    // the base right when first is negative.
    int year = first - ((first % 100) + 100) % 100 + shortYear;
    return year < first ? year + 100 : year;
}

} // namespace

DateOrder DateOrderOf(std::string_view pattern)
{
    bool quoted = false;
    for (char c : pattern) {
        // A doubled quote flips the state twice and so changes nothing. Letters inside a literal
        // are skipped, so they cannot pass for a field.
        if (c == '\'') quoted = !quoted;
        if (quoted) continue;
        if (c == 'y') return DateOrder::YearMonthDay;
        if (c == 'd') return DateOrder::DayMonthYear;
        if (c == 'M') return DateOrder::MonthDayYear;
    }
    return DateOrder::MonthDayYear;
}

bool IsRealDate(int year, int month, int day)
{
    // The month is tested before DaysInMonth is called, because that call indexes its table by
    // month.
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month);
}

std::string FormatShortDate(const CalendarDate& date, const LocaleDateTime& locale)
{
    const std::string& p = locale.shortDate;
    std::string out;
    size_t i = 0;
    while (i < p.size()) {
        char c = p[i];
        // This pair must be tested before the single quote below, which would take its first quote
        // as the start of a literal.
        if (c == '\'' && i + 1 < p.size() && p[i + 1] == '\'') {
            out += '\'';
            i += 2;
            continue;
        }
        if (c == '\'') {
            // A quoted literal; two quotes inside it stand for one.
            ++i;
            // A literal without a closing quote runs to the end of the pattern.
            while (i < p.size()) {
                if (p[i] == '\'' && i + 1 < p.size() && p[i + 1] == '\'') {
                    out += '\'';
                    i += 2;
                } else if (p[i] == '\'') {
                    ++i;
                    break;
                } else {
                    out += p[i++];
                }
            }
            continue;
        }
        // The length of the run picks the form: for the 7th, d gives 7, dd gives 07, ddd the short
        // day name and anything longer the full one.
        size_t run = 1;
        while (i + run < p.size() && p[i + run] == c) ++run;
        switch (c) {
        case 'd':
            if (run <= 2) out += Digits(date.day, static_cast<int>(run));
            else {
                const auto& names = run == 3 ? locale.dayAbbreviations : locale.dayNames;
                out += names[static_cast<size_t>(Weekday(date))];
            }
            break;
        case 'M':
            if (run <= 2) out += Digits(date.month, static_cast<int>(run));
            else {
                const auto& names = run == 3 ? locale.monthAbbreviations : locale.monthNames;
                out += names[static_cast<size_t>(date.month - 1)];
            }
            break;
        case 'y':
            // One or two letters give two digits and longer runs at least four: 2005 becomes 05 or
            // 2005.
            out += run <= 2 ? Digits(date.year % 100, 2) : Digits(date.year, 4);
            break;
        case 'g':
            // Era names: the Gregorian calendar's is left out.
            break;
        default:
            // Separators are copied from the pattern itself; dateSeparator plays no part here.
            out.append(run, c);
            break;
        }
        i += run;
    }
    return out;
}

std::string FormatLongTime(const TimeOfDay& time, const LocaleDateTime& locale)
{
    int hour = time.hour;
    if (locale.twelveHour) {
        // Hours 0 and 12 both show as 12, and 13 shows as 1.
        hour %= 12;
        if (hour == 0) hour = 12;
    }
    std::string text = Digits(hour, locale.hourLeadingZero ? 2 : 1) + locale.timeSeparator + Digits(time.minute, 2) +
                       locale.timeSeparator + Digits(time.second, 2);
    if (!locale.twelveHour) return text;
    // The designator goes by the full hour, not the reduced one, or 13 would be marked as morning.
    const std::string& designator = time.hour < 12 ? locale.am : locale.pm;
    return locale.designatorFirst ? designator + " " + text : text + " " + designator;
}

std::optional<CalendarDate> ReadDateText(std::string_view text, const LocaleDateTime& locale, int currentYear)
{
    char separator = locale.dateSeparator.empty() ? '/' : locale.dateSeparator[0];
    Scanner s(text);
    int values[3] = {};
    int digits[3] = {};
    int count = 0;
    if (!s.Number(values[0], digits[0]) || !s.Char(separator) || !s.Number(values[1], digits[1])) return std::nullopt;
    count = 2;
    // The third number is optional. For 5/6/ the separator is taken, no number follows, and the
    // count stays 2.
    if (s.Char(separator)) {
        if (s.Number(values[2], digits[2])) {
            count = 3;
            // The result is ignored because a closing separator may be there or not.
            s.Char(separator);
        }
    }
    s.SkipBlanks();
    if (!s.AtEnd()) return std::nullopt;

    DateOrder order = DateOrderOf(locale.shortDate);
    CalendarDate d;
    if (count == 2) {
        d.year = currentYear;
        // Without a year, a year-first pattern reads month then day, just like a month-first one.
        bool dayFirst = order == DateOrder::DayMonthYear;
        d.day = dayFirst ? values[0] : values[1];
        d.month = dayFirst ? values[1] : values[0];
    } else {
        int yearIndex = order == DateOrder::YearMonthDay ? 0 : 2;
        switch (order) {
        case DateOrder::YearMonthDay: d.month = values[1]; d.day = values[2]; break;
        case DateOrder::DayMonthYear: d.day = values[0]; d.month = values[1]; break;
        case DateOrder::MonthDayYear: d.month = values[0]; d.day = values[1]; break;
        }
        d.year = values[yearIndex];
        // The digits typed decide, not the value: 24 is placed in the window, while 0024 stays the
        // year 24.
        if (digits[yearIndex] <= 2) d.year = WindowYear(d.year, currentYear);
    }
    // 29/2 without a year is therefore accepted only when the current year is a leap year.
    if (!IsRealDate(d.year, d.month, d.day)) return std::nullopt;
    return d;
}

std::optional<TimeOfDay> ReadTimeText(std::string_view text, const LocaleDateTime& locale)
{
    char timeSeparator = locale.timeSeparator.empty() ? ':' : locale.timeSeparator[0];
    Scanner s(text, locale.sameIgnoringCase);
    std::optional<int> base = Designator(s, locale);
    TimeOfDay t;
    int digits = 0;
    if (!s.Number(t.hour, digits)) return std::nullopt;
    // Parts left out keep their zeros, so a lone 5 reads as 5:00:00, but a separator must be
    // followed by its number.
    if (s.Char(timeSeparator)) {
        if (!s.Number(t.minute, digits)) return std::nullopt;
        if (s.Char(timeSeparator)) {
            if (!s.Number(t.second, digits)) return std::nullopt;
            // The digits are taken as a count of milliseconds, not as a fraction: .5 gives 5.
            if (s.Char(locale.decimalSeparator) && !s.Number(t.millisecond, digits)) return std::nullopt;
        }
    }
    // A second designator is not looked for once one stood in front; it would remain unread and
    // fail the end test.
    if (!base) base = Designator(s, locale);
    s.SkipBlanks();
    if (!s.AtEnd()) return std::nullopt;
    if (base) {
        // With a designator the hour must be on the 12-hour clock, so 0 AM and 13 PM are refused.
        if (t.hour < 1 || t.hour > 12) return std::nullopt;
        // 12 AM becomes 0, 12 PM stays 12 and 3 PM becomes 15.
        t.hour = t.hour % 12 + *base;
    }
    // Upper limits are enough, since Number reads no sign and never yields a negative value.
    if (t.hour > 23 || t.minute > 59 || t.second > 59 || t.millisecond > 999) return std::nullopt;
    return t;
}
