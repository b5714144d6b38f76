/*
 * Pins a CRC32 whose empty-input value is 0x0FFFFFFF and whose check values differ from the common
 * CRC-32. It checks table entry 1, chunked updates mixing the byte and buffer overloads,
 * non-positive counts, and that Reset restores the start value.
 */
#include "Common/CRC/CRC32.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

TEST(CRC32, CheckValuesOfTheStoredVariant) {
    EXPECT_EQ(common::CRC32::Calc("", 0), 0x0FFFFFFFu);
    EXPECT_EQ(common::CRC32::Calc("abc", 3), 0xCADBBECDu);
    EXPECT_EQ(common::CRC32::Calc("123456789", 9), 0x2199DFC0u);
    // Not the common CRC-32 (0xCBF43926 for the nine digits).
    EXPECT_NE(common::CRC32::Calc("123456789", 9), 0xCBF43926u);
}

TEST(CRC32, TableEntryOne) {
    // From the start value, the byte 0xFE selects table entry 1.
    common::CRC32 crc;
    crc.Update(static_cast<unsigned char>(0xFE));
    // The start register shifted right by 8 is 0x000FFFFF, and its low byte 0xFF xor 0xFE is 1,
    // selecting table entry 1 to xor in.
    EXPECT_EQ(crc.Get(), 0x000FFFFFu ^ 0x77073096u);
}

TEST(CRC32, PiecesEqualWhole) {
    std::vector<unsigned char> v(10000);
    for (size_t i = 0; i < v.size(); ++i) {
        v[i] = static_cast<unsigned char>(i * 131 + 17);
    }
    const uint32_t uiWhole = common::CRC32::Calc(v.data(), int(v.size()));
    common::CRC32 crc;
    size_t uiPos = 0;
    // Sizes follow iChunk*7 % 113 + 1 (1, 8, 57, 61, ...). A one-byte chunk goes through the
    // single-byte Update overload, so both overloads are compared with the whole.
    for (int iChunk = 1; uiPos < v.size(); iChunk = iChunk * 7 % 113 + 1) {
        const size_t n = std::min<size_t>(size_t(iChunk), v.size() - uiPos);
        if (n == 1) {
            crc.Update(v[uiPos]);
        } else {
            crc.Update(v.data() + uiPos, int(n));
        }
        uiPos += n;
    }
    EXPECT_EQ(crc.Get(), uiWhole);

    crc.Reset();
    crc.Update(reinterpret_cast<const unsigned char*>("a"), 1);
    crc.Update(reinterpret_cast<const unsigned char*>("bc"), 2);
    EXPECT_EQ(crc.Get(), 0xCADBBECDu);
}

TEST(CRC32, NonPositiveCountAddsNothingAndResetRestarts) {
    common::CRC32 crc;
    crc.Update(reinterpret_cast<const unsigned char*>("abc"), 3);
    crc.Update(reinterpret_cast<const unsigned char*>("xyz"), 0);
    crc.Update(reinterpret_cast<const unsigned char*>("xyz"), -1);
    EXPECT_EQ(crc.Get(), 0xCADBBECDu);
    crc.Reset();
    EXPECT_EQ(crc.Get(), 0x0FFFFFFFu);
}

}  // namespace
