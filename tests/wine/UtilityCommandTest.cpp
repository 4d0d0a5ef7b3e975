// Utility commands of kexlet.dll: RGBHEX, Beep, ReverseString, AppDir; none needs the form.
#include "KexletHost.h"

#include <windows.h>

namespace {

TEST_F(KexletHost, RgbHexTable)
{
    // Each part keeps only its low byte, so 256 gives 00 and -1 gives FF; a space may precede a
    // number but not follow it.
    const struct {
        const char* text;
        const char* result;
    } cases[] = {
        {"255,128,0", "FF8000"}, {"256,-1,15", "00FF0F"}, {"0,0,-1", "0000FF"}, {" $10,x20,0X30", "102030"},
        {"1,2", "Error"},        {"", "Error"},           {"1,2,3,4", "Error"}, {"1 ,2,3", "Error"},
    };
    for (const auto& c : cases) {
        lib.SetFile(c.text);
        EXPECT_EQ(Run("RGBHEX"), c.result) << c.text;
    }
}

TEST_F(KexletHost, UtilitiesWorkWithoutAFormAndLeaveDataResult)
{
    EXPECT_EQ(Run("Beep"), "Done");
    // AppDir answers with the whole command line of the process, which the loaded library shares
    // with this test, so both sides match.
    EXPECT_EQ(Run("AppDir"), GetCommandLineA());
    lib.SetFile("");
    EXPECT_EQ(Run("ReverseString"), "");
    lib.SetFile("ab");
    EXPECT_EQ(Run("ReverseString"), "ba");
    EXPECT_EQ(lib.GetData(), 0);
}

} // namespace
