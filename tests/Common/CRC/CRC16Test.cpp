/*
 * Pins CRC16 to known check values and to table entry 1. It also checks that feeding the data in
 * uneven chunks matches a single call, that zero or negative counts add nothing, and that Reset
 * returns the register to zero.
 */
#include "Common/CRC/CRC16.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

TEST(CRC16, CheckValues) {
    EXPECT_EQ(common::CRC16::Calc("", 0), 0x0000);
    EXPECT_EQ(common::CRC16::Calc("abc", 3), 0x9DD6);
    EXPECT_EQ(common::CRC16::Calc("123456789", 9), 0x31C3);
    // From a zero register, the byte 0x01 yields table entry 1, the polynomial.
    common::CRC16 crc;
    crc.Update(static_cast<unsigned char>(0x01));
    EXPECT_EQ(crc.Get(), 0x1021);
}

TEST(CRC16, PiecesEqualWhole) {
    std::vector<unsigned char> v(5000);
    for (size_t i = 0; i < v.size(); ++i) {
        v[i] = static_cast<unsigned char>(i * 31 + 7);
    }
    const uint16_t uiWhole = common::CRC16::Calc(v.data(), int(v.size()));
    common::CRC16 crc;
    size_t uiPos = 0;
    // Chunk sizes follow iChunk*3 % 97 + 1 (1, 4, 13, 40, 24, 73, ...), so they vary from 1 to 97;
    // the last chunk is clipped to what remains.
    for (int iChunk = 1; uiPos < v.size(); iChunk = iChunk * 3 % 97 + 1) {
        const size_t n = std::min<size_t>(size_t(iChunk), v.size() - uiPos);
        crc.Update(v.data() + uiPos, int(n));
        uiPos += n;
    }
    EXPECT_EQ(crc.Get(), uiWhole);

    crc.Reset();
    // Splitting "abc" as "a" and "bc" must give the same 0x9DD6 as the one-call value.
    crc.Update(reinterpret_cast<const unsigned char*>("a"), 1);
    crc.Update(reinterpret_cast<const unsigned char*>("bc"), 2);
    EXPECT_EQ(crc.Get(), 0x9DD6);
}

TEST(CRC16, NonPositiveCountAddsNothingAndResetRestarts) {
    common::CRC16 crc;
    crc.Update(reinterpret_cast<const unsigned char*>("abc"), 3);
    crc.Update(reinterpret_cast<const unsigned char*>("xyz"), 0);
    crc.Update(reinterpret_cast<const unsigned char*>("xyz"), -5);
    EXPECT_EQ(crc.Get(), 0x9DD6);
    crc.Reset();
    EXPECT_EQ(crc.Get(), 0);
}

}  // namespace
