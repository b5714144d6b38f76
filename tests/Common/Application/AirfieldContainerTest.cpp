/*
 * Checks data::AirfieldContainer: building lists with operator<<, saving a binary database,
 * loading binary or .qka text files stepwise with LoadInSequence, and loading whole files, OpenAIP
 * XML included, with Load. LoadInSequence returns the percentage done, reaching 100, or a negative
 * error code, and is called repeatedly on the same path. The nearest-airfield sort and the country
 * set are checked alongside the list after each load, append and Clear. Files are written and read
 * as raw bytes under "internal" and addressed by the container as "0:/..." paths.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Common/Application/AirfieldContainer.h"
#include "Common/Application/Utf8Map.h"
#include "Common/File/MemoryFile.h"
#include "support/TempWorkDir.h"

namespace {

using data::Airfield;
using data::AirfieldContainer;

// Degrees-to-radians factor for building and checking positions.
const float c_fDeg = 3.14159265f / 180.0f;

// Creates the parent directories first and writes the bytes unchanged in binary mode.
void WriteInternal(const std::string& sRel, const std::string& sContent) {
    const std::filesystem::path p = std::filesystem::path("internal") / sRel;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << sContent;
}

std::string ReadInternal(const std::string& sRel) {
    std::ifstream in(std::filesystem::path("internal") / sRel, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Entry i is named "FIELD<i>" with code "Z" plus i%1000 in three digits, at (45+0.01i, 14+0.01i)
// degrees, 100+i m high, runway i%36. For example, i=17 gives "Z017" at 45.17° N; codes repeat
// every 1000.
Airfield MakeAf(int i, route::Country eC = route::cSI) {
    char achName[24];
    char achCode[16];
    std::snprintf(achName, sizeof achName, "FIELD%d", i);
    std::snprintf(achCode, sizeof achCode, "Z%03d", i % 1000);
    return Airfield(achName, achCode, (45.0f + 0.01f * i) * c_fDeg, (14.0f + 0.01f * i) * c_fDeg,
                    100.0f + i, eC, 123.5f, static_cast<uint8_t>(i % 36), Airfield::stPaved, 0x50);
}

// One comma-separated airfield line.
std::string QkaLine(const std::string& sName, const std::string& sCountry, int i) {
    // Ten comma-separated fields. The minutes come from i: i=1 gives "4600.001N" and i=1001 gives
    // "4601.001N", so positions differ for each i below 60000.
    char ach[120];
    std::snprintf(ach, sizeof ach, "%s,C%03d,%s,46%02d.%03dN,014%02d.%03dE,504m,1,130,123.500,13\n",
                  sName.c_str(), i % 1000, sCountry.c_str(), (i / 1000) % 60, i % 1000, (i / 1000) % 60, i % 1000);
    return ach;
}

// Writes a 32-byte header (8-byte magic, version, count, five zero words), then iRecords records
// of 48 bytes each, and returns only the bytes written. uiCount may differ from iRecords to fake a
// damaged header.
std::string Binary(uint16_t uiVersion, uint16_t uiCount, int iRecords) {
    std::vector<char> v(64 + 48 * static_cast<size_t>(iRecords));
    file::MemoryFile f(v.data(), static_cast<uint32_t>(v.size()));
    f.Write(AirfieldContainer::GetMagic(), 8);
    f << uiVersion << uiCount;
    for (int i = 0; i < 5; ++i) {
        f << static_cast<uint32_t>(0);
    }
    for (int i = 0; i < iRecords; ++i) {
        MakeAf(i).Write(f);
    }
    return std::string(v.data(), f.GetPos());
}

class AirfieldContainerTest : public ::testing::Test {
protected:
    // The directory the container's "0:/AF/..." paths resolve to must exist before saving or
    // loading.
    void SetUp() override { std::filesystem::create_directories("internal/AF"); }

    testsupport::TempWorkDir m_dir;
};

// 600 airfields spread over three countries are saved and loaded in three steps. The file holds 32
// bytes of header and 48 bytes per airfield.
TEST_F(AirfieldContainerTest, BinaryDatabaseRoundTripInSteps) {
    AirfieldContainer src;
    for (int i = 0; i < 600; ++i) {
        src << MakeAf(i, i % 3 == 0 ? route::cIT : (i % 3 == 1 ? route::cAT : route::cSI));
    }
    ASSERT_TRUE(src.Save("0:/AF/base.dat"));
    EXPECT_EQ(ReadInternal("AF/base.dat").size(), 32u + 48u * 600u);
    EXPECT_EQ(ReadInternal("AF/base.dat").substr(0, 8), std::string("AIRFPM1\0", 8));

    AirfieldContainer c;
    // The first step already sizes the list for all 600 entries, but the sort is built only once
    // the load reaches 100.
    EXPECT_EQ(c.LoadInSequence("0:/AF/base.dat"), 41);
    EXPECT_EQ(c.GetCount(), 600);  // room for all, filled in steps
    EXPECT_TRUE(c.GetSort().GetCon().empty());
    EXPECT_EQ(c.LoadInSequence("0:/AF/base.dat"), 83);
    EXPECT_EQ(c.LoadInSequence("0:/AF/base.dat"), 100);
    ASSERT_EQ(c.GetCount(), 600);
    for (int i = 0; i < 600; i += 37) {
        const Airfield& a = c.GetAirfield(i);
        const Airfield& b = src.GetAirfield(i);
        EXPECT_TRUE(a == b) << i;
        EXPECT_STREQ(a.GetCode(), b.GetCode());
        EXPECT_EQ(a.GetCountry(), b.GetCountry());
        EXPECT_EQ(a.GetRunwayDirection(), b.GetRunwayDirection());
        EXPECT_FLOAT_EQ(a.GetTrafficPatternAltitude(), b.GetTrafficPatternAltitude());
    }
    EXPECT_EQ(c.GetSort().GetCon().size(), 600u);
    // Countries come back in enum order, each one once, not in order of appearance.
    EXPECT_EQ(c.GetCountries(), (data::ConCountry{route::cAT, route::cIT, route::cSI}));
    // Code lookup is case-sensitive and a null code gives -1.
    EXPECT_EQ(c.GetAirfieldIndex("Z017"), 17);
    EXPECT_EQ(c.GetAirfieldIndex("z017"), -1);
    EXPECT_EQ(c.GetAirfieldIndex(nullptr), -1);

    // A loaded list refuses another load and keeps its sort.
    EXPECT_EQ(c.LoadInSequence("0:/AF/base.dat"), AirfieldContainer::eNotEmpty);
    EXPECT_EQ(c.GetSort().GetCon().size(), 600u);
    EXPECT_FALSE(c.Load("0:/AF/base.dat", data::aiftQKA, nullptr));
    EXPECT_EQ(c.GetCount(), 600);

    // An empty database.
    AirfieldContainer empty;
    ASSERT_TRUE(empty.Save("0:/AF/empty.dat"));
    AirfieldContainer d;
    EXPECT_EQ(d.LoadInSequence("0:/AF/empty.dat"), 100);
    EXPECT_EQ(d.GetCount(), 0);
}

TEST_F(AirfieldContainerTest, BadBinaryFiles) {
    // Byte 6 lies inside the magic, so the file no longer matches it.
    std::string sMagic = Binary(1, 3, 3);
    sMagic[6] = '2';
    std::string sCut = Binary(1, 600, 600);
    // Keeps 400 whole records plus 20 bytes of the next one.
    sCut.resize(32 + 48 * 400 + 20);
    // Record 401 carries a version no reader knows.
    std::string sBadRecord = Binary(1, 600, 600);
    // 32 + 48*400 is the first byte of record index 400.
    sBadRecord[32 + 48 * 400] = 9;
    struct Case {
        const char* pcWhat;
        std::string sContent;
        int32_t iFirst;
    };
    // Version 0 loads fine, while a count larger than the file or a cut record fails at the first
    // step. The bad record only fails at a later step.
    const std::vector<Case> vCase = {
        {"magic", sMagic, AirfieldContainer::eMagic},
        {"short magic", "AIRF", AirfieldContainer::eMagic},
        {"version 2", Binary(2, 3, 3), AirfieldContainer::eVersion},
        {"version 0", Binary(0, 3, 3), 100},
        {"announces more than it holds", Binary(1, 60000, 3), AirfieldContainer::eDamaged},
        {"header only", Binary(1, 0, 0).substr(0, 12), AirfieldContainer::eDamaged},
        {"cut in record 401", sCut, AirfieldContainer::eDamaged},
        {"bad record 401", sBadRecord, 41},
    };
    for (const Case& k : vCase) {
        WriteInternal("AF/x.dat", k.sContent);
        AirfieldContainer c;
        EXPECT_EQ(c.LoadInSequence("0:/AF/x.dat"), k.iFirst) << k.pcWhat;
        // Any negative result leaves the container empty.
        if (k.iFirst < 0) {
            EXPECT_EQ(c.GetCount(), 0) << k.pcWhat;
        }
    }
    // A damaged record is reported instead of success.
    AirfieldContainer c;
    EXPECT_EQ(c.LoadInSequence("0:/AF/x.dat"), 41);
    EXPECT_EQ(c.LoadInSequence("0:/AF/x.dat"), AirfieldContainer::eDamaged);
    // Records 0 to 399 were read; from 400 on the entries stay default with empty names, and no
    // sort is built.
    EXPECT_EQ(c.GetCount(), 600);  // the unread ones stay default entries
    EXPECT_STREQ(c.GetAirfield(399).GetName(), "FIELD399");
    EXPECT_STREQ(c.GetAirfield(400).GetName(), "");
    EXPECT_TRUE(c.GetSort().GetCon().empty());
    EXPECT_FALSE(c.Load("0:/AF/x.dat", data::aiftQKA, nullptr));

    AirfieldContainer missing;
    EXPECT_EQ(missing.LoadInSequence("0:/AF/none.dat"), AirfieldContainer::eOpen);
    EXPECT_FALSE(missing.Load("0:/AF/none.dat", data::aiftQKA, nullptr));
    // Only ".qka" in lower case makes a text file.
    WriteInternal("AF/list.QKA", QkaLine("HILLTOP", "SI", 1));
    // Any other extension, ".QKA" included, is read as binary and fails on the magic.
    EXPECT_EQ(missing.LoadInSequence("0:/AF/list.QKA"), AirfieldContainer::eMagic);
}

TEST_F(AirfieldContainerTest, StoredObjectTypeIsIgnored) {
    std::string s = Binary(1, 2, 2);
    // Byte 19 of a record holds the object type; after loading, the entry is an airfield anyway.
    s[32 + 19] = 2;  // the first record claims to be a turnpoint
    WriteInternal("AF/t.dat", s);
    AirfieldContainer c;
    ASSERT_TRUE(c.Load("0:/AF/t.dat", data::aiftQKA, nullptr));
    EXPECT_EQ(c.GetAirfield(0).GetObjectType(), data::Waypoint::otAirfield);
}

TEST_F(AirfieldContainerTest, TextLine) {
    // A CRLF ending is accepted. 4621.383N reads as 46 + 21.383/60 degrees, and a runway field of
    // 130 becomes 13.
    WriteInternal("AF/one.qka", "HILLTOP,HLTP,SI,4621.383N,01410.650E,504m,1,130,123.500,13\r\n");
    AirfieldContainer c;
    EXPECT_EQ(c.LoadInSequence("0:/AF/one.qka"), 100);
    ASSERT_EQ(c.GetCount(), 1);
    const Airfield& af = c.GetAirfield(0);
    EXPECT_STREQ(af.GetName(), "HILLTOP");
    EXPECT_STREQ(af.GetCode(), "HLTP");
    EXPECT_EQ(af.GetCountry(), route::cSI);
    EXPECT_TRUE(af.IsPavedRunway());
    EXPECT_EQ(af.GetRunwayDirection(), 13);
    EXPECT_FLOAT_EQ(af.GetFrequency(), 123.5f);
    EXPECT_EQ(af.GetTPData(), 13);
    EXPECT_FLOAT_EQ(af.GetElevation(), 504.0f);
    EXPECT_NEAR(af.GetLatitude(), (46.0f + 21.383f / 60.0f) * c_fDeg, 1e-6f);
    EXPECT_NEAR(af.GetLongitude(), (14.0f + 10.650f / 60.0f) * c_fDeg, 1e-6f);
    EXPECT_EQ(c.GetSort().GetCon().size(), 1u);
}

// Each line becomes one airfield, with text fields upper-cased and trimmed. An 'S' latitude or 'W'
// longitude turns negative. Elevation with no unit, "ft" or "M" is read as feet (1000 becomes
// 304.8 m), and only "m" means metres. Runway 90 becomes 9, 3600 becomes 36 and -90 becomes 0.
// Style 1 or 7 gives paved; 0 and -2 do not. A 95° latitude or a 1e40 longitude leaves latitude 0.
// The leading two-byte UTF-8 letter passes unchanged.
TEST_F(AirfieldContainerTest, TextFields) {
    struct Case {
        const char* pcLine;
        const char* pcName;
        const char* pcCode;
        float fLatDeg;
        float fElev;
        uint8_t byDir;
        bool bPaved;
    };
    const Case aCase[] = {
        {"hilltop, hltp , si ,4621.383S , 01410.650W ,504m ,1,130,123.500,13", "HILLTOP", "HLTP", -46.35638f, 504.0f,
         13, true},
        {"\"Quoted, Name\",LJXX,SI,4600.000N,01400.000E,1000,0,90,0,0", "QUOTED, NAME", "LJXX", 46.0f, 304.8f, 9,
         false},
        {"A,B,SI,4600.000N,01400.000E,1000ft,7,-90,x,0", "A", "B", 46.0f, 304.8f, 0, true},
        {"A,B,SI,4600.000N,01400.000E,10M,-2,3600,,300", "A", "B", 46.0f, 3.048f, 36, false},
        {"A,B,SI,9500.000N,01400.000E,10m,0,0,0,0", "A", "B", 0.0f, 10.0f, 0, false},
        {"A,B,SI,4600.000N,1e40E,10m,0,0,0,0", "A", "B", 0.0f, 10.0f, 0, false},
        {"\xC5\xBE" "a,b,SI,4600.000N,01400.000E,10m,0,0,0,0", "\xC5\xBE" "A", "B", 46.0f, 10.0f, 0, false},
    };
    for (const Case& k : aCase) {
        std::string s = k.pcLine;
        s += "\n";
        WriteInternal("AF/f.qka", s);
        AirfieldContainer c;
        ASSERT_EQ(c.LoadInSequence("0:/AF/f.qka"), 100) << k.pcLine;
        ASSERT_EQ(c.GetCount(), 1) << k.pcLine;
        const Airfield& af = c.GetAirfield(0);
        EXPECT_STREQ(af.GetName(), k.pcName) << k.pcLine;
        EXPECT_STREQ(af.GetCode(), k.pcCode) << k.pcLine;
        EXPECT_NEAR(af.GetLatitude(), k.fLatDeg * c_fDeg, 1e-6f) << k.pcLine;
        EXPECT_NEAR(af.GetElevation(), k.fElev, 1e-3f) << k.pcLine;
        EXPECT_EQ(af.GetRunwayDirection(), k.byDir) << k.pcLine;
        EXPECT_EQ(af.IsPavedRunway(), k.bPaved) << k.pcLine;
        // A line without a usable position is kept out of the sort.
        EXPECT_EQ(c.GetSort().GetCon().size(), k.fLatDeg != 0.0f ? 1u : 0u) << k.pcLine;
    }
    // A pattern value of 300 keeps only its low byte, 300 & 0xFF = 44.
    WriteInternal("AF/pattern.qka", "A,B,SI,4600.000N,01400.000E,10m,0,0,0,300\n");
    AirfieldContainer c;
    ASSERT_EQ(c.LoadInSequence("0:/AF/pattern.qka"), 100);
    EXPECT_EQ(c.GetAirfield(0).GetTPData(), 300 & 0xFF);
}

TEST_F(AirfieldContainerTest, TextFileInStepsWithLinesThatAreNoAirfield) {
    // The header line and the blank line after entry 300 yield no airfield, so 450 lines plus
    // "IT2" give 451.
    std::string s = "name,code,country,lat,lon,elev,style,dir,freq\r\n";  // nine columns: no airfield
    for (int i = 0; i < 450; ++i) {
        s += QkaLine("F" + std::to_string(i), i % 2 ? "IT" : "AT", i);
        if (i == 300) {
            s += "\n";
        }
    }
    s += QkaLine("IT2", "IT", 999);
    WriteInternal("AF/list.qka", s);
    AirfieldContainer c;
    std::vector<int32_t> vResult;
    int32_t iResult;
    do {
        iResult = c.LoadInSequence("0:/AF/list.qka");
        vResult.push_back(iResult);
    } while (iResult >= 0 && iResult < 100 && vResult.size() < 20);
    ASSERT_EQ(iResult, 100);
    EXPECT_EQ(c.GetCount(), 451);
    // The header line ends the first step at once; every step reports progress.
    ASSERT_GE(vResult.size(), 4u);
    EXPECT_LT(vResult[0], 2);
    for (size_t i = 1; i < vResult.size(); ++i) {
        EXPECT_GT(vResult[i], vResult[i - 1]);
    }
    EXPECT_EQ(c.GetCountries(), (data::ConCountry{route::cAT, route::cIT}));
    EXPECT_EQ(c.GetSort().GetCon().size(), 451u);
}

TEST_F(AirfieldContainerTest, CountriesOnce) {
    // IT appears twice but is listed once; Clear then empties the list, countries and sort
    // together.
    WriteInternal("AF/c.qka", QkaLine("A", "IT", 1) + QkaLine("B", "AT", 2) + QkaLine("C", "IT", 3));
    AirfieldContainer c;
    ASSERT_TRUE(c.Load("0:/AF/c.qka", data::aiftQKA, nullptr));
    EXPECT_EQ(c.GetCountries(), (data::ConCountry{route::cAT, route::cIT}));
    c.Clear();
    EXPECT_EQ(c.GetCount(), 0);
    EXPECT_TRUE(c.GetCountries().empty());
    EXPECT_TRUE(c.GetSort().GetCon().empty());
}

TEST_F(AirfieldContainerTest, LoadAtOnceReadsLargeTextFilesToTheEnd) {
    // More than 50 steps of 200 lines.
    std::string s;
    // 10100 lines make more than 50 steps of 200, and Load must still read all of them.
    for (int i = 0; i < 10100; ++i) {
        s += QkaLine("F" + std::to_string(i), "SI", i);
    }
    WriteInternal("AF/big.qka", s);
    AirfieldContainer c;
    ASSERT_TRUE(c.Load("0:/AF/big.qka", data::aiftQKA, nullptr));
    EXPECT_EQ(c.GetCount(), 10100);
    EXPECT_EQ(c.GetSort().GetCon().size(), 10100u);
}

TEST_F(AirfieldContainerTest, OpenAIPFile) {
    const std::string sDoc =
        "<?xml version=\"1.0\"?><OPENAIP><WAYPOINTS>"
        "<AIRPORT TYPE=\"APT\"><COUNTRY>IT</COUNTRY><NAME>ALPHA AIRPORT</NAME><ICAO>LIXX</ICAO>"
        "<GEOLOCATION><LAT>45.5</LAT><LON>9.5</LON><ELEV UNIT=\"M\">200</ELEV></GEOLOCATION></AIRPORT>"
        "<AIRPORT TYPE=\"HELI_CIVIL\"><NAME>H</NAME><GEOLOCATION><LAT>45</LAT><LON>9</LON><ELEV>1</ELEV>"
        "</GEOLOCATION></AIRPORT>"
        "<AIRPORT TYPE=\"GLIDING\"><COUNTRY>AT</COUNTRY><NAME>B\xC8\x99TA</NAME>"
        "<GEOLOCATION><LAT>47.1</LAT><LON>13.2</LON><ELEV UNIT=\"F\">1000</ELEV></GEOLOCATION></AIRPORT>"
        "</WAYPOINTS></OPENAIP>";
    WriteInternal("AF/aip.xml", sDoc);
    AirfieldContainer c;
    bool bUnmapped = false;
    // The helicopter entry is skipped, leaving 2 airfields, and the load sets bUnmapped for this
    // document.
    ASSERT_TRUE(c.Load("0:/AF/aip.xml", data::aiftAIP, &bUnmapped));
    EXPECT_TRUE(bUnmapped);
    ASSERT_EQ(c.GetCount(), 2);
    EXPECT_STREQ(c.GetAirfield(0).GetName(), "ALPHA ");
    EXPECT_EQ(c.GetAirfieldIndex("LIXX"), 0);
    // ELEV with UNIT "F" and value 1000 gives 304.8 m.
    EXPECT_NEAR(c.GetAirfield(1).GetElevation(), 304.8f, 1e-3f);
    // The nearest-airfield sort and the countries are there after the load.
    EXPECT_EQ(c.GetSort().GetCon().size(), 2u);
    EXPECT_EQ(c.GetCountries(), (data::ConCountry{route::cAT, route::cIT}));

    bool bUntouched = true;
    // A missing file leaves the flag untouched; malformed XML sets it false and keeps the 2
    // airfields already loaded.
    EXPECT_FALSE(c.Load("0:/AF/none.xml", data::aiftAIP, &bUntouched));
    EXPECT_TRUE(bUntouched);
    WriteInternal("AF/bad.xml", "<OPENAIP><WAYPOINTS></OPENAIP>");
    EXPECT_FALSE(c.Load("0:/AF/bad.xml", data::aiftAIP, &bUntouched));
    EXPECT_FALSE(bUntouched);
    EXPECT_EQ(c.GetCount(), 2);
}

TEST_F(AirfieldContainerTest, AppendKeepsTheSortOnTheList) {
    AirfieldContainer c;
    // After 6000 appends the sort's first and last entries still point at the container's own
    // airfields 0 and 5999.
    for (int i = 0; i < 6000; ++i) {  // beyond the reserve: the list moves
        c << MakeAf(i);
    }
    ASSERT_EQ(c.GetSort().GetCon().size(), 6000u);
    EXPECT_EQ(c.GetSort().GetCon().front().GetWaypoint(), &c.GetAirfield(0));
    EXPECT_EQ(c.GetSort().GetCon().back().GetWaypoint(), &c.GetAirfield(5999));
    // A search started at FIELD100's position and run until Continue returns false puts FIELD100
    // first.
    ASSERT_TRUE(c.GetSort().Start(5, c.GetAirfield(100).GetLongitude(), c.GetAirfield(100).GetLatitude(), -1.0f));
    while (c.GetSort().Continue(false)) {
    }
    EXPECT_STREQ(c.GetSort().GetCon()[0].GetWaypoint()->GetName(), "FIELD100");
}

TEST_F(AirfieldContainerTest, SaveRefusesWhatTheFileCannotHold) {
    AirfieldContainer small;
    small << MakeAf(1);
    ASSERT_TRUE(small.Save("0:/AF/keep.dat"));
    const std::string sBefore = ReadInternal("AF/keep.dat");

    AirfieldContainer c;
    // 65536 airfields is more than the 16-bit header count can hold. Save fails and leaves the
    // existing file byte for byte as it was. A path leading out of the drive or a null path is
    // refused.
    for (int i = 0; i < 65536; ++i) {
        c << MakeAf(i);
    }
    ASSERT_EQ(c.GetCount(), 65536);
    EXPECT_FALSE(c.Save("0:/AF/keep.dat"));
    EXPECT_EQ(ReadInternal("AF/keep.dat"), sBefore);
    EXPECT_FALSE(small.Save("0:/../outside.dat"));
    EXPECT_FALSE(small.Save(nullptr));
}

}  // namespace
