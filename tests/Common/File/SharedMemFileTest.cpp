/*
 * Tests a fixed-capacity memory file that frames its content as an image: 8 bytes of zero-padded
 * magic text, a 4-byte total size, a 4-byte CRC32 of the payload, then the payload from offset 16.
 * A caller seeks to 16 and writes the payload, and SaveMagicSizeCrc fills in the header and writes
 * the whole image to a stream. LoadMagicSizeCrc checks all three header fields and leaves the
 * position at 16. A load is refused while the file holds data, so the tests call Close between
 * loads; the failing saves and loads shown here end with the file closed.
 */
#include "Common/File/SharedMemFile.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Common/CRC/CRC32.h"
#include "Common/Fat/File.h"
#include "support/TempWorkDir.h"

namespace {

// A plain memory stream standing in for a file.
struct Target {
    explicit Target(uint32_t uiCapacity = 4096) : vMem(uiCapacity), f(vMem.data(), uiCapacity) {}
    std::vector<char> vMem;
    file::MemoryFile f;
};

// Frames the payload into t through the shared file's save path.
void Save(file::SharedMemFile& m, Target& t, const std::string& sPayload, const char* pcMagic = "SETTINGS") {
    // Saving needs the file closed and the position at 16, which leaves room for the header that
    // SaveMagicSizeCrc writes in front of the payload.
    ASSERT_TRUE(m.CheckIsClosed());
    ASSERT_TRUE(m.Seek(16));
    m.Write(sPayload.data(), uint32_t(sPayload.size()));
    ASSERT_TRUE(m.SaveMagicSizeCrc(t.f, pcMagic));
}

// Writes ui lowest byte first into four bytes at uiOffset; the damage cases use it to overwrite
// the size field.
void PutU32(std::vector<char>& v, size_t uiOffset, uint32_t ui) {
    for (int i = 0; i < 4; ++i) {
        v[uiOffset + size_t(i)] = char(uint8_t(ui >> (8 * i)));
    }
}

TEST(SharedMemFile, CreateInstanceOnce) {
    file::SharedMemFile* p = file::SharedMemFile::CreateInstance(1024);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(file::SharedMemFile::GetInstance(), p);
    // Only the first call allocates: a later call with another capacity returns the same instance,
    // and its capacity stays 1024.
    EXPECT_EQ(file::SharedMemFile::CreateInstance(4096), p);
    EXPECT_EQ(p->GetCapacity(), 1024u);
    EXPECT_TRUE(p->CheckIsClosed());
}

TEST(SharedMemFile, FramedImageLayoutAndLoad) {
    file::SharedMemFile m(256);
    Target t;
    Save(m, t, "payload!");
    EXPECT_TRUE(m.CheckIsClosed());
    // The image is 16 header bytes plus 8 payload bytes, 24 in all, and the size field counts the
    // header too.
    ASSERT_EQ(t.f.GetMaxPos(), 24u);
    EXPECT_EQ(std::memcmp(t.vMem.data(), "SETTINGS", 8), 0);
    uint32_t uiSize = 0, uiCrc = 0;
    std::memcpy(&uiSize, t.vMem.data() + 8, 4);
    std::memcpy(&uiCrc, t.vMem.data() + 12, 4);
    EXPECT_EQ(uiSize, 24u);
    // The CRC covers only the payload, not the header.
    EXPECT_EQ(uiCrc, common::CRC32::Calc("payload!", 8));

    // The load returns the size, sets the position to 16 where the payload begins, and sets the
    // mark at the image end.
    EXPECT_EQ(m.LoadMagicSizeCrc(t.f, "SETTINGS"), 24u);
    EXPECT_EQ(m.GetPos(), 16u);
    EXPECT_EQ(m.GetMaxPos(), 24u);
    char ach[9] = {};
    EXPECT_EQ(m.Read(ach, 8), 8);
    EXPECT_STREQ(ach, "payload!");
}

TEST(SharedMemFile, ShortMagicTextIsPaddedWithZeros) {
    file::SharedMemFile m(64);
    Target t;
    Save(m, t, "x", "AB");
    const char achExpected[8] = {'A', 'B', 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(std::memcmp(t.vMem.data(), achExpected, 8), 0);
    // One payload byte gives a size of 16 + 1 = 17.
    EXPECT_EQ(m.LoadMagicSizeCrc(t.f, "AB"), 17u);
}

// Every damaged image loads as 0 and leaves the memory file closed, so the
// next load works.
TEST(SharedMemFile, DamagedImagesFailAndTheNextLoadWorks) {
    file::SharedMemFile m(64);
    Target good;
    // The good image holds 16 + 10 = 26 bytes.
    Save(m, good, "0123456789");

    struct Case {
        const char* pcName;
        void (*pDamage)(std::vector<char>&);
    };
    // Byte 20 is the fifth payload byte. A size of 65 is above the capacity of 64, 15 is below the
    // 16-byte header, and 40 is beyond the 26 bytes written.
    const Case aCases[] = {
        {"wrong magic", [](std::vector<char>& v) { v[0] = 'X'; }},
        {"wrong crc", [](std::vector<char>& v) { v[20] ^= 1; }},
        {"size above capacity", [](std::vector<char>& v) { PutU32(v, 8, 65); }},
        {"size below header", [](std::vector<char>& v) { PutU32(v, 8, 15); }},
        {"size beyond data", [](std::vector<char>& v) { PutU32(v, 8, 40); }},
    };
    for (const Case& c : aCases) {
        Target bad;
        // Each case copies the 26 good bytes into a fresh target before damaging them.
        bad.f.Write(good.vMem.data(), 26);
        c.pDamage(bad.vMem);
        EXPECT_EQ(m.LoadMagicSizeCrc(bad.f, "SETTINGS"), 0u) << c.pcName;
        EXPECT_TRUE(m.CheckIsClosed()) << c.pcName;
        // A good load right after a failed one shows that the failure left the file free. Close
        // then frees it for the next case.
        EXPECT_EQ(m.LoadMagicSizeCrc(good.f, "SETTINGS"), 26u) << c.pcName;
        m.Close();
    }
}

TEST(SharedMemFile, SaveReportsACutPayloadAndAFailedWrite) {
    {
        file::SharedMemFile m(20);
        Target t;
        ASSERT_TRUE(m.Seek(16));
        // Only 20 - 16 = 4 bytes fit. A save with a cut payload fails, closes the file and writes
        // nothing to the target.
        EXPECT_EQ(m.Write("too long", 8), 4);
        EXPECT_FALSE(m.SaveMagicSizeCrc(t.f, "SETTINGS"));
        EXPECT_TRUE(m.CheckIsClosed());
        EXPECT_EQ(t.f.GetMaxPos(), 0u);
        // Closing clears the mark: a fitting payload saves again.
        Save(m, t, "ok");
    }
    {
        file::SharedMemFile m(64);
        Target tiny(10);  // cannot take the whole image
        ASSERT_TRUE(m.Seek(16));
        m.Write("payload", 7);
        // A 7-byte payload makes a 23-byte image, more than the 10-byte target takes, so the save
        // fails and the file is still closed.
        EXPECT_FALSE(m.SaveMagicSizeCrc(tiny.f, "SETTINGS"));
        EXPECT_TRUE(m.CheckIsClosed());
    }
    {
        file::SharedMemFile m(64);
        Target t;
        ASSERT_TRUE(m.Seek(4));  // no room for the header
        // With the position at 4, the content ends before a full header, so the save is refused.
        EXPECT_FALSE(m.SaveMagicSizeCrc(t.f, "SETTINGS"));
    }
}

TEST(SharedMemFile, LoadFromStream) {
    file::SharedMemFile m(8);
    Target t;
    t.f.Write("abcdefghij", 10);
    t.f.Seek(1);
    // Nine bytes exceed the capacity of 8, and this refusal consumes nothing from the stream, so
    // the next load takes bcde from position 1.
    EXPECT_EQ(m.Load(t.f, 9), 0u);  // above the capacity
    EXPECT_EQ(m.Load(t.f, 4), 4u);
    EXPECT_EQ(m.GetPos(), 0u);
    EXPECT_EQ(m.GetMaxPos(), 4u);
    EXPECT_EQ(std::memcmp(m.GetData(), "bcde", 4), 0);
    // In use: refused, and the data of the user stay.
    EXPECT_EQ(m.Load(t.f, 2), 0u);
    EXPECT_EQ(m.GetMaxPos(), 4u);
    m.Close();
    t.f.Seek(8);
    EXPECT_EQ(m.Load(t.f, 4), 0u);  // only 2 bytes left
    EXPECT_TRUE(m.CheckIsClosed());
}

TEST(SharedMemFile, LoadVolumeFile) {
    testsupport::TempWorkDir dir;
    file::SharedMemFile m(16);
    // A file that cannot be opened loads as 0.
    EXPECT_EQ(m.Load("0:/missing.bin"), 0u);
    {
        fat::File f;
        ASSERT_TRUE(f.Open("0:/a.bin", file::aWriteNew));
        f.Write("MAGICdata", 9);
    }
    EXPECT_EQ(m.Load("0:/a.bin"), 9u);
    EXPECT_EQ(m.GetPos(), 0u);
    EXPECT_EQ(m.Load("0:/a.bin"), 0u);  // still in use
    m.Close();

    // With a magic given, the result is still the whole file size, 9, but the position stands
    // after the 5 magic bytes.
    EXPECT_EQ(m.Load("0:/a.bin", "MAGIC", 5), 9u);
    EXPECT_EQ(m.GetPos(), 5u);
    m.Close();

    // A wrong magic fails and leaves the file free for the next load.
    EXPECT_EQ(m.Load("0:/a.bin", "OTHER", 5), 0u);
    EXPECT_TRUE(m.CheckIsClosed());
    EXPECT_EQ(m.Load("0:/a.bin"), 9u);
    m.Close();

    {
        fat::File f;
        ASSERT_TRUE(f.Open("0:/big.bin", file::aWriteNew));
        f.Write("0123456789abcdefX", 17);
    }
    // Seventeen bytes exceed the capacity of 16, so this load fails and leaves the file closed. An
    // empty file also loads as 0.
    EXPECT_EQ(m.Load("0:/big.bin"), 0u);
    EXPECT_TRUE(m.CheckIsClosed());
    {
        fat::File f;
        ASSERT_TRUE(f.Open("0:/empty.bin", file::aWriteNew));
    }
    EXPECT_EQ(m.Load("0:/empty.bin"), 0u);
    EXPECT_TRUE(m.CheckIsClosed());
}

TEST(SharedMemFile, FramedImageThroughAVolumeFile) {
    testsupport::TempWorkDir dir;
    file::SharedMemFile m(128);
    {
        fat::File f;
        ASSERT_TRUE(f.Open("0:/img.bin", file::aWriteNew));
        ASSERT_TRUE(m.Seek(16));
        // The payload is 4 bytes for the int plus 2 + 5 for the string with its length field, so
        // the image is 16 + 11 = 27 bytes.
        m << uint32_t(42) << std::string("pilot");
        EXPECT_TRUE(m.SaveMagicSizeCrc(f, "IMAGE123"));
    }
    {
        // A file opened for reading only cannot take the image.
        fat::File f;
        ASSERT_TRUE(f.Open("0:/img.bin", file::aRead));
        ASSERT_TRUE(m.Seek(16));
        m << uint32_t(1);
        EXPECT_FALSE(m.SaveMagicSizeCrc(f, "IMAGE123"));
    }
    fat::File f;
    ASSERT_TRUE(f.Open("0:/img.bin", file::aRead));
    // The file still holds the first 27-byte image, so the refused save changed nothing in it.
    EXPECT_EQ(f.GetSize(), 16u + 4u + 7u);
    EXPECT_EQ(m.LoadMagicSizeCrc(f, "IMAGE123"), 27u);
    uint32_t ui = 0;
    std::string s;
    m >> ui >> s;
    EXPECT_EQ(ui, 42u);
    EXPECT_EQ(s, "pilot");
    m.Close();
}

TEST(SharedMemFile, CompressedStubs) {
    testsupport::TempWorkDir dir;
    file::SharedMemFile m(16);
    Target t;
    // The compressed forms report success on save but write no bytes, and loading yields 0. Saving
    // to a path in a missing folder fails.
    EXPECT_TRUE(m.SaveCompressed(t.f, "MAGIC123"));
    EXPECT_EQ(t.f.GetMaxPos(), 0u);
    EXPECT_EQ(m.LoadCompressed(t.f, "MAGIC123"), 0u);
    EXPECT_TRUE(m.SaveCompressed("0:/c.bin", "MAGIC123"));
    EXPECT_FALSE(m.SaveCompressed("0:/nofolder/c.bin", "MAGIC123"));
    EXPECT_EQ(m.LoadCompressed("0:/c.bin", "MAGIC123"), 0u);
    EXPECT_EQ(m.LoadCompressed("0:/none.bin", "MAGIC123"), 0u);
}

TEST(SharedMemFile, FailedAllocationLeavesCapacityZero) {
    testsupport::TempWorkDir dir;
    // A capacity of 0 gives a file that can hold nothing, so any load returns 0.
    file::SharedMemFile m(0);
    EXPECT_EQ(m.GetCapacity(), 0u);
    EXPECT_EQ(m.Load("0:/whatever"), 0u);
}

}  // namespace
