/*
 * Tests cub::Airspace, cub::Header, cub::Item and cub::Point against byte images built by
 * cubtest::BuildCub from lists of ZoneSpec. Valid images must read back with their header fields,
 * item attributes and vertices intact, also when built scrambled or big-endian, which the reader
 * converts in the buffer itself before a second reader sees it. Damaged images must be refused and
 * leave the reader with no items: truncation, out-of-range header fields, a name running past the
 * end, items sharing one point list, and random byte changes. The point-level tests check how
 * Item::Append splits long steps into origin moves and how Point flags hold a name length.
 */
#include "Common/Application/CUBReader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "Common/Application/support/CubImage.h"

namespace {

using cubtest::BuildCub;
using cubtest::ImageOptions;
using cubtest::ZoneSpec;

// The second zone is built much larger than the first, so its vertex offsets cannot fit in single
// points and need origin moves.
std::vector<ZoneSpec> TwoZones() {
    ZoneSpec a = cubtest::Square("ALPHA CTR", 14.5f, 46.2f, 5000.0f);
    a.m_eType = cub::atCTR;
    a.m_eClass = cub::acD;
    a.m_eFloorAttr = cub::aaAGL;
    a.m_eCeilingAttr = cub::aaFL;
    a.m_uiFloor = 300;
    a.m_uiCeiling = 95;
    ZoneSpec b = cubtest::Square("BRAVO TMA", 15.5f, 46.0f, 150000.0f);
    b.m_eType = cub::atTMA;
    b.m_eClass = cub::acC;
    b.m_eFloorAttr = cub::aaMSL;
    b.m_eCeilingAttr = cub::aaUnlimited;
    b.m_uiFloor = 1500;
    b.m_uiCeiling = 0;
    return {a, b};
}

// The vertices of an item, following its origin moves.
std::vector<std::pair<float, float>> Vertices(const cub::Item& item, float fScale) {
    // Rebuilds absolute coordinates the way the points are written. The origin starts at the
    // item's left and bottom edges; an origin-move point shifts the running origin by its scaled
    // offset, and every other point yields a vertex at the origin plus its scaled offset.
    std::vector<std::pair<float, float>> v;
    float fLon = item.GetLeft();
    float fLat = item.GetBottom();
    for (uint32_t i = 0; i < item.GetPointCount(); ++i) {
        const cub::Point& pt = item.GetPoint(i);
        if (pt.IsOriginMove()) {
            fLon += pt.GetX() * fScale;
            fLat += pt.GetY() * fScale;
        } else {
            v.emplace_back(fLon + pt.GetX() * fScale, fLat + pt.GetY() * fScale);
        }
    }
    return v;
}

// Compares raw point flags and offsets as well as attributes, so two images count as equal only if
// they decode to identical point streams, not merely to the same shapes.
void ExpectSameItems(const cub::Airspace& a, const cub::Airspace& b) {
    ASSERT_EQ(a.GetItemCount(), b.GetItemCount());
    for (int i = 0; i < a.GetItemCount(); ++i) {
        const cub::Item& x = *a.GetItem(i);
        const cub::Item& y = *b.GetItem(i);
        EXPECT_STREQ(x.GetName(), y.GetName());
        EXPECT_EQ(x.GetType(), y.GetType());
        EXPECT_EQ(x.GetClass(), y.GetClass());
        EXPECT_EQ(x.GetFloor(), y.GetFloor());
        EXPECT_EQ(x.GetCeiling(), y.GetCeiling());
        EXPECT_EQ(x.GetFloorAttr(), y.GetFloorAttr());
        EXPECT_EQ(x.GetCeilingAttr(), y.GetCeilingAttr());
        EXPECT_EQ(x.GetDataOffset(), y.GetDataOffset());
        EXPECT_EQ(x.GetLeft(), y.GetLeft());
        EXPECT_EQ(x.GetTop(), y.GetTop());
        ASSERT_EQ(x.GetPointCount(), y.GetPointCount());
        for (uint32_t k = 0; k < x.GetPointCount(); ++k) {
            EXPECT_EQ(x.GetPoint(k).GetFlag(), y.GetPoint(k).GetFlag());
            EXPECT_EQ(x.GetPoint(k).GetX(), y.GetPoint(k).GetX());
            EXPECT_EQ(x.GetPoint(k).GetY(), y.GetPoint(k).GetY());
        }
    }
}

TEST(CUBReaderTest, WrittenImageReadsBack) {
    const std::vector<ZoneSpec> vZones = TwoZones();
    std::vector<uint8_t> v = BuildCub(vZones);
    cub::Airspace ca;
    ASSERT_TRUE(ca.SetCubBlock(v.data(), static_cast<uint32_t>(v.size())));

    const cub::Header& h = ca.GetHeader();
    EXPECT_STREQ("TEST", h.GetName());
    EXPECT_EQ(0, std::strncmp(h.GetDescription(), "CREATED BY PELLMARCH (", 22));
    // The item table starts at 210 and each item takes 30 bytes, so two items end at 210 + 2 * 30
    // = 270, where the points begin. Points take 5 bytes each.
    EXPECT_EQ(30, h.GetSizeOfItem());
    EXPECT_EQ(5, h.GetSizeOfPoint());
    EXPECT_EQ(210, h.GetItemOffset());
    EXPECT_EQ(270, h.GetPointOffset());
    // With a scale of 1e-6, one unit of a point's X or Y stands for 1e-6 of longitude or latitude,
    // as Vertices applies it.
    EXPECT_FLOAT_EQ(1e-6f, h.GetScale());
    EXPECT_FALSE(h.IsBigEndian());
    EXPECT_FALSE(h.IsEncrypted());

    ASSERT_EQ(2, ca.GetItemCount());
    // Indices outside 0..count-1 return nullptr.
    EXPECT_EQ(nullptr, ca.GetItem(-1));
    EXPECT_EQ(nullptr, ca.GetItem(2));
    for (int i = 0; i < 2; ++i) {
        const cub::Item& item = *ca.GetItem(i);
        const ZoneSpec& z = vZones[i];
        EXPECT_EQ(z.m_sName, item.GetName());
        EXPECT_EQ(z.m_eType, item.GetType());
        EXPECT_EQ(z.m_eClass, item.GetClass());
        EXPECT_EQ(z.m_eFloorAttr, item.GetFloorAttr());
        EXPECT_EQ(z.m_eCeilingAttr, item.GetCeilingAttr());
        EXPECT_EQ(z.m_uiFloor, item.GetFloor());
        EXPECT_EQ(z.m_uiCeiling, item.GetCeiling());
        EXPECT_EQ(4u, item.GetTruePointCount());
        const auto vV = Vertices(item, h.GetScale());
        ASSERT_EQ(z.m_vVertices.size(), vV.size());
        for (size_t k = 0; k < vV.size(); ++k) {
            // A tolerance of 2e-6 allows up to two scale units of rounding when the vertices are
            // written.
            EXPECT_NEAR(z.m_vVertices[k].first, vV[k].first, 2e-6f);
            EXPECT_NEAR(z.m_vVertices[k].second, vV[k].second, 2e-6f);
        }
    }
    // The larger zone needs origin moves between its vertices.
    EXPECT_GT(ca.GetItem(1)->GetPointCount(), ca.GetItem(1)->GetTruePointCount());
}

TEST(CUBReaderTest, ShortOrForeignBlocksAreRefused) {
    std::vector<uint8_t> v = BuildCub(TwoZones());
    cub::Airspace a;
    // 209 bytes stop one byte short of the item table at 210.
    EXPECT_FALSE(a.SetCubBlock(v.data(), 209));
    EXPECT_FALSE(a.SetCubBlock(nullptr, 1000));
    std::vector<uint8_t> w(v.begin() + 1, v.end());  // starts with "CUB"
    EXPECT_FALSE(a.SetCubBlock(w.data(), static_cast<uint32_t>(w.size())));
    // After only failed reads the reader reports no block and no items.
    EXPECT_FALSE(a.IsBlockSet());
    EXPECT_EQ(0, a.GetItemCount());
    EXPECT_EQ(nullptr, a.GetItem(0));
}

TEST(CUBReaderTest, ScrambledAndBigEndianFilesReadLikeThePlainOne) {
    std::vector<uint8_t> vPlain = BuildCub(TwoZones());
    cub::Airspace plain;
    ASSERT_TRUE(plain.SetCubBlock(vPlain.data(), static_cast<uint32_t>(vPlain.size())));

    // Four variants: scrambled with the options' default key, scrambled with a set key,
    // big-endian, and big-endian scrambled with the set key.
    ImageOptions zeroKey;
    zeroKey.m_bScrambled = true;
    ImageOptions key;
    key.m_bScrambled = true;
    for (int i = 0; i < 16; ++i) {
        key.m_abyKey[i] = static_cast<uint8_t>(17 * i + 200);
    }
    ImageOptions big;
    big.m_bBigEndian = true;
    ImageOptions bigKey = key;
    bigKey.m_bBigEndian = true;

    for (const ImageOptions* p : {&zeroKey, &key, &big, &bigKey}) {
        std::vector<uint8_t> v = BuildCub(TwoZones(), *p);
        cub::Airspace ca;
        ASSERT_TRUE(ca.SetCubBlock(v.data(), static_cast<uint32_t>(v.size())));
        // After a successful read the header reports neither big-endian nor encrypted, because the
        // conversion has already been applied to the buffer and the flags cleared.
        EXPECT_FALSE(ca.GetHeader().IsBigEndian());
        EXPECT_FALSE(ca.GetHeader().IsEncrypted());
        ExpectSameItems(plain, ca);
        // The image was unscrambled in place: another reader of it sees the same.
        cub::Airspace again;
        ASSERT_TRUE(again.SetCubBlock(v.data(), static_cast<uint32_t>(v.size())));
        ExpectSameItems(plain, again);
    }
}

TEST(CUBReaderTest, DecryptSubtractsTheKeyByteOfThePosition) {
    std::vector<uint8_t> v = BuildCub(TwoZones());
    // Byte 133 set to 1 makes the header report encrypted, and bytes 138 to 153 hold the 16-byte
    // key, here 1 to 16.
    v[133] = 1;
    for (int i = 0; i < 16; ++i) {
        v[138 + i] = static_cast<uint8_t>(i + 1);
    }
    cub::Header h;
    ASSERT_TRUE(h.Copy(v.data()));
    EXPECT_TRUE(h.IsEncrypted());
    // Decrypt subtracts the key byte at the position modulo 16, wrapping in the byte: position 16
    // uses key[0], and 0x00 - 1 = 0xFF; position 21 uses key[5], and 0x16 - 6 = 0x10.
    EXPECT_EQ(0xFF, h.Decrypt(16, 0x00));   // key[0] = 1
    EXPECT_EQ(0x10, h.Decrypt(21, 0x16));   // key[5] = 6
    h.ClearEncrypted();
    // Once the flag is cleared, Decrypt returns the byte unchanged.
    EXPECT_EQ(0x16, h.Decrypt(21, 0x16));
}

TEST(CUBReaderTest, ASecondBlockIsNotRead) {
    std::vector<uint8_t> v = BuildCub(TwoZones());
    cub::Airspace ca;
    ASSERT_TRUE(ca.SetCubBlock(v.data(), static_cast<uint32_t>(v.size())));
    std::vector<uint8_t> w(300, 0xAB);
    // Once a block is set, a further SetCubBlock reports success but keeps the first image's
    // items, even for 300 bytes of 0xAB.
    EXPECT_TRUE(ca.SetCubBlock(w.data(), static_cast<uint32_t>(w.size())));
    EXPECT_EQ(2, ca.GetItemCount());
    EXPECT_STREQ("ALPHA CTR", ca.GetItem(0)->GetName());
}

TEST(CUBReaderTest, PointCountLimitFollowsTheHeader) {
    // A zigzag of n small steps stays without origin moves.
    auto Zigzag = [](int n) {
        ZoneSpec z;
        z.m_sName = "MANY";
        for (int i = 0; i < n; ++i) {
            // Steps of 1e-6 in longitude and an alternating 1e-5 in latitude keep every offset
            // small, so each vertex is exactly one point and the point count equals n.
            z.m_vVertices.emplace_back(0.25f + i * 1e-6f, 0.8f + (i % 2) * 1e-5f);
        }
        return z;
    };
    struct Case {
        int iPoints;
        int iMaxPts;
        bool bRead;
    };
    // The header's point limit refuses an item with more points than it allows (12000 against
    // 11999), accepts it when equal or higher, and a limit of 0 still reads 9000 points.
    const Case aCase[] = {{12000, 11999, false}, {12000, 12000, true}, {12000, 20000, true}, {9000, 0, true}};
    for (const Case& c : aCase) {
        ImageOptions opt;
        opt.m_iMaxPoints = c.iMaxPts;
        std::vector<uint8_t> v = BuildCub({Zigzag(c.iPoints)}, opt);
        cub::Airspace ca;
        EXPECT_EQ(c.bRead, ca.SetCubBlock(v.data(), static_cast<uint32_t>(v.size())))
            << c.iPoints << " points, max " << c.iMaxPts;
        if (c.bRead) {
            EXPECT_EQ(static_cast<uint32_t>(c.iPoints), ca.GetItem(0)->GetPointCount());
        }
    }
}

TEST(CUBReaderTest, WriterMovesTheOriginInSteps) {
    cub::Item item;
    item.Reserve(10);
    float fLonO = 0.2f;
    float fLatO = 0.8f;
    // Append takes the origin by reference and advances it. The step of 0.1 east is 100000 units
    // at scale 1e-6, more than a point's 32767 allows, so three origin moves of 32767 (98301
    // units) come first and the vertex carries the remaining 100000 - 98301 = 1699.
    item.Append(0.3f, 0.8f, fLonO, fLatO);
    ASSERT_EQ(4u, item.GetPointCount());
    EXPECT_EQ(1u, item.GetTruePointCount());
    for (uint32_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(item.GetPoint(i).IsOriginMove());
        EXPECT_EQ(32767, item.GetPoint(i).GetX());
        EXPECT_EQ(0, item.GetPoint(i).GetY());
    }
    // A vertex keeps the plain flag 0x01, the same flag a default Point has.
    EXPECT_EQ(0x01, item.GetPoint(3).GetFlag());
    EXPECT_NEAR(1699, item.GetPoint(3).GetX(), 2);
    EXPECT_EQ(0, item.GetPoint(3).GetY());
    EXPECT_NEAR(0.2f + 3 * 0.032767f, fLonO, 1e-6f);

    // South-west: longitude first, then latitude.
    item.Reserve(10);
    fLonO = 0.0f;
    fLatO = 0.0f;
    item.Append(-0.04f, -0.04f, fLonO, fLatO);
    ASSERT_EQ(3u, item.GetPointCount());
    EXPECT_EQ(-32767, item.GetPoint(0).GetX());
    EXPECT_EQ(0, item.GetPoint(0).GetY());
    EXPECT_EQ(0, item.GetPoint(1).GetX());
    EXPECT_EQ(-32767, item.GetPoint(1).GetY());
    EXPECT_NEAR(-7233, item.GetPoint(2).GetX(), 2);
    EXPECT_NEAR(-7233, item.GetPoint(2).GetY(), 2);
}

TEST(CUBReaderTest, PointFlags) {
    cub::Point pt;
    // A default point is plain: flag 0x01, no name record, and a name length of -1.
    EXPECT_EQ(0x01, pt.GetFlag());
    EXPECT_FALSE(pt.IsName());
    EXPECT_EQ(-1, pt.GetNameLength());
    pt.SetOriginMove();
    EXPECT_TRUE(pt.IsOriginMove());
    EXPECT_FALSE(pt.IsLast());
    pt.SetNameLength(63);
    EXPECT_TRUE(pt.IsName());
    EXPECT_TRUE(pt.IsLast());
    EXPECT_EQ(63, pt.GetNameLength());
    // A name record's flag is 0x40 plus the name length, so a length of 63 gives 0x40 + 63 = 0x7F;
    // it also sets the origin-move and last bits.
    EXPECT_EQ(0x7F, pt.GetFlag());

    cub::Item item;
    item.Reserve(3);
    item.Append(cub::Point());
    item.Append(cub::Point());
    // Names are cut to 63 characters, the largest length the flag holds, and the length is written
    // into the item's last point.
    item.SetName("A NAME LONGER THAN SIXTY-THREE CHARACTERS IS CUT TO SIXTY-THREE OF THEM");
    EXPECT_EQ(63u, std::strlen(item.GetName()));
    EXPECT_EQ(63, item.GetPoint(1).GetNameLength());
}

// ---------------------------------------------------------------------------
// Damaged and hostile images

class CUBReaderHostileTest : public testing::Test {
protected:
    void SetUp() override { m_v = BuildCub(TwoZones()); }

    bool Read(const std::vector<uint8_t>& v) {
        // Reads from a copy, because a successful read may convert the bytes in place, and both
        // m_v and the case images are reused afterwards. A refused read must leave the reader
        // empty.
        std::vector<uint8_t> w(v);
        cub::Airspace ca;
        const bool b = ca.SetCubBlock(w.data(), static_cast<uint32_t>(w.size()));
        if (!b) {
            EXPECT_EQ(0, ca.GetItemCount());
            EXPECT_EQ(nullptr, ca.GetItem(0));
        }
        return b;
    }

    std::vector<uint8_t> m_v;
};

TEST_F(CUBReaderHostileTest, EveryTruncationIsRefused) {
    ASSERT_TRUE(Read(m_v));
    // Every prefix of the image is refused, from the empty one up to one byte short of the full
    // image.
    for (size_t n = 0; n < m_v.size(); ++n) {
        std::vector<uint8_t> w(m_v.begin(), m_v.begin() + n);
        EXPECT_FALSE(Read(w)) << n << " bytes";
    }
}

TEST_F(CUBReaderHostileTest, HeaderFieldsBeyondTheFileAreRefused) {
    struct Case {
        const char* pchWhat;
        size_t uiPos;
        uint32_t uiValue;
    };
    // Each case writes one 32-bit value over a single field of an otherwise valid image. The
    // values are counts and offsets beyond the file or negative when read as signed, and record
    // sizes of zero, below the 30-byte item or 5-byte point, or huge. The last two cases hit the
    // data offset in the table rows of the two items, at 210 and 210 + 30 = 240.
    const Case aCase[] = {
        {"item count above 999999", cubtest::c_uiItemCountPos, 1000000},
        {"negative item count", cubtest::c_uiItemCountPos, 0xFFFFFFFFu},
        {"item count far beyond the file", cubtest::c_uiItemCountPos, 999999},
        {"item offset beyond the file", cubtest::c_uiItemOffsetPos, 0x7FFFFFF0u},
        {"negative item offset", cubtest::c_uiItemOffsetPos, 0xFFFFFF00u},
        {"point offset beyond the file", cubtest::c_uiPointOffsetPos, 0x7FFFFFF0u},
        {"negative point offset", cubtest::c_uiPointOffsetPos, 0x80000000u},
        {"item size 0", cubtest::c_uiItemSizePos, 0},
        {"item size below a record", cubtest::c_uiItemSizePos, 29},
        {"negative item size", cubtest::c_uiItemSizePos, 0xFFFFFFE2u},
        {"huge item size", cubtest::c_uiItemSizePos, 0x7FFFFFFFu},
        {"point size 0", cubtest::c_uiPointSizePos, 0},
        {"point size below a record", cubtest::c_uiPointSizePos, 4},
        {"negative point size", cubtest::c_uiPointSizePos, 0xFFFFFFFBu},
        {"huge point size", cubtest::c_uiPointSizePos, 0x7FFFFFFFu},
        {"data offset beyond the file", 210 + cubtest::c_uiItemDataOffsetPos, 0xFFFFFFF0u},
        {"data offset of the second item beyond", 240 + cubtest::c_uiItemDataOffsetPos, 100000},
    };
    for (const Case& c : aCase) {
        std::vector<uint8_t> w(m_v);
        cubtest::PutU32(w, c.uiPos, c.uiValue);
        EXPECT_FALSE(Read(w)) << c.pchWhat;
    }
}

TEST_F(CUBReaderHostileTest, NameRunningPastTheEndIsRefused) {
    // The last bytes of the image are the second zone's name; claim a longer one.
    const size_t uiNameRecord = m_v.size() - std::strlen("BRAVO TMA") - 5;
    ASSERT_EQ(0x40 + 9, m_v[uiNameRecord]);
    std::vector<uint8_t> w(m_v);
    w[uiNameRecord] = 0x40 + 10;
    EXPECT_FALSE(Read(w));
    w[uiNameRecord] = 0x40 + 5;  // shorter is fine
    EXPECT_TRUE(Read(w));
}

TEST_F(CUBReaderHostileTest, ListWithoutNameRecordIsRefused) {
    // Name bytes without bit 6, so that none of them reads as a name record.
    std::vector<uint8_t> v = BuildCub({cubtest::Square("12345678", 14.0f, 46.0f, 1000.0f)});
    ASSERT_TRUE(Read(v));
    const size_t uiNameRecord = v.size() - 8 - 5;
    ASSERT_EQ(0x40 + 8, v[uiNameRecord]);
    // 0x01 turns the name record into a plain point, so the list ends without any name record.
    v[uiNameRecord] = 0x01;
    EXPECT_FALSE(Read(v));
}

TEST_F(CUBReaderHostileTest, ItemsSharingOnePointListCannotMultiplyIt) {
    // Many items all pointing at one long list: together they claim far more
    // points than the stream holds.
    ZoneSpec z;
    z.m_sName = "LONG";
    for (int i = 0; i < 2000; ++i) {
        z.m_vVertices.emplace_back(0.25f + i * 1e-6f, 0.8f + (i % 2) * 1e-5f);
    }
    std::vector<ZoneSpec> vZones(200, cubtest::Square("S", 14.0f, 46.0f, 1000.0f));
    vZones[0] = z;
    std::vector<uint8_t> v = BuildCub(vZones);
    ASSERT_TRUE(Read(v));
    for (int i = 1; i < 200; ++i) {
        // Data offset 0 points every other item at the 2000-point list of item 0, so 200 items
        // together claim 200 * 2000 points from a stream that holds far fewer.
        cubtest::PutU32(v, 210 + 30 * i + cubtest::c_uiItemDataOffsetPos, 0);
    }
    EXPECT_FALSE(Read(v));
}

TEST_F(CUBReaderHostileTest, RandomDamageNeverCrashes) {
    // A linear congruential generator with a fixed seed, so that every run damages the same bytes.
    uint32_t uiSeed = 12345;
    int iRead = 0;
    for (int iRun = 0; iRun < 3000; ++iRun) {
        std::vector<uint8_t> w(m_v);
        const int iFlips = 1 + iRun % 4;
        for (int k = 0; k < iFlips; ++k) {
            uiSeed = uiSeed * 1103515245u + 12345u;
            // Header integers and the item table are the interesting part.
            const size_t uiPos = 130 + (uiSeed >> 8) % (w.size() - 130);
            uiSeed = uiSeed * 1103515245u + 12345u;
            w[uiPos] = static_cast<uint8_t>(uiSeed >> 16);
        }
        uiSeed = uiSeed * 1103515245u + 12345u;
        // Every third run also reads up to 39 bytes short of the full image.
        const size_t uiSize = (iRun % 3 == 0) ? w.size() - (uiSeed >> 8) % 40 : w.size();
        cub::Airspace ca;
        if (ca.SetCubBlock(w.data(), static_cast<uint32_t>(uiSize))) {
            ++iRead;
            for (int i = 0; i < ca.GetItemCount(); ++i) {
                ASSERT_NE(nullptr, ca.GetItem(i));
                EXPECT_LE(std::strlen(ca.GetItem(i)->GetName()), 63u);
            }
        }
    }
    // At least one damaged image must still read, so the test cannot pass by refusing every image.
    EXPECT_GT(iRead, 0);
}

}  // namespace
