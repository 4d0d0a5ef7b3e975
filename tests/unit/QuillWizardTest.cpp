// The wizard's description records written into 0xCC-filled buffers: every field at its offset, the
// host's gap bytes and everything past the record untouched, the group and index bounds, and the texts
// byte for byte.
#include "WizardRecords.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Natively a text field holds a token that maps back to the text's address.
std::vector<const char*>& Issued()
{
    // The list is shared by all tests of the process and is not cleared, so a token issued earlier
    // keeps its meaning. It holds addresses, not copies, so a text must outlive the last read of
    // its record.
    static std::vector<const char*> texts;
    return texts;
}
// A record field is 32 bits wide and may be too small for a native pointer. The token is the
// text's position counted from 1, so the first text gets 1 and 0 stays free to mean that no text
// was stored.
uint32_t Token(const char* text)
{
    Issued().push_back(text);
    return static_cast<uint32_t>(Issued().size());
}

// At 128 bytes the buffer is larger than the longest record tested here, 0x66 or 102 bytes. A
// write somewhat past the end therefore lands in the remaining 26 bytes, where the fill pattern
// shows it, and not in other memory.
struct Record {
    uint8_t bytes[128];
    Record() { std::memset(bytes, 0xCC, sizeof bytes); }

    // The copy through memcpy reads the four bytes in the machine's own order without needing an
    // aligned address or a cast of the byte array.
    uint32_t Word(size_t offset) const
    {
        uint32_t w;
        std::memcpy(&w, bytes + offset, sizeof w);
        return w;
    }
    int32_t Integer(size_t offset) const { return static_cast<int32_t>(Word(offset)); }
    // The text a field points to; a field that holds no issued token fails the test.
    std::string Text(size_t offset) const
    {
        uint32_t w = Word(offset);
        // An unwritten field reads as 0xCCCCCCCC, far above the number of tokens issued, so it is
        // caught here just like a zeroed one. The range tests must come before the lookup, which
        // subtracts 1 from the token.
        if (w == 0 || w > Issued().size() || !Issued()[w - 1]) {
            // The failure is recorded but does not end the test, so a usable string has to be
            // returned for the caller's comparison.
            ADD_FAILURE() << "no text at offset " << offset;
            return "<none>";
        }
        return Issued()[w - 1];
    }
    // The range is half open: from is tested and to is not, so Untouched(0x09, 0x0C) looks at the
    // three bytes 0x09 to 0x0B.
    bool Untouched(size_t from, size_t to) const
    {
        for (size_t i = from; i < to; ++i)
            if (bytes[i] != 0xCC) return false;
        return true;
    }
};

// These four tables together cover the command record without a hole: 12 texts and 9 integers of
// four bytes, 6 flags of one byte and 4 gaps of three bytes make 48 + 36 + 6 + 12 = 102 bytes,
// which is 0x66. A field that moves must move here as well as in the literal offsets of the tests.
const size_t kCommandTexts[] = {0x00, 0x04, 0x14, 0x20, 0x2C, 0x34, 0x3C, 0x40, 0x44, 0x48, 0x4C, 0x50};
const size_t kCommandIntegers[] = {0x0C, 0x10, 0x1C, 0x24, 0x28, 0x54, 0x58, 0x5C, 0x60};
const size_t kCommandFlags[] = {0x08, 0x18, 0x30, 0x38, 0x64, 0x65};
// A one-byte flag is followed by a field aligned to four bytes, which leaves three bytes between
// them. The flags at 0x64 and 0x65 are neighbours and have no gap.
const size_t kCommandGaps[] = {0x09, 0x19, 0x31, 0x39};

// The host's bytes after every flag and after the record's last byte keep their values.
void ExpectHostBytesKept(const Record& r)
{
    for (size_t gap : kCommandGaps) EXPECT_TRUE(r.Untouched(gap, gap + 3)) << "gap at " << gap;
    EXPECT_TRUE(r.Untouched(0x66, sizeof r.bytes)) << "past the record";
}

// A reset record is not a zeroed one. Its text fields must hold tokens of empty strings, since
// Text fails on 0, and the gap bytes must still carry the fill value.
void ExpectReset(const Record& r)
{
    for (size_t t : kCommandTexts) EXPECT_EQ(r.Text(t), "") << "text at " << t;
    for (size_t i : kCommandIntegers) EXPECT_EQ(r.Integer(i), 0) << "integer at " << i;
    for (size_t f : kCommandFlags) EXPECT_EQ(r.bytes[f], 0) << "flag at " << f;
    ExpectHostBytesKept(r);
}

// One row gives what a command's record must say; the test derives the flags and the presence of
// the explaining texts from the two letters, so a row needs no entry for them.
struct Signature {
    uint32_t group, index;
    const char* name;
    char argument;  // '-' none, 'N' a number, 'S' a text
    // These three are compared with the integers at 0x0C, 0x10 and 0x1C, and must be 0 in the
    // record where a command has no use for them.
    int32_t least, greatest, kind;
    const char* choices;
    char result;
};

// Groups and indexes count from 1 and run without holes. SetFontSize is the one row with a number
// argument and GetLength the one with a number result, so those branches of the checks rest on a
// single row each.
const Signature kSignatures[] = {
    {1, 1, "GetContent", '-', 0, 0, 0, "", 'S'},
    {1, 2, "SetContent", 'S', 0, 0, 0, "", '-'},
    {1, 3, "AddLine", 'S', 0, 0, 0, "", '-'},
    {1, 4, "GetLowerCase", '-', 0, 0, 0, "", 'S'},
    {1, 5, "GetUpperCase", '-', 0, 0, 0, "", 'S'},
    {1, 6, "GetLength", '-', 0, 0, 0, "", 'N'},
    {1, 7, "Clear", '-', 0, 0, 0, "", '-'},
    {1, 8, "ReadOnly", '-', 0, 0, 0, "", '-'},
    {2, 1, "SetColor", 'S', 0, 0, 5, "", '-'},
    {2, 2, "SetFontColor", 'S', 0, 0, 5, "", '-'},
    {2, 3, "BColorBox", '-', 0, 0, 0, "", '-'},
    {2, 4, "FColorBox", '-', 0, 0, 0, "", '-'},
    {3, 1, "SetFont", 'S', 0, 0, 0, "", '-'},
    {3, 2, "SetFontSize", 'N', 6, 0, 0, "", '-'},
    {3, 3, "FontBox", '-', 0, 0, 0, "", '-'},
    {4, 1, "SetBorder", 'S', 0, 0, 2, "None,Bevel", '-'},
    {4, 2, "ScrollStyle", 'S', 0, 0, 2, "None,Vertical,Horizontal,Both", '-'},
    {4, 3, "AcceptEnter", '-', 0, 0, 0, "", '-'},
    {4, 4, "PressReturn", '-', 0, 0, 0, "", '-'},
    {4, 5, "SetHandler", 'S', 0, 0, 0, "", '-'},
    {4, 6, "KeyCaptureOn", '-', 0, 0, 0, "", '-'},
    {4, 7, "KeyCaptureOff", '-', 0, 0, 0, "", '-'},
    {4, 8, "Show", '-', 0, 0, 0, "", '-'},
    {4, 9, "Hide", '-', 0, 0, 0, "", '-'},
    {5, 1, "PassBox", '-', 0, 0, 0, "", '-'},
    {5, 2, "GetPass", '-', 0, 0, 0, "", 'S'},
    {5, 3, "SetPass", 'S', 0, 0, 0, "", '-'},
    {5, 4, "ClearPass", '-', 0, 0, 0, "", '-'},
    {5, 5, "PassFont", 'S', 0, 0, 0, "", '-'},
    {5, 6, "PassFontBox", '-', 0, 0, 0, "", '-'},
    {5, 7, "PassFontColor", 'S', 0, 0, 5, "", '-'},
    {5, 8, "PassBoxColor", 'S', 0, 0, 5, "", '-'},
    {5, 9, "BColorPassBox", '-', 0, 0, 0, "", '-'},
    {5, 10, "FColorPassBox", '-', 0, 0, 0, "", '-'},
    {5, 11, "SetMaskChar", 'S', 0, 0, 0, "", '-'},
    {5, 12, "PassBoxHide", '-', 0, 0, 0, "", '-'},
};

TEST(QuillWizard, EveryDescribedCommandAtItsOffsets)
{
    // This guards the table and not the writer: the groups hold 8, 4, 3, 9 and 12 commands, 36 in
    // all, and a lost row would otherwise just shorten the loop unnoticed.
    ASSERT_EQ(std::size(kSignatures), 36u);
    for (const Signature& s : kSignatures) {
        SCOPED_TRACE(s.name);
        // A new record for every command brings back the fill bytes, so a field the writer skips
        // cannot pass on a value left by the command before.
        Record r;
        ASSERT_TRUE(quill::WriteCommandDescription(s.group, s.index, r.bytes, Token));
        EXPECT_EQ(r.Text(0x00), s.name);
        // The description has to open with a line break, and the next check asks for something
        // after those two characters.
        EXPECT_EQ(r.Text(0x04).substr(0, 2), "\r\n");
        EXPECT_GT(r.Text(0x04).size(), 2u);
        // The flag byte is compared with a bool, so a set flag must be exactly 1; another non-zero
        // value fails.
        EXPECT_EQ(r.bytes[0x08], s.argument == 'N');
        EXPECT_EQ(r.Integer(0x0C), s.least);
        EXPECT_EQ(r.Integer(0x10), s.greatest);
        // The text about a number argument is tied to its flag in both directions: present for
        // 'N', an empty string otherwise. The same pairing holds at 0x2C, 0x34 and 0x3C for the
        // other letters.
        EXPECT_EQ(r.Text(0x14).empty(), s.argument != 'N');
        EXPECT_EQ(r.bytes[0x18], s.argument == 'S');
        EXPECT_EQ(r.Integer(0x1C), s.kind);
        EXPECT_EQ(r.Text(0x20), s.choices);
        EXPECT_EQ(r.Integer(0x24), 0);
        EXPECT_EQ(r.Integer(0x28), 0);
        EXPECT_EQ(r.Text(0x2C).empty(), s.argument != 'S');
        EXPECT_EQ(r.bytes[0x30], s.result == 'N');
        EXPECT_EQ(r.Text(0x34).empty(), s.result != 'N');
        EXPECT_EQ(r.bytes[0x38], s.result == 'S');
        EXPECT_EQ(r.Text(0x3C).empty(), s.result != 'S');
        EXPECT_FALSE(r.Text(0x40).empty()) << "every description has a remark";
        // No command fills these fields, yet they must be written: left at the fill value, a text
        // would fail as an unknown token and an integer would not be 0.
        for (size_t t : {0x44, 0x48, 0x4C, 0x50}) EXPECT_EQ(r.Text(t), "");
        for (size_t i : {0x54, 0x58, 0x5C, 0x60}) EXPECT_EQ(r.Integer(i), 0);
        EXPECT_EQ(r.bytes[0x64], 0);
        EXPECT_EQ(r.bytes[0x65], 0);
        ExpectHostBytesKept(r);
    }
}

TEST(QuillWizard, PairsOutsideTheGroupsAnswerNoAndLeaveTheRecordReset)
{
    // The first five pairs lie one past the end of each group. Then come groups and indexes just
    // outside the range, and 0xFFFFFFFF, which would slip under an upper bound if it were compared
    // as a signed -1.
    const uint32_t pairs[][2] = {{1, 9}, {2, 5}, {3, 4}, {4, 10}, {5, 13}, {0, 1}, {6, 1}, {1, 0}, {5, 0},
                                 {0xFFFFFFFFu, 1}, {1, 0xFFFFFFFFu}};
    for (const auto& p : pairs) {
        SCOPED_TRACE(::testing::Message() << p[0] << "," << p[1]);
        Record r;
        // A full record first: the refused call must leave no trace of it.
        ASSERT_TRUE(quill::WriteCommandDescription(4, 1, r.bytes, Token));
        EXPECT_FALSE(quill::WriteCommandDescription(p[0], p[1], r.bytes, Token));
        ExpectReset(r);
    }
    // Here two accepted calls share one buffer. Command 4,1 sets a choice list, kind 2 and the
    // text argument flag, none of which 4,3 has, so the second call must clear all three.
    Record r;
    quill::WriteCommandDescription(4, 1, r.bytes, Token);
    // Without this check the later ones could pass merely because the choices had not been there
    // in the first place.
    ASSERT_EQ(r.Text(0x20), "None,Bevel");
    quill::WriteCommandDescription(4, 3, r.bytes, Token);
    EXPECT_EQ(r.Text(0x00), "AcceptEnter");
    EXPECT_EQ(r.Text(0x20), "") << "no choices left from the previous command";
    EXPECT_EQ(r.Integer(0x1C), 0);
    EXPECT_EQ(r.bytes[0x18], 0);
}

TEST(QuillWizard, GroupRecordsAndTheirBounds)
{
    // A group record is three text fields at 0, 4 and 8, in the order of the columns here, so it
    // ends at byte 12.
    const char* const texts[][3] = {
        {"Text commands", "Receiving and setting quillpad text",
         "These are basic quillpad commands, used for text manipulation. \r\n\r\n"
         "The most important are: GetContent and SetContent"},
        {"Color commands", "Adjusting background and foreground colors",
         "\r\nColor commands are used for changing quillpad background color and font color. \r\n\r\n"
         "You can set colors using RGB values in script (SetColor, SetFontColor) or by displaying Color box to "
         "the user (BColorBox, FColorBox)."},
        {"Font commands", "Adjusting quillpad font attributes",
         "\r\nUse font commands to set font name and size from script (SetFont, SetFontSize) or by displaying "
         "Font box to the user (FontBox).\r\n\r\nFont box is displayed on runtime."},
        {"Appearance", "Quillpad appearance on screen",
         "\r\nSet quillpad visibility (Show, Hide) or border (SetBorder)."},
        {"PasswordBox commands", "Commands used for adjusting password box",
         "\r\nInitialize password box with PassBox command, and adjust properties with other available "
         "commands."},
    };
    for (uint32_t g = 1; g <= 5; ++g) {
        Record r;
        ASSERT_TRUE(quill::WriteGroupDescription(g, r.bytes, Token));
        // Groups count from 1 and the table from 0, hence g - 1; the field's number times four is
        // its offset.
        for (size_t f = 0; f < 3; ++f) EXPECT_EQ(r.Text(f * 4), texts[g - 1][f]) << "group " << g;
        EXPECT_TRUE(r.Untouched(12, sizeof r.bytes)) << "group " << g;
    }
    // A refused group differs from a refused command: the buffer keeps all its fill bytes, where
    // the command writer leaves a reset record.
    for (uint32_t g : {0u, 6u, 0xFFFFFFFFu}) {
        Record r;
        EXPECT_FALSE(quill::WriteGroupDescription(g, r.bytes, Token));
        EXPECT_TRUE(r.Untouched(0, sizeof r.bytes)) << "group " << g << " writes nothing";
    }
}

TEST(QuillWizard, PluginRecord)
{
    Record r;
    quill::WritePluginDescription(r.bytes, Token);
    // The comparison takes in the blank after the last line break, which is easily lost when the
    // text is edited.
    EXPECT_EQ(r.Text(0x00), "Real quillpad finally in your MMB project\r\n\r\nFeatures :\r\n\r\n"
                            " - multi-line quillpades\r\n - word-wrapping\r\n"
                            " - copy/cut/paste with keyboard shortcuts or right-click menu\r\n"
                            " - dynamic resizing\r\n - lower & upper-case conversion\r\n"
                            " - string length measuring\r\n"
                            " - background / font color defined from script or color box\r\n"
                            " - font defined from script or font box\r\n"
                            " - special password box with many options\r\n"
                            " - key capturing through handler\r\n - vertical and horizontal scrollers\r\n ");
    // These three texts are only required to be there; their wording is not fixed by this test.
    for (size_t t : {0x04, 0x08, 0x0C}) EXPECT_FALSE(r.Text(t).empty()) << "offset " << t;
    EXPECT_EQ(r.Integer(0x10), 133);
    EXPECT_EQ(r.Integer(0x14), 100);
    EXPECT_EQ(r.Integer(0x18), 5);
    EXPECT_EQ(r.Integer(0x1C), 28);
    EXPECT_EQ(r.Text(0x20), "");
    EXPECT_EQ(r.Text(0x24), "");
    EXPECT_EQ(r.Integer(0x28), 0);
    EXPECT_EQ(r.Integer(0x2C), 0);
    EXPECT_EQ(r.bytes[0x30], 0);
    EXPECT_EQ(r.bytes[0x31], 0);
    // Twelve four-byte fields and the two flags at 0x30 and 0x31 make 48 + 2 = 50 bytes, so the
    // record ends at 0x32.
    EXPECT_TRUE(r.Untouched(0x32, sizeof r.bytes));
}

TEST(QuillWizard, NullRecordIsLeftAlone)
{
    // This call returns nothing, so the test is simply that it comes back. The two calls after it
    // use a valid group and command, which leaves the null record as the one reason for false.
    quill::WritePluginDescription(nullptr, Token);
    EXPECT_FALSE(quill::WriteGroupDescription(1, nullptr, Token));
    EXPECT_FALSE(quill::WriteCommandDescription(1, 1, nullptr, Token));
}

// The texts where a copy most easily goes wrong: blanks at the end, the spelling as given, several lines.
TEST(QuillWizard, TextsByteForByte)
{
    struct Case {
        uint32_t group, index;
        // The offset selects the field: 0x04 is the description, 0x14 and 0x2C explain the
        // argument, 0x34 the number result, and 0x40 is the remark.
        size_t offset;
        const char* text;
    } cases[] = {
        {1, 2, 0x04, "\r\nFills quillpad with text from string variable "},
        {1, 6, 0x04, "\r\nCounts number of characters in quillpad. Number is then transfered to numerical variable."},
        {1, 6, 0x34, "Quillpad content length (number of entered characters)"},
        {3, 1, 0x04, "\r\nSets quillpad font.\r\n\r\nSpecify font name. If it doesn't exist on user's computer, default "
                     "(Tahoma) font is used."},
        {3, 1, 0x2C, "Font name. For example: \r\n\r\nArial\r\nTimes New Roman\r\nCourier New"},
        {3, 2, 0x14, "Font size. Minimum value is 6"},
        {3, 3, 0x04, "\r\nOpens Font box on runtime. User picks it's own font."},
        {4, 1, 0x04, "\r\nSets quillpad border style "},
        {4, 1, 0x2C, "Quillpad border style can be 'Bevel' or 'None'."},
        {4, 5, 0x04, "\r\nSets handler for KeyCapture command. Use it before starting key capturing.\r\n\r\n"
                     "Handler is a combination of shortcut keys, passed to MMB when some event occurs.\r\n\r\n"
                     "MMB script recognizes combination: SHIFT+CTRL+ALT+key (with or without all 3 system keys)."},
        {4, 5, 0x2C, "Shortcut combination. Use comma as a separator. For example: \r\n\r\nSHIFT,CTRL,ALT,D\r\n"
                     "CTRL,,ALT,O\r\n,,,H\r\n\r\nIf you don't use some of system keys, leave comma separator, as "
                     "example shows."},
        {4, 5, 0x40, "Shortcut combination must be available - be sure that task schedulers don't use it."},
        {4, 7, 0x04, "\r\nTurns key capturing off. "},
        {5, 1, 0x04, "\r\nInitializes password quillpad.\r\n\r\nEntered characters are masked."},
        {5, 3, 0x04, "\r\nPuts passsword to quillpad. Password comes from string variable."},
        {5, 8, 0x2C, "RGB value for password quillpad background color. RGB stands for: Red, Green, Blue. This "
                     "three components accept values in range 0-255"},
        {5, 12, 0x40, "This command does not need variables."},
    };
    for (const Case& c : cases) {
        Record r;
        ASSERT_TRUE(quill::WriteCommandDescription(c.group, c.index, r.bytes, Token));
        std::string text = r.Text(c.offset);
        // Comparing the lengths first makes a lost blank at the end show up as two different
        // numbers, where the printed texts would look alike.
        EXPECT_EQ(text.size(), std::strlen(c.text)) << c.group << "." << c.index;
        EXPECT_EQ(text, c.text) << c.group << "." << c.index;
    }
}

} // namespace
