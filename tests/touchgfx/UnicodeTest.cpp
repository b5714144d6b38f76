/*
 * Checks the Unicode helpers that work on 16-bit UnicodeChar strings: strlen, strncpy from char
 * and UnicodeChar sources, and snprintf with type-checked arguments. Str turns a terminated buffer
 * into a std::u16string so results compare as strings. The tests cover null inputs, cutting to
 * size minus one with a terminator, widening Latin-1 bytes, integer and string conversions with
 * flags and widths, and, in debug builds, assertions on mismatched arguments. The closing
 * static_asserts check at compile time which argument types FormatArg accepts.
 */
#include <touchgfx/Unicode.hpp>

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

using touchgfx::Unicode;
using touchgfx::UnicodeChar;

namespace
{
// A null pointer gives an empty string; copying stops at the first zero unit.
std::u16string Str(const UnicodeChar* s)
{
    std::u16string out;
    for (; s && *s; ++s)
    {
        out += static_cast<char16_t>(*s);
    }
    return out;
}

TEST(UnicodeTest, StrlenCountsUnitsAndTreatsNullAsEmpty)
{
    const UnicodeChar s[] = {'a', 0x00B0, 'b', 0};
    EXPECT_EQ(3, Unicode::strlen(s));
    EXPECT_EQ(0, Unicode::strlen(static_cast<const UnicodeChar*>(nullptr)));
    EXPECT_EQ(0, Unicode::strlen(static_cast<const char*>(nullptr)));
    EXPECT_EQ(4, Unicode::strlen("abcd"));
}

TEST(UnicodeTest, StrncpyCopiesAtMostSizeMinusOneAndTerminates)
{
    UnicodeChar dst[6];
    // The sentinel shows any write beyond the requested size.
    for (UnicodeChar& c : dst)
    {
        c = 0x7777;
    }
    // With n = 5, four units and a terminator are written, and the return value counts only the
    // copied units.
    EXPECT_EQ(4, Unicode::strncpy(dst, "abcdefgh", 5));
    EXPECT_EQ(u"abcd", Str(dst));
    EXPECT_EQ(0x7777, dst[5]); // nothing written past n

    // Stops at the source terminator.
    EXPECT_EQ(2, Unicode::strncpy(dst, "xy", 6));
    EXPECT_EQ(u"xy", Str(dst));

    // n = 0 writes nothing; null source gives an empty string.
    dst[0] = 'q';
    EXPECT_EQ(0, Unicode::strncpy(dst, "abc", 0));
    EXPECT_EQ('q', dst[0]);
    Unicode::strncpy(dst, static_cast<const char*>(nullptr), 6);
    EXPECT_EQ(0, dst[0]);
    // n = 1 only terminates.
    Unicode::strncpy(dst, "abc", 1);
    EXPECT_EQ(0, dst[0]);

    const UnicodeChar wide[] = {'w', 0x2019, 'z', 0};
    // n = 3 allows two units, so 'z' is cut and the wide unit U+2019 is copied unchanged.
    EXPECT_EQ(2, Unicode::strncpy(dst, wide, 3));
    EXPECT_EQ(u"w\u2019", Str(dst));
}

TEST(UnicodeTest, LatinOneBytesAreWidenedWithoutSignExtension)
{
    UnicodeChar dst[8];
    const char degrees[] = {'1', '2', static_cast<char>(0xB0), 'C', 0};
    // Each path, strncpy, %s, a literal in the format and %c, must give 0x00B0, not a
    // sign-extended value.
    Unicode::strncpy(dst, degrees, 8);
    EXPECT_EQ(0x00B0, dst[2]);
    Unicode::snprintf(dst, 8, "%s", degrees);
    EXPECT_EQ(0x00B0, dst[2]);
    Unicode::snprintf(dst, 8, "x\xB0");
    EXPECT_EQ(0x00B0, dst[1]);
    Unicode::snprintf(dst, 8, "%c", static_cast<char>(0xB0));
    EXPECT_EQ(0x00B0, dst[0]);
}

TEST(UnicodeTest, SnprintfConversionsOfTheSystem)
{
    struct Case
    {
        std::u16string expected;
        std::u16string actual;
    };
    UnicodeChar b[32];
    const UnicodeChar unit[] = {'m', '/', 's', 0};
    std::vector<Case> cases;
    // Outputs are collected as pairs and checked in one loop at the end.
    auto add = [&](const char16_t* expected) { cases.push_back({expected, Str(b)}); };

    Unicode::snprintf(b, 32, "%s", "Main");
    add(u"Main");
    Unicode::snprintf(b, 32, "%s", unit);
    add(u"m/s");
    Unicode::snprintf(b, 32, "%d", -42);
    add(u"-42");
    Unicode::snprintf(b, 32, "%i", 7);
    add(u"7");
    Unicode::snprintf(b, 32, "%u", 4000000000u);
    add(u"4000000000");
    Unicode::snprintf(b, 32, "%lu", 4000000000ul);
    add(u"4000000000");
    Unicode::snprintf(b, 32, "%02d", 5);
    add(u"05");
    Unicode::snprintf(b, 32, "%03u", 7u);
    add(u"007");
    // The * takes the width, 4, from the argument before the value.
    Unicode::snprintf(b, 32, "%0*d", 4, 42);
    add(u"0042");
    Unicode::snprintf(b, 32, "+%0*d", 3, 9);
    add(u"+009");
    // The minus sign counts in the width, so -42 padded to 4 is "-042".
    Unicode::snprintf(b, 32, "%0*d", 4, -42);
    add(u"-042");
    Unicode::snprintf(b, 32, "%d%s", 12, "km");
    add(u"12km");
    Unicode::snprintf(b, 32, "%0*d%s", 2, 3, unit);
    add(u"03m/s");
    Unicode::snprintf(b, 32, " - %s", "x");
    add(u" - x");
    Unicode::snprintf(b, 32, "%u%s", 15u, "m");
    add(u"15m");
    Unicode::snprintf(b, 32, "%06x", 0xABCu);
    add(u"000abc");
    Unicode::snprintf(b, 32, "%X", 255);
    add(u"FF");
    Unicode::snprintf(b, 32, "FW: %u.%u.B%u", 1, 0, 6);
    add(u"FW: 1.0.B6");
    Unicode::snprintf(b, 32, "%c%%", 'A');
    add(u"A%");
    // + forces a sign and the space flag puts a space where the sign would go, giving "+3" and "
    // 4".
    Unicode::snprintf(b, 32, "%+d % d", 3, 4);
    add(u"+3  4");
    Unicode::snprintf(b, 32, "[%-4d][%4d]", 12, 34);
    add(u"[12  ][  34]");
    // %hd keeps 16 bits: 70000 - 65536 = 4464.
    Unicode::snprintf(b, 32, "%hd", 70000);
    add(u"4464");
    Unicode::snprintf(b, 32, "%lld", -9000000000ll);
    add(u"-9000000000");
    Unicode::snprintf(b, 32, "%u", static_cast<uint8_t>(200));
    add(u"200");
    // Null strings of either type print nothing, so only the bar remains.
    Unicode::snprintf(b, 32, "%s|", static_cast<const char*>(nullptr));
    add(u"|");
    Unicode::snprintf(b, 32, "%s|", static_cast<const UnicodeChar*>(nullptr));
    add(u"|");
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.expected, c.actual);
    }
}

TEST(UnicodeTest, SnprintfCutsToSizeMinusOneAndReturnsDestination)
{
    UnicodeChar b[8];
    for (UnicodeChar& c : b)
    {
        c = 0x7777;
    }
    // Size 5 keeps four units and a terminator, b[5] keeps its sentinel, and the call returns the
    // destination.
    EXPECT_EQ(b, Unicode::snprintf(b, 5, "%s", "abcdefgh"));
    EXPECT_EQ(u"abcd", Str(b));
    EXPECT_EQ(0x7777, b[5]);
    // "00123" is cut to three units plus a terminator.
    Unicode::snprintf(b, 4, "%05d", 123);
    EXPECT_EQ(u"001", Str(b));
    Unicode::snprintf(b, 1, "%d", 5);
    EXPECT_EQ(0, b[0]);
}

TEST(UnicodeTest, SnprintfWithUnicodeFormat)
{
    // The format may itself be a UnicodeChar string; its non-ASCII unit is copied as is.
    const UnicodeChar format[] = {'%', 'd', 0x00B0, 0};
    UnicodeChar b[8];
    Unicode::snprintf(b, 8, format, 90);
    EXPECT_EQ(u"90\u00B0", Str(b));
}

#ifndef NDEBUG
// Only built when NDEBUG is off; each death must print a message containing the given word.
TEST(UnicodeDeathTest, SnprintfArgumentMismatchesAssert)
{
    UnicodeChar b[8];
    EXPECT_DEATH(Unicode::snprintf(b, 8, "%d", "text"), "integer");
    EXPECT_DEATH(Unicode::snprintf(b, 8, "%s", 5), "string");
    EXPECT_DEATH(Unicode::snprintf(b, 8, "%d %d", 5), "missing");
    EXPECT_DEATH(Unicode::snprintf(b, 8, "%d", 5, 6), "more arguments");
}
#endif
} // namespace

// Floating-point arguments do not compile; strings and integers do.
static_assert(!std::is_constructible<touchgfx::Unicode::FormatArg, double>::value, "double must not format");
static_assert(!std::is_constructible<touchgfx::Unicode::FormatArg, float>::value, "float must not format");
// Strings and integers up to long long are accepted as FormatArg.
static_assert(std::is_constructible<touchgfx::Unicode::FormatArg, const char*>::value, "");
static_assert(std::is_constructible<touchgfx::Unicode::FormatArg, long long>::value, "");
