#include "Common/File/AbstractFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "Common/File/MemoryFile.h"

namespace {

// A memory stream over its own buffer, pre-filled with given bytes.
struct Stream {
    explicit Stream(const std::vector<uint8_t>& vBytes = {}, uint32_t uiCapacity = 70000)
        : vMem(uiCapacity), f(vMem.data(), uiCapacity) {
        if (!vBytes.empty()) {
            f.Write(vBytes.data(), uint32_t(vBytes.size()));
            f.Seek(0);
        }
    }
    std::vector<uint8_t> Bytes() const { return std::vector<uint8_t>(vMem.begin(), vMem.begin() + f.GetMaxPos()); }

    std::vector<uint8_t> vMem;
    file::MemoryFile f;
};

uint32_t Bits(float v) {
    uint32_t ui;
    std::memcpy(&ui, &v, 4);
    return ui;
}

float FromBits(uint32_t ui) {
    float v;
    std::memcpy(&v, &ui, 4);
    return v;
}

TEST(AbstractFile, FieldEncodingsAreLittleEndianAndRoundTrip) {
    Stream s;
    s.f << uint8_t(0xAB) << int8_t(-2) << uint16_t(0x1234) << int16_t(-2) << uint32_t(0x12345678) << int32_t(-123456)
        << 1.5f << -0.0f << FromBits(0x7FC00001u) << true << false << std::string() << std::string("abc");
    const std::vector<uint8_t> vExpected = {
        0xAB, 0xFE, 0x34, 0x12, 0xFE, 0xFF, 0x78, 0x56, 0x34, 0x12, 0xC0, 0x1D, 0xFE, 0xFF,  // ints
        0x00, 0x00, 0xC0, 0x3F,                                                            // 1.5f
        0x00, 0x00, 0x00, 0x80,                                                            // -0.0f
        0x01, 0x00, 0xC0, 0x7F,                                                            // NaN payload
        0x01, 0x00,                                                                        // bools
        0x00, 0x00,                                                                        // ""
        0x03, 0x00, 'a', 'b', 'c'};
    EXPECT_EQ(s.Bytes(), vExpected);

    s.f.Seek(0);
    uint8_t u8 = 0;
    int8_t i8 = 0;
    uint16_t u16 = 0;
    int16_t i16 = 0;
    uint32_t u32 = 0;
    int32_t i32 = 0;
    float f1 = 0, f2 = 0, f3 = 0;
    bool b1 = false, b2 = true;
    std::string s1 = "old", s2;
    s.f >> u8 >> i8 >> u16 >> i16 >> u32 >> i32 >> f1 >> f2 >> f3 >> b1 >> b2 >> s1 >> s2;
    EXPECT_EQ(u8, 0xAB);
    EXPECT_EQ(i8, -2);
    EXPECT_EQ(u16, 0x1234);
    EXPECT_EQ(i16, -2);
    EXPECT_EQ(u32, 0x12345678u);
    EXPECT_EQ(i32, -123456);
    EXPECT_EQ(f1, 1.5f);
    EXPECT_EQ(Bits(f2), 0x80000000u);
    EXPECT_TRUE(std::isnan(f3));
    EXPECT_EQ(Bits(f3), 0x7FC00001u);
    EXPECT_TRUE(b1);
    EXPECT_FALSE(b2);
    EXPECT_EQ(s1, "");
    EXPECT_EQ(s2, "abc");
}

TEST(AbstractFile, AnyNonZeroByteReadsAsTrue) {
    Stream s({0x02, 0xFF, 0x00});
    bool b1 = false, b2 = false, b3 = true;
    s.f >> b1 >> b2 >> b3;
    EXPECT_TRUE(b1);
    EXPECT_TRUE(b2);
    EXPECT_FALSE(b3);
    // The value is a proper bool, not the raw byte.
    EXPECT_EQ(static_cast<int>(b1), 1);
}

TEST(AbstractFile, ShortReadLeavesTheMissingBytes) {
    Stream s({0x11, 0x22});
    uint32_t ui = 0xAABBCCDDu;
    s.f >> ui;
    EXPECT_EQ(ui, 0xAABB2211u);
    uint16_t u16 = 0x5555;
    s.f >> u16;  // nothing left
    EXPECT_EQ(u16, 0x5555);
}

TEST(AbstractFile, OverlongStringIsCutToTheLengthField) {
    Stream s;
    s.f << std::string(40000, 'x') << uint16_t(0xBEEF);
    EXPECT_EQ(s.f.GetMaxPos(), 2u + 32767u + 2u);
    s.f.Seek(0);
    std::string sRead;
    uint16_t uiNext = 0;
    s.f >> sRead >> uiNext;
    EXPECT_EQ(sRead, std::string(32767, 'x'));
    EXPECT_EQ(uiNext, 0xBEEF);  // the stream stays in step
}

TEST(AbstractFile, DamagedStringLengths) {
    {
        // A negative length is followed by no bytes.
        Stream s({0xFF, 0xFF, 'a', 'b'});
        std::string sRead = "old";
        s.f >> sRead;
        EXPECT_EQ(sRead, "");
        EXPECT_EQ(s.f.GetPos(), 2u);
    }
    {
        // A length beyond the data stops at the end, without stale bytes.
        Stream s({0x10, 0x00, 'a', 'b', 'c'});
        std::string sRead;
        s.f >> sRead;
        EXPECT_EQ(sRead, "abc");
    }
}

TEST(AbstractFile, CheckVersion) {
    Stream s({0x00, 0x00, 0x03, 0x00, 0x04, 0x00, 0x01, 0x00});
    EXPECT_EQ(s.f.CheckVersion("Rec", 3), 0);
    EXPECT_EQ(s.f.CheckVersion("Rec", 3), 3);
    EXPECT_EQ(s.f.CheckVersion("Rec", 3), 0);
    EXPECT_EQ(s.f.CheckVersion("Rec", 3), 1);
    EXPECT_EQ(s.f.CheckVersion("Rec", 3), 0);  // no data left
}

TEST(AbstractFile, CheckMagic) {
    {
        Stream s({'M', 'A', 'G', 'I', 'C', '!'});
        EXPECT_FALSE(s.f.CheckMagic("MAGIC", 33));
        EXPECT_EQ(s.f.GetPos(), 0u);  // nothing read
        EXPECT_TRUE(s.f.CheckMagic("MAGIC", 5));
        EXPECT_EQ(s.f.GetPos(), 5u);
    }
    {
        // Shorter stream than the magic: the missing bytes never match.
        Stream s({'M', 'A'});
        EXPECT_FALSE(s.f.CheckMagic("MAGIC", 5));
    }
    {
        // The comparison stops at a terminator in both.
        Stream s({'A', 'B', 0, 'x'});
        EXPECT_TRUE(s.f.CheckMagic("AB\0y", 4));
        s.f.Seek(0);
        EXPECT_FALSE(s.f.CheckMagic("ABC", 4));
    }
    {
        Stream s({'a'});
        EXPECT_TRUE(s.f.CheckMagic("a", 32));
    }
}

std::vector<std::string> Lines(const std::string& sData, int iBufSize, std::vector<bool>* pvNull = nullptr) {
    std::vector<uint8_t> v(sData.begin(), sData.end());
    Stream s(v, 256);
    std::vector<std::string> vLines;
    char ach[64];
    for (int i = 0; i < 8; ++i) {
        const char* pc = s.f.ReadLine(ach, iBufSize);
        if (pvNull != nullptr) {
            pvNull->push_back(pc == nullptr);
        }
        if (pc == nullptr) {
            break;
        }
        EXPECT_EQ(pc, ach);
        vLines.push_back(pc);
    }
    return vLines;
}

TEST(AbstractFile, ReadLine) {
    using V = std::vector<std::string>;
    EXPECT_EQ(Lines("AB\r\nZ", 64), (V{"AB", "Z"}));
    EXPECT_EQ(Lines(std::string("AB\0YZ\nQ", 7), 64), (V{"AB"}));
    EXPECT_EQ(Lines("first\n\nthird\n", 64), (V{"first", "", "third"}));
    EXPECT_EQ(Lines("", 64), V{});
    // An over-long line comes back in pieces; no character is lost.
    EXPECT_EQ(Lines("ABCDEFG\nH", 4), (V{"ABC", "DEF", "G", "H"}));
    // A line that exactly fills the buffer keeps its line end.
    EXPECT_EQ(Lines("ABC\nD", 4), (V{"ABC", "D"}));
}

TEST(AbstractFile, ReadLineAfterNulStaysAtTheEnd) {
    const std::string sData("AB\0YZ", 5);
    Stream s(std::vector<uint8_t>(sData.begin(), sData.end()));
    char ach[16];
    ASSERT_NE(s.f.ReadLine(ach, 16), nullptr);
    EXPECT_STREQ(ach, "AB");
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(s.f.ReadLine(ach, 16), nullptr);
        EXPECT_STREQ(ach, "");
    }
}

TEST(AbstractFile, ReadLineRestOfLongLineWithLargerBuffer) {
    Stream s({'A', 'B', 'C', 'D', 'E', 'F', 'G', '\n'});
    char ach[16];
    EXPECT_STREQ(s.f.ReadLine(ach, 4), "ABC");
    EXPECT_STREQ(s.f.ReadLine(ach, 16), "DEFG");
    EXPECT_EQ(s.f.ReadLine(ach, 16), nullptr);
}

TEST(AbstractFile, ReadLineWithoutRoomNeverConsumes) {
    Stream s({'A', 'B', '\n'});
    char ach[4] = {'x', 'x', 'x', 'x'};
    EXPECT_EQ(s.f.ReadLine(ach, 1), nullptr);
    EXPECT_EQ(ach[0], '\0');
    EXPECT_EQ(s.f.ReadLine(ach, 0), nullptr);
    EXPECT_EQ(s.f.GetPos(), 0u);
    EXPECT_STREQ(s.f.ReadLine(ach, 4), "AB");
}

// A memory stream over vMem holding sData whose position reads saturated, as
// a volume file's does past 4 GiB; the seeks asked of it are kept.
class FarStream : public file::MemoryFile {
public:
    FarStream(const std::string& sData, std::vector<char>& vMem)
        : MemoryFile(vMem.data(), uint32_t(vMem.size())) {
        Write(sData.data(), uint32_t(sData.size()));
        MemoryFile::Seek(0);
    }
    uint32_t GetPos() override { return c_uiSaturated; }
    bool Seek(uint32_t uiPos) override {
        vSeeks.push_back(uiPos);
        return MemoryFile::Seek(uiPos);
    }
    std::vector<uint32_t> vSeeks;
};

// A saturated position may stand for any beyond it: the line comes back, and
// no step back seeks to a place that may lie elsewhere.
TEST(AbstractFile, ReadLineNeverStepsBackFromASaturatedPosition) {
    const struct {
        std::string sData;
        int iBufSize;
        const char* pcLine;
    } aCases[] = {
        {std::string("AB\0Z", 4), 16, "AB"},  // the NUL that ends the data
        {"ABCDEF\n", 4, "ABC"},              // a line longer than the buffer
    };
    for (const auto& c : aCases) {
        std::vector<char> vMem(c.sData.size());
        FarStream f(c.sData, vMem);
        char ach[16];
        EXPECT_STREQ(f.ReadLine(ach, c.iBufSize), c.pcLine);
        EXPECT_TRUE(f.vSeeks.empty()) << f.vSeeks.front();
    }
}

}  // namespace
