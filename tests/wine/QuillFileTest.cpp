// quillpad's file commands through the stand-in host: SaveToFile writes the text's bytes and keeps the
// previous file when it cannot save, LoadFromFile turns every line break into CR LF, FileDel recycles
// one existing file and nothing else.
#include "QuillEditProbe.h"
#include "QuillFiles.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using quillfiles::Exists;
using quillfiles::NamesIn;
using quillfiles::ReadBytes;
using quillfiles::WriteBytes;

std::string TestName() { return ::testing::UnitTest::GetInstance()->current_test_info()->name(); }

class QuillFiles : public QuillEdits {
protected:
    quillfiles::Folder folder{TestName()};
};

TEST_F(QuillFiles, SaveWritesTheTextsBytesExactly)
{
    const std::string file = folder / "out.txt";
    struct Case {
        std::string memo;
    } cases[] = {{"a\r\nb"}, {""}, {"line\r\n"}, {"\xE9t\xE9\r\n\r\nlast"}};
    ASSERT_TRUE(WriteBytes(file, std::string(1000, 'z'))) << "a longer file is replaced, not overwritten in part";
    for (const Case& c : cases) {
        Cmd("SetContent", c.memo);
        lib.SetData(-3);
        EXPECT_EQ(Cmd("SaveToFile", file), file) << "the name stays in the string cell";
        EXPECT_EQ(lib.GetData(), -3);
        EXPECT_EQ(ReadBytes(file).value_or("<missing>"), c.memo);
    }
    EXPECT_EQ(NamesIn(folder.Path()), std::vector<std::string>{"out.txt"}) << "no temporary file left";

    // An empty name saves nothing anywhere.
    Cmd("SetContent", "text");
    Cmd("SaveToFile", "");
    EXPECT_EQ(NamesIn(folder.Path()).size(), 1u);
}

// A save that cannot replace the target leaves it as it was and leaves no file of its own behind.
TEST_F(QuillFiles, FailedSaveKeepsThePreviousFile)
{
    const std::string old = "previous\r\ncontent";
    Cmd("SetContent", "new text");

    // A folder that does not exist.
    const std::string missing = folder / "no such folder\\out.txt";
    Cmd("SaveToFile", missing);
    EXPECT_FALSE(Exists(missing));
    EXPECT_TRUE(NamesIn(folder.Path()).empty());

    // A read-only target.
    const std::string readOnly = folder / "readonly.txt";
    ASSERT_TRUE(WriteBytes(readOnly, old));
    ASSERT_TRUE(SetFileAttributesA(readOnly.c_str(), FILE_ATTRIBUTE_READONLY));
    EXPECT_EQ(Cmd("SaveToFile", readOnly), readOnly);
    EXPECT_EQ(ReadBytes(readOnly).value_or("<missing>"), old);
    EXPECT_TRUE(GetFileAttributesA(readOnly.c_str()) & FILE_ATTRIBUTE_READONLY);
    EXPECT_EQ(NamesIn(folder.Path()), std::vector<std::string>{"readonly.txt"});
    SetFileAttributesA(readOnly.c_str(), FILE_ATTRIBUTE_NORMAL);
    DeleteFileA(readOnly.c_str());

    // A target that another program holds open without sharing it.
    const std::string held = folder / "held.txt";
    ASSERT_TRUE(WriteBytes(held, old));
    HANDLE holder = CreateFileA(held.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(holder, INVALID_HANDLE_VALUE);
    Cmd("SaveToFile", held);
    EXPECT_EQ(NamesIn(folder.Path()), std::vector<std::string>{"held.txt"});
    CloseHandle(holder);
    EXPECT_EQ(ReadBytes(held).value_or("<missing>"), old);

    // A folder of that name.
    const std::string sub = folder / "sub";
    ASSERT_TRUE(CreateDirectoryA(sub.c_str(), nullptr));
    Cmd("SaveToFile", sub);
    EXPECT_TRUE(GetFileAttributesA(sub.c_str()) & FILE_ATTRIBUTE_DIRECTORY);
    EXPECT_TRUE(NamesIn(sub + "\\").empty());
    EXPECT_EQ(NamesIn(folder.Path()).size(), 2u);
}

TEST_F(QuillFiles, LoadTurnsEveryLineBreakIntoCrLf)
{
    const std::string file = folder / "in.txt";
    struct Case {
        std::string bytes, memo;
    } cases[] = {
        {"one\ntwo\nthree", "one\r\ntwo\r\nthree"},
        {"one\rtwo\r", "one\r\ntwo\r\n"},
        {"one\r\ntwo\r\n", "one\r\ntwo\r\n"},
        {"a\r\nb\nc\rd\n\re", "a\r\nb\r\nc\r\nd\r\n\r\ne"},
        {std::string("before\0after", 12), "before"},
        {"\xE9t\xE9", "\xE9t\xE9"},
        {"", ""},
    };
    for (const Case& c : cases) {
        Cmd("SetContent", "old");
        ASSERT_TRUE(WriteBytes(file, c.bytes));
        lib.SetData(-3);
        EXPECT_EQ(Cmd("LoadFromFile", file), file);
        EXPECT_EQ(lib.GetData(), -3);
        EXPECT_EQ(TextOf(Memo1()), c.memo) << testing::PrintToString(c.bytes);
    }
    // A line count that shows the edit control took the breaks as breaks.
    ASSERT_TRUE(WriteBytes(file, "1\n2\n3\n4"));
    Cmd("LoadFromFile", file);
    EXPECT_EQ(SendMessageA(Memo1(), EM_GETLINECOUNT, 0, 0), 4);
}

TEST_F(QuillFiles, LoadChangesNothingWithoutAFileOrWithTheSameText)
{
    Cmd("SetContent", "kept\r\ntext");
    for (const std::string& name : {folder / "missing.txt", folder.Path(), folder.Path().substr(0, folder.Path().size() - 1),
                                    std::string(""), folder / "*.txt"}) {
        Cmd("LoadFromFile", name);
        EXPECT_EQ(TextOf(Memo1()), "kept\r\ntext") << name;
    }
    // A file that another program is writing: the plug-in opens only files that no one may change meanwhile.
    const std::string file = folder / "same.txt";
    ASSERT_TRUE(WriteBytes(file, "other"));
    HANDLE writer = CreateFileA(file.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(writer, INVALID_HANDLE_VALUE);
    Cmd("LoadFromFile", file);
    CloseHandle(writer);
    EXPECT_EQ(TextOf(Memo1()), "kept\r\ntext");

    // The same text once the breaks are made CR LF: the memo is not set again, so its modified mark and
    // its selection stay.
    ASSERT_TRUE(WriteBytes(file, "kept\ntext"));
    SendMessageA(Memo1(), EM_SETMODIFY, TRUE, 0);
    SendMessageA(Memo1(), EM_SETSEL, 1, 3);
    Cmd("LoadFromFile", file);
    EXPECT_TRUE(SendMessageA(Memo1(), EM_GETMODIFY, 0, 0));
    DWORD start = 0, end = 0;
    SendMessageA(Memo1(), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 1u);
    EXPECT_EQ(end, 3u);
    // A different text of the same length is taken.
    ASSERT_TRUE(WriteBytes(file, "kept\ntexT"));
    Cmd("LoadFromFile", file);
    EXPECT_EQ(TextOf(Memo1()), "kept\r\ntexT");
}

TEST_F(QuillFiles, LoadWorksOnAReadOnlyMemoAndWhileThePasswordBoxShows)
{
    const std::string file = folder / "in.txt";
    ASSERT_TRUE(WriteBytes(file, "loaded\n"));
    Run("ReadOnly");
    Run("PassBox");
    Cmd("LoadFromFile", file);
    EXPECT_EQ(TextOf(Memo1()), "loaded\r\n");
    EXPECT_EQ(TextOf(MaskEdit1()), "");
    EXPECT_TRUE(GetWindowLongA(Memo1(), GWL_STYLE) & ES_READONLY);
}

// Where the shell's recycle bin keeps a file under Wine: the desktop trash of the data folder.
std::string TrashFolder()
{
    char buffer[MAX_PATH] = {};
    std::string unix;
    if (GetEnvironmentVariableA("XDG_DATA_HOME", buffer, MAX_PATH)) {
        unix = buffer;
    } else if (GetEnvironmentVariableA("HOME", buffer, MAX_PATH)) {
        unix = std::string(buffer) + "/.local/share";
    }
    std::replace(unix.begin(), unix.end(), '/', '\\');
    return "Z:" + unix + "\\Trash\\";
}

class QuillFileDel : public QuillHost {
protected:
    quillfiles::Folder folder{TestName()};
    // A name no earlier run left in the trash.
    std::string Unique(const std::string& stem)
    {
        return stem + "-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(GetTickCount()) + ".txt";
    }
    bool InTrash(const std::string& name)
    {
        std::string trash = TrashFolder();
        bool there = Exists(trash + "files\\" + name) && Exists(trash + "info\\" + name + ".trashinfo");
        DeleteFileA((trash + "files\\" + name).c_str());
        DeleteFileA((trash + "info\\" + name + ".trashinfo").c_str());
        return there;
    }
};

// FileDel needs no form: the first two run before SetParentWindow.
TEST_F(QuillFileDel, MovesOneFileToTheRecycleBin)
{
    const std::string name = Unique("full");
    ASSERT_TRUE(WriteBytes(folder / name, "x"));
    lib.SetFile((folder / name).c_str());
    lib.Command("FileDel");
    EXPECT_FALSE(Exists(folder / name));
    EXPECT_TRUE(InTrash(name)) << "trash at " << TrashFolder();
    EXPECT_EQ(lib.GetFile(), folder / name) << "the name stays in the string cell";

    // A relative name is recycled by its full path in the current folder.
    char before[MAX_PATH] = {};
    GetCurrentDirectoryA(MAX_PATH, before);
    ASSERT_TRUE(SetCurrentDirectoryA(folder.Path().c_str()));
    const std::string relative = Unique("relative");
    ASSERT_TRUE(WriteBytes(folder / relative, "y"));
    lib.SetFile(relative.c_str());
    lib.Command("FileDel");
    SetCurrentDirectoryA(before);
    EXPECT_FALSE(Exists(folder / relative));
    EXPECT_TRUE(InTrash(relative));

    lib.SetParentWindow(windows.Top());
    const std::string third = Unique("with form");
    ASSERT_TRUE(WriteBytes(folder / third, "z"));
    lib.SetFile((folder / third).c_str());
    lib.Command("FileDel");
    EXPECT_FALSE(Exists(folder / third));
    EXPECT_TRUE(InTrash(third));
}

TEST_F(QuillFileDel, RefusesWildcardsFoldersAndMissingFiles)
{
    for (const char* name : {"a.txt", "b.txt", "c.log"}) ASSERT_TRUE(WriteBytes(folder / name, name));
    ASSERT_TRUE(CreateDirectoryA((folder / "sub").c_str(), nullptr));
    for (const std::string& name : {folder / "*.txt", folder / "?.txt", folder / "a.tx?", folder / "*",
                                    folder / "sub", folder / "missing.txt", std::string("")}) {
        lib.SetFile(name.c_str());
        lib.Command("FileDel");
        EXPECT_EQ(lib.GetFile(), name);
    }
    std::vector<std::string> names = NamesIn(folder.Path());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"a.txt", "b.txt", "c.log", "sub"}));
}

// Before SetParentWindow the two commands that need the form's memo end quietly.
TEST_F(QuillFileDel, SaveAndLoadWithoutAFormDoNothing)
{
    const std::string file = folder / "f.txt";
    ASSERT_TRUE(WriteBytes(file, "content"));
    for (const char* command : {"SaveToFile", "LoadFromFile"}) {
        lib.SetFile(file.c_str());
        lib.Command(command);
        EXPECT_EQ(lib.GetFile(), file);
    }
    EXPECT_EQ(ReadBytes(file).value_or("<missing>"), "content");
}

} // namespace
