// The wizard's description texts and the writers of its three records.
#include "WizardRecords.h"

#include <cstring>

namespace quill {
namespace {

// The two rows for a command without an argument or without a result. Their flags are false, so
// WriteCommandRow writes empty help texts for them, and RecordWriter::Text turns an empty or null
// pointer into kEmptyText.
constexpr ArgumentRow kNoArgument{};
constexpr ResultRow kNoResult{};

// The helpers from here to TextResult fill the positional rows of the command table. An argument
// helper sets either the number flag or the string flag, not both, which is why one help pointer
// per row is enough: WriteCommandRow sends it to the field whose flag is set.
constexpr ArgumentRow NumberArgument(int32_t least, int32_t greatest, const char* help)
{
    // The limits go into the record as given and are not compared with each other; SetFontSize
    // passes 6 and 0, and the host receives exactly these two numbers.
    return {true, least, greatest, false, 0, "", help};
}
// The choices stay empty here; a text argument with a fixed list of values goes through
// ChoiceArgument, which also sets the matching kind.
constexpr ArgumentRow TextArgument(StringKind kind, const char* help) { return {false, 0, 0, true, kind, "", help}; }
constexpr ArgumentRow ChoiceArgument(const char* choices, const char* help)
{
    // The choices are one text with commas between the values, as in "None,Bevel". It is handed on
    // whole; nothing here splits it or checks it.
    return {false, 0, 0, true, StringKindChoice, choices, help};
}
// Results carry a flag and a help text but no limits or kind, since the record has no such fields
// on its output side.
constexpr ResultRow NumberResult(const char* help) { return {true, false, help}; }
constexpr ResultRow TextResult(const char* help) { return {false, true, help}; }

// The one text that stands for every empty field. It has static storage like the other texts,
// because the record receives addresses and not copies: a text written into a record must stay in
// place for as long as the host may read it.
const char kEmptyText[] = "";

const char kPluginText[] = "Real quillpad finally in your MMB project\r\n"
                           "\r\n"
                           "Features :\r\n"
                           "\r\n"
                           " - multi-line quillpades\r\n"
                           " - word-wrapping\r\n"
                           " - copy/cut/paste with keyboard shortcuts or right-click menu\r\n"
                           " - dynamic resizing\r\n"
                           " - lower & upper-case conversion\r\n"
                           " - string length measuring\r\n"
                           " - background / font color defined from script or color box\r\n"
                           " - font defined from script or font box\r\n"
                           " - special password box with many options\r\n"
                           " - key capturing through handler\r\n"
                           " - vertical and horizontal scrollers\r\n"
                           " ";
const char kAuthorName[] = "The Quillpad team";
const char kWebAddress[] = "https://quillpad.example.org";
const char kEmailAddress[] = "quillpad@example.org";

// A group's position is its number: the host counts from 1, so group 1 is kGroups[0]. The order
// must match kGroupSizes and the blocks in kCommands, because the three tables are tied together
// by position alone.
const GroupRow kGroups[kGroupCount] = {
    {"Text commands",
     "Receiving and setting quillpad text",
     "These are basic quillpad commands, used for text manipulation. \r\n"
     "\r\n"
     "The most important are: GetContent and SetContent"},
    {"Color commands",
     "Adjusting background and foreground colors",
     "\r\n"
     "Color commands are used for changing quillpad background color and font color. \r\n"
     "\r\n"
     "You can set colors using RGB values in script (SetColor, SetFontColor) or by displaying Color "
     "box to the user (BColorBox, FColorBox)."},
    {"Font commands",
     "Adjusting quillpad font attributes",
     "\r\n"
     "Use font commands to set font name and size from script (SetFont, SetFontSize) or by "
     "displaying Font box to the user (FontBox).\r\n"
     "\r\n"
     "Font box is displayed on runtime."},
    {"Appearance",
     "Quillpad appearance on screen",
     "\r\n"
     "Set quillpad visibility (Show, Hide) or border (SetBorder)."},
    {"PasswordBox commands",
     "Commands used for adjusting password box",
     "\r\n"
     "Initialize password box with PassBox command, and adjust properties with other available "
     "commands."},
};

// The commands of the five groups one after the other, in the order of their indexes.
const uint32_t kGroupSizes[kGroupCount] = {8, 4, 3, 9, 12};

// Each row holds name, text, argument, result and remark. A command's index is its place within
// its group's block, counted from 1, so a row put in the middle renumbers the commands behind it
// in that group. A new row also needs its group's entry in kGroupSizes raised, or CommandRowOf
// will find the wrong rows for the later groups.
const CommandRow kCommands[] = {
    // Group 1: Text commands.
    {"GetContent",
     "\r\n" "Retrieves quillpad content to MMB string variable",
     kNoArgument,
     TextResult("String variable for quillpad content"),
     "After executing this command, your MMB string variable will contain quillpad content"},
    {"SetContent",
     "\r\n" "Fills quillpad with text from string variable ",
     TextArgument(StringKindText,
        "The new content of the quillpad."),
     kNoResult,
     "After executing this command, quillpad will contain text from string variable"},
    {"AddLine",
     "\r\n" "Adds a new line of string variable text to quillpad.",
     TextArgument(StringKindText,
        "New text line"),
     kNoResult,
     "After executing this command, quillpad will have new line of text received from string variable"},
    {"GetLowerCase",
     "\r\n" "Converts quillpad text to lower case and puts it to MMB string variable",
     kNoArgument,
     TextResult("String variable for quillpad content"),
     "Before transfer to string variable, quillpad text will be lower-case converted"},
    {"GetUpperCase",
     "\r\n" "Converts quillpad text to upper case and puts it to MMB string variable",
     kNoArgument,
     TextResult("String variable for quillpad content"),
     "Before transfer to string variable, quillpad text will be upper-case converted"},
    {"GetLength",
     "\r\n" "Counts number of characters in quillpad. Number is then transfered to numerical variable.",
     kNoArgument,
     NumberResult("Quillpad content length (number of entered characters)"),
     "After executing this command, MMB numerical variable will contain quillpad content length"},
    {"Clear",
     "\r\n" "Clears the content of the quillpad",
     kNoArgument,
     kNoResult,
     "After executing this command, content of quillpad will be erased"},
    {"ReadOnly",
     "\r\n" "Sets quillpad to read-only state. Users can't modify text. Useful for displaying info (log / "
     "progress / status lines).",
     kNoArgument,
     kNoResult,
     "AddLine command will work even after ReadOnly is set, so you can add info through scripts."},
    // Group 2: Color commands.
    {"SetColor",
     "\r\n" "Sets quillpad background color, using RGB values",
     TextArgument(StringKindRgb,
        "RGB value for quillpad background color. RGB stands for: Red, Green, Blue. This three "
        "components accept values in range 0-255"),
     kNoResult,
     "Recommended: do not use same or similar colors for background and font"},
    {"SetFontColor",
     "\r\n" "Sets quillpad font color, using RGB values",
     TextArgument(StringKindRgb,
        "RGB value for quillpad font color. RGB stands for: Red, Green, Blue. This three components "
        "accept values in range 0-255"),
     kNoResult,
     "Recommended: do not use same or similar colors for background and font"},
    {"BColorBox",
     "\r\n" "Opens Color box on runtime. User picks its own quillpad background color.",
     kNoArgument,
     kNoResult,
     "This command does not need variables, while it uses integrated color changing."},
    {"FColorBox",
     "\r\n" "Opens Color box on runtime. User picks its own quillpad font color.",
     kNoArgument,
     kNoResult,
     "This command does not need variables, while it uses integrated color changing."},
    // Group 3: Font commands.
    {"SetFont",
     "\r\n" "Sets quillpad font.\r\n"
     "\r\n"
     "Specify font name. If it doesn't exist on user's computer, default (Tahoma) font is used.",
     TextArgument(StringKindText,
        "Font name. For example: \r\n"
        "\r\n"
        "Arial\r\n"
        "Times New Roman\r\n"
        "Courier New"),
     kNoResult,
     "Choose some clear, readable font"},
    {"SetFontSize",
     "\r\n" "Set quillpad font size.",
     NumberArgument(6, 0,
        "Font size. Minimum value is 6"),
     kNoResult,
     "Usual font size is 9 - 12"},
    {"FontBox",
     "\r\n" "Opens Font box on runtime. User picks it's own font.",
     kNoArgument,
     kNoResult,
     "This command does not need variables, while it uses integrated font changing."},
    // Group 4: Appearance.
    {"SetBorder",
     "\r\n" "Sets quillpad border style ",
     ChoiceArgument("None,Bevel",
        "Quillpad border style can be 'Bevel' or 'None'."),
     kNoResult,
     "If 'None' is used, and background color value is identical to MMB app background, there will "
     "be no visible border between plugin and application."},
    {"ScrollStyle",
     "\r\n" "Sets quillpad scrollbar",
     ChoiceArgument("None,Vertical,Horizontal,Both",
        "Quillpad scrollbar can be 'None', 'Vertical', 'Horizontal', or 'Both'."),
     kNoResult,
     "Horizontal scrollbar disables word-wrap."},
    {"AcceptEnter",
     "\r\n" "Sets quillpad to accept Enter (Return) key for new line.",
     kNoArgument,
     kNoResult,
     "This command does not need variables."},
    {"PressReturn",
     "\r\n" "Emulates Return key press. Useful for log / status display",
     kNoArgument,
     kNoResult,
     "This command does not need variables."},
    {"SetHandler",
     "\r\n" "Sets handler for KeyCapture command. Use it before starting key capturing.\r\n"
     "\r\n"
     "Handler is a combination of shortcut keys, passed to MMB when some event occurs.\r\n"
     "\r\n"
     "MMB script recognizes combination: SHIFT+CTRL+ALT+key (with or without all 3 system keys).",
     TextArgument(StringKindText,
        "Shortcut combination. Use comma as a separator. For example: \r\n"
        "\r\n"
        "SHIFT,CTRL,ALT,D\r\n"
        "CTRL,,ALT,O\r\n"
        ",,,H\r\n"
        "\r\n"
        "If you don't use some of system keys, leave comma separator, as example shows."),
     kNoResult,
     "Shortcut combination must be available - be sure that task schedulers don't use it."},
    {"KeyCaptureOn",
     "\r\n" "Turns key capturing on. Every key is being passed to MMB string variable, using handler (see "
     "SetHandler command description).",
     kNoArgument,
     kNoResult,
     "In your MMB app, make a script with handler key-shortcut combination to retrieve string "
     "variable. Using TTS engine, you can get keyboard reader."},
    {"KeyCaptureOff",
     "\r\n" "Turns key capturing off. ",
     kNoArgument,
     kNoResult,
     "This command does not need variables."},
    {"Show",
     "\r\n" "Shows quillpad plugin if it was hidden, using Hide command.",
     kNoArgument,
     kNoResult,
     "This command doesn't require variables."},
    {"Hide",
     "\r\n" "Hides quillpad plugin. Use it before switching pages in MMB project, if quillpad should not be "
     "visible on all pages.",
     kNoArgument,
     kNoResult,
     "This command doesn't require variables."},
    // Group 5: PasswordBox commands.
    {"PassBox",
     "\r\n" "Initializes password quillpad.\r\n"
     "\r\n"
     "Entered characters are masked.",
     kNoArgument,
     kNoResult,
     "This command does not need variables. To return to normal quillpad, use PassBoxHide command."},
    {"GetPass",
     "\r\n" "Retrieves text typed in password quillpad to specified variable.",
     kNoArgument,
     TextResult("String variable for password quillpad content"),
     "After executing this command, your MMB string variable will contain quillpad content"},
    {"SetPass",
     "\r\n" "Puts passsword to quillpad. Password comes from string variable.",
     TextArgument(StringKindText,
        "New content of the password quillpad."),
     kNoResult,
     "After executing this command, quillpad will contain password from string variable"},
    {"ClearPass",
     "\r\n" "Erases password typed in quillpad.",
     kNoArgument,
     kNoResult,
     "This command does not need variables."},
    {"PassFont",
     "\r\n" "Sets font to be used for quillpad password.",
     TextArgument(StringKindText,
        "Font name"),
     kNoResult,
     "Font must be installed on client machine."},
    {"PassFontBox",
     "\r\n" "Displays Fonts dialogbox, giving your user ability to change password box font on runtime.",
     kNoArgument,
     kNoResult,
     "This command does not need variables. Font must be installed on client machine."},
    {"PassFontColor",
     "\r\n" "Sets password quillpad font color, using RGB values",
     TextArgument(StringKindRgb,
        "RGB value for password quillpad font color. RGB stands for: Red, Green, Blue. This three "
        "components accept values in range 0-255"),
     kNoResult,
     "Recommended: do not use same or similar colors for background and font"},
    {"PassBoxColor",
     "\r\n" "Sets password quillpad background color, using RGB values",
     TextArgument(StringKindRgb,
        "RGB value for password quillpad background color. RGB stands for: Red, Green, Blue. This "
        "three components accept values in range 0-255"),
     kNoResult,
     "Recommended: do not use same or similar colors for background and font"},
    {"BColorPassBox",
     "\r\n" "Opens Color box on runtime. User picks its own password quillpad background color.",
     kNoArgument,
     kNoResult,
     "This command does not need variables."},
    {"FColorPassBox",
     "\r\n" "Opens Color box on runtime. User picks its own password quillpad font color.",
     kNoArgument,
     kNoResult,
     "This command does not need variables."},
    {"SetMaskChar",
     "\r\n" "Sets character used for masking entered passwords.",
     TextArgument(StringKindText,
        "Character that will be used as mask for password box."),
     kNoResult,
     "Recommended: do not use small characters with low visibility"},
    {"PassBoxHide",
     "\r\n" "Hides password quillpad and returns to normal, multi-line mode.",
     kNoArgument,
     kNoResult,
     "This command does not need variables."},
};

// The literals repeat kGroupSizes and have to be changed along with it. Only the total of 36 is
// compared, so the split between the groups depends on the order of the blocks above.
static_assert(sizeof kCommands / sizeof kCommands[0] == 8 + 4 + 3 + 9 + 12, "every group's commands are listed");

// Stores at one offset of the host's record, whatever its alignment.
class RecordWriter {
public:
    // Both the record and the conversion function belong to the caller; the writer only keeps them
    // for the length of one call. It knows no record size, so each offset passed to it must lie
    // inside the host's record.
    RecordWriter(uint8_t* record, TextWord word) : record_(record), word_(word) {}
    // Stores the text's address as a 32-bit word, not its characters. The function word_ makes the
    // number from the pointer; the exports pass AddressOf, which is a plain cast.
    void Text(size_t offset, const char* text) const
    {
        // Null and empty texts both become kEmptyText, so word_ is never called with a null
        // pointer, and rows may leave a text out.
        uint32_t value = word_(text && *text ? text : kEmptyText);
        // Copying bytes works at any address, while a store through a uint32_t pointer would
        // require an aligned record.
        std::memcpy(record_ + offset, &value, sizeof value);
    }
    void Integer(size_t offset, int32_t value) const { std::memcpy(record_ + offset, &value, sizeof value); }
    // Writes a single byte, 1 or 0. The bytes up to the next field are left as the host had them,
    // so they cannot be relied on to be zero.
    void Flag(size_t offset, bool value) const { record_[offset] = value ? 1 : 0; }

private:
    uint8_t* record_;
    TextWord word_;
};

// The fields of the command record; each flag before a 32-bit field is followed by three bytes of the host.
enum CommandOffset : size_t {
    // The enum is unscoped so that its values pass as size_t offsets and take part in the loops
    // over the reserved fields. The last field is one byte at 0x65, so the host's record must have
    // room for at least 0x66, that is 102, bytes.
    kCommandName = 0x00,
    kCommandText = 0x04,
    kNumberInput = 0x08,
    kNumberInputMin = 0x0C,
    kNumberInputMax = 0x10,
    kNumberInputText = 0x14,
    kStringInput = 0x18,
    kStringInputKind = 0x1C,
    kStringInputChoices = 0x20,
    kStringInputReserved1 = 0x24,
    kStringInputReserved2 = 0x28,
    kStringInputText = 0x2C,
    kNumberOutput = 0x30,
    kNumberOutputText = 0x34,
    kStringOutput = 0x38,
    kStringOutputText = 0x3C,
    kRemark = 0x40,
    // Only the ends of the two reserved runs are named. The fields between them follow at steps of
    // 4: the texts at 0x44, 0x48, 0x4C and 0x50, the numbers at 0x54, 0x58, 0x5C and 0x60.
    kCommandReservedText1 = 0x44,
    kCommandReservedText4 = 0x50,
    kCommandReservedNumber1 = 0x54,
    kCommandReservedNumber4 = 0x60,
    kCommandReservedFlag1 = 0x64,
    kCommandReservedFlag2 = 0x65,
};

// Gives each field a defined value, so that nothing the host left in the record can be taken for
// part of a description. WriteCommandRow depends on it for the reserved fields, which it does not
// write itself. A field added to CommandOffset has to be added here too.
void ResetCommandRecord(const RecordWriter& out)
{
    out.Text(kCommandName, kEmptyText);
    out.Text(kCommandText, kEmptyText);
    out.Flag(kNumberInput, false);
    out.Integer(kNumberInputMin, 0);
    out.Integer(kNumberInputMax, 0);
    out.Text(kNumberInputText, kEmptyText);
    out.Flag(kStringInput, false);
    out.Integer(kStringInputKind, 0);
    out.Text(kStringInputChoices, kEmptyText);
    out.Integer(kStringInputReserved1, 0);
    out.Integer(kStringInputReserved2, 0);
    out.Text(kStringInputText, kEmptyText);
    out.Flag(kNumberOutput, false);
    out.Text(kNumberOutputText, kEmptyText);
    out.Flag(kStringOutput, false);
    out.Text(kStringOutputText, kEmptyText);
    out.Text(kRemark, kEmptyText);
    // The last offset is included: four texts are written, and the address at 0x50 ends just
    // before the first reserved number at 0x54.
    for (size_t offset = kCommandReservedText1; offset <= kCommandReservedText4; offset += 4)
        out.Text(offset, kEmptyText);
    for (size_t offset = kCommandReservedNumber1; offset <= kCommandReservedNumber4; offset += 4)
        out.Integer(offset, 0);
    out.Flag(kCommandReservedFlag1, false);
    out.Flag(kCommandReservedFlag2, false);
}

// Copies one table row over a record that ResetCommandRecord has already emptied. For ScrollStyle
// the number flag becomes 0 and its help empty, the string flag becomes 1, and the choice list and
// help text go to 0x20 and 0x2C.
void WriteCommandRow(const RecordWriter& out, const CommandRow& row)
{
    out.Text(kCommandName, row.name);
    out.Text(kCommandText, row.text);
    out.Flag(kNumberInput, row.argument.number);
    out.Integer(kNumberInputMin, row.argument.numberMin);
    out.Integer(kNumberInputMax, row.argument.numberMax);
    // The row has a single help text for both kinds of argument, so it is written here only for a
    // number; otherwise a text argument's help would also show up under the number input.
    out.Text(kNumberInputText, row.argument.number ? row.argument.help : kEmptyText);
    out.Flag(kStringInput, row.argument.string);
    out.Integer(kStringInputKind, row.argument.stringKind);
    // Written without a test of the kind, because rows that are not choices hold no list and Text
    // then stores kEmptyText.
    out.Text(kStringInputChoices, row.argument.choices);
    out.Text(kStringInputText, row.argument.string ? row.argument.help : kEmptyText);
    out.Flag(kNumberOutput, row.result.number);
    // The same rule as for the arguments: the one result help goes to the output field whose flag
    // is set, and the other gets the empty text.
    out.Text(kNumberOutputText, row.result.number ? row.result.help : kEmptyText);
    out.Flag(kStringOutput, row.result.string);
    out.Text(kStringOutputText, row.result.string ? row.result.help : kEmptyText);
    out.Text(kRemark, row.remark);
}

} // namespace

// Gives a pointer into the static table, or nullptr for a number outside 1 to kGroupCount. The
// caller does not own the row and must not free it.
const GroupRow* GroupRowOf(uint32_t group)
{
    // The lower bound matters because group is unsigned: for 0, group - 1 would wrap round to a
    // huge index.
    return group >= 1 && group <= kGroupCount ? &kGroups[group - 1] : nullptr;
}

// Finds a row by adding up the sizes of the groups before it. Group 4, index 2: 8 + 4 + 3 gives
// first = 15, and 15 + 2 - 1 = 16 is the row of ScrollStyle. Numbers outside the tables give
// nullptr.
const CommandRow* CommandRowOf(uint32_t group, uint32_t index)
{
    // The group is tested before kGroupSizes is read, and the short circuit keeps a bad group from
    // indexing outside that table.
    if (group < 1 || group > kGroupCount || index < 1 || index > kGroupSizes[group - 1]) return nullptr;
    size_t first = 0;
    // For group 1 the loop does not run and first stays 0, so index 1 is the first row of the
    // table.
    for (uint32_t g = 1; g < group; ++g) first += kGroupSizes[g - 1];
    return &kCommands[first + index - 1];
}

// Fills the plug-in's own record, whose last byte is the flag at 0x31, so 50 bytes are needed. The
// offsets are fixed by the host and the fields are written directly, as there is only one such
// record.
void WritePluginDescription(uint8_t* record, TextWord word)
{
    // A missing record is passed over in silence; there is no return value to report it with.
    if (!record) return;
    RecordWriter out(record, word);
    out.Text(0x00, kPluginText);
    out.Text(0x04, kAuthorName);
    out.Text(0x08, kWebAddress);
    out.Text(0x0C, kEmailAddress);
    out.Integer(0x10, 133);
    out.Integer(0x14, 100);
    // The same constant bounds GroupRowOf, so each group number from 1 up to the count written
    // here has a description.
    out.Integer(0x18, static_cast<int32_t>(kGroupCount));
    // What the host makes of this count is its own; it is not the number of described commands.
    out.Integer(0x1C, 28);
    // The remaining fields have nothing to say, but are still written so that the record does not
    // keep values from before the call.
    out.Text(0x20, kEmptyText);
    out.Text(0x24, kEmptyText);
    out.Integer(0x28, 0);
    out.Integer(0x2C, 0);
    out.Flag(0x30, false);
    out.Flag(0x31, false);
}

// Writes three text addresses, 12 bytes in all. There are no flags or reserved fields, so no reset
// is needed.
bool WriteGroupDescription(uint32_t group, uint8_t* record, TextWord word)
{
    const GroupRow* row = GroupRowOf(group);
    // Both tests come before the first store, so an unknown group leaves the host's record as it
    // was. WriteCommandDescription differs here: it empties the record first.
    if (!row || !record) return false;
    RecordWriter out(record, word);
    out.Text(0x00, row->name);
    out.Text(0x04, row->summary);
    out.Text(0x08, row->text);
    return true;
}

// Gives true only when a command was found and written. The steps are reset, lookup, then row, and
// the result tells the host whether the record describes a command or is merely empty.
bool WriteCommandDescription(uint32_t group, uint32_t index, uint8_t* record, TextWord word)
{
    if (!record) return false;
    RecordWriter out(record, word);
    // Done before the lookup on purpose of order: a number without a command still leaves an
    // emptied record, not the description from an earlier call. It must also come before
    // WriteCommandRow, since afterwards it would wipe the row.
    ResetCommandRecord(out);
    const CommandRow* row = CommandRowOf(group, index);
    // Reached with index 5 in group 3, for example, which has only three commands: the record is
    // already empty and the answer is false.
    if (!row) return false;
    WriteCommandRow(out, *row);
    return true;
}

} // namespace quill
