// The host entry points of kexlet.dll: identification texts, channels, calling convention, bad input.
#include "KexletHost.h"

#include <climits>
#include <cstring>
#include <vector>

namespace {

// Splits at each CRLF and keeps empty pieces: "a\r\n\r\nb" gives "a", "" and "b", and a text
// without CRLF gives itself as one line. For the last piece end is npos, so the length reaches
// past the text and substr stops at its end.
std::vector<std::string> SplitCrLf(const std::string& text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    for (;;) {
        size_t end = text.find("\r\n", start);
        lines.push_back(text.substr(start, end - start));
        if (end == std::string::npos) return lines;
        start = end + 2;
    }
}

TEST_F(KexletHost, IdentificationTexts)
{
    EXPECT_EQ(static_cast<int32_t>(lib.Call("GetType")), 0);
    auto shortInfo = reinterpret_cast<const char*>(lib.Call("GetShortInfo"));
    EXPECT_STREQ(shortInfo, "Kexlet Plux Version 2.3");
    // Both sides are const char*, so this compares addresses: the second call must give the same
    // pointer, not just the same words.
    EXPECT_EQ(reinterpret_cast<const char*>(lib.Call("GetShortInfo")), shortInfo);

    std::string info = reinterpret_cast<const char*>(lib.Call("GetInfo"));
    auto lines = SplitCrLf(info);
    ASSERT_EQ(lines.size(), 7u) << info;
    EXPECT_EQ(lines[0], "Kexlet Plugin.");
    for (int i : {1, 3, 5}) EXPECT_EQ(lines[i], "");
    for (int i : {2, 4, 6}) EXPECT_FALSE(lines[i].empty());
    EXPECT_NE(info.substr(info.size() - 2), "\r\n");

    auto copyright = reinterpret_cast<const char*>(lib.Call("Copyright"));
    ASSERT_NE(copyright, nullptr);
    EXPECT_EQ(std::strchr(copyright, '\n'), nullptr);
}

TEST_F(KexletHost, ResultsStartEmptyAndArgumentsNeverShowAsResults)
{
    const char* first = lib.GetFilePointer();
    ASSERT_NE(first, nullptr);
    EXPECT_STREQ(first, "");
    EXPECT_EQ(lib.GetData(), 0);

    // No command runs after these two pushes, so the results must still be the empty text and 0.
    lib.SetFile("abc");
    lib.SetData(5);
    EXPECT_EQ(lib.GetFile(), "");
    EXPECT_EQ(lib.GetData(), 0);

    EXPECT_EQ(Run("ReverseString"), "cba");
    lib.SetFile("zzz");
    lib.SetData(INT_MIN);
    EXPECT_EQ(lib.GetFile(), "cba");
    EXPECT_EQ(lib.GetData(), 0);
}

TEST_F(KexletHost, ResultPointerStaysValidUntilTheNextResult)
{
    lib.SetFile("hello");
    lib.Command("ReverseString");
    const char* p = lib.GetFilePointer();
    lib.SetFile("other");
    lib.SetData(3);
    // Neither command may leave a new text result here, or the pointer kept in p would no longer
    // match.
    lib.Command("Events");
    lib.Command("ComboBoxScript");
    EXPECT_EQ(lib.GetFilePointer(), p);
    EXPECT_STREQ(p, "olleh");
}

TEST_F(KexletHost, NullTextReadsAsEmpty)
{
    lib.SetFile("abc");
    // The null is pushed after "abc", so a null that was skipped would show as "cba".
    lib.SetFile(nullptr);
    EXPECT_EQ(Run("ReverseString"), "");
    lib.SetPath(nullptr);
}

TEST_F(KexletHost, LargeAndUnusualTextsAreCopiedWhole)
{
    std::string big(1 << 20, 'a');
    big.back() = 'z';
    lib.SetFile(big.c_str());
    std::string reversed = Run("ReverseString");
    ASSERT_EQ(reversed.size(), big.size());
    EXPECT_EQ(reversed.front(), 'z');

    std::string bytes;
    // Starts at 1 because a zero byte would end the C string. Reversed, position i holds 255 - i:
    // 255 comes first and 1 last.
    for (int c = 1; c < 256; ++c) bytes += static_cast<char>(c);
    lib.SetFile(bytes.c_str());
    std::string back = Run("ReverseString");
    ASSERT_EQ(back.size(), 255u);
    for (int i = 0; i < 255; ++i) ASSERT_EQ(static_cast<unsigned char>(back[i]), 255 - i);
}

TEST_F(KexletHost, TheCallerOwnsTheTextItPasses)
{
    char buffer[] = "abc";
    lib.SetFile(buffer);
    // The buffer changes before the command runs, so a library that kept the pointer would answer
    // "zyx".
    std::strcpy(buffer, "xyz");
    EXPECT_EQ(Run("ReverseString"), "cba");
}

TEST_F(KexletHost, FormCommandsBeforeSetParentWindowReturnNormally)
{
    lib.SetFile("x");
    lib.Command("ReverseString");
    for (int first : {0, -1, INT_MAX}) lib.Draw(10, 10, 400, 300, first);
    lib.Draw(INT_MIN, INT_MAX, INT_MIN, INT_MAX);
    // "x" reversed is "x"; finding it here shows that the Draw calls left the result alone.
    EXPECT_EQ(lib.GetFile(), "x");
}

} // namespace
