/*
 * Tests for the NMEA sentence splitter and the static field readers of ParserNMEA. The base
 * Parse(char*) splits a line in place at every ',' and '*' into one shared offset table. It then
 * passes the text, the offsets and the separator count to the virtual Parse overload. Test
 * subclasses override that overload: one captures the fields, the other fills the PFLAA and PFLAU
 * records through the field readers. CheckLog compares recorded logs line by line against an
 * independent splitter and reference readers. Damaged and random lines must either split the same
 * way or be refused before dispatch.
 */
#include "Common/Application/ParserNMEA.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "Common/Format.h"
#include "support/TempWorkDir.h"

using common::ParserNMEA;

namespace {

// A heap buffer of exactly the text and its terminator, so that the sanitizer
// sees every read past the end.
class Buffer {
public:
    // Copies size()+1 bytes so the terminator is included, and allocates nothing more, so a read
    // past the NUL leaves the allocation.
    explicit Buffer(const std::string& s) : m_ach(s.size() + 1u) { std::memcpy(m_ach.data(), s.c_str(), s.size() + 1u); }
    char* Data() { return m_ach.data(); }

private:
    std::vector<char> m_ach;
};

// Records what the splitter hands to the dispatch.
class CaptureParser : public ParserNMEA {
public:
    // count is the number of separators, so there are count+1 fields. Each offset points into
    // data, where the splitter has ended the field with a terminator. Returning sInvalid means no
    // record is filled.
    Sentence Parse(const char* data, const uint8_t* fields, uint8_t count) override {
        m_bDispatched = true;
        // Kept only to compare table addresses between parser objects.
        m_pFields = fields;
        m_asFields.clear();
        for (int i = 0; i <= count; ++i) {
            m_asFields.emplace_back(data + fields[i]);
        }
        m_iCount = count;
        return sInvalid;
    }
    using ParserNMEA::Parse;

    bool m_bDispatched = false;
    int m_iCount = -1;
    const uint8_t* m_pFields = nullptr;
    std::vector<std::string> m_asFields;
};

// A device parser on top of the splitter and the field readers that fills the
// two FLARM records. Relative positions that do not fit the 16-bit record
// fields drop the target.
class FlarmParser : public ParserNMEA {
public:
    // Field 0 is the sentence name, so F(i) is data field i counted from zero after the name.
    Sentence Parse(const char* data, const uint8_t* fields, uint8_t count) override {
        m_asFields.clear();
        for (int i = 0; i <= count; ++i) {
            m_asFields.emplace_back(data + fields[i]);
        }
        // The last field is the checksum.
        const int iDataFields = count - 1;
        auto F = [&](int i) { return data + fields[i + 1]; };
        // strcmp on data works because the splitter ended the name at the first separator.
        if (std::strcmp(data, "$PFLAA") == 0 && iDataFields >= 11) {
            PFLAA r;
            int aiRel[3];
            // All three relative positions are checked before anything is written. A target out of
            // the 16-bit range returns sInvalid and leaves the last m_pflaa unchanged.
            for (int i = 0; i < 3; ++i) {
                aiRel[i] = GetInt(F(i + 1));
                if (aiRel[i] < INT16_MIN || aiRel[i] > INT16_MAX) {
                    return sInvalid;
                }
            }
            r.m_iAlarmLevel = static_cast<int8_t>(GetInt(F(0)));
            r.m_iNorthRel = static_cast<int16_t>(aiRel[0]);
            r.m_iEastRel = static_cast<int16_t>(aiRel[1]);
            r.m_iVerticalRel = static_cast<int16_t>(aiRel[2]);
            r.m_iIdType = static_cast<int8_t>(GetInt(F(4)));
            r.m_uiId = common::HexToUInt32(F(5), false);
            r.m_iTrack = static_cast<int16_t>(GetInt(F(6)));
            r.m_fTurnRate = GetFloat(F(7));
            r.m_fGS = GetFloat(F(8));
            r.m_fVario = GetFloat(F(9));
            r.m_iAircraftType = static_cast<int8_t>(common::HexToUInt32(F(10), false));
            m_pflaa = r;
            return sPFLAA;
        }
        if (std::strcmp(data, "$PFLAU") == 0 && iDataFields >= 9) {
            PFLAU r;
            r.m_iRxCount = static_cast<int8_t>(GetInt(F(0)));
            r.m_iTxStatus = static_cast<int8_t>(GetInt(F(1)));
            r.m_iGPSStatus = static_cast<int8_t>(GetInt(F(2)));
            r.m_iPowerStatus = static_cast<int8_t>(GetInt(F(3)));
            r.m_iAlarmLevel = static_cast<int8_t>(GetInt(F(4)));
            // An empty bearing field becomes 999, the value IsNonDirectional tests for.
            r.m_iBearingRel = static_cast<int16_t>(*F(5) == '\0' ? 999 : GetInt(F(5)));
            r.m_iAlarmType = static_cast<int8_t>(GetInt(F(6)));
            r.m_iVerticalRel = static_cast<int16_t>(GetInt(F(7)));
            r.m_iDistanceRel = static_cast<int16_t>(GetInt(F(8)));
            // The ID is the tenth data field and is read only when present; shorter sentences get
            // 0.
            r.m_uiId = (iDataFields >= 10) ? static_cast<int32_t>(common::HexToUInt32(F(9), false)) : 0;
            m_pflau = r;
            return sPFLAU;
        }
        return sInvalid;
    }
    using ParserNMEA::Parse;

    std::vector<std::string> m_asFields;
};

// Opened in binary mode, and a trailing '\r' is removed, so CRLF and LF logs give the same lines.
std::vector<std::string> ReadLines(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in.good()) << path;
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        lines.push_back(line);
    }
    return lines;
}

// Independent view of one line: the fields between ',' and '*' and whether the
// XOR checksum after the '*' matches.
struct Reference {
    std::vector<std::string> fields;  // including the checksum text as the last one
    bool bChecksumValid = false;
};

// Every ',' and '*' ends a field, so n separators give n+1 fields, like the splitter's count+1.
// The checksum is checked only when the line starts with '$' and exactly two characters follow the
// first '*'. It is the XOR of every byte between the '$' and that '*'.
Reference Split(const std::string& line) {
    Reference ref;
    std::string cur;
    for (char c : line) {
        if (c == ',' || c == '*') {
            ref.fields.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    ref.fields.push_back(cur);

    const size_t uiStar = line.find('*');
    if (!line.empty() && line[0] == '$' && uiStar != std::string::npos && uiStar + 3 == line.size()) {
        unsigned uiSum = 0;
        for (size_t i = 1; i < uiStar; ++i) {
            uiSum ^= static_cast<unsigned char>(line[i]);
        }
        char* pEnd = nullptr;
        const std::string hex = line.substr(uiStar + 1);
        const unsigned long ulGiven = std::strtoul(hex.c_str(), &pEnd, 16);
        // strtoul must use up the whole checksum text, so a non-hex character makes it invalid.
        ref.bChecksumValid = (*pEnd == '\0') && (ulGiven == uiSum);
    }
    return ref;
}

// As in the parser's readers, an empty field reads as 0.
long RefInt(const std::string& s) { return s.empty() ? 0 : std::stol(s); }
float RefFloat(const std::string& s) { return s.empty() ? 0.0f : std::strtof(s.c_str(), nullptr); }
// Reads only the leading hex digits; a field with none gives 0.
uint32_t RefHex(const std::string& s) {
    size_t n = 0;
    while (n < s.size() && std::isxdigit(static_cast<unsigned char>(s[n]))) {
        ++n;
    }
    return n == 0 ? 0u : static_cast<uint32_t>(std::stoul(s.substr(0, n), nullptr, 16));
}

// Per-log counts: non-empty lines, lines that reached the dispatch, records filled, PFLAA targets
// out of range and records with too few fields.
struct LogStats {
    int iLines = 0;
    int iDispatched = 0;
    int iPflaa = 0;
    int iPflau = 0;
    int iPflaaOutOfRange = 0;
    int iShort = 0;
};

// Checks one log line by line against the independent split.
LogStats CheckLog(const std::string& file) {
    LogStats st;
    FlarmParser parser;
    for (const std::string& line : ReadLines(testsupport::TestData(file))) {
        if (line.empty()) {
            continue;
        }
        SCOPED_TRACE(line);
        ++st.iLines;
        const Reference ref = Split(line);
        // Parse splits the buffer in place, so each line gets a fresh copy.
        Buffer buf(line);
        parser.m_asFields.clear();
        const ParserNMEA::Sentence s = parser.Parse(buf.Data());
        // Every line of the logs is short enough and reaches the dispatch.
        if (!parser.m_asFields.empty()) {
            ++st.iDispatched;
        }
        EXPECT_EQ(parser.m_asFields, ref.fields);

        const std::string& name = ref.fields[0];
        // Record values are compared only on PFLAA and PFLAU lines whose checksum is valid.
        if (!ref.bChecksumValid || (name != "$PFLAA" && name != "$PFLAU")) {
            continue;
        }
        const std::vector<std::string>& f = ref.fields;  // f[1].. data, f.back() checksum
        // f holds the name, the data fields and the checksum, so 13 entries mean 11 data fields,
        // the PFLAA minimum.
        const size_t uiData = f.size() - 2;

        // The field readers give the values of the text.
        for (size_t i = 1; i + 1 < f.size(); ++i) {
            const std::string& v = f[i];
            // Only purely numeric fields are compared, so that stol and strtof never see text they
            // would reject.
            if (!v.empty() && v.find_first_not_of("-0123456789") == std::string::npos) {
                EXPECT_EQ(ParserNMEA::GetInt(v.c_str()), RefInt(v)) << "field " << i;
            }
            if (!v.empty() && v.find_first_not_of("-.0123456789") == std::string::npos) {
                EXPECT_FLOAT_EQ(ParserNMEA::GetFloat(v.c_str()), RefFloat(v)) << "field " << i;
            }
        }

        if (name == "$PFLAA") {
            // Same threshold as the iDataFields >= 11 test in FlarmParser.
            if (uiData < 11) {
                ++st.iShort;
                EXPECT_EQ(s, ParserNMEA::sInvalid);
                continue;
            }
            const long n = RefInt(f[2]);
            const long e = RefInt(f[3]);
            const long v = RefInt(f[4]);
            // Mirrors the 16-bit range check of FlarmParser.
            const bool bFits = n >= INT16_MIN && n <= INT16_MAX && e >= INT16_MIN && e <= INT16_MAX &&
                               v >= INT16_MIN && v <= INT16_MAX;
            if (!bFits) {
                ++st.iPflaaOutOfRange;
                EXPECT_EQ(s, ParserNMEA::sInvalid);
                continue;
            }
            EXPECT_EQ(s, ParserNMEA::sPFLAA);
            if (s != ParserNMEA::sPFLAA) {
                continue;
            }
            ++st.iPflaa;
            const ParserNMEA::PFLAA& r = parser.GetPFLAA();
            EXPECT_EQ(r.m_iAlarmLevel, RefInt(f[1]));
            EXPECT_EQ(r.m_iNorthRel, n);
            EXPECT_EQ(r.m_iEastRel, e);
            EXPECT_EQ(r.m_iVerticalRel, v);
            EXPECT_EQ(r.m_iIdType, RefInt(f[5]));
            EXPECT_EQ(r.m_uiId, RefHex(f[6]));
            EXPECT_EQ(r.m_iTrack, RefInt(f[7]));
            EXPECT_FLOAT_EQ(r.m_fTurnRate, RefFloat(f[8]));
            EXPECT_FLOAT_EQ(r.m_fGS, RefFloat(f[9]));
            EXPECT_FLOAT_EQ(r.m_fVario, RefFloat(f[10]));
            EXPECT_EQ(r.m_iAircraftType, static_cast<int>(RefHex(f[11])));
            // GetDistance is the horizontal distance from the north and east offsets.
            EXPECT_NEAR(r.GetDistance(), std::hypot(static_cast<double>(n), static_cast<double>(e)), 0.01);
        } else {
            if (uiData < 9) {
                ++st.iShort;
                EXPECT_EQ(s, ParserNMEA::sInvalid);
                continue;
            }
            EXPECT_EQ(s, ParserNMEA::sPFLAU);
            if (s != ParserNMEA::sPFLAU) {
                continue;
            }
            ++st.iPflau;
            const ParserNMEA::PFLAU& r = parser.GetPFLAU();
            EXPECT_EQ(r.m_iRxCount, RefInt(f[1]));
            EXPECT_EQ(r.m_iTxStatus, RefInt(f[2]));
            EXPECT_EQ(r.m_iGPSStatus, RefInt(f[3]));
            EXPECT_EQ(r.m_iPowerStatus, RefInt(f[4]));
            EXPECT_EQ(r.m_iAlarmLevel, RefInt(f[5]));
            EXPECT_EQ(r.m_iBearingRel, f[6].empty() ? 999 : RefInt(f[6]));
            EXPECT_EQ(r.IsNonDirectional(), f[6].empty());
            EXPECT_EQ(r.m_iAlarmType, RefInt(f[7]));
            EXPECT_EQ(r.m_iVerticalRel, RefInt(f[8]));
            EXPECT_EQ(r.m_iDistanceRel, RefInt(f[9]));
            // The record stores the ID as a signed value, so it is cast before the comparison.
            EXPECT_EQ(static_cast<uint32_t>(r.m_uiId), uiData >= 10 ? RefHex(f[10]) : 0u);
        }
    }
    return st;
}

}  // namespace

TEST(ParserNMEATest, SplitsFieldsInPlace) {
    CaptureParser p;
    // Four commas and the star make five separators: six fields, one of them empty between the
    // adjacent commas.
    Buffer b("$GPGGA,1,2,,3*4F");
    EXPECT_EQ(p.Parse(b.Data()), ParserNMEA::sInvalid);
    ASSERT_TRUE(p.m_bDispatched);
    EXPECT_EQ(p.m_iCount, 5);
    EXPECT_EQ(p.m_asFields, (std::vector<std::string>{"$GPGGA", "1", "2", "", "3", "4F"}));

    // An empty text is one empty field.
    CaptureParser empty;
    Buffer e("");
    // No separator: count 0, and the single empty field is still dispatched.
    EXPECT_EQ(empty.Parse(e.Data()), ParserNMEA::sInvalid);
    ASSERT_TRUE(empty.m_bDispatched);
    EXPECT_EQ(empty.m_iCount, 0);
    EXPECT_EQ(empty.m_asFields, std::vector<std::string>{""});

    // Separators only.
    CaptureParser seps;
    Buffer s(",*,");
    seps.Parse(s.Data());
    EXPECT_EQ(seps.m_iCount, 3);
    EXPECT_EQ(seps.m_asFields, (std::vector<std::string>(4, "")));

    // All parser objects share one field table.
    CaptureParser other;
    Buffer o("$A,B");
    other.Parse(o.Data());
    EXPECT_EQ(other.m_pFields, p.m_pFields);
    EXPECT_EQ(p.m_asFields.size(), 6u);  // what p captured stays its own copy
}

TEST(ParserNMEATest, TooManySeparatorsOrTooLongIsInvalid) {
    // 23 separators are still accepted.
    const std::string s23 = "$X" + std::string(23, ',');
    CaptureParser p23;
    Buffer b23(s23);
    p23.Parse(b23.Data());
    EXPECT_TRUE(p23.m_bDispatched);
    EXPECT_EQ(p23.m_iCount, 23);

    // Each loop step adds one separator, alternating ",1" and "*". Texts with 24 or more
    // separators are refused before the dispatch.
    for (int n : {24, 25, 40, 200}) {
        CaptureParser p;
        std::string s = "$X";
        for (int i = 0; i < n; ++i) {
            s += (i % 2) ? "*" : ",1";
        }
        Buffer b(s);
        EXPECT_EQ(p.Parse(b.Data()), ParserNMEA::sInvalid);
        EXPECT_FALSE(p.m_bDispatched) << n;
    }

    // 255 bytes is the longest text that reaches the dispatch.
    const std::string s255(255, 'A');
    CaptureParser p255;
    Buffer b255(s255);
    p255.Parse(b255.Data());
    EXPECT_TRUE(p255.m_bDispatched);
    EXPECT_EQ(p255.m_asFields.front(), s255);

    // Field offsets are bytes: a longer text would alias its fields.
    for (size_t n : {256u, 300u, 1000u}) {
        // 256 or more digits push the text past 255 bytes, so it is refused.
        std::string s = "$PFLAA," + std::string(n, '1') + ",2*00";
        CaptureParser p;
        Buffer b(s);
        EXPECT_EQ(p.Parse(b.Data()), ParserNMEA::sInvalid);
        EXPECT_FALSE(p.m_bDispatched) << n;
    }
    ParserNMEA base;
    // A null text is refused by the base.
    EXPECT_EQ(base.Parse(static_cast<char*>(nullptr)), ParserNMEA::sInvalid);
}

// The base dispatch recognises no sentence, so every record keeps its defaults. Its Parse hooks
// return true without filling anything.
TEST(ParserNMEATest, BaseRecognisesNoSentence) {
    ParserNMEA p;
    Buffer b("$PFLAA,0,500,-200,50,2,DDA85C,180,3,25,1.2,1*45");
    EXPECT_EQ(p.Parse(b.Data()), ParserNMEA::sInvalid);
    EXPECT_EQ(p.GetPFLAA().m_uiId, 0u);
    EXPECT_EQ(p.GetPFLAA().m_iNorthRel, 0);
    EXPECT_TRUE(p.ParsePFLAA());
    EXPECT_TRUE(p.ParsePFLAU());
    EXPECT_TRUE(p.ParseRMC());
    EXPECT_TRUE(p.ParseGSV(ParserNMEA::eGLGSV));
    EXPECT_EQ(p.GetPFLAA().m_uiId, 0u);
    EXPECT_EQ(p.GetRMC().m_fLatitude, 0.0f);
    EXPECT_EQ(p.GetLastRecTime(), 0u);
}

// GetInt(p, n) reads at most n leading digits and stops at the first non-digit. A leading '-' or
// space gives 0, and an overflow saturates at INT32_MAX. Without a length limit, "-5" reads as -5.
TEST(ParserNMEATest, IntegerFieldReader) {
    struct Case {
        const char* p;
        int n;
        int iExpected;
    };
    const Case cases[] = {
        {"", 3, 0},        {"12345", 3, 123}, {"12345", 10, 12345}, {"12a4", 4, 12}, {"-5", 2, 0},
        {"4612.345", 2, 46}, {"7", 0, 0},     {"99999999999", 11, INT32_MAX},     {" 12", 3, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParserNMEA::GetInt(c.p, c.n), c.iExpected) << '"' << c.p << "\" " << c.n;
    }
    EXPECT_EQ(ParserNMEA::GetInt(nullptr, 3), 0);
    EXPECT_EQ(ParserNMEA::GetInt("-5"), -5);
    EXPECT_EQ(ParserNMEA::GetInt(""), 0);
    EXPECT_FLOAT_EQ(ParserNMEA::GetFloat("-1.25"), -1.25f);
    EXPECT_EQ(ParserNMEA::GetFloat(""), 0.0f);
}

// The first n characters are the degrees and the rest are minutes divided by 60, returned in
// radians. "4612.345" with 2 gives 46 + 12.345/60 = 46.20575 degrees.
TEST(ParserNMEATest, CoordinateFieldReader) {
    const double dRad = 3.141592653589793 / 180.0;
    EXPECT_NEAR(ParserNMEA::GetCoordinate("4612.345", 2), (46.0 + 12.345 / 60.0) * dRad, 1e-7);
    EXPECT_NEAR(ParserNMEA::GetCoordinate("00705.83929", 3), (7.0 + 5.83929 / 60.0) * dRad, 1e-7);
    EXPECT_NEAR(ParserNMEA::GetCoordinate("4600.000", 2), 46.0 * dRad, 1e-7);
    // No minutes, no coordinate; nothing is read past a short field.
    for (const char* p : {"", "4", "46", "007"}) {
        Buffer b(p);
        EXPECT_EQ(ParserNMEA::GetCoordinate(b.Data(), 3), 0.0f) << p;
    }
    Buffer b46("46");
    EXPECT_EQ(ParserNMEA::GetCoordinate(b46.Data(), 2), 0.0f);
    EXPECT_EQ(ParserNMEA::GetCoordinate(nullptr, 2), 0.0f);
}

// ClearImidiateRequests restores only iWp0 and iWp2, leaving iWp1 and iWp3. ClearWp1 and ClearWp3
// restore 60 and 59, and ClearVariables sets the PFPM2 values back to -1.
TEST(ParserNMEATest, RecordDefaults) {
    const ParserNMEA::PFLAC c;
    EXPECT_EQ(c.m_iPrivacy, -1);
    EXPECT_EQ(c.m_iFrequency, -1);
    EXPECT_EQ(c.m_byAck, 0);
    EXPECT_STREQ(c.m_acSN, "");
    const ParserNMEA::PFLAE e;
    EXPECT_EQ(e.m_iSeverity, -1);
    EXPECT_EQ(e.m_iError, 65535);
    EXPECT_FALSE(e.m_bProccessed);

    ParserNMEA::PFPM0 wp;
    EXPECT_EQ(wp.iWp0, 1);
    EXPECT_EQ(wp.iWp1, 60);
    EXPECT_EQ(wp.iWp2, 5);
    EXPECT_EQ(wp.iWp3, 59);
    wp.iWp0 = -1;
    wp.iWp1 = 7;
    wp.iWp2 = -1;
    wp.iWp3 = 0;
    wp.ClearImidiateRequests();
    EXPECT_EQ(wp.iWp0, 1);
    EXPECT_EQ(wp.iWp1, 7);
    EXPECT_EQ(wp.iWp2, 5);
    EXPECT_EQ(wp.iWp3, 0);
    wp.ClearWp1();
    wp.ClearWp3();
    EXPECT_EQ(wp.iWp1, 60);
    EXPECT_EQ(wp.iWp3, 59);

    ParserNMEA::PFPM2 v;
    EXPECT_EQ(v.fMC, -1.0f);
    EXPECT_EQ(v.fBugs, -1.0f);
    EXPECT_EQ(v.fBalast, -1.0f);
    EXPECT_EQ(v.fVolume, -1.0f);
    v.fMC = 1.5f;
    v.ClearVariables();
    EXPECT_EQ(v.fMC, -1.0f);

    const ParserNMEA p;
    EXPECT_EQ(p.GetGGA().m_iQuality, 0);
    EXPECT_EQ(p.GetGNS().m_fAltitude, 0.0f);
    EXPECT_EQ(p.GetGSA().m_abySatId[11], 0);
    EXPECT_EQ(p.GetGPGSV().m_S[11].iSNR, 0);
    EXPECT_FALSE(p.GetRMC().m_jdDate.IsValid());
    EXPECT_EQ(p.GetPFLAC().m_iPrivacy, -1);
    EXPECT_EQ(p.GetPFPM0().iWp1, 60);
    EXPECT_EQ(p.GetPFPM2().fVolume, -1.0f);
    EXPECT_EQ(p.GetC302().m_uiQNH, 0);
}

// GetDistance of 3 north and -4 east gives 5. The INT16_MIN extremes give 32768 times the square
// root of two, with no wrap. Alarm type 3 is an obstacle; 16 is an alert zone and 15 is not. Clear
// zeroes the ID, the alarm type and the bearing.
TEST(ParserNMEATest, FlarmRecordQueries) {
    ParserNMEA::PFLAA a;
    EXPECT_EQ(a.m_uiId, 0u);
    EXPECT_EQ(a.GetDistance(), 0.0f);
    a.m_iNorthRel = 3;
    a.m_iEastRel = -4;
    EXPECT_FLOAT_EQ(a.GetDistance(), 5.0f);
    a.m_iNorthRel = INT16_MIN;
    a.m_iEastRel = INT16_MIN;
    EXPECT_NEAR(a.GetDistance(), 32768.0 * std::sqrt(2.0), 0.01);

    ParserNMEA::PFLAU u;
    EXPECT_FALSE(u.IsObstacle());
    EXPECT_FALSE(u.IsNonDirectional());
    u.m_iAlarmType = 3;
    EXPECT_TRUE(u.IsObstacle());
    u.m_iAlarmType = 15;
    EXPECT_FALSE(u.IsAlertZone());
    u.m_iAlarmType = 16;
    EXPECT_TRUE(u.IsAlertZone());
    u.m_iBearingRel = 999;
    EXPECT_TRUE(u.IsNonDirectional());
    u.m_uiId = 12345;
    u.Clear();
    EXPECT_EQ(u.m_uiId, 0);
    EXPECT_EQ(u.m_iAlarmType, 0);
    EXPECT_EQ(u.m_iBearingRel, 0);
}

TEST(ParserNMEATest, FlarmLogWithVersion7Fields) {
    const LogStats st = CheckLog("nmea/pflaa-v7-mixed.nmea");
    EXPECT_EQ(st.iLines, 18);
    EXPECT_EQ(st.iDispatched, 18);
    EXPECT_EQ(st.iPflaa, 9);
    EXPECT_EQ(st.iPflau, 3);
}

TEST(ParserNMEATest, FlarmLogWithAlarms) {
    const LogStats st = CheckLog("nmea/pflau-extended.nmea");
    EXPECT_EQ(st.iDispatched, st.iLines);
    EXPECT_EQ(st.iPflaa, 2);
    EXPECT_EQ(st.iPflau, 2);
    // With each record type counted separately, the short alarm lines end up in iShort instead.
    EXPECT_EQ(st.iShort, 2);  // two alarm records end after the alarm level
}

TEST(ParserNMEATest, RealTrafficLogParsesCompletely) {
    const LogStats st = CheckLog("nmea/rl-traffic.nmea");
    EXPECT_GT(st.iLines, 4000);
    EXPECT_EQ(st.iDispatched, st.iLines);
    EXPECT_EQ(st.iPflau, 470);
    // Targets farther than 32.767 km north, east or above do not fit the record.
    EXPECT_GT(st.iPflaaOutOfRange, 0);
    EXPECT_EQ(st.iPflaa + st.iPflaaOutOfRange, 1906);
}

// Every GPRMC line with a valid checksum is used. The latitude field has two degree digits and the
// longitude three. The reference converts them with stoi and stod.
TEST(ParserNMEATest, RealPositionsThroughTheCoordinateReader) {
    const double dRad = 3.141592653589793 / 180.0;
    CaptureParser p;
    int iChecked = 0;
    for (const std::string& line : ReadLines(testsupport::TestData("nmea/rl-traffic.nmea"))) {
        if (line.rfind("$GPRMC", 0) != 0 || !Split(line).bChecksumValid) {
            continue;
        }
        Buffer b(line);
        p.Parse(b.Data());
        // Each RMC line of this log splits into the name, 12 data fields and the checksum.
        ASSERT_EQ(p.m_asFields.size(), 14u);
        const std::string& lat = p.m_asFields[3];
        const std::string& lon = p.m_asFields[5];
        const double dLat = (std::stoi(lat.substr(0, 2)) + std::stod(lat.substr(2)) / 60.0) * dRad;
        const double dLon = (std::stoi(lon.substr(0, 3)) + std::stod(lon.substr(3)) / 60.0) * dRad;
        EXPECT_NEAR(ParserNMEA::GetCoordinate(lat.c_str(), 2), dLat, 1e-6) << line;
        EXPECT_NEAR(ParserNMEA::GetCoordinate(lon.c_str(), 3), dLon, 1e-6) << line;
        ++iChecked;
    }
    EXPECT_GT(iChecked, 400);
}

TEST(ParserNMEATest, DamagedSentencesDoNotCrash) {
    std::vector<std::string> lines;
    for (const char* file : {"nmea/pflaa-v7-mixed.nmea", "nmea/pflau-extended.nmea"}) {
        for (const std::string& l : ReadLines(testsupport::TestData(file))) {
            if (!l.empty()) {
                lines.push_back(l);
            }
        }
    }
    const std::vector<std::string> rl = ReadLines(testsupport::TestData("nmea/rl-traffic.nmea"));
    // Every 25th line of the large log keeps the loop short.
    for (size_t i = 0; i < rl.size(); i += 25) {
        lines.push_back(rl[i]);
    }

    FlarmParser parser;
    int iWrongChecksum = 0;
    for (const std::string& line : lines) {
        if (line.empty()) {
            continue;
        }
        // A wrong checksum is seen by the checksum test; the split still works.
        std::string bad = line;
        const size_t uiStar = bad.find('*');
        if (uiStar != std::string::npos && uiStar + 1 < bad.size()) {
            // Flips the first checksum digit between '0' and '1', so the sum no longer matches.
            bad[uiStar + 1] = (bad[uiStar + 1] == '0') ? '1' : '0';
            EXPECT_FALSE(Split(bad).bChecksumValid) << bad;
            ++iWrongChecksum;
            Buffer b(bad);
            parser.Parse(b.Data());
            EXPECT_EQ(parser.m_asFields, Split(bad).fields);
        }
        // Every cut of the line: missing fields, cut numbers, no checksum.
        for (size_t n = 0; n <= line.size(); ++n) {
            const std::string cut = line.substr(0, n);
            Buffer b(cut);
            const ParserNMEA::Sentence s = parser.Parse(b.Data());
            const Reference ref = Split(cut);
            EXPECT_EQ(parser.m_asFields, ref.fields);
            // A record needs the name, eleven data fields and a checksum slot: 13 fields. PFLAU
            // needs 1 + 9 + 1 = 11.
            if (s == ParserNMEA::sPFLAA) {
                EXPECT_GE(ref.fields.size(), 13u) << cut;
            }
            if (s == ParserNMEA::sPFLAU) {
                EXPECT_GE(ref.fields.size(), 11u) << cut;
            }
            for (const std::string& f : ref.fields) {
                // Each field gets its own exact-size buffer. Only GetFloat's result is checked,
                // for being finite.
                Buffer fb(f);
                ParserNMEA::GetInt(fb.Data(), 8);
                ParserNMEA::GetCoordinate(fb.Data(), 2);
                ParserNMEA::GetCoordinate(fb.Data(), 3);
                EXPECT_TRUE(std::isfinite(ParserNMEA::GetFloat(fb.Data())));
            }
        }
    }
    EXPECT_GT(iWrongChecksum, 100);

    // Random bytes, with separators and high bytes.
    std::mt19937 gen(12345);
    for (int i = 0; i < 3000; ++i) {
        const size_t uiLen = gen() % 300;
        std::string s(uiLen, ' ');
        for (char& c : s) {
            const uint32_t r = gen() % 10;
            // Bytes from 1 to 255 avoid NUL, so the whole string is the parsed text.
            c = (r == 0) ? ',' : (r == 1) ? '*' : static_cast<char>(1 + gen() % 255);
        }
        Buffer b(s);
        CaptureParser p;
        const ParserNMEA::Sentence st = p.Parse(b.Data());
        EXPECT_EQ(st, ParserNMEA::sInvalid);
        const Reference ref = Split(s);
        // A text is accepted at up to 255 bytes and 24 fields, that is 23 separators.
        const bool bAccepted = s.size() <= 255 && ref.fields.size() <= 24;
        EXPECT_EQ(p.m_bDispatched, bAccepted) << i;
        if (bAccepted) {
            EXPECT_EQ(p.m_asFields, ref.fields) << i;
        }
        // The first Parse already split b in place, so FlarmParser gets a fresh copy; its result
        // is not checked.
        Buffer b2(s);
        parser.Parse(b2.Data());
    }
}
