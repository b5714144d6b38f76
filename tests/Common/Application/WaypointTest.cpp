/*
 * Checks the in-memory rules of the waypoint types and their fixed binary records. The Waypoint
 * tests cover name truncation, how Set treats elevation, the different defaults of the constructor
 * and Reset, validity, coordinate comparison, and distance and bearing against a FlatEarth
 * projection. The record tests write into a MemoryFile and check each field at its byte offset.
 * They then read the record back and give Read bad versions, truncated records and unterminated
 * strings. The Airfield tests do the same for the bytes that follow the waypoint part, and the
 * TurnpointSimple test covers its validity rules.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "Common/Application/Airfield.h"
#include "Common/Application/TurnpointSimple.h"
#include "Common/Application/Waypoint.h"
#include "Common/File/MemoryFile.h"
#include "Common/Map/FlatEarth.h"

namespace {

using data::Airfield;
using data::Waypoint;

// Scratch storage for writing one record: 1024 bytes filled with 0xEE, so any zero a layout check
// finds, such as the name terminator, must have been written rather than left over.
struct Buffer {
    std::vector<uint8_t> mem = std::vector<uint8_t>(1024, 0xEE);
    // Declared after mem, because members are built in declaration order and the file needs the
    // vector's data and size.
    file::MemoryFile f{mem.data(), static_cast<uint32_t>(mem.size())};

    // A memory file holding exactly the given bytes, positioned at 0.
    static void Load(file::MemoryFile& f, const std::vector<uint8_t>& bytes) {
        f.Write(bytes.data(), static_cast<uint32_t>(bytes.size()));
        // Rewinds so the next Read starts at the first loaded byte.
        f.Seek(0);
    }
};

// Copies four bytes into a float with memcpy, which works at record offsets that are not aligned;
// the bytes are taken in the host's byte order.
float GetF32(const uint8_t* p) {
    float f;
    memcpy(&f, p, 4);
    return f;
}

// SetName keeps the first 16 characters of a longer name and treats nullptr as an empty name.
TEST(WaypointTest, NameIsCutToSixteenCharacters) {
    Waypoint wp;
    wp.SetName("ABCDEFGHIJKLMNOPQRST");
    EXPECT_STREQ(wp.GetName(), "ABCDEFGHIJKLMNOP");
    wp.SetName(nullptr);
    EXPECT_STREQ(wp.GetName(), "");
}

// Set still takes the name and coordinates when the elevation is negative, but keeps the previous
// 450; zero counts as a real elevation and is stored.
TEST(WaypointTest, SetKeepsElevationForNegativeValue) {
    Waypoint wp;
    wp.Set("A", 0.1f, 0.2f, 450.0f);
    wp.Set("B", 0.3f, 0.4f, -5.0f);
    EXPECT_STREQ(wp.GetName(), "B");
    EXPECT_FLOAT_EQ(wp.GetLongitude(), 0.3f);
    EXPECT_FLOAT_EQ(wp.GetLatitude(), 0.4f);
    EXPECT_FLOAT_EQ(wp.GetElevation(), 450.0f);
    wp.Set("C", 0.3f, 0.4f, 0.0f);
    EXPECT_FLOAT_EQ(wp.GetElevation(), 0.0f);
}

// A new waypoint reports country cAL, but Reset sets cUnknown; both leave the object type unknown
// and the user flag off.
TEST(WaypointTest, ConstructorAndResetDifferInCountry) {
    Waypoint wp;
    EXPECT_EQ(wp.GetCountry(), route::cAL);
    EXPECT_EQ(wp.GetObjectType(), Waypoint::otUnknown);
    EXPECT_FALSE(wp.IsUserDefined());
    wp.Set("X", 0.1f, 0.1f, 10.0f);
    wp.SetUserDefined(true);
    wp.SetObjectType(Waypoint::otAirfield);
    wp.Reset();
    EXPECT_EQ(wp.GetCountry(), route::cUnknown);
    EXPECT_EQ(wp.GetObjectType(), Waypoint::otUnknown);
    EXPECT_STREQ(wp.GetName(), "");
    EXPECT_FLOAT_EQ(wp.GetElevation(), 0.0f);
    EXPECT_FALSE(wp.IsUserDefined());
}

// A waypoint is invalid at (0, 0) or with an empty name; moving the longitude to 2e-5 is enough to
// make it valid.
TEST(WaypointTest, ValidityAndComparison) {
    Waypoint wp;
    wp.Set("P", 0.0f, 0.0f, 0.0f);
    EXPECT_FALSE(wp.IsValid());  // at (0, 0)
    wp.SetLongitude(2e-5f);
    EXPECT_TRUE(wp.IsValid());
    wp.SetName("");
    EXPECT_FALSE(wp.IsValid());

    // Comparison uses a tolerance: longitudes 5e-6 apart still count as equal and 2e-5 apart do
    // not, so the limit lies between the two; the different names play no part.
    Waypoint a, b;
    a.Set("A", 0.2f, 0.8f, 0.0f);
    b.Set("B", 0.2f + 5e-6f, 0.8f, 0.0f);
    EXPECT_FALSE(a != b);  // names are not compared
    b.SetLongitude(0.2f + 2e-5f);
    EXPECT_TRUE(a != b);
}

TEST(WaypointTest, DistanceAndBearing) {
    const float fLon = 0.2f, fLat = 0.8f;
    // Projects a point 1000 m north of (0.2, 0.8), so the expected distance is known; both
    // distance checks allow 1 m.
    common::FlatEarth fe(fLon, fLat);
    float fNLon, fNLat;
    fe.GetWGSFromFlat(0.0f, 1000.0f, fNLon, fNLat);  // 1000 m north

    Waypoint wp;
    wp.Set("N", fNLon, fNLat, 0.0f);
    EXPECT_NEAR(wp.GetDistance(fLon, fLat), 1000.0f, 1.0f);
    float fBear, fDist;
    // The bearing is in radians, and due north can come out just above 0 or just below 2π, so the
    // check accepts both ends of the range.
    wp.GetBearingDistance(fLon, fLat, fBear, fDist);
    EXPECT_NEAR(fDist, 1000.0f, 1.0f);
    // From the position the waypoint lies due north.
    EXPECT_TRUE(fBear < 1e-3f || fBear > 6.2831853f - 1e-3f) << fBear;
}

// Checks each field at its offset: bytes 0 and 1 hold 1 and 0, then come the 16 name bytes at 2, a
// terminator at 18, the object type at 19, the country as a little-endian 16-bit value at 20, and
// latitude, longitude and elevation as floats at 22, 26 and 30.
TEST(WaypointTest, RecordLayoutAndRoundTrip) {
    Buffer b;
    Waypoint wp;
    wp.Set("ABCDEFGHIJKLMNOP", 0.25f, -0.5f, 123.5f);
    wp.SetCountry(route::cSI);
    wp.SetObjectType(Waypoint::otTurnpoint);
    wp.SetUserDefined(true);
    ASSERT_TRUE(wp.Write(b.f));
    // Write must advance the file by exactly one record.
    ASSERT_EQ(b.f.GetPos(), Waypoint::c_uiRecordSize);

    const uint8_t* p = b.mem.data();
    EXPECT_EQ(p[0], 1);
    EXPECT_EQ(p[1], 0);
    EXPECT_EQ(memcmp(p + 2, "ABCDEFGHIJKLMNOP", 16), 0);
    EXPECT_EQ(p[18], 0);
    EXPECT_EQ(p[19], Waypoint::otTurnpoint);
    EXPECT_EQ(p[20] | (p[21] << 8), route::cSI);
    EXPECT_FLOAT_EQ(GetF32(p + 22), -0.5f);
    EXPECT_FLOAT_EQ(GetF32(p + 26), 0.25f);
    EXPECT_FLOAT_EQ(GetF32(p + 30), 123.5f);

    b.f.Seek(0);
    Waypoint r;
    ASSERT_TRUE(r.Read(b.f));
    EXPECT_STREQ(r.GetName(), "ABCDEFGHIJKLMNOP");
    EXPECT_EQ(r.GetCountry(), route::cSI);
    EXPECT_EQ(r.GetObjectType(), Waypoint::otTurnpoint);
    EXPECT_FLOAT_EQ(r.GetLongitude(), 0.25f);
    EXPECT_FLOAT_EQ(r.GetLatitude(), -0.5f);
    EXPECT_FLOAT_EQ(r.GetElevation(), 123.5f);
    EXPECT_FALSE(r.IsUserDefined());  // not stored
}

// Builds one good record, then gives Read copies with the version byte set to 0 or 2 and prefixes
// of 1, 10 and c_uiRecordSize - 1 bytes; Read must refuse every one of them.
TEST(WaypointTest, ReadRejectsBadVersionsAndShortRecords) {
    Waypoint wp;
    wp.Set("NAME", 0.25f, 0.5f, 10.0f);
    std::vector<uint8_t> rec(Waypoint::c_uiRecordSize);
    {
        file::MemoryFile f(rec.data(), static_cast<uint32_t>(rec.size()));
        ASSERT_TRUE(wp.Write(f));
    }
    for (uint16_t uiVersion : {0, 2}) {
        std::vector<uint8_t> bad = rec;
        bad[0] = static_cast<uint8_t>(uiVersion);
        std::vector<uint8_t> mem(64);
        file::MemoryFile f(mem.data(), static_cast<uint32_t>(mem.size()));
        Buffer::Load(f, bad);
        Waypoint r;
        EXPECT_FALSE(r.Read(f)) << uiVersion;
    }
    for (size_t n : {size_t(1), size_t(10), size_t(Waypoint::c_uiRecordSize - 1)}) {
        std::vector<uint8_t> cut(rec.begin(), rec.begin() + static_cast<long>(n));
        std::vector<uint8_t> mem(64);
        file::MemoryFile f(mem.data(), static_cast<uint32_t>(mem.size()));
        Buffer::Load(f, cut);
        Waypoint r;
        EXPECT_FALSE(r.Read(f)) << n;
    }
}

// Fills the 16 name bytes and the terminator at 18 with 'N'; Read still succeeds and keeps only
// the first 16, so a stored name never runs past its field.
TEST(WaypointTest, StoredNameWithoutTerminatorIsCut) {
    Waypoint wp;
    wp.Set("NAME", 0.25f, 0.5f, 10.0f);
    std::vector<uint8_t> rec(Waypoint::c_uiRecordSize);
    file::MemoryFile f(rec.data(), static_cast<uint32_t>(rec.size()));
    ASSERT_TRUE(wp.Write(f));
    memset(rec.data() + 2, 'N', 17);
    f.Seek(0);
    Waypoint r;
    ASSERT_TRUE(r.Read(f));
    EXPECT_EQ(std::string(r.GetName()), std::string(16, 'N'));
}

// An Airfield has the airfield object type both after construction and after Reset; as with
// Waypoint, the constructor sets country cAL and Reset sets cUnknown, and Reset also clears the
// code, TP data and frequency.
TEST(AirfieldTest, DefaultsAndReset) {
    Airfield apt;
    EXPECT_EQ(apt.GetObjectType(), Waypoint::otAirfield);
    EXPECT_EQ(apt.GetCountry(), route::cAL);
    EXPECT_STREQ(apt.GetCode(), "");
    EXPECT_TRUE(apt.IsGrassRunway());

    // The five-letter code EDDMX is cut to four characters.
    Airfield full("Name", "EDDMX", 0.8f, 0.2f, 450.0f, route::cDE, 123.5f, 27, Airfield::stPaved,
                  0x50);
    EXPECT_STREQ(full.GetCode(), "EDDM");
    EXPECT_TRUE(full.IsPavedRunway());
    EXPECT_EQ(full.GetRunwayDirection(), 27);
    full.Reset();
    EXPECT_EQ(full.GetObjectType(), Waypoint::otAirfield);
    EXPECT_EQ(full.GetCountry(), route::cUnknown);
    EXPECT_STREQ(full.GetCode(), "");
    EXPECT_EQ(full.GetTPData(), 0);
    EXPECT_FLOAT_EQ(full.GetFrequency(), 0.0f);
}

// With TP data 0x50 and elevation 300 the expected altitude is 1300, which is 1000 above the
// field; 0x07 has only low bits set and gives the field elevation itself.
TEST(AirfieldTest, TrafficPatternAltitude) {
    Airfield apt("A", "", 0.8f, 0.2f, 300.0f, route::cDE, 0.0f, 0, Airfield::stGrass, 0x50);
    EXPECT_FLOAT_EQ(apt.GetTrafficPatternAltitude(), 1300.0f);
    Airfield low("A", "", 0.8f, 0.2f, 300.0f, route::cDE, 0.0f, 0, Airfield::stGrass, 0x07);
    EXPECT_FLOAT_EQ(low.GetTrafficPatternAltitude(), 300.0f);  // low bits not interpreted
}

// Four letters in either case count as ICAO; a digit, three letters or an empty code do not.
TEST(AirfieldTest, IsICAO) {
    const struct {
        const char* pcCode;
        bool bICAO;
    } aCase[] = {{"eddm", true}, {"EDDM", true}, {"ED1A", false}, {"EDM", false}, {"", false}};
    for (const auto& c : aCase) {
        Airfield apt;
        apt.SetCode(c.pcCode);
        EXPECT_EQ(apt.IsICAO(), c.bICAO) << c.pcCode;
    }
}

// The airfield part follows the waypoint part at byte 34: bytes 34 and 35 hold 1 and 0, the
// frequency float sits at 36, the runway direction at 40, the surface at 41, the TP data at 42,
// and the code with its terminator fills the five bytes from 43.
TEST(AirfieldTest, RecordLayoutAndRoundTrip) {
    Buffer b;
    Airfield apt("Airfield", "EDKA", 0.88f, 0.1f, 190.0f, route::cDE, 122.875f, 7, Airfield::stPaved,
                 0x53);
    ASSERT_TRUE(apt.Write(b.f));
    ASSERT_EQ(b.f.GetPos(), Airfield::c_uiRecordSize);
    const uint8_t* p = b.mem.data();
    EXPECT_EQ(p[34], 1);
    EXPECT_EQ(p[35], 0);
    EXPECT_FLOAT_EQ(GetF32(p + 36), 122.875f);
    EXPECT_EQ(p[40], 7);
    EXPECT_EQ(p[41], Airfield::stPaved);
    EXPECT_EQ(p[42], 0x53);
    EXPECT_EQ(memcmp(p + 43, "EDKA", 5), 0);

    b.f.Seek(0);
    Airfield r;
    ASSERT_TRUE(r.Read(b.f));
    // Equality and Copy are checked on the record just read, so the round trip must keep every
    // field they compare.
    EXPECT_TRUE(r == apt);
    EXPECT_STREQ(r.GetCode(), "EDKA");
    EXPECT_FLOAT_EQ(r.GetFrequency(), 122.875f);
    EXPECT_EQ(r.GetRunwayDirection(), 7);
    EXPECT_TRUE(r.IsPavedRunway());
    EXPECT_EQ(r.GetTPData(), 0x53);
    EXPECT_EQ(r.GetCountry(), route::cDE);
    EXPECT_FLOAT_EQ(r.GetElevation(), 190.0f);

    Airfield copy;
    copy.Copy(&r);
    EXPECT_TRUE(copy == r);
    EXPECT_STREQ(copy.GetCode(), "EDKA");
}

// Read must refuse an airfield-part version of 2 and a record cut two bytes short, inside the
// code; it must accept a code field with no terminator by keeping its first four characters.
TEST(AirfieldTest, ReadFailures) {
    Airfield apt("Airfield", "EDKA", 0.88f, 0.1f, 190.0f, route::cDE, 122.875f, 7, Airfield::stPaved,
                 0x53);
    std::vector<uint8_t> rec(Airfield::c_uiRecordSize);
    {
        file::MemoryFile f(rec.data(), static_cast<uint32_t>(rec.size()));
        ASSERT_TRUE(apt.Write(f));
    }
    {
        std::vector<uint8_t> bad = rec;
        bad[34] = 2;  // airfield part version 2
        std::vector<uint8_t> mem(64);
        file::MemoryFile f(mem.data(), 64);
        Buffer::Load(f, bad);
        Airfield r;
        EXPECT_FALSE(r.Read(f));
    }
    {
        std::vector<uint8_t> cut(rec.begin(), rec.end() - 2);  // inside the code
        std::vector<uint8_t> mem(64);
        file::MemoryFile f(mem.data(), 64);
        Buffer::Load(f, cut);
        Airfield r;
        EXPECT_FALSE(r.Read(f));
    }
    {
        std::vector<uint8_t> full = rec;
        memset(full.data() + 43, 'C', 5);  // code without terminator
        std::vector<uint8_t> mem(64);
        file::MemoryFile f(mem.data(), 64);
        Buffer::Load(f, full);
        Airfield r;
        ASSERT_TRUE(r.Read(f));
        EXPECT_STREQ(r.GetCode(), "CCCC");
    }
}

// The default name NO_NAME makes a turnpoint invalid; Copy takes the position and the name from an
// sTP.
TEST(TurnpointSimpleTest, Validity) {
    data::TurnpointSimple tp;
    EXPECT_STREQ(tp.GetName(), "NO_NAME");
    EXPECT_FALSE(tp.IsTpValid());
    data::sTP s = {0.0f, 0.1f, 100.0f, "TP"};
    tp.Copy(&s);
    EXPECT_TRUE(tp.IsTpValid());
    // With the longitude cleared the turnpoint is invalid; restoring a nonzero latitude while
    // naming it NO_NAME keeps it invalid, so the default name counts as no name.
    s.fLongitude = 0.0f;
    tp.Copy(&s);
    EXPECT_FALSE(tp.IsTpValid());
    s.fLatitude = 0.1f;
    strcpy(s.acName, "NO_NAME");
    tp.Copy(&s);
    EXPECT_FALSE(tp.IsTpValid());
    // Initialize brings back the default name and a zero latitude.
    tp.Initialize();
    EXPECT_STREQ(tp.GetName(), "NO_NAME");
    EXPECT_FLOAT_EQ(tp.GetLatitude(), 0.0f);
}

}  // namespace
