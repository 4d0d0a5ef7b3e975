// quillpad.dll's entry points: export table, identification texts, the two value cells, path macros
// against the real folder and drive queries, and Draw's geometry.
#include "PeExports.h"
#include "QuillHost.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

namespace {

// Calls the DLL by export name and compares the answers with fixed texts, with the system's own
// folder queries and with the placed windows. SetFile makes one expansion pass over its text and
// GetFile one more per call, so the number of reads is part of what the macro tests check. SetPath
// supplies the source folder and has to come before the SetFile that uses it. The table here
// includes ExportList.h with both macros defined as one row, so entry points and commands land in
// the same list.
const ListedExport kListed[] = {
#define QP_ENTRY(ordinal, name) {ordinal, #name},
#define QP_COMMAND(ordinal, name) {ordinal, #name},
#include "ExportList.h"
#undef QP_ENTRY
#undef QP_COMMAND
};

TEST_F(QuillHost, ExportTableMatchesTheList)
{
    for (const std::string& fault : ExportTableMismatches(lib.Module(), kListed, std::size(kListed)))
        ADD_FAILURE() << fault;
}

TEST_F(QuillHost, ImportsOnlySystemLibraries)
{
    for (const std::string& name : ModuleImports(lib.Module())) EXPECT_TRUE(IsSystemLibrary(name)) << name;
}

TEST_F(QuillHost, IdentificationTexts)
{
    EXPECT_EQ(static_cast<int32_t>(lib.Call("GetType")), 0);
    auto shortInfo = reinterpret_cast<const char*>(lib.Call("GetShortInfo"));
    EXPECT_STREQ(shortInfo, "Quillpad PlugIn 1.5");
    // Compares addresses, not texts: a second call has to return the same buffer.
    EXPECT_EQ(reinterpret_cast<const char*>(lib.Call("GetShortInfo")), shortInfo);

    std::string info = reinterpret_cast<const char*>(lib.Call("GetInfo"));
    std::vector<std::string> lines;
    for (size_t start = 0;;) {
        size_t end = info.find("\r\n", start);
        // On the last line end is npos, and substr cuts the oversized count down to the rest of
        // the text. Two line breaks in a row give an empty entry, as lines[1] expects.
        lines.push_back(info.substr(start, end - start));
        if (end == std::string::npos) break;
        start = end + 2;
    }
    ASSERT_EQ(lines.size(), 5u) << info;
    EXPECT_EQ(lines[0], "Quillpad PlugIn v1.5");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], "You are welcome at");
    EXPECT_FALSE(lines[3].empty());
    // rfind from position 0 can match only at the start, so this tests the prefix. The prefix has
    // 8 characters, and the next check wants something after it.
    EXPECT_EQ(lines[4].rfind("e-mail: ", 0), 0u);
    EXPECT_GT(lines[4].size(), 8u);

    auto copyright = reinterpret_cast<const char*>(lib.Call("Copyright"));
    ASSERT_NE(copyright, nullptr);
    EXPECT_NE(copyright[0], '\0');
    EXPECT_EQ(std::string(copyright).find('\n'), std::string::npos);
}

TEST_F(QuillHost, OneCellEachIsBothArgumentAndResult)
{
    const char* empty = lib.GetFilePointer();
    ASSERT_NE(empty, nullptr);
    EXPECT_STREQ(empty, "");
    EXPECT_EQ(lib.GetData(), 0);

    lib.SetFile("first");
    lib.SetFile("second");
    lib.SetData(INT_MIN);
    EXPECT_EQ(lib.GetFile(), "second");
    // A command that writes nothing leaves both arguments for the host to read back.
    lib.Command("KeyCaptureOff");
    EXPECT_EQ(lib.GetFile(), "second");
    EXPECT_EQ(lib.GetData(), INT_MIN);
    lib.SetData(-7);
    EXPECT_EQ(lib.GetData(), -7);

    lib.SetFile(nullptr);
    EXPECT_STREQ(lib.GetFilePointer(), "");
    // A null path counts as empty, so <SrcDir> vanishes and only \x is left.
    lib.SetPath(nullptr);
    lib.SetFile("<SrcDir>\\x");
    EXPECT_EQ(lib.GetFile(), "\\x");
}

std::string Query(UINT (*query)(char*, UINT))
{
    char buffer[512] = {};
    query(buffer, sizeof buffer);
    return buffer;
}

// GetTempPathA takes the size first and the other two take the buffer first; these wrappers give
// Query one signature, and spare it the system calling convention.
UINT TempPath(char* b, UINT n) { return GetTempPathA(n, b); }
UINT WindowsPath(char* b, UINT n) { return GetWindowsDirectoryA(b, n); }
UINT SystemPath(char* b, UINT n) { return GetSystemDirectoryA(b, n); }

TEST_F(QuillHost, MacrosExpandWithTheRealFoldersAndDrives)
{
    // The test prefix has a CD-ROM drive D: (scripts/setup.sh makes it).
    ASSERT_EQ(GetDriveTypeA("D:\\"), 5u) << "the Wine prefix has no CD-ROM drive D:";
    const std::string temp = Query(TempPath), win = Query(WindowsPath), sys = Query(SystemPath);
    // The <Embedded> case below relies on this: its expected text adds "a.txt" straight after the
    // folder.
    ASSERT_EQ(temp.back(), '\\');

    struct Case {
        std::string path;
        std::string text;
        std::string expanded;
    };
    const Case cases[] = {
        {"", "<Embedded>\\a.txt", temp + "a.txt"},
        {"", "<Windows>\\a.txt", win + "\\a.txt"},
        {"", "<System>\\a.txt", sys + "\\a.txt"},
        {"", "<CD>\\setup.exe", "D:\\setup.exe"},
        {"C:\\Projects\\Demo", "<SrcDir>\\a.txt", "C:\\Projects\\Demo\\a.txt"},
        {"C:\\Projects\\Demo\\", "<SrcDir>\\a.txt", "C:\\Projects\\Demo\\\\a.txt"},
        {"C:\\Projects\\Demo", "<SrcDrive>\\a.txt", "C:\\a.txt"},
        {"\\\\server\\share", "<SrcDrive>\\a.txt", "\\\\sa.txt"},
        {"", "<SrcDrive>\\a.txt", "a.txt"},
        {"<System>\\sub", "<SrcDir>\\a.txt", sys + "\\sub\\a.txt"},
        {"", "<windows>\\a <CD> <System>/b", "<windows>\\a <CD> <System>/b"},
    };
    for (const Case& c : cases) {
        // The path is set first because SetFile already expands with it. A path that itself starts
        // with <System> takes two passes, one in SetFile and one in GetFile.
        lib.SetPath(c.path.c_str());
        lib.SetFile(c.text.c_str());
        EXPECT_EQ(lib.GetFile(), c.expanded) << c.text << " with " << c.path;
    }
}

TEST_F(QuillHost, GetFileExpandsOneMoreOccurrenceAndKeepsItsPointerWhenDone)
{
    lib.SetFile("<CD>\\a;<CD>\\b;<CD>\\c");
    // SetFile made one pass; every GetFile makes one more.
    EXPECT_EQ(lib.GetFile(), "D:\\a;D:\\b;<CD>\\c");
    std::string third = lib.GetFile();
    EXPECT_EQ(third, "D:\\a;D:\\b;D:\\c");
    // With no macro left to expand, further reads must not move the text, so a pointer the host
    // holds stays good.
    const char* p = lib.GetFilePointer();
    EXPECT_EQ(lib.GetFilePointer(), p);
    EXPECT_STREQ(p, "D:\\a;D:\\b;D:\\c");

    // A source path holding an earlier macro goes in unchanged and waits for the next pass.
    lib.SetPath("<Windows>\\w");
    lib.SetFile("<SrcDir>\\x");
    // Emptied before the read to show that SetFile had already copied the path into the text;
    // GetFile then has only <Windows> to expand.
    lib.SetPath("");
    EXPECT_EQ(lib.GetFile(), Query(WindowsPath) + "\\w\\x");
}

TEST_F(QuillHost, DrawPlacesTheFormAndFitsBothEditBoxes)
{
    lib.Draw(1, 2, 3, 4); // no form yet: nothing happens
    lib.SetParentWindow(windows.Top());
    ASSERT_NE(Form(), nullptr);
    EXPECT_FALSE(IsWindowVisible(Form()));
    // Draw must place the form alike whatever its fifth argument holds.
    for (int first : {0, 12345}) {
        lib.Draw(10, 20, 400, 60, first);
        RECT form = PlaceIn(Form(), windows.Top());
        EXPECT_EQ(form.left, 10);
        EXPECT_EQ(form.top, 20);
        EXPECT_EQ(form.right - form.left, 400);
        EXPECT_EQ(form.bottom - form.top, 60);
        for (HWND edit : {Memo1(), MaskEdit1()}) {
            RECT r = PlaceIn(edit, Form());
            EXPECT_EQ(r.left, 0);
            EXPECT_EQ(r.top, 0);
            EXPECT_EQ(r.right, 400);
            EXPECT_EQ(r.bottom, 60);
        }
        // Moves and shrinks the form, so the second round cannot pass on the placement left by the
        // first.
        lib.Draw(0, 0, 120, 30);
    }
    EXPECT_FALSE(IsWindowVisible(Form())) << "Draw neither shows nor hides";
}

TEST_F(QuillHost, FormIsAChildOfTheHostWindowInBothParentingCases)
{
    // The page's form is searched for directly, as Form() looks only under the top window.
    lib.SetParentWindow(windows.Page());
    HWND inPage = FindWindowExA(windows.Page(), nullptr, FormClass().c_str(), nullptr);
    ASSERT_NE(inPage, nullptr);
    EXPECT_EQ(GetParent(inPage), windows.Page());
    EXPECT_TRUE(GetWindowLongA(inPage, GWL_STYLE) & WS_CHILD);
    lib.SetParentWindow(windows.Top());
    ASSERT_NE(Form(), nullptr);
    EXPECT_EQ(GetParent(Form()), windows.Top());
}

} // namespace
