// The date and time pickers through the real DLL, with the user's locale values pinned before each load:
// a month-day-year 12-hour locale, a day-month-year 24-hour one, and designators before the time.
#include "ChoiceHost.h"

#include <string>
#include <vector>

namespace {

// Runs the date and time commands under three fixed sets of locale values and compares the texts
// they take and give; one test also reads the pickers' own values. SetUp saves the user's
// settings, LoadWith swaps in a set while the plug-in is unloaded, and TearDown puts the saved
// texts back. The three steps share the order of kPinned. The case tables go through CheckSetGet,
// where a refused text must leave the earlier value in place.
struct PinnedLocale {
    const char* shortDate;
    const char* dateSeparator;
    const char* timeFormat;  // sets the time separator, 12/24 hours, the leading zero and the designator place
    const char* am;
    const char* pm;
};

// The same 13:45 reads back as 1:45:00 PM, 13:45:00 and nachm 01.45.00 under these three.
const PinnedLocale kUnitedStates{"M/d/yyyy", "/", "h:mm:ss tt", "AM", "PM"};
const PinnedLocale kGerman{"dd.MM.yyyy", ".", "HH:mm:ss", "", ""};
const PinnedLocale kPrefix{"yyyy-MM-dd", "-", "tt hh.mm.ss", "vorm", "nachm"};

// The order is shared with the values array in LoadWith and with saved_; a new entry needs its
// value there and a higher loop bound.
const LCTYPE kPinned[] = {LOCALE_SSHORTDATE, LOCALE_SDATE, LOCALE_STIMEFORMAT, LOCALE_S1159, LOCALE_S2359};

class KexletPickers : public ChoiceHost {
protected:
    void SetUp() override
    {
        for (LCTYPE t : kPinned) {
            char text[128] = {};
            GetLocaleInfoA(LOCALE_USER_DEFAULT, t, text, sizeof text);
            // Added even when the read fails, so that saved_[i] still belongs to kPinned[i].
            saved_.emplace_back(text);
        }
        ChoiceHost::SetUp();
    }
    void TearDown() override
    {
        ChoiceHost::TearDown();
        // The prefix's registry keeps what SetLocaleInfo wrote; later programs must see it as it was.
        for (size_t i = 0; i < saved_.size(); ++i) SetLocaleInfoA(LOCALE_USER_DEFAULT, kPinned[i], saved_[i].c_str());
    }

    // Pins the locale values, then loads the plug-in afresh (it reads them once, at load) with a form.
    void LoadWith(const PinnedLocale& l, const char* selector)
    {
        lib.Unload();
        const char* values[] = {l.shortDate, l.dateSeparator, l.timeFormat, l.am, l.pm};
        for (size_t i = 0; i < 5; ++i) ASSERT_TRUE(SetLocaleInfoA(LOCALE_USER_DEFAULT, kPinned[i], values[i]));
        ASSERT_TRUE(lib.Load());
        ShowForm(selector);
    }

    SYSTEMTIME PickerValue(unsigned id) const
    {
        // The control gives its whole date and time, including the half it does not show.
        SYSTEMTIME t{};
        SendMessageA(Control(id), DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&t));
        return t;
    }

    static int CurrentYear()
    {
        SYSTEMTIME now{};
        GetLocalTime(&now);
        return now.wYear;
    }

    // The year in the hundred years from 50 before the current year that ends in the two digits.
    static int WindowedYear(int twoDigits)
    {
        // A hundred years in a row hold each two-digit ending once. In 2025 the window is 1975 to
        // 2074, so 30 gives 2030 and 80 gives 1980; only a number outside 0 to 99 reaches the -1.
        for (int y = CurrentYear() - 50; y <= CurrentYear() + 49; ++y)
            if (y % 100 == twoDigits) return y;
        return -1;
    }

    std::vector<std::string> saved_;
};

struct SetGetCase {
    std::string text;
    std::string result;  // Done or Error
    std::string after;   // what the Get command gives next
};

void CheckSetGet(KexletPickers& t, const char* set, const char* get, const std::vector<SetGetCase>& cases,
                 const std::function<std::string(const std::string&, const char*)>& cmd)
{
    // Each case starts from the value the one before it left, so the rows cannot be reordered
    // freely.
    for (const SetGetCase& c : cases) {
        EXPECT_EQ(cmd(set, c.text.c_str()), c.result) << '"' << c.text << '"';
        EXPECT_EQ(cmd(get, nullptr), c.after) << '"' << c.text << '"';
    }
}

TEST_F(KexletPickers, MonthDayYearTwelveHourLocale)
{
    LoadWith(kUnitedStates, "DatePicker");
    auto cmd = [this](const std::string& name, const char* file) { return Cmd(name, file); };
    std::string year = std::to_string(CurrentYear());
    EXPECT_EQ(Cmd("GetDate"), "4/14/2008");
    EXPECT_EQ(Cmd("GetTime"), "11:20:18 AM");
    // A missing year means the current one, and spaces or a trailing separator do no harm. Two
    // digits go through the window, but 0080 is the year 80 itself. The twenty-digit month does
    // not fit in 64 bits and must be refused, not wrapped into a valid number.
    CheckSetGet(*this, "SetDate", "GetDate",
                {{"2/28/2009", "Done", "2/28/2009"},
                 {"2/30/2009", "Error", "2/28/2009"},
                 {"3/15", "Done", "3/15/" + year},
                 {" 12 / 31 / 1999 / ", "Done", "12/31/1999"},
                 {"1/1/30", "Done", "1/1/" + std::to_string(WindowedYear(30))},
                 {"1/1/80", "Done", "1/1/" + std::to_string(WindowedYear(80))},
                 // Years before 1601 read, but the picker refuses them.
                 {"1/1/0080", "Error", "1/1/" + std::to_string(WindowedYear(80))},
                 {"12/31/9998", "Done", "12/31/9998"},
                 {"1/1/10000", "Error", "12/31/9998"},
                 {"14.4.2008", "Error", "12/31/9998"},
                 {"99999999999999999999/1/2009", "Error", "12/31/9998"},
                 {"", "Error", "12/31/9998"}},
                cmd);
    // Without a designator the hour is read on the 24-hour clock, so 13:45 passes while 13 PM does
    // not. 12 AM is hour 0, and the fraction in 12:01:02.5 is dropped.
    CheckSetGet(*this, "SetTime", "GetTime",
                {{"13:45", "Done", "1:45:00 PM"},
                 {"11:20:18 am", "Done", "11:20:18 AM"},
                 {"1:45 PM", "Done", "1:45:00 PM"},
                 {"12 AM", "Done", "12:00:00 AM"},
                 {"pm 12:01:02.5", "Done", "12:01:02 PM"},
                 {"25:00", "Error", "12:01:02 PM"},
                 {"10:61", "Error", "12:01:02 PM"},
                 {"13 PM", "Error", "12:01:02 PM"},
                 {"", "Error", "12:01:02 PM"}},
                cmd);
}

TEST_F(KexletPickers, DayMonthYearTwentyFourHourLocale)
{
    LoadWith(kGerman, "TimePicker");
    auto cmd = [this](const std::string& name, const char* file) { return Cmd(name, file); };
    std::string year = std::to_string(CurrentYear());
    EXPECT_EQ(Cmd("GetDate"), "14.04.2008");
    EXPECT_EQ(Cmd("GetTime"), "11:20:18");
    // Days and months may come without a leading zero but are given back with one.
    CheckSetGet(*this, "SetDate", "GetDate",
                {{"28.2.2009", "Done", "28.02.2009"},
                 {"30.2.2009", "Error", "28.02.2009"},
                 {"15.3", "Done", "15.03." + year},
                 {"2/28/2009", "Error", "15.03." + year}},
                cmd);
    // AM and PM are understood although this time format has no place for a designator.
    CheckSetGet(*this, "SetTime", "GetTime",
                {{"13:45", "Done", "13:45:00"},
                 {"1:45 PM", "Done", "13:45:00"},
                 {"12 AM", "Done", "00:00:00"},
                 {"23:59:59", "Done", "23:59:59"},
                 {"24:00", "Error", "23:59:59"}},
                cmd);
}

TEST_F(KexletPickers, DesignatorsBeforeTheTimeInTheLocalesOwnWords)
{
    LoadWith(kPrefix, "TimePicker");
    EXPECT_EQ(Cmd("GetDate"), "2008-04-14");
    EXPECT_EQ(Cmd("GetTime"), "vorm 11.20.18");
    // The designator matches in either case, and the answer uses the locale's own spelling.
    EXPECT_EQ(Cmd("SetTime", "NACHM 1.45"), "Done");
    EXPECT_EQ(Cmd("GetTime"), "nachm 01.45.00");
    // Read in the locale's order, year first: year 30, month 1, day 2.
    EXPECT_EQ(Cmd("SetDate", "30-1-2"), "Done");
    EXPECT_EQ(Cmd("GetDate"), std::to_string(WindowedYear(30)) + "-01-02");
}

TEST_F(KexletPickers, SetDateKeepsTheTimeOfDayAndSetTimeTheDate)
{
    LoadWith(kUnitedStates, "DatePicker");
    ASSERT_EQ(Cmd("SetDate", "2/28/2009"), "Done");
    SYSTEMTIME d = PickerValue(idDateTimePicker1);
    // The time 16:16:57 was in the date picker from the start and must survive SetDate.
    EXPECT_EQ((std::vector<int>{d.wYear, d.wMonth, d.wDay, d.wHour, d.wMinute, d.wSecond}),
              (std::vector<int>{2009, 2, 28, 16, 16, 57}));
    ASSERT_EQ(Cmd("SetTime", "1:45 PM"), "Done");
    SYSTEMTIME t = PickerValue(idDateTimePicker2);
    // The time picker holds its own date, 17 April 2008, unlike the 28 February just set in the
    // other one.
    EXPECT_EQ((std::vector<int>{t.wYear, t.wMonth, t.wDay, t.wHour, t.wMinute, t.wSecond}),
              (std::vector<int>{2008, 4, 17, 13, 45, 0}));
    // The two pickers are apart: neither command touches the other picker.
    EXPECT_EQ(Cmd("GetDate"), "2/28/2009");
    EXPECT_EQ(Cmd("GetTime"), "1:45:00 PM");
    SYSTEMTIME d2 = PickerValue(idDateTimePicker1);
    EXPECT_EQ(d2.wHour, 16);
}

TEST_F(KexletPickers, WithoutAFormSetAnswersErrorAndGetWritesNothing)
{
    // No form is shown here. The mark still standing proves that the Get commands wrote nothing,
    // so they must run before the Set commands replace it with an answer.
    MarkFileResult();
    EXPECT_EQ(Run("GetDate"), "mark");
    EXPECT_EQ(Run("GetTime"), "mark");
    EXPECT_EQ(Cmd("SetDate", "2/28/2009"), "Error");
    EXPECT_EQ(Cmd("SetTime", "13:45"), "Error");
    EXPECT_TRUE(lib.Problems().empty());
}

} // namespace
