/*
 * These tests fix the country table: each row's short code, long name and region, and how
 * ParseCountry maps text to a row. ParseCountry is required to answer exactly like a first-match
 * scan over the rows in table order using common::StrCaseCmp. That scan also covers rows that
 * exist only for parsing, appended after the states. The cases expect matching to ignore case and
 * to succeed on shared leading characters, so "D" reaches DZ, "US-TX" reaches US and a leading
 * space matches nothing. Out-of-range enum values fall back to the unknown row.
 */
#include "Common/Route/Country.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "Common/Format.h"

namespace route {
namespace {

TEST(CountryTest, ParseMatchesCodesByPrefixInTableOrder) {
    struct Case {
        const char* pc;
        Country e;
    };
    const Case aCase[] = {
        {"si", cSI},       {"SI", cSI},  {"XX", cUnknown}, {"D", cDZ},       {"de", cDE},
        {"de ", cDE},      {"Ch", cCH},  {"US-TX", cUS},   {"UK", cGB},      {"uk", cGB},
        {"", cUnknown},    {"RS", cRS},  {"ME", cME},      {"--", cUnknown}, {"XK", cXK},
        {" de", cUnknown}, {"AF", cAF},  {"US", cUS},
    };
    for (const Case& c : aCase) {
        EXPECT_EQ(ParseCountry(c.pc), c.e) << '"' << c.pc << '"';
    }
    EXPECT_EQ(ParseCountry(nullptr), cUnknown);
}

// Every country from cAF to cXK has a two-letter code, a non-empty long name and a region between
// rAF and rSA. cYU shares "RS" with cRS, and the earlier cRS row wins the parse.
TEST(CountryTest, EveryCodeParsesBackToItsCountry) {
    for (int i = cAF; i <= cXK; ++i) {
        const Country e = static_cast<Country>(i);
        const char* pc = GetCountryShortName(e);
        ASSERT_EQ(std::strlen(pc), 2u) << i;
        EXPECT_NE(std::string(GetCountryLongName(e)), "") << i;
        const Region r = GetRegionForCountry(e);
        EXPECT_TRUE(r >= rAF && r <= rSA) << i;
        // The second "RS" row is never reached by parsing.
        EXPECT_EQ(ParseCountry(pc), e == cYU ? cRS : e) << pc;
    }
}

// The strings are compared byte for byte, so any change to a stored name or spelling fails here.
TEST(CountryTest, Rows) {
    struct Case {
        Country e;
        const char* pcShort;
        const char* pcLong;
        Region r;
    };
    const Case aCase[] = {
        {cUnknown, "--", "Unknown", rUnknown},
        {cAF, "AF", "Afghanistan", rAS},
        {cAZ, "AZ", "Azerbaidjan", rAS},
        {cCI, "CI", "Ivory Coast", rAF},
        {cCD, "CD", "DR Congo", rAF},
        {cFO, "FO", "Faeroe Islands", rEU},
        {cDE, "DE", "Germany", rEU},
        {cRS, "RS", "Serbia", rEU},
        {cSY, "SY", "Syria", rAF},
        {cAE, "AE", "U. Arab Emirates", rAS},
        {cGB, "GB", "U. Kingdom", rEU},
        {cUS, "US", "U. States", rNA},
        {cVG, "VG", "Virgin Islands (British)", rNA},
        {cYU, "RS", "Serbia", rEU},
        {cXK, "XK", "Kosovo", rEU},
        {cusAL, "US-AL", "Alabama", rNA},
        {cusMA, "US-MA", "Massachussetts", rNA},
        {cusTX, "US-TX", "Texsas", rNA},
        {cusWY, "US-WY", "Wyoming", rNA},
        {cusAS, "US-AS", "American Samoa", rNA},
        {cusPW, "US-PW", "Palau", rNA},
    };
    for (const Case& c : aCase) {
        EXPECT_STREQ(GetCountryShortName(c.e), c.pcShort) << c.e;
        EXPECT_STREQ(GetCountryLongName(c.e), c.pcLong) << c.e;
        EXPECT_EQ(GetRegionForCountry(c.e), c.r) << c.e;
    }
    // The enum values are pinned as well. The states begin right after the countries at
    // cLastCountry, run up to 301, and cEnd follows them.
    EXPECT_EQ(cXK, 241);
    EXPECT_EQ(cLastCountry, cusAL);
    EXPECT_EQ(cusPW, 301);
    EXPECT_EQ(cEnd, 302);
}

// Each state code is "US-" plus two characters in region NA. Parsing it gives cUS, because the
// country row precedes the state rows in table order.
TEST(CountryTest, StateRowsCarryTheirCodes) {
    for (int i = cusAL; i <= cusPW; ++i) {
        const Country e = static_cast<Country>(i);
        const std::string s = GetCountryShortName(e);
        ASSERT_EQ(s.size(), 5u) << i;
        EXPECT_EQ(s.substr(0, 3), "US-");
        EXPECT_EQ(GetRegionForCountry(e), rNA);
        EXPECT_EQ(ParseCountry(s.c_str()), cUS);
    }
}

// The table's codes in row order, as the rows are laid out: the countries, the
// states, then the rows that exist only for parsing.
std::vector<std::pair<std::string, Country>> CodesInRowOrder() {
    std::vector<std::pair<std::string, Country>> v;
    // This starts at cUnknown, so the "--" row is scanned first, as it is in the table.
    for (int i = cUnknown; i <= cXK; ++i) {
        v.emplace_back(GetCountryShortName(static_cast<Country>(i)), static_cast<Country>(i));
    }
    for (int i = cusAL; i <= cusPW; ++i) {
        v.emplace_back(GetCountryShortName(static_cast<Country>(i)), static_cast<Country>(i));
    }
    // These parse-only rows come last, so an earlier row with a matching code always takes
    // precedence over them.
    v.emplace_back("UK", cGB);
    v.emplace_back("RS", cRS);
    v.emplace_back("ME", cME);
    return v;
}

// The first row in table order whose code matches, by a plain scan.
Country ScanCountry(const std::vector<std::pair<std::string, Country>>& vRow, const char* pc) {
    // The first match wins, so row order alone decides inputs that match several rows, such as
    // "D".
    for (const auto& row : vRow) {
        if (common::StrCaseCmp(row.first.c_str(), pc) == 0) {
            return row.second;
        }
    }
    return cUnknown;
}

TEST(CountryTest, ParseAnswersAsAScanOfTheTable) {
    const std::vector<std::pair<std::string, Country>> vRow = CodesInRowOrder();
    // Every text of up to three characters of this alphabet, and of four or
    // five beginning like a state.
    const std::string sAlphabet = "AaBCDEFGHIKLMNOPRSTUVWXYZz-09 \xC4";
    // The alphabet has 31 characters, including mixed-case letters, '-', digits, a space and a
    // byte with the high bit set. That gives 1 + 31 + 961 + 29791 = 30784 short texts, plus 1922
    // state-like ones; the US-plus-one-character texts repeat. The ASSERT stops at the first
    // disagreement.
    std::vector<std::string> vText = {""};
    for (char c1 : sAlphabet) {
        vText.push_back(std::string(1, c1));
        for (char c2 : sAlphabet) {
            vText.push_back(std::string(1, c1) + c2);
            for (char c3 : sAlphabet) {
                vText.push_back(std::string(1, c1) + c2 + c3);
            }
        }
    }
    for (char c4 : sAlphabet) {
        for (char c5 : sAlphabet) {
            vText.push_back(std::string("us-") + c4 + c5);
            vText.push_back(std::string("US-") + c4);
        }
    }
    for (const std::string& s : vText) {
        ASSERT_EQ(ParseCountry(s.c_str()), ScanCountry(vRow, s.c_str())) << '"' << s << '"';
    }
}

TEST(CountryTest, ValuesWithoutARowAnswerWithTheUnknownRow) {
    // Values past cEnd and negative values both read the unknown row rather than memory outside
    // the table.
    for (int i : {302, 303, 65535, -1, -1000}) {
        const Country e = static_cast<Country>(i);
        EXPECT_STREQ(GetCountryShortName(e), "--") << i;
        EXPECT_STREQ(GetCountryLongName(e), "Unknown") << i;
        EXPECT_EQ(GetRegionForCountry(e), rUnknown) << i;
    }
    // cAll has its own long name but shares the short code "--".
    EXPECT_STREQ(GetCountryShortName(cAll), "--");
    EXPECT_STREQ(GetCountryLongName(cAll), "All");
    EXPECT_EQ(GetRegionForCountry(cAll), rUnknown);
}

TEST(CountryTest, RegionNames) {
    // Markers and values outside the region list give an empty name rather than failing.
    EXPECT_STREQ(GetRegionName(rUnknown), "Unknown");
    EXPECT_STREQ(GetRegionName(rAF), "Africa");
    EXPECT_STREQ(GetRegionName(rAN), "Antartica");
    EXPECT_STREQ(GetRegionName(rNA), "North America");
    EXPECT_STREQ(GetRegionName(rSA), "South America");
    EXPECT_STREQ(GetRegionName(rAll), "");
    EXPECT_STREQ(GetRegionName(rLastRegion), "");
    EXPECT_STREQ(GetRegionName(static_cast<Region>(-1)), "");
    EXPECT_STREQ(GetRegionName(static_cast<Region>(1000)), "");
}

}  // namespace
}  // namespace route
