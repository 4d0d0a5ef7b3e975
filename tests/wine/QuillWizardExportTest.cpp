// The three description exports of the real quillpad.dll, called as the host's wizard calls them: the
// records hold addresses of the plug-in's texts, the host's bytes around the fields stay, and only the
// low byte of the answer counts.
#include "QuillHost.h"

#include <cstring>
#include <string>

namespace {

// A record larger than the exports fill, preset to 0xCC so that bytes left alone can be told from
// written ones. Text follows an address stored in it.
struct HostRecord {
    uint8_t bytes[128];
    HostRecord() { std::memset(bytes, 0xCC, sizeof bytes); }
    // The exports take the address as a 32-bit number, which holds a whole pointer only in a
    // 32-bit process.
    uint32_t Address() const { return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(bytes)); }
    const char* Text(size_t offset) const
    {
        const char* text;
        // Copied out, because the byte array promises no alignment for a pointer.
        std::memcpy(&text, bytes + offset, sizeof text);
        return text;
    }
    // Checks from up to, but not including, to.
    bool Untouched(size_t from, size_t to) const
    {
        for (size_t i = from; i < to; ++i)
            if (bytes[i] != 0xCC) return false;
        return true;
    }
};

class QuillWizard : public QuillHost {
protected:
    uint8_t Command(uint32_t group, uint32_t index, HostRecord& r)
    {
        return static_cast<uint8_t>(lib.Call("GetCommandDescription", {group, index, r.Address()}));
    }
    uint8_t Group(uint32_t group, HostRecord& r)
    {
        return static_cast<uint8_t>(lib.Call("GetGroupDescription", {group, r.Address()}));
    }
};

TEST_F(QuillWizard, RecordsThroughTheExports)
{
    // The same answers are expected twice. SetParentWindow at the end of the body gives the second
    // round its form.
    for (int formState = 0; formState < 2; ++formState) {
        SCOPED_TRACE(formState ? "with a form" : "before SetParentWindow");
        HostRecord plugin;
        lib.Call("GetPluginDescription", {plugin.Address()});
        // Only the first 41 characters are compared, the length of this sentence; more text may
        // follow.
        EXPECT_EQ(std::string(plugin.Text(0x00)).substr(0, 41), "Real quillpad finally in your MMB project");
        EXPECT_STREQ(plugin.Text(0x20), "");
        EXPECT_EQ(plugin.bytes[0x18], 5);
        EXPECT_TRUE(plugin.Untouched(0x32, sizeof plugin.bytes));

        HostRecord group;
        EXPECT_EQ(Group(5, group), 1);
        EXPECT_STREQ(group.Text(0x00), "PasswordBox commands");
        EXPECT_TRUE(group.Untouched(12, sizeof group.bytes));
        HostRecord refused;
        // A refused group leaves the record as it was, unlike a refused command below.
        EXPECT_EQ(Group(static_cast<uint32_t>(-1), refused), 0);
        EXPECT_TRUE(refused.Untouched(0, sizeof refused.bytes));

        HostRecord command;
        EXPECT_EQ(Command(5, 12, command), 1);
        EXPECT_STREQ(command.Text(0x00), "PassBoxHide");
        EXPECT_EQ(Command(3, 2, command), 1);
        EXPECT_STREQ(command.Text(0x00), "SetFontSize");
        EXPECT_EQ(command.bytes[0x08], 1);
        EXPECT_EQ(command.bytes[0x0C], 6);
        // The three bytes behind a one-byte field, up to the next multiple of four: for the field
        // at 0x08 these are 0x09 to 0x0B.
        for (size_t gap : {0x09, 0x19, 0x31, 0x39}) EXPECT_TRUE(command.Untouched(gap, gap + 3)) << gap;
        EXPECT_TRUE(command.Untouched(0x66, sizeof command.bytes));

        // The record still holds SetFontSize from the call before, so the empty texts and zeros
        // below show that a refusal clears it.
        EXPECT_EQ(Command(static_cast<uint32_t>(-1), 1, command), 0);
        // The offsets of the text addresses. After a refusal each one points to an empty text and
        // is not null.
        for (size_t text : {0x00, 0x04, 0x14, 0x20, 0x2C, 0x34, 0x3C, 0x40, 0x44, 0x48, 0x4C, 0x50}) {
            ASSERT_NE(command.Text(text), nullptr) << text;
            EXPECT_STREQ(command.Text(text), "") << text;
        }
        EXPECT_EQ(command.bytes[0x08], 0);
        EXPECT_EQ(command.bytes[0x0C], 0);

        // A null record: nothing written, the answer no, the host's stack balanced (Problems, at the end).
        lib.Call("GetPluginDescription", {0});
        EXPECT_EQ(static_cast<uint8_t>(lib.Call("GetGroupDescription", {1, 0})), 0);
        EXPECT_EQ(static_cast<uint8_t>(lib.Call("GetCommandDescription", {1, 1, 0})), 0);

        lib.SetParentWindow(windows.Top());
    }
}

} // namespace
