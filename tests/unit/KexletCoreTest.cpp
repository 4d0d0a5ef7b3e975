// The controls plug-in's platform-free core: argument histories, script lines and font arguments.
#include "Channels.h"
#include "FontSpec.h"
#include "ScriptLines.h"

#include <gtest/gtest.h>

namespace {

TEST(Channels, HistoriesKeepTheNewestFirstAndDropTheOldest)
{
    Channels ch;
    for (const char* t : {"a", "b", "c", "d"}) ch.PushFile(t);
    EXPECT_EQ(ch.FileArgs[0], "d");
    EXPECT_EQ(ch.FileArgs[1], "c");
    EXPECT_EQ(ch.FileArgs[2], "b");

    for (int v : {1, 2, 3, 4, 5}) ch.PushData(v);
    EXPECT_EQ(ch.DataArgs[0], 5);
    // After five pushes slot 3 holds the 2: each push moves the values one slot on, and the 1 has
    // been pushed out.
    EXPECT_EQ(ch.DataArgs[3], 2);

    // A null pointer counts as an empty text and still takes a slot, so "d" moves to slot 1.
    ch.PushFile(nullptr);
    EXPECT_EQ(ch.FileArgs[0], "");
    EXPECT_EQ(ch.FileArgs[1], "d");
}

TEST(Channels, ArgumentsNeverReachTheResultCells)
{
    Channels ch;
    // The results have cells of their own, so pushing arguments between setting a result and
    // reading it must not change it.
    ch.FileResult = "kept";
    ch.DataResult = 11;
    ch.PushFile("new");
    ch.PushData(99);
    EXPECT_STREQ(ch.ResultText(), "kept");
    EXPECT_EQ(ch.DataResult, 11);
}

TEST(Channels, EmptyResultIsAConstantNonNullText)
{
    Channels ch;
    const char* first = ch.ResultText();
    ASSERT_NE(first, nullptr);
    EXPECT_STREQ(first, "");
    ch.FileResult = "x";
    ch.FileResult.clear();
    // Comparing two const char* compares addresses, not texts: once the result is cleared the same
    // constant must come back, not the string's own buffer, which held "x" a moment ago.
    EXPECT_EQ(ch.ResultText(), first);
}

TEST(ScriptLines, DefaultsAndNamedScripts)
{
    ScriptNames names;
    const struct {
        ScriptControl control;
        const char* line;
    } defaults[] = {
        {ScriptControl::ComboBox, "RunScript(\"ComboState\")"},
        {ScriptControl::ColorBox, "RunScript(\"ColorState\")"},
        {ScriptControl::CheckList, "RunScript(\"CheckState\")"},
        {ScriptControl::RadioPanel, "RunScript(\"RadioState\")"},
        {ScriptControl::FontComboBox, "RunScript(\"FontState\")"},
        {ScriptControl::ColorPicker, "RunScript(\"ColorPState\")"},
        {ScriptControl::ListView, "RunScript(\"LVState\")"},
        {ScriptControl::ShellCombo, "RunScript(\"ShellCState\")"},
    };
    for (const auto& d : defaults) EXPECT_EQ(names.Line(d.control), d.line);

    names.Set(ScriptControl::ComboBox, "My \"odd\", name\r\n");
    // The name goes between the quotes exactly as given, without escaping, so its own quotes and
    // line break end up in the line.
    EXPECT_EQ(names.Line(ScriptControl::ComboBox), "RunScript(\"My \"odd\", name\r\n\")");
    // The other controls must still give their defaults: a name belongs to one control only.
    for (const auto& d : defaults) {
        if (d.control != ScriptControl::ComboBox) {
            EXPECT_EQ(names.Line(d.control), d.line);
        }
    }

    // Only an empty name brings the default back; blanks count as a name.
    names.Set(ScriptControl::ComboBox, "   ");
    EXPECT_EQ(names.Line(ScriptControl::ComboBox), "RunScript(\"   \")");
    names.Set(ScriptControl::ComboBox, "");
    EXPECT_EQ(names.Line(ScriptControl::ComboBox), "RunScript(\"ComboState\")");
}

TEST(ScriptLines, AuthorLineCallsMessageWithAnEmptySecondArgument)
{
    EXPECT_EQ(AuthorLine("Team"), "Message(\"Team\",\"\")");
}

TEST(FontSpec, ReadsFaceStyleColourAndSize)
{
    const struct {
        const char* face;
        const char* style;
        const char* color;
        int32_t size;
        bool reads;
        // The style word must match exactly, in capitals and without a trailing blank; "bold" and
        // "BOLD " give None, but the font still reads.
        FontStyleWord wantStyle;
        // Red is in the lowest byte, so "1,2,3" gives 0x030201. A colour text such as "" or "x"
        // gives 0 and the font still reads, while "0,0,-1" makes the whole reading fail.
        int32_t wantColor;
    } cases[] = {
        {"Arial", "BOLD", "255,0,0", 12, true, FontStyleWord::Bold, 255},
        {"Arial", "ITALIC", "0,0,0", 9, true, FontStyleWord::Italic, 0},
        {"Arial", "BOLDITALIC", "0,0,255", -3, true, FontStyleWord::BoldItalic, 0xFF0000},
        {"Arial", "REGULAR", "", 0, true, FontStyleWord::Regular, 0},
        {"Arial", "bold", "1,2,3", 8, true, FontStyleWord::None, 0x030201},
        {"", "", "x", 8, true, FontStyleWord::None, 0},
        {"Arial", "BOLD ", "0,0,0", 8, true, FontStyleWord::None, 0},
        {"Arial", "BOLD", "0,0,-1", 8, false, FontStyleWord::None, 0},
    };
    for (const auto& c : cases) {
        Channels ch;
        // The order of the pushes matters: with the newest first, the colour ends in FileArgs[0],
        // the style in [1] and the face in [2].
        ch.PushFile(c.face);
        ch.PushFile(c.style);
        ch.PushFile(c.color);
        ch.PushData(c.size);
        auto spec = ReadFontSpec(ch);
        ASSERT_EQ(spec.has_value(), c.reads) << c.style << " " << c.color;
        if (!spec) continue;
        EXPECT_EQ(spec->face, c.face);
        EXPECT_EQ(spec->style, c.wantStyle) << c.style;
        EXPECT_EQ(spec->color, c.wantColor) << c.color;
        // The size is handed on as it came, 0 and negative values included.
        EXPECT_EQ(spec->points, c.size);
    }
}

TEST(FontSpec, FaceIsCutToThirtyOneCharacters)
{
    Channels ch;
    // The temporary string is gone after this statement, so the face can only be read later if
    // PushFile has copied it.
    ch.PushFile(std::string(40, 'F').c_str());
    ch.PushFile("BOLD");
    ch.PushFile("0,0,0");
    // No size was pushed here; the font reads without one.
    auto spec = ReadFontSpec(ch);
    ASSERT_TRUE(spec);
    EXPECT_EQ(spec->face, std::string(31, 'F'));
}

} // namespace
