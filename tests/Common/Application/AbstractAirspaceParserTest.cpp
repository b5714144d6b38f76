/*
 * Tests the airspace parser's shared text scanning through its line-format subclass: number
 * reading, moving over blanks and lines, key and parameter lookup, behaviour without a source, and
 * parsing consecutive zones with their vertices and bounds. Each test sets the text with Use,
 * which the parser reads in place.
 */
#include "Common/Application/AbstractAirspaceParser.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Common/Application/support/LineAirspaceParser.h"

namespace {

class AbstractAirspaceParserTest : public testing::Test {
protected:
    // SetSource keeps only the pointer, so m_vText must live as long as m_p reads it; the added
    // NUL marks the end of the text.
    void Use(const std::string& s) {
        m_vText.assign(s.begin(), s.end());
        m_vText.push_back('\0');
        m_p.SetSource(m_vText.data());
    }

    std::vector<char> m_vText;
    cubtest::LineAirspaceParser m_p;
};

TEST_F(AbstractAirspaceParserTest, ReadNumber) {
    struct Case {
        const char* pchText;
        int iLen;
        float fValue;
        bool bOK;
        int iEnd;
    };
    // iEnd is where i stands afterwards: in "3.25 x" it is 5, past the blank; a lone "-" fails yet
    // moves i to 1; with iLen 2 only "47" of "4712.5" is read.
    const Case aCase[] = {
        {"12", 0, 12.0f, true, 2},
        {"-12", 0, -12.0f, true, 3},
        {"12-", 0, -12.0f, true, 3},
        {"3.25 x", 0, 3.25f, true, 5},      // blanks behind the number are skipped
        {"1.5.3", 0, 1.5f, true, 3},        // a second point ends it
        {"7--", 0, -7.0f, true, 2},         // a second minus ends it
        {"4712.5", 2, 47.0f, true, 2},      // fixed width
        {"0.5N", 0, 0.5f, true, 3},
        {"abc", 0, 0.0f, false, 0},
        {"-", 0, 0.0f, false, 1},
        {"", 0, 0.0f, false, 0},
        {"12,5", 0, 12.0f, true, 2},
    };
    for (const Case& c : aCase) {
        Use(c.pchText);
        int i = 0;
        // Starting bOK at the opposite of the expected value shows that ReadNumber sets it in both
        // directions.
        bool bOK = !c.bOK;
        EXPECT_FLOAT_EQ(c.fValue, m_p.ReadNumber(i, bOK, c.iLen)) << c.pchText;
        EXPECT_EQ(c.bOK, bOK) << c.pchText;
        EXPECT_EQ(c.iEnd, i) << c.pchText;
    }
    // A number of another text, and one beyond the float range.
    Use("x");
    int i = 0;
    bool bOK = false;
    // The fourth argument is read instead of the source, starting at index i.
    EXPECT_FLOAT_EQ(-2.5f, m_p.ReadNumber(i, bOK, 0, "-2.5"));
    i = 0;
    // Sixty nines exceed the float range, so the result is infinite rather than clipped.
    const std::string sHuge(60, '9');
    EXPECT_TRUE(std::isinf(m_p.ReadNumber(i, bOK, 0, sHuge.c_str())));
}

TEST_F(AbstractAirspaceParserTest, LineAndWordScanning) {
    // The first line's blanks end at 4 and its CR stands at 10; next comes an empty line, then one
    // starting with blanks and a tab that MoveToNextLine skips to reach D.
    Use("AN  Zone A\r\n\n   \t DP 1 2\nAY\xB0 x");
    int i = 2;
    m_p.MoveOverSpaces(i);
    EXPECT_EQ(4, i);
    EXPECT_EQ(10, m_p.GetEndOfLine(4));
    EXPECT_TRUE(m_p.IsEndOfLine(10));
    EXPECT_TRUE(m_p.IsEndOfWord(2));
    EXPECT_FALSE(m_p.IsEndOfWord(4));
    m_p.MoveToNextLine(i);
    EXPECT_EQ('D', m_p.At(i));
    EXPECT_TRUE(m_p.IsEqual(i, "DP", true));
    // With true the key must end a word, so "D" followed by P fails; the match is case-sensitive,
    // as "dp" shows.
    EXPECT_FALSE(m_p.IsEqual(i, "D", true));
    EXPECT_TRUE(m_p.IsEqual(i, "D", false));
    EXPECT_FALSE(m_p.IsEqual(i, "dp", false));
    int k = i;
    EXPECT_TRUE(m_p.MoveToNumber(k));
    EXPECT_EQ('1', m_p.At(k));
    m_p.MoveToNextLine(i);
    EXPECT_TRUE(m_p.IsEqual(i, "AY", false));
    k = i;
    EXPECT_FALSE(m_p.MoveToNumber(k));  // no digit up to the end
    EXPECT_TRUE(m_p.IsEndOfLine(k));
    m_p.MoveToNextLine(i);
    EXPECT_TRUE(m_p.IsEndOfLine(i));
    m_p.MoveToNextLine(i);  // stays at the end
    EXPECT_EQ('\0', m_p.At(i));
}

TEST_F(AbstractAirspaceParserTest, FindValueAndParameter) {
    Use("AN Zone A\nAL 1500 ft MSL\nAN");
    int i = 0;
    int iEnd = -1;
    // FindValue only looks at the key at i: a missing key leaves i unchanged, and a found one
    // moves i to the value (3) and iEnd to the line end (9).
    EXPECT_FALSE(m_p.FindValue(i, "AL", iEnd));
    EXPECT_EQ(0, i);
    EXPECT_TRUE(m_p.FindValue(i, "AN", iEnd));
    EXPECT_EQ(3, i);
    EXPECT_EQ(9, iEnd);

    const int iLine = 10;
    const int iLineEnd = m_p.GetEndOfLine(iLine);
    // FindParameter returns the index just past the match: "ft" spans 18..19 and gives 20, and
    // "MSL" spans 21..23 and gives 24.
    EXPECT_EQ(iLine + 10, m_p.FindParameter("ft", iLine, iLineEnd));
    EXPECT_EQ(iLine + 14, m_p.FindParameter("msl", iLine, iLineEnd));  // any case
    EXPECT_EQ(-1, m_p.FindParameter("msl", iLine, iLineEnd - 1));     // must start early enough
    EXPECT_EQ(-1, m_p.FindParameter("AGL", iLine, iLineEnd));
    // A range beyond the text stops at its end.
    EXPECT_EQ(-1, m_p.FindParameter("XYZ", iLine, 100000));

    // A key at the very end of the text has no separator to step over.
    i = 25;
    ASSERT_TRUE(m_p.IsEqual(i, "AN", true));
    EXPECT_TRUE(m_p.FindValue(i, "AN", iEnd));
    EXPECT_EQ(27, i);
    EXPECT_EQ(27, iEnd);
}

// No Use here: without a source every lookup fails and MoveToNextLine leaves i at 0.
TEST_F(AbstractAirspaceParserTest, WithoutTextNothingIsRead) {
    int i = 0;
    bool bOK = true;
    int iEnd = 0;
    EXPECT_FLOAT_EQ(0.0f, m_p.ReadNumber(i, bOK));
    EXPECT_FALSE(bOK);
    EXPECT_FALSE(m_p.FindValue(i, "AN", iEnd));
    EXPECT_EQ(-1, m_p.FindParameter("AN", 0, 10));
    EXPECT_FALSE(m_p.MoveToNumber(i));
    m_p.MoveToNextLine(i);
    EXPECT_EQ(0, i);
    EXPECT_FALSE(m_p.Parse(i));
}

TEST_F(AbstractAirspaceParserTest, ZonesAreReadOneAfterTheOther) {
    Use("* comment\nAN First\nAY 6\nAF 1000.4\nAH 2999.5\nDP 14 46\nDP 14.5 46\nDP 14.5 46.5\n"
        "AN Second\nDP -1 -2\n");
    int i = 0;
    ASSERT_TRUE(m_p.Parse(i));
    EXPECT_STREQ("First", m_p.GetName());
    // AY 6 yields atTMA; AH gives no unit, and the ceiling attribute is expected as aaMSL.
    EXPECT_EQ(cub::atTMA, m_p.GetType());
    EXPECT_FLOAT_EQ(1000.4f, m_p.GetFloor());
    EXPECT_EQ(cub::aaMSL, m_p.GetCeilingAttr());
    ASSERT_EQ(3, m_p.GetPointCount());
    EXPECT_FLOAT_EQ(common::Rad(14.5f), m_p.GetLongitude(2));
    EXPECT_FLOAT_EQ(common::Rad(46.5f), m_p.GetLatitude(2));
    EXPECT_FLOAT_EQ(0.0f, m_p.GetLongitude(3));
    // The bounds are the smallest and largest vertex coordinates: longitudes 14..14.5 and
    // latitudes 46..46.5.
    EXPECT_FLOAT_EQ(common::Rad(14.0f), m_p.GetLeft());
    EXPECT_FLOAT_EQ(common::Rad(14.5f), m_p.GetRight());
    EXPECT_FLOAT_EQ(common::Rad(46.0f), m_p.GetBottom());
    EXPECT_FLOAT_EQ(common::Rad(46.5f), m_p.GetTop());

    ASSERT_TRUE(m_p.Parse(i));
    EXPECT_STREQ("Second", m_p.GetName());
    EXPECT_EQ(cub::atUnknown, m_p.GetType());  // Init cleared it
    EXPECT_EQ(1, m_p.GetPointCount());
    EXPECT_FALSE(m_p.Parse(i));

    // Without vertices the bounds stay.
    m_p.Init();
    EXPECT_EQ(0, m_p.GetPointCount());
    m_p.CalculateRect();
    EXPECT_FLOAT_EQ(0.0f, m_p.GetLeft());
}

}  // namespace
