// The list view's row text split into caption and sub-items, the image index bound and the picture kinds.
#include "PictureKind.h"
#include "RowText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// n fields f1 .. fn joined by the separator.
std::string Fields(int n, char separator = ',')
{
    std::string text;
    // The separator goes before every field but the first, so Fields(3) gives "f1,f2,f3" with none
    // at the end.
    for (int i = 1; i <= n; ++i) text += (i > 1 ? std::string(1, separator) : std::string()) + "f" + std::to_string(i);
    return text;
}

// A row text of up to 13 fields gives the caption and exactly 23 sub-items, padded with empty
// ones: 13 fields fill 12 and leave 11 empty. From 14 fields on the caption stands alone. The ",,"
// row shows that the separator is added to the end of the text before the split, since the
// unmatched caption keeps it.
TEST(RowText, SplitsByItsSteps)
{
    const std::vector<std::string> none;
    struct Case {
        const char* name;
        std::string rowText;
        std::string separator;
        std::string caption;
        std::vector<std::string> firstSubItems;  // the rest of 23 are empty
        // False means that the list has no entries at all, which differs from 23 empty ones; a row
        // that uses none with true expects the latter.
        bool hasSubItems;
    } cases[] = {
        {"13 fields keep all", Fields(13), ",", "f1",
         {"f2", "f3", "f4", "f5", "f6", "f7", "f8", "f9", "f10", "f11", "f12", "f13"}, true},
        {"14 fields keep the caption alone", Fields(14), ",", "f1", none, false},
        {"24 fields keep the caption alone", Fields(24), ",", "f1", none, false},
        {"more than 24: the rest is dropped", Fields(30), ",", "f1", none, false},
        {"empty separator never matches", "a,b", "", "a,b", none, true},
        {"two characters never match", "a,,b", ",,", "a,,b,,", none, true},
        {"separators in a row and at the end", "a,b,,d,", ",", "a", {"b", "", "d", ""}, true},
        {"empty row text", "", ",", "", none, true},
        {"empty row text and separator", "", "", "", none, true},
        {"case counts", "aXbxc", "x", "aXb", {"c"}, true},
        {"one field", "solo", ";", "solo", none, true},
    };
    for (const Case& c : cases) {
        RowCells row = SplitRowText(c.rowText, c.separator);
        EXPECT_EQ(row.caption, c.caption) << c.name;
        if (!c.hasSubItems) {
            EXPECT_TRUE(row.subItems.empty()) << c.name;
            continue;
        }
        // The size must be right before the loop, which would otherwise compare too few sub-items
        // and still pass.
        ASSERT_EQ(row.subItems.size(), 23u) << c.name;
        for (size_t i = 0; i < row.subItems.size(); ++i) {
            std::string want = i < c.firstSubItems.size() ? c.firstSubItems[i] : "";
            EXPECT_EQ(row.subItems[i], want) << c.name << " sub-item " << i;
        }
    }
}

TEST(RowText, ImageIndexIsKeptFrom0To14Only)
{
    const struct {
        // An index outside 0 to 14 becomes -1; the two extremes show that this holds far from the
        // bounds too.
        int32_t in, out;
    } cases[] = {{0, 0}, {14, 14}, {15, -1}, {-1, -1}, {-2, -1}, {INT32_MIN, -1}, {INT32_MAX, -1}};
    for (auto c : cases) EXPECT_EQ(RowImageIndex(c.in), c.out) << c.in;
}

// The whole extension of the last path part counts: "x.bmpx" is no bitmap, a dot in a folder name
// is ignored, and "bmp" without a dot has no extension.
TEST(PictureKind, ExtensionDecidesInAnyLetterCase)
{
    const struct {
        const char* path;
        PictureKind kind;
    } cases[] = {
        {"C:\\pics\\a.bmp", PictureKind::Bitmap},     {"C:\\pics\\A.BMP", PictureKind::Bitmap},
        {"x.Ico", PictureKind::Icon},                 {"x.wmf", PictureKind::Metafile},
        {"x.EMF", PictureKind::EnhancedMetafile},     {"x.png", PictureKind::Unknown},
        {"C:\\pics.bmp\\noext", PictureKind::Unknown}, {"x.bmpx", PictureKind::Unknown},
        {"", PictureKind::Unknown},                   {"bmp", PictureKind::Unknown},
    };
    for (auto c : cases) EXPECT_EQ(PictureKindOfPath(c.path), c.kind) << c.path;
}

} // namespace
