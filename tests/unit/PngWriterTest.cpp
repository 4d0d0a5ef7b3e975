// The stand-in host's PNG writer: checksums, chunk layout, and pixels that read back through inflate.
#include "PngWriter.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

uint32_t BigEndian(const std::vector<uint8_t>& b, size_t at)
{
    // The casts come before the shifts because a byte is promoted to int, where a high byte of
    // 0x80 or more shifted by 24 would run into the sign bit. Four bytes must exist from `at` on.
    return (uint32_t(b[at]) << 24) | (uint32_t(b[at + 1]) << 16) | (uint32_t(b[at + 2]) << 8) | b[at + 3];
}

struct Chunk {
    std::string type;
    std::vector<uint8_t> data;
    bool crcOk;
};

std::vector<Chunk> Chunks(const std::vector<uint8_t>& file)
{
    std::vector<Chunk> chunks;
    // The 8 bytes of signature are skipped. A chunk is a length, a type, the data and a checksum,
    // so it takes 12 bytes plus its data; IEND, with no data, takes exactly 12.
    for (size_t at = 8; at + 12 <= file.size();) {
        uint32_t length = BigEndian(file, at);
        Chunk c;
        c.type.assign(reinterpret_cast<const char*>(&file[at + 4]), 4);
        c.data.assign(file.begin() + static_cast<long>(at + 8), file.begin() + static_cast<long>(at + 8 + length));
        // The checksum covers the type and the data but not the length field, hence the start at
        // at + 4 and the length + 4 bytes.
        c.crcOk = png::Crc32(&file[at + 4], length + 4) == BigEndian(file, at + 8 + length);
        chunks.push_back(c);
        at += 12 + length;
    }
    return chunks;
}

// A small inflater for what the writer makes: one final block with the fixed Huffman codes.
class Inflater {
public:
    // Reading starts at bit 16, after the two bytes of zlib header. Only a reference to the data
    // is kept, so the vector has to outlive the Inflater.
    explicit Inflater(const std::vector<uint8_t>& z) : z_(z), bit_(16) {}

    std::vector<uint8_t> Run()
    {
        std::vector<uint8_t> out;
        EXPECT_EQ(Bits(1), 1u) << "not the final block";
        EXPECT_EQ(Bits(2), 1u) << "not fixed Huffman codes";
        // Both tables are indexed by symbol - 257. Symbol 265 gives index 8: base 11 and one extra
        // bit, so a length of 11 or 12.
        static const int kBase[] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                    31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
        static const int kExtra[] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                     2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
        for (;;) {
            int symbol = Symbol();
            if (symbol < 256) {
                out.push_back(static_cast<uint8_t>(symbol));
                continue;
            }
            if (symbol == 256) break;
            int length = kBase[symbol - 257] + static_cast<int>(Bits(kExtra[symbol - 257]));
            // Distance codes are Huffman codes and so are read with Code, not Bits. Codes 0 to 3
            // mean distances 1 to 4 without extra bits; higher codes carry extra bits, which are
            // not read here.
            int distanceCode = static_cast<int>(Code(5));
            EXPECT_LT(distanceCode, 4) << "the writer only uses short distances";
            size_t distance = static_cast<size_t>(distanceCode + 1);
            if (distance > out.size()) {
                ADD_FAILURE() << "distance beyond the start";
                break;
            }
            // The copy goes byte by byte because source and target may overlap: with distance 1 it
            // repeats the last byte `length` times, reading bytes it has just added.
            for (int i = 0; i < length; ++i) out.push_back(out[out.size() - distance]);
        }
        // The checksum starts at the next whole byte, so a partly used byte is rounded up: bit 17
        // gives byte 3. Nothing may follow its four bytes.
        size_t end = (bit_ + 7) / 8;
        EXPECT_EQ(BigEndian(z_, end), png::Adler32(out.data(), out.size()));
        EXPECT_EQ(end + 4, z_.size());
        return out;
    }

private:
    // Since C++17 the left side of >> is evaluated first, so the byte is chosen before bit_ moves
    // on. at() throws when the data runs out, which ends the loop in Run.
    uint32_t Bit() { return (z_.at(bit_ / 8) >> (bit_++ % 8)) & 1; }
    uint32_t Bits(int n)
    {
        uint32_t v = 0;
        // Plain numbers come lowest bit first, Huffman codes in Code highest bit first; mixing the
        // two up would misread the stream.
        for (int i = 0; i < n; ++i) v |= Bit() << i;
        return v;
    }
    uint32_t Code(int n)
    {
        uint32_t v = 0;
        for (int i = 0; i < n; ++i) v = (v << 1) | Bit();
        return v;
    }
    int Symbol()
    {
        // The code lengths are told apart by value: 7 bits up to 0x17 are symbols 256 to 279, 8
        // bits are 0 to 143 or 280 to 287, and the rest are 9 bits from 0x190 on, for 144 to 255.
        // Seven bits of 0x18 and a 0 make 0x30, symbol 0.
        uint32_t c = Code(7);
        if (c <= 0x17) return 256 + static_cast<int>(c);
        c = (c << 1) | Bit();
        if (c >= 0x30 && c <= 0xBF) return static_cast<int>(c - 0x30);
        if (c >= 0xC0 && c <= 0xC7) return 280 + static_cast<int>(c - 0xC0);
        c = (c << 1) | Bit();
        return 144 + static_cast<int>(c - 0x190);
    }

    const std::vector<uint8_t>& z_;
    size_t bit_;
};

TEST(PngWriter, ChecksumsMatchKnownValues)
{
    const char iend[] = "IEND";
    // As a chunk's checksum covers its type, this is also the one that ends every empty IEND
    // chunk.
    EXPECT_EQ(png::Crc32(reinterpret_cast<const uint8_t*>(iend), 4), 0xAE426082u);
    const char wiki[] = "Wikipedia";
    EXPECT_EQ(png::Adler32(reinterpret_cast<const uint8_t*>(wiki), std::strlen(wiki)), 0x11E60398u);
}

TEST(PngWriter, ImagesReadBackRowByRow)
{
    struct Case {
        int width, height;
        bool flat; // one colour with a few dots, as most of a screenshot is; else every byte differs
    };
    for (const Case c : {Case{1, 1, false}, Case{7, 3, false}, Case{300, 72, false}, Case{820, 640, true}}) {
        std::vector<uint8_t> rgb(static_cast<size_t>(c.width) * c.height * 3);
        // 997 is not a multiple of 3, so the dots of the flat image fall on red, green and blue in
        // turn.
        for (size_t i = 0; i < rgb.size(); ++i)
            rgb[i] = c.flat ? static_cast<uint8_t>(i % 997 == 0 ? 40 : 192) : static_cast<uint8_t>(i * 7 + i / 251);
        std::vector<uint8_t> file = png::Encode(c.width, c.height, rgb);
        ASSERT_EQ(std::memcmp(file.data(), "\x89PNG\r\n\x1a\n", 8), 0);
        std::vector<Chunk> chunks = Chunks(file);
        ASSERT_EQ(chunks.size(), 3u);
        EXPECT_EQ(chunks[0].type, "IHDR");
        EXPECT_EQ(chunks[1].type, "IDAT");
        EXPECT_EQ(chunks[2].type, "IEND");
        for (const Chunk& ch : chunks) EXPECT_TRUE(ch.crcOk) << ch.type;
        EXPECT_EQ(BigEndian(chunks[0].data, 0), uint32_t(c.width));
        EXPECT_EQ(BigEndian(chunks[0].data, 4), uint32_t(c.height));
        // Bit depth 8 and colour type 2: three bytes per pixel, red, green and blue, with no
        // palette or alpha.
        EXPECT_EQ(chunks[0].data[8], 8);
        EXPECT_EQ(chunks[0].data[9], 2);

        std::vector<uint8_t> raw = Inflater(chunks[1].data).Run();
        size_t stride = static_cast<size_t>(c.width) * 3;
        // Each row has one filter byte in front of its pixels; the 1 x 1 image gives 4 bytes.
        ASSERT_EQ(raw.size(), (stride + 1) * c.height);
        // Undo the Sub filter row by row and compare with the pixels.
        for (int y = 0; y < c.height; ++y) {
            uint8_t* row = &raw[y * (stride + 1)];
            ASSERT_EQ(row[0], 1);
            // The first pixel has no left neighbour and is stored as it is. The loop must run left
            // to right, as each byte needs the restored one 3 before it. The sum wraps at 256: 40
            // after 192 is stored as 104, and 192 + 104 = 296 gives 40 again.
            for (size_t x = 3; x < stride; ++x) row[1 + x] = static_cast<uint8_t>(row[1 + x] + row[1 + x - 3]);
            ASSERT_EQ(std::memcmp(row + 1, &rgb[y * stride], stride), 0) << y;
        }
        if (c.flat) {
            // The flat image has 820 * 640 * 3 = 1574400 bytes, so the file must stay below 78720;
            // that is out of reach unless runs are written as matches.
            EXPECT_LT(file.size(), rgb.size() / 20);
        }
    }
}

} // namespace
