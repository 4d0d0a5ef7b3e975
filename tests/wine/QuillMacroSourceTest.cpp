// quillpad's path macros read their folders afresh at every expansion, and the string cell takes back
// a text that the host passes straight from GetFile.
#include "QuillHost.h"

namespace {

// Sets an environment variable of the test process for one scope (GetTempPathA reads TMP first).
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : name_(name)
    {
        char old[1024] = {};
        had_ = GetEnvironmentVariableA(name, old, sizeof old) > 0;
        old_ = old;
        SetEnvironmentVariableA(name, value);
    }
    ~ScopedVariable() { SetEnvironmentVariableA(name_, had_ ? old_.c_str() : nullptr); }

private:
    const char* name_;
    std::string old_;
    bool had_ = false;
};

TEST_F(QuillHost, TheTemporaryFolderIsAskedAtEveryExpansion)
{
    ScopedVariable tmp("TMP", "C:\\first");
    lib.SetFile("<Embedded>\\a <Embedded>\\b");
    // The second occurrence waits for GetFile, which asks for the folder as it is then.
    SetEnvironmentVariableA("TMP", "C:\\second");
    EXPECT_EQ(lib.GetFile(), "C:\\first\\a C:\\second\\b");
    SetEnvironmentVariableA("TMP", "C:\\third");
    lib.SetFile("<Embedded>\\c");
    EXPECT_EQ(lib.GetFile(), "C:\\third\\c");
}

TEST_F(QuillHost, SetFileTakesBackTheTextThatGetFileGave)
{
    lib.SetFile("<CD>\\a <CD>\\b <CD>\\c");
    // The host passes the plug-in's own pointer as the next argument; it is expanded once more on the way in.
    const char* own = lib.GetFilePointer();
    ASSERT_STREQ(own, "D:\\a D:\\b <CD>\\c");
    lib.SetFile(own);
    const char* now = lib.GetFilePointer();
    EXPECT_STREQ(now, "D:\\a D:\\b D:\\c");
    lib.SetFile(now);
    EXPECT_EQ(lib.GetFile(), "D:\\a D:\\b D:\\c");
}

} // namespace
