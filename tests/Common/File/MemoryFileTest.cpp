/*
 * Exercises a memory stream laid over a block the caller owns. Reads, writes and seeks stay inside
 * the block, and reads end at a high-water mark set by the furthest position reached. Closing
 * drops that mark but leaves the bytes in the block.
 */
#include "Common/File/MemoryFile.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// With no block, the capacity is 0 and the data pointer is null, so every write, read and seek is
// refused.
TEST(MemoryFile, DefaultIsEmptyAndClosed) {
    file::MemoryFile f;
    EXPECT_TRUE(f.IsClosed());
    EXPECT_EQ(f.GetCapacity(), 0u);
    EXPECT_EQ(f.GetData(), nullptr);
    char ach[4];
    EXPECT_EQ(f.Write("ab", 2), 0);
    EXPECT_EQ(f.Read(ach, 4), 0);
    EXPECT_FALSE(f.Seek(0));
}

// Seeking to 99 in a 100-byte block raises the mark to 99 with nothing written, while 100, the
// capacity, is refused and the position stays; a 10-byte write at 95 stores only 100 - 95 = 5.
TEST(MemoryFile, BoundsOfTheBlock) {
    std::vector<char> vMem(100, '.');
    file::MemoryFile f(vMem.data(), 100);
    EXPECT_TRUE(f.IsClosed());
    EXPECT_TRUE(f.Seek(99));
    EXPECT_EQ(f.GetMaxPos(), 99u);
    EXPECT_FALSE(f.Seek(100));
    EXPECT_EQ(f.GetPos(), 99u);

    ASSERT_TRUE(f.Seek(95));
    EXPECT_EQ(f.Write("0123456789", 10), 5);
    EXPECT_EQ(f.GetPos(), 100u);
    EXPECT_EQ(f.GetMaxPos(), 100u);
    EXPECT_EQ(std::memcmp(vMem.data() + 95, "01234", 5), 0);
    EXPECT_EQ(f.Write("x", 1), 0);
}

TEST(MemoryFile, ReadStopsAtTheHighWaterMark) {
    std::vector<char> vMem(50, '#');
    file::MemoryFile f(vMem.data(), 50);
    EXPECT_EQ(f.Write("hello", 5), 5);
    ASSERT_TRUE(f.Seek(2));
    char ach[10] = {};
    // Five bytes were written and the read starts at 2, so it returns 5 - 2 = 3.
    EXPECT_EQ(f.Read(ach, 10), 3);
    EXPECT_STREQ(ach, "llo");
    EXPECT_EQ(f.Read(ach, 10), 0);
    // Bytes beyond the mark are never handed out, even though the block holds them.
    ASSERT_TRUE(f.Seek(5));
    EXPECT_EQ(f.Read(ach, 1), 0);
}

TEST(MemoryFile, CloseKeepsTheContent) {
    std::vector<char> vMem(16, 0);
    file::MemoryFile f(vMem.data(), 16);
    f.Write("data", 4);
    EXPECT_FALSE(f.IsClosed());
    EXPECT_TRUE(f.Sync());
    EXPECT_TRUE(f.Close());
    EXPECT_TRUE(f.IsClosed());
    // Closing sets the mark back to 0, yet GetData still shows the written bytes.
    EXPECT_EQ(f.GetMaxPos(), 0u);
    EXPECT_EQ(std::memcmp(f.GetData(), "data", 4), 0);
}

}  // namespace
