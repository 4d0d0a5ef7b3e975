// The command descriptions for the host's plug-in wizard: the constant texts of the plug-in, its five
// command groups and the 36 described commands, and the writers that put them into the host's records.
#pragma once

#include <cstddef>
#include <cstdint>

namespace quill {

// The kinds of text argument the descriptions use.
enum StringKind : int32_t { StringKindText = 0, StringKindChoice = 2, StringKindRgb = 5 };

struct ArgumentRow {
    bool number = false;      // an integer through SetData
    int32_t numberMin = 0;
    int32_t numberMax = 0;
    bool string = false;      // a text through SetFile
    int32_t stringKind = 0;   // a StringKind, 0 without a text argument
    const char* choices = ""; // the allowed words of a StringKindChoice argument
    const char* help = "";
};

struct ResultRow {
    bool number = false;  // an integer fetched with GetData
    bool string = false;  // a text fetched with GetFile
    const char* help = "";
};

struct CommandRow {
    const char* name;
    const char* text;
    ArgumentRow argument;
    ResultRow result;
    const char* remark;
};

struct GroupRow {
    const char* name;
    const char* summary;
    const char* text;
};

constexpr uint32_t kGroupCount = 5;

// The group's row for 1 to 5, else nullptr.
const GroupRow* GroupRowOf(uint32_t group);
// The command's row for a group and an index from 1 within it, else nullptr.
const CommandRow* CommandRowOf(uint32_t group, uint32_t index);

// How a text field of a record holds its text: the 32-bit address the host reads. The plug-in gives the
// address itself; a native test gives a token it can map back.
using TextWord = uint32_t (*)(const char* text);

// The host's records are written field by field at their fixed offsets, never as a whole: the host's
// buffer may end right after the last field, and the three bytes after each flag are the host's own.
// A null record is left alone.
void WritePluginDescription(uint8_t* record, TextWord word);
// Writes only when the group exists.
bool WriteGroupDescription(uint32_t group, uint8_t* record, TextWord word);
// Resets every field first, also when the pair names no described command.
bool WriteCommandDescription(uint32_t group, uint32_t index, uint8_t* record, TextWord word);

} // namespace quill
