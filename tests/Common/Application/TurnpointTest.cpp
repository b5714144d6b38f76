/*
 * Tests the Turnpoint binary record and its CUP text handling. For records, a point is written
 * into a MemoryFile, its bytes are checked at fixed offsets, and version 3, 2 and 1 layouts are
 * read back, along with damaged and unterminated ones. For CUP text, header lines set a static
 * column mapping through SetCUPFormat, and lines are then parsed for units, coordinates, quotes
 * and thermal descriptions, written back and re-parsed. The mapping is shared static state, so
 * CUPTest resets it around each test. Record tests reset it themselves because Sample parses a CUP
 * line.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "Common/Application/Airfield.h"
#include "Common/Application/Turnpoint.h"
#include "Common/File/MemoryFile.h"

namespace {

using data::Turnpoint;

const double c_dPi = 3.14159265358979323846;

// Converts degrees to radians for comparison with the coordinate getters.
double Rad(double dDeg) {
    return dDeg * c_dPi / 180.0;
}

// Parses a copy of the line into a fresh turnpoint.
Turnpoint ParseLine(const std::string& sLine, bool* pbResult = nullptr) {
    // The turnpoint is freshly constructed, so any field the line does not set keeps its
    // constructor default. pbResult may be null when the result is not needed.
    std::vector<char> buf(sLine.begin(), sLine.end());
    buf.push_back('\0');
    Turnpoint tp;
    const bool b = tp.Parse(buf.data());
    if (pbResult != nullptr) {
        *pbResult = b;
    }
    return tp;
}

// Returns whether the header was accepted. The Headers test expects a rejected header to leave the
// mapping as it was.
bool SetHeader(const std::string& sLine) {
    std::vector<char> buf(sLine.begin(), sLine.end());
    buf.push_back('\0');
    return Turnpoint::SetCUPFormat(buf.data());
}

// Collects the field mapped to each of the c_iCUPColumns column slots, in column order.
std::vector<Turnpoint::CUPField> Mapping() {
    std::vector<Turnpoint::CUPField> v;
    for (int i = 0; i < Turnpoint::c_iCUPColumns; ++i) {
        v.push_back(Turnpoint::GetCUPField(i));
    }
    return v;
}

// The CUP mapping is static, so it is reset before and after each test to keep tests independent
// of their order.
class CUPTest : public ::testing::Test {
protected:
    void SetUp() override { Turnpoint::SetDefaultCUPFormat(); }
    void TearDown() override { Turnpoint::SetDefaultCUPFormat(); }
};

// --- records -----------------------------------------------------------------

TEST(TurnpointRecordTest, Defaults) {
    // The runway direction has two views: the degree getter reports -1 for unset, while the plain
    // getter reports 0.
    Turnpoint tp;
    EXPECT_EQ(tp.GetObjectType(), data::Waypoint::otTurnpoint);
    EXPECT_EQ(tp.GetCountry(), route::cAL);
    EXPECT_EQ(tp.GetType(), Turnpoint::tUnknown);
    EXPECT_EQ(tp.GetRunwayDirectionDeg(), -1);
    EXPECT_EQ(tp.GetRunwayDirection(), 0);
    EXPECT_EQ(tp.GetRunwayLength(), 0);
    EXPECT_STREQ(tp.GetCode(), "");
    EXPECT_STREQ(tp.GetDescription(), "");
    EXPECT_STREQ(tp.GetPictureName(), "");
}

TEST(TurnpointRecordTest, TypeTexts) {
    // Types without a text of their own, such as tThermal, and out-of-range values like 40 both
    // map to Unknown.
    EXPECT_STREQ(Turnpoint::GetTypeText(Turnpoint::tAirfieldGrass), "Grass af.");
    EXPECT_STREQ(Turnpoint::GetTypeText(Turnpoint::tCoolingTower), "Tower");
    EXPECT_STREQ(Turnpoint::GetTypeText(Turnpoint::tPowerPlant), "Pwr plant");
    EXPECT_STREQ(Turnpoint::GetTypeText(Turnpoint::tThermal), "Unknown");
    EXPECT_STREQ(Turnpoint::GetTypeText(static_cast<Turnpoint::Type>(40)), "Unknown");
}

TEST(TurnpointRecordTest, FromAirfield) {
    // The expectations show the airfield's direction 12 becoming 120 degrees and its second string
    // becoming the description, not the code.
    data::Airfield paved("Paved", "ZZAB", 0.8f, 0.2f, 400.0f, route::cDE, 123.5f, 12,
                         data::Airfield::stPaved, 0);
    Turnpoint a(paved);
    EXPECT_EQ(a.GetType(), Turnpoint::tAirfieldPaved);
    EXPECT_EQ(a.GetRunwayDirectionDeg(), 120);
    EXPECT_STREQ(a.GetCode(), "");
    EXPECT_STREQ(a.GetDescription(), "ZZAB");
    EXPECT_STREQ(a.GetName(), "Paved");
    EXPECT_EQ(a.GetObjectType(), data::Waypoint::otTurnpoint);
    EXPECT_EQ(a.GetCountry(), route::cDE);
    EXPECT_FLOAT_EQ(a.GetFrequency(), 123.5f);
    EXPECT_FLOAT_EQ(a.GetElevation(), 400.0f);
    EXPECT_TRUE(a.IsAirfield());

    data::Airfield grass("Grass", "X1", 0.8f, 0.2f, 400.0f, route::cDE, 0.0f, 9,
                         data::Airfield::stGrass, 0);
    Turnpoint g(grass);
    EXPECT_EQ(g.GetType(), Turnpoint::tAirfieldGrass);
    EXPECT_STREQ(g.GetDescription(), "");
    EXPECT_EQ(g.GetRunwayDirection(), 9);
}

// A complete version 3 record of a turnpoint with every field set.
Turnpoint Sample() {
    // Style 5 maps to tAirfieldPaved, and 275 degrees gives a stored direction of 27. This relies
    // on the default CUP mapping being active.
    Turnpoint tp = ParseLine("\"Lakeside\",\"LKS\",SI,4617.500N,01431.250E,1450.0m,5,275,800.0m,123.500,"
                             "\"Desc\",\"\",\"pic.jpg\"");
    return tp;
}

std::vector<uint8_t> Record(const Turnpoint& tp) {
    // Eight spare bytes let GetPos show exactly how much Write produced, which must equal
    // c_uiRecordSize, before the buffer is trimmed.
    std::vector<uint8_t> rec(Turnpoint::c_uiRecordSize + 8);
    file::MemoryFile f(rec.data(), static_cast<uint32_t>(rec.size()));
    EXPECT_TRUE(tp.Write(f));
    EXPECT_EQ(f.GetPos(), Turnpoint::c_uiRecordSize);
    rec.resize(Turnpoint::c_uiRecordSize);
    return rec;
}

bool ReadRecord(const std::vector<uint8_t>& rec, Turnpoint& tp) {
    // The record bytes are copied into a memory file, and reading starts from position zero.
    std::vector<uint8_t> mem(rec.size() + 1);
    file::MemoryFile f(mem.data(), static_cast<uint32_t>(mem.size()));
    f.Write(rec.data(), static_cast<uint32_t>(rec.size()));
    f.Seek(0);
    return tp.Read(f);
}

TEST(TurnpointRecordTest, Version3LayoutAndRoundTrip) {
    Turnpoint::SetDefaultCUPFormat();
    const Turnpoint tp = Sample();
    ASSERT_EQ(tp.GetRunwayDirection(), 27);
    const std::vector<uint8_t> rec = Record(tp);
    // The offsets checked are the version byte at 34, a 6-byte code at 36, the style at 42, and
    // the 16-bit little-endian direction and length at 44 and 46. The description starts at 52 and
    // the picture name at 84. Each memcmp length includes the NUL, so the terminator is checked
    // too.
    EXPECT_EQ(rec[34], 3);
    EXPECT_EQ(memcmp(rec.data() + 36, "LKS", 4), 0);
    EXPECT_EQ(rec[42], 5);
    EXPECT_EQ(rec[44] | (rec[45] << 8), 275);
    EXPECT_EQ(rec[46] | (rec[47] << 8), 800);
    EXPECT_EQ(memcmp(rec.data() + 52, "Desc", 5), 0);
    EXPECT_EQ(memcmp(rec.data() + 84, "pic.jpg", 8), 0);

    Turnpoint r;
    ASSERT_TRUE(ReadRecord(rec, r));
    // The record must read back to a point equal to the one written.
    EXPECT_TRUE(r == tp);
    EXPECT_STREQ(r.GetCode(), "LKS");
    EXPECT_EQ(r.GetType(), Turnpoint::tAirfieldPaved);
    EXPECT_EQ(r.GetRunwayDirectionDeg(), 275);
    EXPECT_EQ(r.GetRunwayLength(), 800);
    EXPECT_FLOAT_EQ(r.GetFrequency(), 123.5f);
    EXPECT_STREQ(r.GetDescription(), "Desc");
    EXPECT_STREQ(r.GetPictureName(), "pic.jpg");
    EXPECT_EQ(r.GetCountry(), route::cSI);
}

// Older versions: version 2 lacks the picture name, version 1 has a 2-byte field
// in place of the code.
std::vector<uint8_t> OldRecord(const std::vector<uint8_t>& v3, int iVersion) {
    // Cutting at byte 84 drops the picture name. For version 1, removing bytes 36 to 39 shrinks
    // the code to 2 bytes and moves each later field down by 4, so the record is 80 bytes instead
    // of 84.
    std::vector<uint8_t> rec(v3.begin(), v3.begin() + 84);  // without the picture name
    rec[34] = static_cast<uint8_t>(iVersion);
    if (iVersion == 1) {
        rec.erase(rec.begin() + 36, rec.begin() + 40);  // 6-byte code becomes 2 bytes
    }
    return rec;
}

TEST(TurnpointRecordTest, OlderVersionsIntoFreshAndUsedObjects) {
    Turnpoint::SetDefaultCUPFormat();
    const std::vector<uint8_t> v3 = Record(Sample());
    for (int iVersion : {1, 2}) {
        const std::vector<uint8_t> rec = OldRecord(v3, iVersion);
        ASSERT_EQ(rec.size(), iVersion == 1 ? 80u : 84u);

        Turnpoint fresh;
        ASSERT_TRUE(ReadRecord(rec, fresh)) << iVersion;
        // A version 1 record reads its code as N/A. The picture name is not in either old layout:
        // a fresh object reports it empty, and an object already holding old.png keeps it.
        EXPECT_STREQ(fresh.GetCode(), iVersion == 1 ? "N/A" : "LKS");
        EXPECT_STREQ(fresh.GetPictureName(), "");
        EXPECT_STREQ(fresh.GetDescription(), "Desc");
        EXPECT_EQ(fresh.GetRunwayLength(), 800);

        Turnpoint used;
        used.SetPictureName("old.png");
        used.SetCode("OLD");
        ASSERT_TRUE(ReadRecord(rec, used)) << iVersion;
        EXPECT_STREQ(used.GetPictureName(), "old.png");
        EXPECT_STREQ(used.GetCode(), iVersion == 1 ? "N/A" : "LKS");
        // The name is read as stored, so the uppercase form from parsing survives the round trip.
        EXPECT_STREQ(used.GetName(), "LAKESIDE");
    }
}

TEST(TurnpointRecordTest, BadRecords) {
    Turnpoint::SetDefaultCUPFormat();
    const std::vector<uint8_t> v3 = Record(Sample());
    {
        std::vector<uint8_t> rec = v3;
        // Versions 4 and 0 are both outside the accepted range, so the read fails.
        rec[34] = 4;
        Turnpoint r;
        EXPECT_FALSE(ReadRecord(rec, r));
        rec[34] = 0;
        EXPECT_FALSE(ReadRecord(rec, r));
    }
    // Cut inside the picture name, inside the description, inside the head.
    for (size_t n : {size_t(200), size_t(84 + 255), size_t(60), size_t(20)}) {
        // Lengths 200 and 339 end inside the picture name, 60 inside the description and 20 inside
        // the head. Each must fail, so every field up to the full picture name has to be present.
        std::vector<uint8_t> rec(v3.begin(), v3.begin() + static_cast<long>(n));
        Turnpoint r;
        EXPECT_FALSE(ReadRecord(rec, r)) << n;
    }
}

TEST(TurnpointRecordTest, TextFieldsWithoutTerminator) {
    Turnpoint::SetDefaultCUPFormat();
    std::vector<uint8_t> rec = Record(Sample());
    // Each text field is filled to its full size with no terminator: name 17, code 6, description
    // 32 and picture 256 bytes. The reader is expected to keep one character fewer than the field
    // size.
    memset(rec.data() + 2, 'N', 17);
    memset(rec.data() + 36, 'C', 6);
    memset(rec.data() + 52, 'D', 32);
    memset(rec.data() + 84, 'P', 256);
    Turnpoint r;
    ASSERT_TRUE(ReadRecord(rec, r));
    EXPECT_EQ(std::string(r.GetName()), std::string(16, 'N'));
    EXPECT_EQ(std::string(r.GetCode()), std::string(5, 'C'));
    EXPECT_EQ(std::string(r.GetDescription()), std::string(31, 'D'));
    EXPECT_EQ(std::string(r.GetPictureName()), std::string(255, 'P'));
}

// --- CUP header --------------------------------------------------------------

TEST_F(CUPTest, DefaultMapping) {
    // The default mapping is the 13 standard columns followed by cfInvalid.
    const std::vector<Turnpoint::CUPField> v = Mapping();
    const std::vector<Turnpoint::CUPField> expected = {
        Turnpoint::cfName,      Turnpoint::cfCode,      Turnpoint::cfCountry,
        Turnpoint::cfLatitude,  Turnpoint::cfLongitude, Turnpoint::cfElevation,
        Turnpoint::cfStyle,     Turnpoint::cfRunwayDir, Turnpoint::cfRunwayLen,
        Turnpoint::cfFrequency, Turnpoint::cfDescription, Turnpoint::cfUserData,
        Turnpoint::cfPhotos,    Turnpoint::cfInvalid};
    EXPECT_EQ(v, expected);
}

TEST_F(CUPTest, Headers) {
    using T = Turnpoint;
    // Each case gives a header line, whether it should be accepted and the mapping it should
    // produce.
    const struct {
        const char* pcLine;
        bool bHeader;
        std::vector<T::CUPField> vField;  // the leading entries; the rest cfInvalid
    } aCase[] = {
        {"Name,Code,Country,Lat,Lon,Elev,Style,RwDir,RwLen,Freq,Desc\r\n", true,
         {T::cfName, T::cfCode, T::cfCountry, T::cfLatitude, T::cfLongitude, T::cfElevation, T::cfStyle,
          T::cfRunwayDir, T::cfRunwayLen, T::cfFrequency, T::cfDescription}},
        {"name,code,country,lat,lon,elev,style,rwdir,rwlen,rwwidth,freq,desc,userdata,pics", true,
         {T::cfName, T::cfCode, T::cfCountry, T::cfLatitude, T::cfLongitude, T::cfElevation, T::cfStyle,
          T::cfRunwayDir, T::cfRunwayLen, T::cfRunwayWidth, T::cfFrequency, T::cfDescription,
          T::cfUserData, T::cfPhotos}},
        // Reordered, long keywords and prefixes.
        {"Title,Latitude,Longitude,Code,Elevation,Style,Direction,Length,Frequency,Description,Country",
         true,
         {T::cfName, T::cfLatitude, T::cfLongitude, T::cfCode, T::cfElevation, T::cfStyle, T::cfRunwayDir,
          T::cfRunwayLen, T::cfFrequency, T::cfDescription, T::cfCountry}},
        {"name,code,country,lati,long,elev,style,rwdir,rwlen,freq,desc", true,
         {T::cfName, T::cfCode, T::cfCountry, T::cfLatitude, T::cfLongitude, T::cfElevation, T::cfStyle,
          T::cfRunwayDir, T::cfRunwayLen, T::cfFrequency, T::cfDescription}},
        // Trailing comma: the empty last column is ignored.
        {"name,code,country,lat,lon,elev,style,rwdir,rwlen,freq,desc,\r\n", true,
         {T::cfName, T::cfCode, T::cfCountry, T::cfLatitude, T::cfLongitude, T::cfElevation, T::cfStyle,
          T::cfRunwayDir, T::cfRunwayLen, T::cfFrequency, T::cfDescription, T::cfUserData}},
        // Blanks after the commas.
        {"name, code, country, lat, lon, elev, style, rwdir, rwlen, freq, desc ", true,
         {T::cfName, T::cfCode, T::cfCountry, T::cfLatitude, T::cfLongitude, T::cfElevation, T::cfStyle,
          T::cfRunwayDir, T::cfRunwayLen, T::cfFrequency, T::cfDescription}},
        // 16 columns: judged on the first 14.
        {"name,code,country,lat,lon,elev,style,rwdir,rwlen,rwwidth,freq,desc,userdata,pics,extra,more", true,
         {T::cfName, T::cfCode, T::cfCountry, T::cfLatitude, T::cfLongitude, T::cfElevation, T::cfStyle,
          T::cfRunwayDir, T::cfRunwayLen, T::cfRunwayWidth, T::cfFrequency, T::cfDescription,
          T::cfUserData, T::cfPhotos}},
        {"name,code,country,lat,lon,altitude,style,rwdir,rwlen,freq,desc", false, {}},
        {"name,code,country,lat,lon,elev,style,rwdir,rwlen,freq", false, {}},
        {"\"Lakeside\",\"LKS\",SI,4617.500N,01431.250E,1450.0m,2,120,800.0m,123.500,\"\",,", false, {}},
    };
    // Resetting before each case makes before the default mapping. Rejected cases include the
    // keyword altitude, a header without a description column and a waypoint line.
    for (const auto& c : aCase) {
        Turnpoint::SetDefaultCUPFormat();
        const std::vector<T::CUPField> before = Mapping();
        EXPECT_EQ(SetHeader(c.pcLine), c.bHeader) << c.pcLine;
        if (c.bHeader) {
            std::vector<T::CUPField> expected = c.vField;
            expected.resize(T::c_iCUPColumns, T::cfInvalid);
            EXPECT_EQ(Mapping(), expected) << c.pcLine;
        } else {
            EXPECT_EQ(Mapping(), before) << c.pcLine;  // a rejected header changes nothing
        }
    }
}

TEST_F(CUPTest, TrailingCommaHeaderNeverRenamesPoints) {
    // Even with a trailing comma in the header, name and description must still land in their own
    // fields.
    ASSERT_TRUE(SetHeader("name,code,country,lat,lon,elev,style,rwdir,rwlen,freq,desc,\r\n"));
    const Turnpoint tp = ParseLine("\"Alpha\",\"A\",DE,4800.000N,01100.000E,500m,1,0,0m,,\"x\",\r\n");
    EXPECT_STREQ(tp.GetName(), "ALPHA");
    EXPECT_STREQ(tp.GetDescription(), "x");
}

// --- CUP lines ---------------------------------------------------------------

TEST_F(CUPTest, DefaultMappingLine) {
    // 17.5 minutes / 60 = 0.291667, so the latitude is 46.291667 degrees. Style 2 maps to
    // tAirfieldGrass.
    bool b = false;
    const Turnpoint tp = ParseLine(
        "\"Lakeside\",\"LKS\",SI,4617.500N,01431.250E,1450.0m,2,120,800.0m,123.500,\"\",,", &b);
    EXPECT_TRUE(b);
    EXPECT_STREQ(tp.GetName(), "LAKESIDE");
    EXPECT_STREQ(tp.GetCode(), "LKS");
    EXPECT_EQ(tp.GetCountry(), route::cSI);
    EXPECT_NEAR(tp.GetLatitude(), Rad(46.291667), 1e-6);
    EXPECT_NEAR(tp.GetLongitude(), Rad(14.520833), 1e-6);
    EXPECT_FLOAT_EQ(tp.GetElevation(), 1450.0f);
    EXPECT_EQ(tp.GetType(), Turnpoint::tAirfieldGrass);
    EXPECT_EQ(tp.GetRunwayDirectionDeg(), 120);
    EXPECT_EQ(tp.GetRunwayLength(), 800);
    EXPECT_FLOAT_EQ(tp.GetFrequency(), 123.5f);
    EXPECT_STREQ(tp.GetDescription(), "");
}

// Builds a minimal waypoint line that varies only the elevation and runway length columns.
std::string LineWith(const std::string& sElev, const std::string& sLen) {
    return "\"P\",\"C\",DE,4800.000N,01100.000E," + sElev + ",1,0," + sLen + ",0,\"\",,";
}

TEST_F(CUPTest, Units) {
    const struct {
        const char* pcElev;
        float fElev;
    } aElev[] = {{"504.0m", 504.0f},  {"504", 504.0f},         {"504M", 504.0f},
                 {"504.0m ", 504.0f}, {"1654ft", 504.1392f},   {"1654FT ", 504.1392f},
                 {"4757ft", 1449.9336f}, {"", 0.0f}};
    // A bare number, m or M means metres, and ft is multiplied by 0.3048: 4757 * 0.3048 =
    // 1449.9336. An empty column gives 0. Trailing blanks and uppercase units are accepted.
    for (const auto& c : aElev) {
        const Turnpoint tp = ParseLine(LineWith(c.pcElev, "0m"));
        EXPECT_NEAR(tp.GetElevation(), c.fElev, 1e-3) << c.pcElev;
    }
    // An elevation that overflows a double when parsed must still come out finite.
    EXPECT_TRUE(std::isfinite(ParseLine(LineWith("1e400m", "0m")).GetElevation()));
    const struct {
        const char* pcLen;
        int iLen;
    } aLen[] = {{"800.0m", 800}, {"800", 800},     {"2625ft", 800},  {"0.5nm", 926},
                {"0.5NM", 926},  {"0.01ml", 16},  {"1e10m", 32767}, {"-5m", 0},
                {"1e400m", 32767}, {"-1e400m", 0}, {"799.9m", 799}};
    // The worked values are 2625 ft = 800.1, 0.5 nm * 1852 = 926 and 0.01 ml = 16.09, each
    // truncated. 799.9 also truncates, to 799. Results are clamped to the range 0 to 32767,
    // including for overflowing inputs.
    for (const auto& c : aLen) {
        const Turnpoint tp = ParseLine(LineWith("0m", c.pcLen));
        EXPECT_EQ(tp.GetRunwayLength(), c.iLen) << c.pcLen;
    }
}

TEST_F(CUPTest, Coordinates) {
    const struct {
        const char* pcLat;
        const char* pcLon;
        double dLat, dLon;  // degrees; both 0 when the point must be dropped
    } aCase[] = {
        {"4617.500N", "01431.250E", 46.291667, 14.520833},
        {"4617.500S", "01431.250W", -46.291667, -14.520833},
        {"4617.500S ", "01431.250W\r\n", -46.291667, -14.520833},
        {"4617.500s", "01431.250w", 46.291667, 14.520833},  // letters compared exactly
        {"9000.000N", "18000.000W", 90.0, -180.0},
        {"9000.100N", "01431.250E", 0.0, 0.0},
        {"4617.500N", "18000.100E", 0.0, 0.0},
        {"1e400N", "01431.250E", 0.0, 0.0},
        {"4617.500N", "nan", 46.291667, 0.0},
    };
    // Values beyond 90 degrees latitude or 180 degrees longitude, such as 9000.100N = 90.0017,
    // drop both coordinates to zero, as does an overflowing latitude. A nan longitude gives 0 but
    // keeps the latitude. Lowercase s or w leave the value positive.
    for (const auto& c : aCase) {
        const std::string sLine = std::string("\"P\",\"C\",DE,") + c.pcLat + "," + c.pcLon +
                                  ",100m,1,0,0m,0,\"\",,";
        const Turnpoint tp = ParseLine(sLine);
        EXPECT_NEAR(tp.GetLatitude(), Rad(c.dLat), 1e-6) << sLine;
        EXPECT_NEAR(tp.GetLongitude(), Rad(c.dLon), 1e-6) << sLine;
    }
}

// A description starting with # followed by bart (any case, any tail) or thermals makes the point
// tThermal. Otherwise style 1 gives tPoint, including for #therm and for bart without the #.
TEST_F(CUPTest, ThermalDescriptions) {
    const struct {
        const char* pcDesc;
        Turnpoint::Type eType;
    } aCase[] = {{"", Turnpoint::tPoint},           {"#", Turnpoint::tPoint},
                 {"#bart lift", Turnpoint::tThermal}, {"#BARTX", Turnpoint::tThermal},
                 {"#thermals", Turnpoint::tThermal}, {"#therm", Turnpoint::tPoint},
                 {"bart", Turnpoint::tPoint}};
    for (const auto& c : aCase) {
        const Turnpoint tp = ParseLine(std::string("\"P\",\"C\",DE,4800.000N,01100.000E,100m,1,0,0m,0,\"") +
                                       c.pcDesc + "\",,");
        EXPECT_EQ(tp.GetType(), c.eType) << c.pcDesc;
    }
}

TEST_F(CUPTest, MarkerAndShortLines) {
    // Lines such as -Related Tasks- and the dashed variant return false, which ends a waypoint
    // section. A short line like a,b or an empty line returns true but leaves the point untouched.
    bool b = true;
    ParseLine("-----Related Tasks-----\r\n", &b);
    EXPECT_FALSE(b);
    ParseLine("-Related Tasks-", &b);
    EXPECT_FALSE(b);
    const Turnpoint tp = ParseLine("a,b", &b);
    EXPECT_TRUE(b);
    EXPECT_STREQ(tp.GetName(), "");
    EXPECT_EQ(tp.GetCountry(), route::cAL);  // not a waypoint line: unchanged
    ParseLine("", &b);
    EXPECT_TRUE(b);
}

TEST_F(CUPTest, QuotesAndColumnsCounts) {
    // Commas inside quotes stay in the field; a quoted field followed by a blank.
    Turnpoint tp = ParseLine("\"Berg, Neu\",\"\",,5103.117N  ,00742.367E,  488.0m,  5  ,040,590m,"
                             "\"123.650\" , \"Rabbit holes, 20\" ditch\"\r\n");
    // A quoted comma stays in the name. A blank after a closing quote keeps the next field from
    // being unquoted, so the description keeps its leading blank and inner quotes. An empty
    // country gives cUnknown.
    EXPECT_STREQ(tp.GetName(), "BERG, NEU");
    EXPECT_NEAR(tp.GetLatitude(), Rad(51.0 + 3.117 / 60.0), 1e-6);
    EXPECT_FLOAT_EQ(tp.GetElevation(), 488.0f);
    EXPECT_EQ(tp.GetType(), Turnpoint::tAirfieldPaved);
    EXPECT_EQ(tp.GetRunwayDirectionDeg(), 40);
    EXPECT_EQ(tp.GetRunwayLength(), 590);
    EXPECT_FLOAT_EQ(tp.GetFrequency(), 123.65f);
    EXPECT_STREQ(tp.GetDescription(), " \"Rabbit holes, 20\" ditch\"");
    EXPECT_EQ(tp.GetCountry(), route::cUnknown);

    // Unbalanced quote: the rest of the line is one field; nothing overruns.
    tp = ParseLine("\"Open,\"C\",DE,4800.000N,01100.000E,100m,1,0,0m,0,\"desc,,,,,,,,,,,");
    // The quote that opens the line swallows the following commas, so the name is OPEN, and the
    // later columns shift, leaving the country unknown.
    EXPECT_STREQ(tp.GetName(), "OPEN,");
    EXPECT_EQ(tp.GetCountry(), route::cUnknown);
    tp = ParseLine("\"NAME\",\"C\",DE,4800.000N,01100.000E,100m,1,0,0m,0,\"unterminated desc,,");
    EXPECT_STREQ(tp.GetName(), "NAME");
    EXPECT_STREQ(tp.GetDescription(), "unterminated desc,,");

    // Extra columns beyond the mapping and beyond 20 fields are not read.
    std::string sLong = "\"X\",\"C\",DE,4800.000N,01100.000E,100m,3,90,500m,122.5,\"d\",\"u\",\"p.jpg\"";
    // Thirty extra columns are appended. Only mapped columns are read, so name, picture name and
    // style 3 (tField) are unaffected.
    for (int i = 0; i < 30; ++i) {
        sLong += ",junk";
    }
    tp = ParseLine(sLong);
    EXPECT_STREQ(tp.GetName(), "X");
    EXPECT_STREQ(tp.GetPictureName(), "p.jpg");
    EXPECT_EQ(tp.GetType(), Turnpoint::tField);

    // A truncated waypoint line: the fields it lacks keep their values.
    tp = ParseLine("\"Cut\",\"C\",DE,4800.000N,01100.000E,100m,3,90,500m,122.5,\"de");
    // A line cut inside its description still counts as a waypoint. The fields it lacks keep their
    // fresh values, such as the empty picture name.
    EXPECT_STREQ(tp.GetName(), "CUT");
    EXPECT_FLOAT_EQ(tp.GetFrequency(), 122.5f);
    EXPECT_STREQ(tp.GetDescription(), "de");
    EXPECT_STREQ(tp.GetPictureName(), "");
    tp = ParseLine("\"Cut\",\"C\",DE,4800.000N,01100.000E,100m,3,90,500m,12");  // 10 fields
    // With only 10 fields the line is not taken as a waypoint, so the name stays empty.
    EXPECT_STREQ(tp.GetName(), "");
}

TEST_F(CUPTest, UpperCaseTouchesAsciiLettersOnly) {
    // Only ASCII letters are raised, so UTF-8 multibyte sequences pass through unchanged. A
    // lowercase country code is still recognised as DE.
    const Turnpoint tp = ParseLine("\"z\xC3\xBCrich\",\"ab\xC3\xA9\",de,4800.000N,01100.000E,100m,1,0,0m,0,\"\",,");
    EXPECT_STREQ(tp.GetName(), "Z\xC3\xBCRICH");
    EXPECT_STREQ(tp.GetCode(), "AB\xC3\xA9");
    EXPECT_EQ(tp.GetCountry(), route::cDE);
}

TEST_F(CUPTest, WriteFormat) {
    // The expected output shows several rules: elevation 1450.4 is written as 1450m, a runway
    // width of 0 goes before the frequency, and the frequency has three decimals. The country is
    // quoted, double quotes inside text become single quotes, and the line ends with \n.
    Turnpoint tp = ParseLine("\"Say\",\"C\",DE,4617.500N,01431.250E,1450.4m,5,275,800m,123.5,\"a\",,\"pic\"");
    tp.SetName("Say \"Hi\"");
    tp.SetDescription("a \"b\"");
    char ach[Turnpoint::c_iCUPLineSize];
    tp.Write(ach);
    const std::string s(ach);
    EXPECT_EQ(s.back(), '\n');
    EXPECT_NE(s.find(",4617.500N,01431.250E,1450m,5,275,800m,0,123.500,"), std::string::npos) << s;
    EXPECT_EQ(s.find("\"Say 'Hi'\",\"C\",\"DE\","), 0u) << s;
    EXPECT_NE(s.find(",\"a 'b'\",\"\",\"pic\"\n"), std::string::npos) << s;
}

TEST_F(CUPTest, WriteCarriesRoundedMinutes) {
    // 45 degrees 59.9996 minutes, south-west.
    const float fLat = -static_cast<float>(Rad(45.0 + 59.9996 / 60.0));
    const float fLon = -static_cast<float>(Rad(7.0 + 59.9996 / 60.0));
    Turnpoint tp;
    tp.Set("SW \"Q\"", fLon, fLat, 12.0f);
    char ach[Turnpoint::c_iCUPLineSize];
    tp.Write(ach);
    const std::string s(ach);
    EXPECT_NE(s.find(",4600.000S,00800.000W,"), std::string::npos) << s;
    EXPECT_EQ(s.find("\"SW 'Q'\""), 0u) << s;
}

TEST_F(CUPTest, WriteParseRoundTrip) {
    // The point is written, the header from GetCUPHeader is installed, and the line is parsed
    // again. Elevation 523.6 comes back as 524, the carried latitude as -46 degrees, and the name
    // uppercased with its quotes turned to single quotes.
    Turnpoint tp = ParseLine("\"Name\",\"AB\",AT,4559.9996S,00800.000W,523.6m,4,95,1200m,"
                             "122.475,\"desc\",,\"p.jpg\"");
    tp.SetName("Name \"Q\" x");
    char ach[Turnpoint::c_iCUPLineSize];
    tp.Write(ach);

    std::string sHeader = Turnpoint::GetCUPHeader();
    ASSERT_TRUE(SetHeader(sHeader));
    const Turnpoint r = ParseLine(ach);
    EXPECT_STREQ(r.GetName(), "NAME 'Q' X");
    EXPECT_STREQ(r.GetCode(), "AB");
    EXPECT_EQ(r.GetCountry(), route::cAT);
    EXPECT_EQ(r.GetType(), Turnpoint::tAirfieldGlider);
    EXPECT_EQ(r.GetRunwayDirectionDeg(), 95);
    EXPECT_EQ(r.GetRunwayLength(), 1200);
    EXPECT_FLOAT_EQ(r.GetFrequency(), 122.475f);
    EXPECT_FLOAT_EQ(r.GetElevation(), 524.0f);
    EXPECT_STREQ(r.GetDescription(), "desc");
    EXPECT_STREQ(r.GetPictureName(), "p.jpg");
    EXPECT_NEAR(r.GetLatitude(), Rad(-46.0), 1e-6);
    EXPECT_NEAR(r.GetLongitude(), Rad(-8.0), 1e-6);
    // This is the marker line that, per MarkerAndShortLines, makes Parse return false.
    EXPECT_EQ(std::string(Turnpoint::GetCUPEndMarker()), "-Related Tasks-");
}

}  // namespace
