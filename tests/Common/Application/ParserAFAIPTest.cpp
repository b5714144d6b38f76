/*
 * Tests for the openAIP airport parser. Each test builds an XML document from small string helpers
 * and hands it to the parser through a fixture that keeps the text alive. It then steps through
 * the airports with ParseNext and checks the Airfield that GetAirfield returns. SetSource comes
 * first: after it, GetAirfieldCount reports every AIRPORT element, usable or not. ParseNext
 * returns false for a skipped or unusable airport and at the end of the list. The number reader
 * and the substring removal are also tested directly as static helpers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "Common/Application/ParserAFAIP.h"
#include "Common/Application/Utf8Map.h"
#include "support/TempWorkDir.h"

namespace {

using data::Airfield;
using parse::ParserAFAIP;

// Degrees-to-radians factor: the parser reports latitude and longitude in radians, so expected
// values are multiplied by it (48.3538 degrees becomes about 0.8439 rad).
const float c_fDeg = 3.14159265f / 180.0f;

// Wraps inner XML in an AIRPORT element with the given TYPE attribute, one airport per line.
std::string Airport(const std::string& sType, const std::string& sInner) {
    return "<AIRPORT TYPE=\"" + sType + "\">" + sInner + "</AIRPORT>\n";
}

// The unit defaults to "M"; the tests pass "F" for feet, which the parser converts to metres (1500
// F gives 457.2 m).
std::string Geo(const std::string& sLat, const std::string& sLon, const std::string& sElev,
                const std::string& sUnit = "M") {
    return "<GEOLOCATION><LAT>" + sLat + "</LAT><LON>" + sLon + "</LON><ELEV UNIT=\"" + sUnit + "\">" +
           sElev + "</ELEV></GEOLOCATION>";
}

// Wraps the airports in an XML declaration, the OPENAIP root and a WAYPOINTS container; Doc("") is
// a valid file with no airports.
std::string Doc(const std::string& sAirports) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<OPENAIP VERSION=\"1\" DATAFORMAT=\"1.1\">\n"
           "<WAYPOINTS>\n" +
           sAirports + "</WAYPOINTS>\n</OPENAIP>\n";
}

class ParserAFAIPTest : public ::testing::Test {
protected:
    // The text must outlive the parser's use of it.
    bool SetSource(const std::string& s) {
        m_vText.assign(s.begin(), s.end());
        // The added terminator lets data() be passed as a NUL-terminated string.
        m_vText.push_back('\0');
        return m_parser.SetSource(m_vText.data());
    }

    // The airfield of a document holding one airport.
    bool ParseOne(const std::string& sInner, const std::string& sType = "APT") {
        // A rejected document returns false exactly like a skipped airport, so the caller cannot
        // tell the two apart from the result.
        if (!SetSource(Doc(Airport(sType, sInner)))) {
            return false;
        }
        return m_parser.ParseNext();
    }

    testsupport::TempWorkDir m_dir;
    // Declared before m_parser, so the text is constructed before the parser and destroyed after
    // it.
    std::vector<char> m_vText;
    ParserAFAIP m_parser;
};

// Five airports, all counted by GetAirfieldCount. Only the APT and GLIDING ones produce an
// airfield; HELI_CIVIL, AF_WATER and HELI_MIL make ParseNext return false.
TEST_F(ParserAFAIPTest, AirportFields) {
    const std::string sAirports =
        Airport("HELI_CIVIL", "<NAME>HOSPITAL</NAME>" + Geo("46.1", "14.1", "300")) +
        Airport("APT",
                "<COUNTRY>DE</COUNTRY><NAME>EDDM AIRPORT</NAME><ICAO>EDDM</ICAO>" +
                    Geo("48.3538", "11.7861", "1500", "F") +
                    "<RADIO CATEGORY=\"COMMUNICATION\"><FREQUENCY>123.500</FREQUENCY></RADIO>"
                    "<RADIO><FREQUENCY>130.000</FREQUENCY></RADIO>"
                    "<RWY OPERATIONS=\"ACTIVE\"><NAME>08L</NAME><SFC>ASPH</SFC><DIRECTION TC=\"275\"/></RWY>"
                    "<RWY><SFC>GRAS</SFC><DIRECTION TC=\"90\"/></RWY>") +
        Airport("AF_WATER", "<NAME>LAKE</NAME>" + Geo("46.1", "14.1", "300")) +
        Airport("HELI_MIL", "<NAME>BASE</NAME>" + Geo("46.1", "14.1", "300")) +
        Airport("GLIDING", "<NAME>HILLTOP</NAME>" + Geo("46.35638", "14.4575000000001", "504"));
    ASSERT_TRUE(SetSource(Doc(sAirports)));
    EXPECT_EQ(m_parser.GetAirfieldCount(), 5);

    EXPECT_FALSE(m_parser.ParseNext());  // HELI_CIVIL, skipped
    ASSERT_TRUE(m_parser.ParseNext());
    const Airfield& af = m_parser.GetAirfield();
    // "AIRPORT" is removed from the name and the space before it stays.
    EXPECT_STREQ(af.GetName(), "EDDM ");
    EXPECT_STREQ(af.GetCode(), "EDDM");
    EXPECT_EQ(af.GetCountry(), route::cDE);
    EXPECT_NEAR(af.GetLatitude(), 48.3538f * c_fDeg, 1e-6f);
    EXPECT_NEAR(af.GetLongitude(), 11.7861f * c_fDeg, 1e-6f);
    // 1500 feet times 0.3048 gives 457.2 m.
    EXPECT_NEAR(af.GetElevation(), 457.2f, 1e-3f);
    // The frequency 123.5 from the COMMUNICATION radio is taken, not the 130.0 of the RADIO
    // without a category.
    EXPECT_FLOAT_EQ(af.GetFrequency(), 123.5f);
    EXPECT_TRUE(af.IsPavedRunway());
    // The paved runway's true course of 275 is stored in tens of degrees and rounded: 27.5 becomes
    // 28.
    EXPECT_EQ(af.GetRunwayDirection(), 28);
    EXPECT_EQ(af.GetObjectType(), data::Waypoint::otAirfield);

    EXPECT_FALSE(m_parser.ParseNext());  // AF_WATER
    EXPECT_FALSE(m_parser.ParseNext());  // HELI_MIL
    ASSERT_TRUE(m_parser.ParseNext());
    const Airfield& hill = m_parser.GetAirfield();
    EXPECT_STREQ(hill.GetName(), "HILLTOP");
    EXPECT_STREQ(hill.GetCode(), "");
    EXPECT_EQ(hill.GetCountry(), route::cUnknown);
    // The over-long coordinate text 14.4575000000001 reads as 14.4575 within float precision.
    EXPECT_FLOAT_EQ(hill.GetLongitude(), 14.4575f * c_fDeg);
    EXPECT_FLOAT_EQ(hill.GetElevation(), 504.0f);
    // With no RADIO the frequency stays 0; with no COUNTRY or ICAO the country is cUnknown and the
    // code empty.
    EXPECT_FLOAT_EQ(hill.GetFrequency(), 0.0f);
    EXPECT_TRUE(hill.IsGrassRunway());
    EXPECT_FALSE(m_parser.ParseNext());  // the end
    // No name held a multi-byte character, so nothing was left unmapped.
    EXPECT_FALSE(m_parser.IsUnmapped());
}

// Names are cut to 16 characters before "AIRPORT" and "AIRFIELD" are removed. A long name
// therefore keeps a cut "AIRPOR" that no longer matches. "AIRPORTAIRPORT" loses both occurrences
// and becomes empty, and the &amp; entity is decoded.
TEST_F(ParserAFAIPTest, Names) {
    struct Case {
        const char* pcName;
        const char* pcExpected;
    };
    const Case aCase[] = {
        {"EDDM AIRPORT", "EDDM "},
        {"MOUNTAIN AIRPORT", "MOUNTAIN "},
        {"LONG NAME AIRPORT", "LONG NAME AIRPOR"},  // cut before the removal
        {"SMALL AIRFIELD X", "SMALL  X"},
        {"AIRPORTAIRPORT", ""},
        {"A &amp; B", "A & B"},
    };
    for (const Case& k : aCase) {
        ASSERT_TRUE(ParseOne(std::string("<NAME>") + k.pcName + "</NAME>" + Geo("46", "14", "300"))) << k.pcName;
        EXPECT_STREQ(m_parser.GetAirfield().GetName(), k.pcExpected) << k.pcName;
    }
}

TEST_F(ParserAFAIPTest, MultiByteCharactersThroughTheMap) {
    // The Utf8Map is a process-wide instance, so these mappings stay in force for later tests.
    parse::Utf8Map::GetInstance()->Update(0xC5BE, "z");
    parse::Utf8Map::GetInstance()->Update(0xC39F, "ss");
    // The literal is split after the hex escapes so that the following letters are not read as
    // more hex digits.
    ASSERT_TRUE(ParseOne("<NAME>\xC5\xBE" "alec stra\xC3\x9F" "e</NAME>" + Geo("46", "14", "300")));
    EXPECT_STREQ(m_parser.GetAirfield().GetName(), "zalec strasse");
    EXPECT_FALSE(m_parser.IsUnmapped());

    // Without a mapping the bytes stay and the flag is set; the character is recorded.
    ASSERT_TRUE(ParseOne("<NAME>KR\xC5\xA0KO</NAME>" + Geo("46", "14", "300")));
    EXPECT_STREQ(m_parser.GetAirfield().GetName(), "KR\xC5\xA0KO");
    EXPECT_TRUE(m_parser.IsUnmapped());
    // The map records the name in which the unmapped character was seen as its context.
    EXPECT_STREQ(parse::Utf8Map::GetInstance()->Find(0xC5A0, "").m_achContext, "KR\xC5\xA0KO");

    // The 16 characters are counted in bytes written.
    ASSERT_TRUE(ParseOne("<NAME>ABCDEFGHIJKLMNO\xC5\xA0</NAME>" + Geo("46", "14", "300")));
    // "ABCDEFGHIJKLMNO" is 15 bytes. The unmapped two-byte character fits only its first byte into
    // the 16-byte name. The mapped one writes the first "s" of "ss" and stops.
    EXPECT_STREQ(m_parser.GetAirfield().GetName(), "ABCDEFGHIJKLMNO\xC5");
    ASSERT_TRUE(ParseOne("<NAME>ABCDEFGHIJKLMNO\xC3\x9F</NAME>" + Geo("46", "14", "300")));
    EXPECT_STREQ(m_parser.GetAirfield().GetName(), "ABCDEFGHIJKLMNOs");
    // A NAME cut inside a character at 32 bytes.
    ASSERT_TRUE(ParseOne("<NAME>" + std::string(31, ' ') + "\xC5\xA0</NAME>" + Geo("46", "14", "300")));
}

TEST_F(ParserAFAIPTest, UnitsRunwaysAndFrequencies) {
    struct Case {
        std::string sInner;
        float fElev;
        uint8_t byDir;
        bool bPaved;
    };
    // An ELEV without a UNIT counts as metres, and a comma works as the decimal point. A runway
    // without SFC gives no direction. A course of 355 becomes 36 and 9999 is limited to 36. A
    // negative course or a lowercase tc attribute gives 0.
    const std::vector<Case> vCase = {
        {"<NAME>A</NAME>" + Geo("46", "14", "1500", "F"), 457.2f, 0, false},
        {"<NAME>A</NAME>" + Geo("46", "14", "1500", "M"), 1500.0f, 0, false},
        {"<NAME>A</NAME><GEOLOCATION><LAT>46</LAT><LON>14</LON><ELEV>12,5</ELEV></GEOLOCATION>", 12.5f, 0, false},
        {"<NAME>A</NAME>" + Geo("46", "14", "0") + "<RWY><DIRECTION TC=\"004\"/></RWY>", 0.0f, 0, false},
        {"<NAME>A</NAME>" + Geo("46", "14", "0") + "<RWY><SFC>GRAS</SFC><DIRECTION TC=\"355\"/></RWY>", 0.0f, 36,
         false},
        {"<NAME>A</NAME>" + Geo("46", "14", "0") + "<RWY><SFC>ASPH</SFC><DIRECTION TC=\"9999\"/></RWY>", 0.0f, 36,
         true},
        {"<NAME>A</NAME>" + Geo("46", "14", "0") + "<RWY><DIRECTION TC=\"-40\"/></RWY>", 0.0f, 0, false},
        {"<NAME>A</NAME>" + Geo("46", "14", "0") + "<RWY><DIRECTION tc=\"90\"/></RWY>", 0.0f, 0, false},
    };
    for (const Case& k : vCase) {
        ASSERT_TRUE(ParseOne(k.sInner)) << k.sInner;
        const Airfield& af = m_parser.GetAirfield();
        EXPECT_NEAR(af.GetElevation(), k.fElev, 1e-3f) << k.sInner;
        EXPECT_EQ(af.GetRunwayDirection(), k.byDir) << k.sInner;
        EXPECT_EQ(af.IsPavedRunway(), k.bPaved) << k.sInner;
    }
    // Values too large for a float must still give a finite elevation and frequency.
    ASSERT_TRUE(ParseOne("<NAME>A</NAME>" + Geo("46", "14", "1e39") + "<RADIO><FREQUENCY>1e99</FREQUENCY></RADIO>"));
    EXPECT_TRUE(std::isfinite(m_parser.GetAirfield().GetElevation()));
    EXPECT_TRUE(std::isfinite(m_parser.GetAirfield().GetFrequency()));
    // A FREQ element is not read as a frequency, so the value stays 0.
    ASSERT_TRUE(ParseOne("<NAME>A</NAME>" + Geo("46", "14", "0") + "<RADIO><FREQ>1</FREQ></RADIO>"));
    EXPECT_EQ(m_parser.GetAirfield().GetFrequency(), 0.0f);
}

TEST_F(ParserAFAIPTest, AirportsWithoutUsableDataAreSkipped) {
    // Each entry lacks a required part, or is out of range. The cases are: no NAME, no ELEV, no
    // LON, no LAT, lowercase tags, latitude 95, longitude -181 and an overflowing latitude.
    const std::vector<std::string> vInner = {
        Geo("46", "14", "300"),
        "<NAME>A</NAME>",
        "<NAME>A</NAME><GEOLOCATION><LAT>46</LAT><LON>14</LON></GEOLOCATION>",
        "<NAME>A</NAME><GEOLOCATION><LAT>46</LAT><ELEV>1</ELEV></GEOLOCATION>",
        "<NAME>A</NAME><GEOLOCATION><LON>14</LON><ELEV>1</ELEV></GEOLOCATION>",
        "<name>A</name>" + Geo("46", "14", "300"),
        "<NAME>A</NAME>" + Geo("95", "14", "300"),
        "<NAME>A</NAME>" + Geo("46", "-181", "300"),
        "<NAME>A</NAME>" + Geo("1e39", "14", "300"),
    };
    std::string sAirports;
    for (const std::string& s : vInner) {
        sAirports += Airport("APT", s);
    }
    // The last airport, with southern and western coordinates, must still parse after all the
    // rejected ones.
    sAirports += Airport("APT", "<NAME>GOOD</NAME>" + Geo("-33.9", "-70.1", "300"));
    ASSERT_TRUE(SetSource(Doc(sAirports)));
    ASSERT_EQ(m_parser.GetAirfieldCount(), static_cast<int32_t>(vInner.size()) + 1);
    for (size_t i = 0; i < vInner.size(); ++i) {
        EXPECT_FALSE(m_parser.ParseNext()) << vInner[i];
        // A skipped airport leaves a cleared airfield, so no name from an earlier airport remains.
        EXPECT_STREQ(m_parser.GetAirfield().GetName(), "");
    }
    ASSERT_TRUE(m_parser.ParseNext());
    EXPECT_STREQ(m_parser.GetAirfield().GetName(), "GOOD");
    EXPECT_LT(m_parser.GetAirfield().GetLatitude(), 0.0f);
}

TEST_F(ParserAFAIPTest, DocumentsThatAreNoAirportFile) {
    // SetSource rejects each of these. They are: empty text, an unclosed AIRPORT, a cut-off
    // document, a file with no WAYPOINTS, a lowercase root, a root nested in another element, and
    // 300000 stray '<' characters.
    const std::vector<std::string> vBad = {
        "",
        "<OPENAIP><WAYPOINTS><AIRPORT></WAYPOINTS></OPENAIP>",
        "<OPENAIP><WAYPOINTS>",
        "<OPENAIP><AIRSPACES/></OPENAIP>",
        "<openaip><WAYPOINTS/></openaip>",
        "<X><OPENAIP><WAYPOINTS/></OPENAIP></X>",
        "<OPENAIP><WAYPOINTS>" + std::string(300000, '<') + "</WAYPOINTS></OPENAIP>",
    };
    for (const std::string& s : vBad) {
        EXPECT_FALSE(SetSource(s)) << s.substr(0, 60);
        // After a rejection the parser holds no airports, and ParseNext has nothing to return.
        EXPECT_EQ(m_parser.GetAirfieldCount(), 0);
        EXPECT_FALSE(m_parser.ParseNext());
    }
    std::string sDeep = "<OPENAIP><WAYPOINTS>";
    // 100000 nested, unclosed AIRPORT elements must also be rejected.
    for (int i = 0; i < 100000; ++i) {
        sDeep += "<AIRPORT>";
    }
    EXPECT_FALSE(SetSource(sDeep));
    EXPECT_FALSE(m_parser.SetSource(nullptr));
    // An airport file without airports.
    EXPECT_TRUE(SetSource(Doc("")));
    EXPECT_EQ(m_parser.GetAirfieldCount(), 0);
    EXPECT_FALSE(m_parser.ParseNext());
}

// GetFloat accepts a comma as the decimal point and reads at most ten digits, so "12345678901"
// gives 1234567890. Empty or null text gives 0.
TEST(ParserAFAIPHelpersTest, NumbersAndRemoval) {
    EXPECT_FLOAT_EQ(ParserAFAIP::GetFloat("14.4575000000001"), 14.4575f);
    EXPECT_FLOAT_EQ(ParserAFAIP::GetFloat("12,5"), 12.5f);
    EXPECT_FLOAT_EQ(ParserAFAIP::GetFloat("12345678901"), 1234567890.0f);
    EXPECT_FLOAT_EQ(ParserAFAIP::GetFloat(""), 0.0f);
    EXPECT_FLOAT_EQ(ParserAFAIP::GetFloat(nullptr), 0.0f);

    char ach[32] = "XABABY";
    // removeSubstring removes every occurrence in place and shifts the rest left; an empty pattern
    // changes nothing.
    ParserAFAIP::removeSubstring(ach, "AB");
    EXPECT_STREQ(ach, "XY");
    ParserAFAIP::removeSubstring(ach, "");
    EXPECT_STREQ(ach, "XY");
    std::strcpy(ach, "AAB");
    ParserAFAIP::removeSubstring(ach, "AB");
    EXPECT_STREQ(ach, "A");
}

}  // namespace
