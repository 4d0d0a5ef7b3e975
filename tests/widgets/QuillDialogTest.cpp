// The font dialog of quillpad's form: Apply reaches its handler with the font shown while the dialog
// stays open, and the close handler runs however the dialog ends.
#include "WidgetFixture.h"

#include "FontDialog.h"
#include "ModalDriver.h"

#include <dlgs.h>

#include <cstring>

using namespace winkit;

namespace {

class FontDialogTest : public WidgetFixture {};

// Picks the last face of the dialog's list, as a click would, and gives its name.
std::string PickLastFace(HWND dialog)
{
    HWND faces = GetDlgItem(dialog, cmb1);
    LRESULT last = SendMessageA(faces, CB_GETCOUNT, 0, 0) - 1;
    char face[LF_FACESIZE] = {};
    SendMessageA(faces, CB_GETLBTEXT, last, reinterpret_cast<LPARAM>(face));
    SendMessageA(faces, CB_SETCURSEL, last, 0);
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(cmb1, CBN_SELCHANGE), reinterpret_cast<LPARAM>(faces));
    return face;
}

TEST_F(FontDialogTest, ApplyGivesTheShownFontAndCloseFollowsOkAndCancel)
{
    FontDialog dialog;
    std::vector<std::string> applied;
    bool openDuringApply = false;
    int closed = 0;
    dialog.OnApply = [&] {
        applied.push_back(dialog.Font.lfFaceName);
        openDuringApply = dialog.Handle() != nullptr;
    };
    dialog.OnClose = [&] { ++closed; };

    std::string picked;
    {
        ModalDriver driver;
        driver.Then([&](HWND d) {
            picked = PickLastFace(d);
            ModalDriver::Press(psh3)(d);
        });
        driver.Then(ModalDriver::Press(IDCANCEL));
        EXPECT_FALSE(dialog.Execute(parent_));
        EXPECT_TRUE(driver.Done());
    }
    ASSERT_FALSE(picked.empty());
    EXPECT_EQ(applied, std::vector<std::string>{picked});
    EXPECT_TRUE(openDuringApply);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(dialog.Handle(), nullptr);

    {
        ModalDriver driver;
        driver.Then(ModalDriver::Press(IDOK));
        EXPECT_TRUE(dialog.Execute(parent_));
    }
    EXPECT_EQ(closed, 2);
    EXPECT_EQ(applied.size(), 1u);
}

} // namespace
