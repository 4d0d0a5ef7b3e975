// The fuzzer's arguments from a seed.
#include "FuzzArguments.h"

#include <climits>
#include <cstdio>

namespace fuzz {

namespace {

// Texts that parse, almost parse or look like they should: colours, Booleans, font names and styles,
// dates, times, keywords, numbers, paths inside the source folder, row texts and path macros.
const char* const kWords[] = {
    "255,0,0", "0,128,255", " 1, 2 ,3", "1,2", "1,2,3,4", ",,", "1,,3", "$FF,$80,$00", "0x10,0x20,0x30",
    "-1,-2,-3", "256,256,256", "2147483648,0,0", "+1,+2,+3", "1 ,2,3", "a,b,c", "#FF8000", "255.0,0,0",
    "True", "False", "true", "FALSE", "TRUE ", " True", "1", "0", "-1", "yes", "no", "T", "Fals", "",
    "Tahoma", "Liberation Sans", "Courier New", "MS Sans Serif", "NoSuchFontAtAll", "tahoma",
    "A font name that is far longer than thirty-one characters", "BOLD", "ITALIC", "BOLDITALIC", "REGULAR",
    "bold", "Bold Italic", "UNDERLINE", "2024-02-29", "2023-02-29", "31.12.1999", "1.1.0001", "12/31/9999",
    "0/0/0", "12:00:00", "23:59:59", "24:00:00", "99:99:99", "12:60", "-1:00", "00:00:00.000", "Bevel",
    "None", "NONE", "bevel", "Horizontal", "VERTICAL", "Both", "both ", "Ctrl+Alt+F5", "Shift+Ctrl+A",
    "Alt+", "+", "Ctrl+Ctrl+Ctrl", "F24", "2147483647", "2147483648", "-2147483648", "-2147483649",
    "4294967296", "99999999999999999999", "0x7FFFFFFF", "$7FFFFFFF", " 5", "5 ", "1e3", "+0", "-0", "07",
    "<SrcDir>\\fuzz.txt", "<SrcDir>\\", "<SrcDir>\\missing\\folder\\file.txt", "<SrcDir>\\fuzz.bmp",
    "<SrcDir>\\grid.txt", "fuzz.txt", "sub\\name.txt", "name with spaces.txt", "trailing.dot.", "CON",
    "NUL", "AUX.txt", "a|b|c", "a;b;c", "|", "||||", "a||b", ";", "\t", "\r\n", "\r", "\n", "\r\n\r\n",
    "<CD>\\", "<Windows>\\", "<System>\\", "<Embedded>\\", "<SrcDrive>\\", "<srcdir>\\", "<SrcDir>",
};

// Values at and beside the edges of 8, 16 and 32-bit ranges, plus small counts. NumberText and
// RandomNumber both draw from here, so a new entry changes which values a given seed produces.
const int32_t kNumbers[] = {
    INT_MIN, INT_MIN + 1, -65536, -32768, -256, -2, -1, 0, 1, 2, 3, 5, 6, 7, 8, 10, 16, 31, 32, 50, 72,
    99, 100, 101, 255, 256, 1000, 2500, 2501, 32767, 32768, 65535, 65536, 1000000, INT_MAX - 1, INT_MAX,
};

// Half the numbers come from kNumbers, the rest from -1000 to 999. The sum is kept in 64 bits so
// that it can leave the 32-bit range without overflow: INT_MAX plus 1, times 10, is written as
// 21474836480.
std::string NumberText(Rng& rng)
{
    int64_t n = rng.OneIn(2) ? kNumbers[rng.Below(sizeof kNumbers / sizeof kNumbers[0])]
                             : static_cast<int64_t>(rng.Next() % 2000) - 1000;
    if (rng.OneIn(4)) n += rng.OneIn(2) ? 1 : -1;
    if (rng.OneIn(8)) n *= 10;
    return std::to_string(n);
}

// Applies one to three edits to its own copy of the text, so the word table stays as it is. On an
// empty text only the insertion has an effect; the other two cases leave it empty.
std::string Mutated(Rng& rng, std::string text)
{
    int edits = 1 + static_cast<int>(rng.Below(3));
    for (int i = 0; i < edits; ++i) {
        // An empty text has no position to draw, so the edit goes to 0. Otherwise the position is
        // that of an existing character, and an insertion lands before it.
        size_t at = text.empty() ? 0 : rng.Below(static_cast<uint32_t>(text.size()));
        // 1 to 255, never 0: the text is passed on by c_str(), and a zero byte would end it early.
        char c = static_cast<char>(1 + rng.Below(255));
        switch (rng.Below(3)) {
        case 0:
            text.insert(at, 1, c);
            break;
        case 1:
            if (!text.empty()) text.erase(at, 1);
            break;
        default:
            if (!text.empty()) text[at] = c;
            break;
        }
    }
    return text;
}

std::string Bytes(Rng& rng, size_t length)
{
    std::string text(length, ' ');
    for (char& c : text) c = static_cast<char>(1 + rng.Below(255));
    return text;
}

// Lines of printable characters, each ended by CR LF, up to the given length.
std::string Lines(Rng& rng, size_t length, size_t lineLength)
{
    // The loop adds whole lines and may overshoot by up to lineLength + 1 characters, which the
    // reserve allows for. The final resize cuts back to exactly the length asked for, so the last
    // line can lose its CR LF or only the LF. A lineLength of 0 would leave Below nothing to draw
    // from.
    std::string text;
    text.reserve(length + lineLength + 2);
    while (text.size() < length) {
        size_t n = 1 + rng.Below(static_cast<uint32_t>(lineLength));
        for (size_t i = 0; i < n; ++i) text += static_cast<char>(' ' + rng.Below(95));
        text += "\r\n";
    }
    text.resize(length);
    return text;
}

std::string RowText(Rng& rng)
{
    const char* separators[] = {"|", ";", ",", "", "\t", "||"};
    std::string sep = separators[rng.Below(6)];
    // Usually 0 to 7 cells, now and then up to 399. No cells gives an empty row.
    uint32_t cells = rng.OneIn(20) ? rng.Below(400) : rng.Below(8);
    std::string row;
    for (uint32_t i = 0; i < cells; ++i) {
        // The separator is written even where the cell stays empty, so with "|" and an empty
        // second cell three cells read "c0||c2".
        if (i) row += sep;
        if (!rng.OneIn(4)) row += "c" + std::to_string(i);
    }
    return row;
}

} // namespace

// The big text is tested before the pick is used and so overrides it. The limit decides whether
// and how that extra draw happens, so a seed repeats its texts only with the same --big value.
TextArg RandomText(Rng& rng, const TextLimits& limits)
{
    TextArg arg;
    uint32_t pick = rng.Below(100);
    if (limits.bigOneIn && rng.OneIn(limits.bigOneIn)) {
        // A megabyte of text lines. Binary texts stay short: a megabyte of them costs the edit control
        // itself 30 s to 3 minutes (see the large-text benchmark).
        arg.text = Lines(rng, 1 << 20, limits.bigLine);
        arg.kind = "1 MB in lines";
    } else if (pick < 6) {
        // The text stays empty here; the caller has to look at isNull to pass a null pointer
        // instead of an empty string.
        arg.isNull = true;
        arg.kind = "null";
    } else if (pick < 14) {
        arg.kind = "empty";
    } else if (pick < 50) {
        arg.text = kWords[rng.Below(sizeof kWords / sizeof kWords[0])];
        arg.kind = "word";
    } else if (pick < 62) {
        arg.text = Mutated(rng, kWords[rng.Below(sizeof kWords / sizeof kWords[0])]);
        arg.kind = "mutated word";
    } else if (pick < 72) {
        arg.text = NumberText(rng);
        arg.kind = "number";
    } else if (pick < 78) {
        arg.text = NumberText(rng) + "," + NumberText(rng) + "," + NumberText(rng);
        arg.kind = "colour of numbers";
    } else if (pick < 84) {
        arg.text = RowText(rng);
        arg.kind = "row";
    } else if (pick < 92) {
        arg.text = Bytes(rng, 1 + rng.Below(64));
        arg.kind = "binary";
    } else if (pick < 94) {
        // The counter is an int because an unsigned char could never reach 256 and the loop would
        // not end.
        for (int c = 1; c < 256; ++c) arg.text += static_cast<char>(c);
        arg.kind = "every byte";
    } else if (pick < 98) {
        arg.text = Lines(rng, 256 + rng.Below(16 * 1024), 200);
        arg.kind = "lines";
    } else {
        arg.text = std::string(1 + rng.Below(static_cast<uint32_t>(limits.longestLine)), 'W');
        arg.kind = "one long line";
    }
    // Done last, on the finished text, because mutated and binary texts can form a path by chance
    // as well.
    if (!arg.isNull) KeepPathsInside(arg.text);
    return arg;
}

// Half the draws are edge values, four in ten lie from -4 to 35, close to small indexes and
// counts, and one in ten is any 32-bit pattern.
int32_t RandomNumber(Rng& rng)
{
    uint32_t pick = rng.Below(10);
    if (pick < 5) return kNumbers[rng.Below(sizeof kNumbers / sizeof kNumbers[0])];
    // The cast comes before the subtraction so that a draw of 0 gives -4.
    if (pick < 9) return static_cast<int32_t>(rng.Below(40)) - 4;
    return static_cast<int32_t>(static_cast<uint32_t>(rng.Next()));
}

// Replaces characters in place, one for one, so the length never changes. Each dot is judged by
// the one after it, so ".." becomes "_." and "..." becomes "__.".
void KeepPathsInside(std::string& text)
{
    static const std::string kSrcDir = "<SrcDir>\\";
    // Only this exact spelling at the very start is kept. "<srcdir>\" differs in case and becomes
    // "[srcdir>\".
    size_t keep = text.compare(0, kSrcDir.size(), kSrcDir) == 0 ? kSrcDir.size() : 0;
    for (size_t i = keep; i < text.size(); ++i) {
        char& c = text[i];
        // Another macro would name a system folder, a drive root or the temporary folder.
        if (c == '<') c = '[';
        // "X:\" and "X:/" name a drive root.
        if (c == ':' && i + 1 < text.size() && (text[i + 1] == '\\' || text[i + 1] == '/')) c = ';';
        // ".." climbs out of the folder.
        if (c == '.' && i + 1 < text.size() && text[i + 1] == '.') c = '_';
    }
    // A leading separator names the root of the current drive, two of them a network share.
    size_t i = keep;
    while (i < text.size() && (text[i] == '\\' || text[i] == '/')) text[i++] = '_';
}

// Makes one printable line for the call log, from at most the first 40 bytes.
std::string Describe(const TextArg& arg)
{
    if (arg.isNull) return "null";
    std::string shown;
    for (size_t i = 0; i < arg.text.size() && i < 40; ++i) {
        // Without the unsigned type a byte above 127 would be negative and print as eight hex
        // digits instead of two.
        unsigned char c = static_cast<unsigned char>(arg.text[i]);
        // Quotes and backslashes are escaped too, so a backslash in the output always starts an
        // escape.
        if (c >= 32 && c < 127 && c != '"' && c != '\\') {
            shown += static_cast<char>(c);
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            shown += hex;
        }
    }
    std::string out = "\"" + shown + (arg.text.size() > 40 ? "\"..." : "\"");
    if (arg.text.size() > 40) out += " (" + std::to_string(arg.text.size()) + " bytes, " + arg.kind + ")";
    return out;
}

} // namespace fuzz
