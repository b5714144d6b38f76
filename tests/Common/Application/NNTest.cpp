/*
 * Tests the multi-precision arithmetic in NN. The tests show numbers as arrays of 32-bit NN_DIGIT
 * with the least significant digit first, while byte strings are big-endian. They check the
 * single-digit multiply against a 64-bit product, decoding and encoding, carries and borrows,
 * shifts and comparison, the division identity on generated operands, division by zero, and ModExp
 * against fixed vectors. Hex turns hex text into bytes. Fill makes repeatable operands from a seed
 * that persists between calls.
 */
#include "Common/Application/NN.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using igclogger::MAX_NN_DIGITS;
using igclogger::NN;
using igclogger::NN_DIGIT;

// Reads two hex characters at a time. An odd trailing character is dropped because the loop needs
// i + 1 inside the string.
std::vector<uint8_t> Hex(const std::string& s) {
    std::vector<uint8_t> v;
    for (size_t i = 0; i + 1 < s.size(); i += 2) {
        v.push_back(uint8_t(std::stoul(s.substr(i, 2), nullptr, 16)));
    }
    return v;
}

// A number of the given digits from a simple generator.
void Fill(NN_DIGIT* a, uint32_t digits, uint32_t& seed) {
    for (uint32_t i = 0; i < digits; ++i) {
        // A linear congruential step keeps operands repeatable from run to run. Since seed is
        // passed by reference, each call continues the sequence, so c and d get different digits.
        seed = seed * 1664525u + 1013904223u;
        a[i] = seed ^ (seed << 7);
    }
}

TEST(NN, DmultEqualsTheFullProduct) {
    // Includes carry-heavy pairs. For example, 0xFFFFFFFF * 0xFFFFFFFF = 0xFFFFFFFE00000001, so hi
    // must be 0xFFFFFFFE and lo must be 1.
    const NN_DIGIT aCases[][2] = {{0, 0},           {1, 0xFFFFFFFFu},          {0xFFFFFFFFu, 0xFFFFFFFFu},
                                  {0xFFFF, 0xFFFF}, {0x10000u, 0xFFFF0000u},  {0x89ABCDEFu, 0x12345678u},
                                  {0x8000FFFFu, 0xFFFF8000u}};
    for (const auto& c : aCases) {
        NN_DIGIT hi = 0, lo = 0;
        NN::dmult(c[0], c[1], &hi, &lo);
        const uint64_t uiFull = uint64_t(c[0]) * c[1];
        EXPECT_EQ(hi, NN_DIGIT(uiFull >> 32)) << c[0] << " * " << c[1];
        EXPECT_EQ(lo, NN_DIGIT(uiFull)) << c[0] << " * " << c[1];
    }
}

TEST(NN, DecodeAndEncodeAreBigEndian) {
    const uint8_t aby[] = {0x01, 0x02, 0x03, 0x04, 0x05};
    NN_DIGIT a[3];
    // Five bytes spread over three digits: the low four bytes fill a[0], 0x01 goes into a[1], and
    // a[2] is zero. Digits then counts up to the highest nonzero digit, giving 2.
    NN::Decode(a, 3, aby, sizeof aby);
    EXPECT_EQ(a[0], 0x02030405u);
    EXPECT_EQ(a[1], 0x01u);
    EXPECT_EQ(a[2], 0u);
    EXPECT_EQ(NN::Digits(a, 3), 2u);
    EXPECT_EQ(NN::DigitBits(a[1]), 1u);
    EXPECT_EQ(NN::DigitBits(0x80000000u), 32u);
    EXPECT_EQ(NN::DigitBits(0), 0u);

    uint8_t abyOut[8];
    NN::Encode(abyOut, sizeof abyOut, a, 3);
    const uint8_t abyWant[] = {0, 0, 0, 0x01, 0x02, 0x03, 0x04, 0x05};
    EXPECT_EQ(std::vector<uint8_t>(abyOut, abyOut + 8), std::vector<uint8_t>(abyWant, abyWant + 8));

    // Fewer bytes than the number holds keep the low ones.
    uint8_t abyShort[3];
    // With only three output bytes, Encode writes the least significant bytes 03 04 05 and drops
    // the higher ones.
    NN::Encode(abyShort, sizeof abyShort, a, 3);
    EXPECT_EQ(abyShort[0], 0x03);
    EXPECT_EQ(abyShort[2], 0x05);
}

TEST(NN, AddSubShiftAndCompare) {
    const NN_DIGIT b[2] = {0xFFFFFFFFu, 0xFFFFFFFFu};
    const NN_DIGIT one[2] = {1, 0};
    NN_DIGIT a[2];
    // All-ones plus one wraps to zero and returns carry 1. Subtracting one again returns borrow 1
    // and restores all-ones, which the Cmp with b confirms.
    EXPECT_EQ(NN::Add(a, b, one, 2), 1u);
    EXPECT_TRUE(NN::Zero(a, 2));
    EXPECT_EQ(NN::Sub(a, a, one, 2), 1u);
    EXPECT_EQ(NN::Cmp(a, b, 2), 0);
    EXPECT_EQ(NN::Cmp(one, b, 2), -1);
    EXPECT_EQ(NN::Cmp(b, one, 2), 1);

    NN_DIGIT s[2];
    // LShift returns the bits pushed out of the top digit, here the four high ones bits, 0xF.
    EXPECT_EQ(NN::LShift(s, b, 4, 2), 0xFu);
    EXPECT_EQ(s[0], 0xFFFFFFF0u);
    // RShift returns the bits pushed out of the bottom. Those are zero because the left shift
    // cleared the low nibble.
    EXPECT_EQ(NN::RShift(s, s, 4, 2), 0u);
    EXPECT_EQ(s[1], 0x0FFFFFFFu);
    EXPECT_EQ(NN::LShift(s, b, 0, 2), 0u);
    EXPECT_EQ(NN::Cmp(s, b, 2), 0);
}

// Quotient and remainder satisfy c = q * d + r with r < d, for divisors of
// several sizes and top digits (normalisation shifts from 0 to 31 bits).
TEST(NN, DivisionIdentityHolds) {
    uint32_t seed = 12345;
    const uint32_t auiDivisorDigits[] = {1, 2, 3, 16, 47};
    const NN_DIGIT auiTop[] = {1, 0x7FFFu, 0x80000000u, 0xFFFFFFFFu};
    for (uint32_t dDigits : auiDivisorDigits) {
        for (NN_DIGIT top : auiTop) {
            // The dividend has 2d + 1 digits. Forcing the divisor's top digit to 1, 0x7FFF,
            // 0x80000000 or 0xFFFFFFFF makes the divisor's leading zero bits range from 31 down to
            // 0.
            const uint32_t cDigits = 2 * dDigits + 1;
            NN_DIGIT c[MAX_NN_DIGITS] = {}, d[MAX_NN_DIGITS] = {}, q[MAX_NN_DIGITS] = {}, r[MAX_NN_DIGITS] = {};
            Fill(c, cDigits, seed);
            Fill(d, dDigits, seed);
            d[dDigits - 1] = top;
            NN::Div(q, r, c, cDigits, d, dDigits);

            EXPECT_LT(NN::Cmp(r, d, dDigits), 0);
            NN_DIGIT prod[2 * MAX_NN_DIGITS] = {};
            NN::Mult(prod, q, d, cDigits);
            NN_DIGIT rr[MAX_NN_DIGITS] = {};
            // r is zero-padded into rr because Add runs over cDigits digits, not dDigits.
            NN::Assign(rr, r, dDigits);
            EXPECT_EQ(NN::Add(prod, prod, rr, cDigits), 0u);
            EXPECT_EQ(NN::Cmp(prod, c, cDigits), 0) << dDigits << " digits, top " << top;
            EXPECT_TRUE(NN::Zero(prod + cDigits, cDigits));
        }
    }
}

TEST(NN, DivisionByZeroGivesZero) {
    // q and r start at 9 so that a Div which left them untouched would fail the zero checks.
    NN_DIGIT c[2] = {5, 6}, d[2] = {0, 0}, q[2] = {9, 9}, r[2] = {9, 9};
    NN::Div(q, r, c, 2, d, 2);
    EXPECT_TRUE(NN::Zero(q, 2));
    EXPECT_TRUE(NN::Zero(r, 2));
}

TEST(NN, ModExpKnownValues) {
    struct Case {
        const char* pcB;
        const char* pcE;
        const char* pcM;
        const char* pcWant;
    };
    const Case aCases[] = {
        {"1234567890abcdef", "010001", "ffffffffffffffc5", "a8beb3bcfd18e4f5"},
        {"03", "c8", "3b9aca07", "08200cd5"},
        {"deadbeefcafebabe0123456789abcdef", "fedcba9876543210fedcba98", "7fffffffffffffffffffffffffffffff",
         "5b25d5aaec1c5439a7019cf472a002d9"},
    };
    for (const Case& c : aCases) {
        const std::vector<uint8_t> b = Hex(c.pcB), e = Hex(c.pcE), m = Hex(c.pcM), want = Hex(c.pcWant);
        NN_DIGIT nb[MAX_NN_DIGITS], ne[MAX_NN_DIGITS], nm[MAX_NN_DIGITS], na[MAX_NN_DIGITS];
        NN::Decode(nb, MAX_NN_DIGITS, b.data(), uint32_t(b.size()));
        NN::Decode(ne, MAX_NN_DIGITS, e.data(), uint32_t(e.size()));
        NN::Decode(nm, MAX_NN_DIGITS, m.data(), uint32_t(m.size()));
        // The modulus length in digits sets both the ModExp working size and how many digits
        // Encode reads. Encode pads or trims to the expected byte count.
        const uint32_t mDigits = NN::Digits(nm, MAX_NN_DIGITS);
        NN::ModExp(na, nb, ne, MAX_NN_DIGITS, nm, mDigits);
        std::vector<uint8_t> got(want.size());
        NN::Encode(got.data(), uint32_t(got.size()), na, mDigits);
        EXPECT_EQ(got, want) << c.pcB << "^" << c.pcE;
    }
}

}  // namespace
