// Every waypoint line of the real CUP files, checked against values taken from
// the line text by a separate reading of the columns.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "Common/Application/Turnpoint.h"
#include "support/TempWorkDir.h"

namespace {

using data::Turnpoint;

// Used by Angle to turn degrees into the radians the latitude and longitude getters are compared
// against.
const double c_dPi = 3.14159265358979323846;

// Columns of a line: commas inside double quotes do not split, one pair of
// enclosing quotes is removed, trailing white space is cut.
std::vector<std::string> Columns(const std::string& sLine) {
    // Starts with one empty column, so a line without commas yields one column and each unquoted
    // comma opens the next. For example, a,,b gives a, empty and b. Quote characters are kept in
    // the text and are removed below only when they enclose a whole column.
    std::vector<std::string> v(1);
    bool bQuote = false;
    for (char ch : sLine) {
        if (ch == '"') {
            bQuote = !bQuote;
        } else if (ch == ',' && !bQuote) {
            v.emplace_back();
            continue;
        }
        v.back() += ch;
    }
    for (std::string& s : v) {
        // std::getline in binary mode leaves a trailing carriage return on CRLF lines. It is cut
        // here before the quote test, so a last column such as "x" followed by \r still loses its
        // quotes.
        while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) {
            s.pop_back();
        }
        if (s.size() >= 2 && s.front() == '"' && s.back() == '"') {
            s = s.substr(1, s.size() - 2);
        }
    }
    return v;
}

// Only ASCII a to z are raised, and the result is cut to uiMax characters, matching the
// 16-character name and 5-character code a turnpoint keeps. For example, Lakeside becomes
// LAKESIDE.
std::string Upper(std::string s, size_t uiMax) {
    for (char& ch : s) {
        if (ch >= 'a' && ch <= 'z') {
            ch = static_cast<char>(ch - 'a' + 'A');
        }
    }
    return s.substr(0, uiMax);
}

// Removes only blanks, which is all the written-back text fields lose.
std::string Trim(std::string s) {
    while (!s.empty() && s.back() == ' ') {
        s.pop_back();
    }
    return s;
}

// An empty column counts as zero; any other text goes to std::stod, which throws if the text does
// not start with a number.
double Number(const std::string& s) {
    return s.empty() ? 0.0 : std::stod(s);
}

bool EndsWith(const std::string& s, const std::string& sEnd) {
    return s.size() >= sEnd.size() && s.compare(s.size() - sEnd.size(), sEnd.size(), sEnd) == 0;
}

// std::stod stops at the unit letters, so 1654ft gives 1654 * 0.3048 = 504.1392 m. A trailing m is
// ignored and the value is taken as metres.
double Metres(const std::string& s) {
    return EndsWith(s, "ft") ? Number(s) * 0.3048 : Number(s);
}

// DDMM.mmm or DDDMM.mmm with the hemisphere letter, in radians.
double Angle(const std::string& s) {
    // The integer hundreds are whole degrees and the rest is minutes. For example, 4617.500N gives
    // floor(46.175) = 46 and 17.5 / 60 = 0.291667, so 46.291667 degrees. A trailing S or W negates
    // the result.
    const double dV = Number(s);
    const double dDeg = std::floor(dV / 100.0);
    double d = dDeg + (dV - dDeg * 100.0) / 60.0;
    if (s.back() == 'S' || s.back() == 'W') {
        d = -d;
    }
    return d * c_dPi / 180.0;
}

// The data files are expected to carry only DE or an empty country. Any other code fails the
// EXPECT_EQ check but still returns cDE.
route::Country Country(const std::string& s) {
    if (s.empty()) {
        return route::cUnknown;
    }
    EXPECT_EQ(s, "DE");
    return route::cDE;
}

// The values a parsed turnpoint must report for one line, in the units its getters use: radians,
// metres and a style number.
struct Expected {
    std::string sName, sCode, sDesc;
    route::Country eCountry;
    double dLat, dLon, dElev, dFreq;
    int iStyle, iRwDir, iRwLen;
};

// Assumes the file's columns come in the default order with exactly eleven of them, which
// CheckFile asserts first. The description is cut to 31 characters.
Expected FromColumns(const std::vector<std::string>& c) {
    Expected e;
    e.sName = Upper(c[0], 16);
    e.sCode = Upper(c[1], 5);
    e.eCountry = Country(c[2]);
    e.dLat = Angle(c[3]);
    e.dLon = Angle(c[4]);
    e.dElev = Metres(c[5]);
    e.iStyle = c[6].empty() ? 0 : std::stoi(c[6]);
    e.iRwDir = c[7].empty() ? 0 : std::stoi(c[7]);
    // The runway length is truncated toward zero, so 799.9 m would give 799.
    e.iRwLen = static_cast<int>(Metres(c[8]));
    e.dFreq = Number(c[9]);
    e.sDesc = c[10].substr(0, 31);
    return e;
}

// dElevTol is 0.01 for lines read from the file and 0.5 after a write, because the writer rounds
// elevation to whole metres.
void ExpectPoint(const Turnpoint& tp, const Expected& e, double dElevTol, const std::string& sWhere) {
    EXPECT_EQ(tp.GetName(), e.sName) << sWhere;
    EXPECT_EQ(tp.GetCode(), e.sCode) << sWhere;
    EXPECT_EQ(tp.GetCountry(), e.eCountry) << sWhere;
    EXPECT_NEAR(tp.GetLatitude(), e.dLat, 1e-6) << sWhere;
    EXPECT_NEAR(tp.GetLongitude(), e.dLon, 1e-6) << sWhere;
    EXPECT_NEAR(tp.GetElevation(), e.dElev, dElevTol) << sWhere;
    EXPECT_EQ(tp.GetType(), e.iStyle) << sWhere;
    EXPECT_EQ(tp.GetRunwayDirectionDeg(), e.iRwDir) << sWhere;
    EXPECT_EQ(tp.GetRunwayLength(), e.iRwLen) << sWhere;
    EXPECT_NEAR(tp.GetFrequency(), e.dFreq, 1e-4) << sWhere;
    EXPECT_EQ(tp.GetDescription(), e.sDesc) << sWhere;
    EXPECT_TRUE(tp.IsValid()) << sWhere;
}

// Parse is given a NUL-terminated copy of the line in its own buffer.
Turnpoint Parse(std::string sLine, bool& bResult) {
    std::vector<char> buf(sLine.begin(), sLine.end());
    buf.push_back('\0');
    Turnpoint tp;
    bResult = tp.Parse(buf.data());
    return tp;
}

bool Header(const std::string& sLine) {
    std::vector<char> buf(sLine.begin(), sLine.end());
    buf.push_back('\0');
    return Turnpoint::SetCUPFormat(buf.data());
}

// Reads the header line, installs it as the CUP format and parses every following line until Parse
// returns false. Each parsed point is compared with an independent reading of its columns, then
// written, re-read under the written header and compared again.
void CheckFile(const char* pcFile, int iPoints) {
    std::ifstream in(testsupport::TestData(pcFile), std::ios::binary);
    ASSERT_TRUE(in.good()) << pcFile;
    std::string sLine;
    ASSERT_TRUE(static_cast<bool>(std::getline(in, sLine)));
    const std::string sHeader = sLine;
    // The format is reset first so a mapping left from an earlier test cannot affect how this
    // header is judged.
    Turnpoint::SetDefaultCUPFormat();
    ASSERT_TRUE(Header(sHeader)) << sHeader;

    int iCount = 0;
    bool bEnd = false;
    while (std::getline(in, sLine)) {
        bool bResult = true;
        const Turnpoint tp = Parse(sLine, bResult);
        // A false result marks the end of the waypoint section, such as a task marker line. The
        // loop stops there, and the test requires that such a line occurs before the end of the
        // file.
        if (!bResult) {
            bEnd = true;
            break;
        }
        const std::vector<std::string> c = Columns(sLine);
        ASSERT_EQ(c.size(), 11u) << sLine;
        const Expected e = FromColumns(c);
        ExpectPoint(tp, e, 0.01, sLine);
        ++iCount;

        // Written and read back behind the written header: the same point, the
        // elevation in whole metres and the coordinates in thousandths of a minute.
        char ach[Turnpoint::c_iCUPLineSize];
        tp.Write(ach);
        // The written line follows GetCUPHeader's column order, so that header must be installed
        // before parsing it back. The file's own header is restored afterwards, before the next
        // file line is parsed.
        ASSERT_TRUE(Header(Turnpoint::GetCUPHeader()));
        bool bBack = false;
        const Turnpoint back = Parse(ach, bBack);
        EXPECT_TRUE(bBack);
        // Text fields are read without trailing blanks.
        Expected eBack = e;
        eBack.sName = Trim(e.sName);
        eBack.sCode = Trim(e.sCode);
        eBack.sDesc = Trim(e.sDesc);
        ExpectPoint(back, eBack, 0.5, std::string("written: ") + ach);
        ASSERT_TRUE(Header(sHeader));
    }
    // iPoints counts only the waypoint lines before the stopping line.
    EXPECT_TRUE(bEnd) << pcFile;
    EXPECT_EQ(iCount, iPoints) << pcFile;
    // Leaves the default mapping for whichever test runs next.
    Turnpoint::SetDefaultCUPFormat();
}

TEST(TurnpointCupFilesTest, TestCup) {
    CheckFile("cup/test.cup", 90);
}

TEST(TurnpointCupFilesTest, Euregio) {
    CheckFile("cup/euregio9.cup", 99);
}

}  // namespace
