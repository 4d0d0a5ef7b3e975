// Path macros of quillpad's string channel, with fixed folder and drive sources.
#include "PathMacros.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

struct FakeSources {
    std::string temp = "C:\\Temp\\";
    std::string windows = "C:\\WINDOWS";
    std::string system = "C:\\WINDOWS\\system32";
    std::string cd = "D:\\";
    std::map<std::string, int> asked;

    MacroSources Get()
    {
        auto ask = [this](const char* name, std::string* value) {
            return [this, name, value] {
                ++asked[name];
                return *value;
            };
        };
        return {ask("temp", &temp), ask("windows", &windows), ask("system", &system), ask("cd", &cd)};
    }
};

struct MacroCase {
    const char* text;
    const char* sourcePath;
    const char* expanded; // after one pass
};

const MacroCase kOnePass[] = {
    {"<Embedded>\\a.txt", "", "C:\\Temp\\a.txt"},
    {"<Windows>\\notepad.exe", "", "C:\\WINDOWS\\notepad.exe"},
    {"<System>\\user32.dll", "", "C:\\WINDOWS\\system32\\user32.dll"},
    {"<SrcDir>\\data.txt", "C:\\Projects\\Demo", "C:\\Projects\\Demo\\data.txt"},
    {"<SrcDir>\\data.txt", "C:\\Projects\\Demo\\", "C:\\Projects\\Demo\\\\data.txt"},
    {"<SrcDir>\\data.txt", "", "\\data.txt"},
    {"<SrcDrive>\\data.txt", "C:\\Projects\\Demo", "C:\\data.txt"},
    {"<SrcDrive>\\data.txt", "\\\\server\\share", "\\\\sdata.txt"},
    {"<SrcDrive>\\data.txt", "", "data.txt"},
    {"<SrcDrive>\\x", "C:", "C:x"},
    {"<CD>\\setup.exe", "", "D:\\setup.exe"},
    // Only the first occurrence of each macro per pass; the macros in their fixed order.
    {"<CD>\\a;<CD>\\b", "", "D:\\a;<CD>\\b"},
    {"<SrcDrive>\\1 <CD>\\2 <System>\\3 <SrcDir>\\4 <Windows>\\5 <Embedded>\\6", "E:\\p",
     "E:\\1 D:\\2 C:\\WINDOWS\\system32\\3 E:\\p\\4 C:\\WINDOWS\\5 C:\\Temp\\6"},
    // A later macro inside an earlier one's text goes in the same pass; an earlier one waits.
    {"<SrcDir>\\x", "<System>\\y", "C:\\WINDOWS\\system32\\y\\x"},
    {"<SrcDir>\\x", "<Windows>\\y", "<Windows>\\y\\x"},
    // Another letter case, a missing backslash, or half a macro is ordinary text.
    {"<windows>\\a <CD> <SYSTEM>\\b <SrcDir>/c <Embedded>", "P", "<windows>\\a <CD> <SYSTEM>\\b <SrcDir>/c <Embedded>"},
    {"", "", ""},
    {"<CD>\\", "", "D:\\"},
};

TEST(QuillPathMacros, OnePassTable)
{
    for (const MacroCase& c : kOnePass) {
        FakeSources fake;
        std::string text = c.text;
        bool replaced = ExpandPathMacros(text, c.sourcePath, fake.Get());
        EXPECT_EQ(text, c.expanded) << c.text << " with " << c.sourcePath;
        EXPECT_EQ(replaced, text != c.text) << c.text;
    }
}

TEST(QuillPathMacros, EachPassReplacesOneMoreOccurrenceUntilNothingIsLeft)
{
    FakeSources fake;
    std::string text = "<CD>\\a <CD>\\b <CD>\\c";
    EXPECT_TRUE(ExpandPathMacros(text, "", fake.Get()));
    EXPECT_EQ(text, "D:\\a <CD>\\b <CD>\\c");
    EXPECT_TRUE(ExpandPathMacros(text, "", fake.Get()));
    EXPECT_TRUE(ExpandPathMacros(text, "", fake.Get()));
    EXPECT_EQ(text, "D:\\a D:\\b D:\\c");
    const char* before = text.c_str();
    EXPECT_FALSE(ExpandPathMacros(text, "", fake.Get()));
    EXPECT_EQ(text.c_str(), before);
}

TEST(QuillPathMacros, SourcesAreAskedAfreshOnlyForMacrosFound)
{
    FakeSources fake;
    MacroSources sources = fake.Get();
    std::string text = "<CD>\\x";
    ExpandPathMacros(text, "", sources);
    fake.cd = "";
    text = "<CD>\\x <Windows>\\y";
    ExpandPathMacros(text, "", sources);
    EXPECT_EQ(text, "x C:\\WINDOWS\\y");
    EXPECT_EQ(fake.asked["cd"], 2);
    EXPECT_EQ(fake.asked["windows"], 1);
    EXPECT_EQ(fake.asked.count("temp"), 0u);
    EXPECT_EQ(fake.asked.count("system"), 0u);
}

struct DriveCase {
    std::string roots; // as the listing filled the buffer, count plus one characters
    std::string cdRoms;
    const char* first;
};

TEST(QuillPathMacros, FirstCdRomRootTable)
{
    using namespace std::string_literals;
    const DriveCase cases[] = {
        {"C:\\\0Z:\\\0\0"s, "", ""},
        {"C:\\\0D:\\\0E:\\\0Z:\\\0\0"s, "DE", "D:\\"},
        {"C:\\\0E:\\\0D:\\\0\0"s, "DE", "E:\\"},           // the platform's order, not the alphabet
        {"c:\\\0d:\\\0\0"s, "D", "D:\\"},                  // letters are upper-cased
        {""s, "D", ""},                                     // a failed listing
        {"\0\0D:\\\0\0"s, "D", ""},                         // a double NUL ends the scan
        {"D:\\"s, "D", "D:\\"},                             // no terminator inside the scanned part
    };
    for (const DriveCase& c : cases) {
        auto type = [&](const std::string& root) {
            return c.cdRoms.find(root[0]) != std::string::npos ? kCdRomDriveType : 3u;
        };
        EXPECT_EQ(FirstCdRomRootOf(c.roots, type), c.first) << c.cdRoms;
    }
}

} // namespace
