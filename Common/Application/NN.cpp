/*
 * Unsigned multi-precision arithmetic on arrays of NN_DIGIT, stored least significant digit first,
 * with a digit count passed to every call. Decode and Encode convert between that form and
 * big-endian byte strings. Add, Sub and the shifts work digit by digit with a carry. Mult, Div,
 * Mod, ModMult and ModExp build on one another in that order, on top of adddigitmult and
 * subdigitmult, which rest on dmult. Every temporary lives on the stack, is sized by MAX_NN_DIGITS
 * and is wiped before return.
 */
#include "Common/Application/NN.h"

#include <cassert>

namespace igclogger {

namespace {

inline NN_DIGIT LowHalf(NN_DIGIT x) { return x & 0xFFFFu; }
inline NN_DIGIT HighHalf(NN_DIGIT x) { return x >> NN_HALF_DIGIT_BITS; }
inline NN_DIGIT ToHigherHalf(NN_DIGIT x) { return x << NN_HALF_DIGIT_BITS; }
// The two most significant bits of a digit.
inline NN_DIGIT Digit2Msb(NN_DIGIT x) { return (x >> (NN_DIGIT_BITS - 2)) & 3u; }

}  // namespace

// b[len - 1] is the least significant byte, so b = {0x01, 0x02} gives a[0] = 0x0102. Bytes that do
// not fit in digits are ignored from the most significant end, and any digits left over are
// zeroed.
void NN::Decode(NN_DIGIT* a, uint32_t digits, const uint8_t* b, uint32_t len) {
    uint32_t i = 0;
    uint32_t j = len;
    for (; i < digits && j > 0; ++i) {
        NN_DIGIT t = 0;
        for (uint32_t u = 0; j > 0 && u < NN_DIGIT_BITS; --j, u += 8) {
            t |= NN_DIGIT(b[j - 1]) << u;
        }
        a[i] = t;
    }
    for (; i < digits; ++i) {
        a[i] = 0;
    }
}

// The inverse of Decode. b is filled from its last byte upwards, unused leading bytes become 0,
// and digit bytes that do not fit in len are dropped.
void NN::Encode(uint8_t* b, uint32_t len, const NN_DIGIT* a, uint32_t digits) {
    uint32_t j = len;
    for (uint32_t i = 0; i < digits && j > 0; ++i) {
        const NN_DIGIT t = a[i];
        for (uint32_t u = 0; j > 0 && u < NN_DIGIT_BITS; --j, u += 8) {
            b[j - 1] = uint8_t(t >> u);
        }
    }
    for (; j > 0; --j) {
        b[j - 1] = 0;
    }
}

void NN::AssignZero(NN_DIGIT* a, uint32_t digits) {
    for (uint32_t i = 0; i < digits; ++i) {
        a[i] = 0;
    }
}

void NN::Assign(NN_DIGIT* a, const NN_DIGIT* b, uint32_t digits) {
    for (uint32_t i = 0; i < digits; ++i) {
        a[i] = b[i];
    }
}

// Sets a to the single-digit number b; with digits 0, a is left untouched.
void NN::AssignDigit(NN_DIGIT* a, NN_DIGIT b, uint32_t digits) {
    AssignZero(a, digits);
    if (digits > 0) {
        a[0] = b;
    }
}

// Returns the carry out of the top digit, 0 or 1. Each a[i] is written after b[i] and c[i] are
// read, so a may be the same array as b or c.
NN_DIGIT NN::Add(NN_DIGIT* a, const NN_DIGIT* b, const NN_DIGIT* c, uint32_t digits) {
    NN_DIGIT carry = 0;
    for (uint32_t i = 0; i < digits; ++i) {
        // Two overflow tests are needed, because adding carry and adding c[i] can each wrap,
        // though never both in one step. If b[i] + carry wraps, ai is 0 and cannot wrap again, so
        // carry stays 0 or 1.
        NN_DIGIT ai = b[i] + carry;
        carry = ai < carry ? 1u : 0u;
        ai += c[i];
        if (ai < c[i]) {
            ++carry;
        }
        a[i] = ai;
    }
    return carry;
}

// Computes a = b - c and returns 1 when c > b; a then holds the difference modulo the radix raised
// to digits.
NN_DIGIT NN::Sub(NN_DIGIT* a, const NN_DIGIT* b, const NN_DIGIT* c, uint32_t digits) {
    NN_DIGIT borrow = 0;
    for (uint32_t i = 0; i < digits; ++i) {
        const NN_DIGIT bi = b[i];
        const NN_DIGIT x = bi - borrow;
        NN_DIGIT next = x > bi ? 1u : 0u;
        const NN_DIGIT y = x - c[i];
        if (y > x) {
            ++next;
        }
        a[i] = y;
        borrow = next;
    }
    return borrow;
}

// a needs room for 2 * digits. The product is built in t, so a may alias b or c.
void NN::Mult(NN_DIGIT* a, const NN_DIGIT* b, const NN_DIGIT* c, uint32_t digits) {
    assert(digits <= MAX_NN_DIGITS);
    NN_DIGIT t[2 * MAX_NN_DIGITS];
    AssignZero(t, 2 * digits);
    const uint32_t bDigits = Digits(b, digits);
    const uint32_t cDigits = Digits(c, digits);
    for (uint32_t i = 0; i < bDigits; ++i) {
        // Row i adds b[i] times c at t[i]. Its carry lands in t[i + cDigits], which no earlier row
        // has reached, so the += starts from 0.
        t[i + cDigits] += adddigitmult(&t[i], &t[i], b[i], c, cDigits);
    }
    Assign(a, t, 2 * digits);
    Wipe(t, sizeof t);
}

NN_DIGIT NN::LShift(NN_DIGIT* a, const NN_DIGIT* b, uint32_t c, uint32_t digits) {
    // Only shifts below one digit width are done; c = 0 copies b and returns 0.
    if (c >= NN_DIGIT_BITS) {
        return 0;
    }
    const uint32_t t = NN_DIGIT_BITS - c;
    NN_DIGIT carry = 0;
    for (uint32_t i = 0; i < digits; ++i) {
        const NN_DIGIT bi = b[i];
        a[i] = (bi << c) | carry;
        // For c = 0, t equals the digit width and bi >> t would be undefined, hence the test.
        carry = c != 0 ? (bi >> t) : 0u;
    }
    return carry;
}

NN_DIGIT NN::RShift(NN_DIGIT* a, const NN_DIGIT* b, uint32_t c, uint32_t digits) {
    if (c >= NN_DIGIT_BITS) {
        return 0;
    }
    const uint32_t t = NN_DIGIT_BITS - c;
    NN_DIGIT carry = 0;
    // Runs from the top digit down so the bits leaving each digit move into the one below. The
    // return holds the bits shifted out of a[0], in its high end.
    for (uint32_t i = digits; i-- > 0;) {
        const NN_DIGIT bi = b[i];
        a[i] = (bi >> c) | carry;
        carry = c != 0 ? (bi << t) : 0u;
    }
    return carry;
}

// Puts the quotient in a (cDigits) and the remainder in b (dDigits); a zero divisor gives 0 in
// both.
void NN::Div(NN_DIGIT* a, NN_DIGIT* b, const NN_DIGIT* c, uint32_t cDigits, const NN_DIGIT* d, uint32_t dDigits) {
    assert(cDigits <= 2 * MAX_NN_DIGITS && dDigits <= MAX_NN_DIGITS);
    NN_DIGIT cc[2 * MAX_NN_DIGITS + 1];
    NN_DIGIT dd[MAX_NN_DIGITS] = {};

    const uint32_t ddDigits = Digits(d, dDigits);
    if (ddDigits == 0) {
        AssignZero(a, cDigits);
        AssignZero(b, dDigits);
        return;
    }

    // Normalise: the divisor's top digit gets its top bit set.
    const uint32_t shift = NN_DIGIT_BITS - DigitBits(d[ddDigits - 1]);
    // cc has one extra digit to take the bits shifted out of c's top digit.
    AssignZero(cc, 2 * MAX_NN_DIGITS + 1);
    cc[cDigits] = LShift(cc, c, shift, cDigits);
    LShift(dd, d, shift, ddDigits);
    // One more than the divisor's top digit, so top / t never exceeds the true quotient digit and
    // the loop below only ever adds.
    const uint64_t t = uint64_t(dd[ddDigits - 1]) + 1u;

    AssignZero(a, cDigits);
    for (int64_t i = int64_t(cDigits) - int64_t(ddDigits); i >= 0; --i) {
        const uint32_t k = uint32_t(i);
        // Underestimate the quotient digit from the top two digits, subtract,
        // then correct upwards.
        const uint64_t top = (uint64_t(cc[k + ddDigits]) << NN_DIGIT_BITS) | cc[k + ddDigits - 1];
        NN_DIGIT ai = NN_DIGIT(top / t);
        cc[k + ddDigits] -= subdigitmult(&cc[k], &cc[k], ai, dd, ddDigits);
        while (cc[k + ddDigits] != 0 || Cmp(&cc[k], dd, ddDigits) >= 0) {
            ++ai;
            cc[k + ddDigits] -= Sub(&cc[k], &cc[k], dd, ddDigits);
        }
        a[k] = ai;
    }

    AssignZero(b, dDigits);
    // Undoes the normalising shift on the remainder left in cc's low ddDigits.
    RShift(b, cc, shift, ddDigits);

    Wipe(cc, sizeof cc);
    Wipe(dd, sizeof dd);
}

// Keeps only the remainder; the quotient goes to a scratch array that is then wiped.
void NN::Mod(NN_DIGIT* a, const NN_DIGIT* b, uint32_t bDigits, const NN_DIGIT* c, uint32_t cDigits) {
    NN_DIGIT t[2 * MAX_NN_DIGITS];
    Div(t, a, b, bDigits, c, cDigits);
    Wipe(t, sizeof t);
}

// b and c each hold digits digits, so their product needs 2 * digits before it is reduced by d.
void NN::ModMult(NN_DIGIT* a, const NN_DIGIT* b, const NN_DIGIT* c, const NN_DIGIT* d, uint32_t digits) {
    NN_DIGIT t[2 * MAX_NN_DIGITS];
    Mult(t, b, c, digits);
    Mod(a, t, 2 * digits, d, digits);
    Wipe(t, sizeof t);
}

// Works left to right on two exponent bits at a time: each pair squares t twice, then multiplies
// by b^s. For c = 13 (binary 11 01), t becomes b^3, then (b^3)^4 * b = b^13. An exponent of 0
// leaves t at 1.
void NN::ModExp(NN_DIGIT* a, const NN_DIGIT* b, const NN_DIGIT* c, uint32_t cDigits, const NN_DIGIT* d,
                uint32_t dDigits) {
    assert(dDigits <= MAX_NN_DIGITS);
    NN_DIGIT bPower[3][MAX_NN_DIGITS];
    NN_DIGIT t[MAX_NN_DIGITS];

    // b, b^2 and b^3.
    Assign(bPower[0], b, dDigits);
    // b^2 and b^3 are reduced mod d, while bPower[0] is b as passed.
    ModMult(bPower[1], bPower[0], b, d, dDigits);
    ModMult(bPower[2], bPower[1], b, d, dDigits);

    AssignDigit(t, 1, dDigits);

    cDigits = Digits(c, cDigits);
    for (uint32_t i = cDigits; i-- > 0;) {
        NN_DIGIT ci = c[i];
        uint32_t ciBits = NN_DIGIT_BITS;
        // Skip the leading zero bit pairs of the top digit.
        if (i == cDigits - 1) {
            while (Digit2Msb(ci) == 0) {
                ci <<= 2;
                ciBits -= 2;
            }
        }
        for (uint32_t j = 0; j < ciBits; j += 2, ci <<= 2) {
            ModMult(t, t, t, d, dDigits);
            ModMult(t, t, t, d, dDigits);
            const NN_DIGIT s = Digit2Msb(ci);
            if (s != 0) {
                ModMult(t, t, bPower[s - 1], d, dDigits);
            }
        }
    }

    Assign(a, t, dDigits);
    Wipe(bPower, sizeof bPower);
    Wipe(t, sizeof t);
}

// Compares from the most significant digit and returns 1, -1 or 0.
int NN::Cmp(const NN_DIGIT* a, const NN_DIGIT* b, uint32_t digits) {
    for (uint32_t i = digits; i-- > 0;) {
        if (a[i] > b[i]) {
            return 1;
        }
        if (a[i] < b[i]) {
            return -1;
        }
    }
    return 0;
}

bool NN::Zero(const NN_DIGIT* a, uint32_t digits) {
    for (uint32_t i = 0; i < digits; ++i) {
        if (a[i] != 0) {
            return false;
        }
    }
    return true;
}

// Counts the significant digits; a value of zero gives 0.
uint32_t NN::Digits(const NN_DIGIT* a, uint32_t digits) {
    uint32_t i = digits;
    while (i > 0 && a[i - 1] == 0) {
        --i;
    }
    return i;
}

// Returns the bit length: 0 for 0, 1 for 1, and NN_DIGIT_BITS when the top bit is set.
uint32_t NN::DigitBits(NN_DIGIT a) {
    uint32_t i = 0;
    while (i < NN_DIGIT_BITS && a != 0) {
        ++i;
        a >>= 1;
    }
    return i;
}

void NN::dmult(NN_DIGIT a, NN_DIGIT b, NN_DIGIT* high, NN_DIGIT* low) {
    const NN_DIGIT al = LowHalf(a);
    const NN_DIGIT ah = HighHalf(a);
    const NN_DIGIT bl = LowHalf(b);
    const NN_DIGIT bh = HighHalf(b);

    NN_DIGIT lo = al * bl;
    NN_DIGIT hi = ah * bh;
    NN_DIGIT mid = al * bh;
    const NN_DIGIT mid2 = ah * bl;

    mid += mid2;
    // When mid wraps, the lost unit is worth the radix times a half-digit, which is a 1 in the
    // upper half of hi.
    if (mid < mid2) {
        hi += ToHigherHalf(1u);
    }
    const NN_DIGIT midLow = ToHigherHalf(mid);
    lo += midLow;
    // Carries from the low sum into hi.
    if (lo < midLow) {
        ++hi;
    }
    hi += HighHalf(mid);

    *high = hi;
    *low = lo;
}

// Computes a = b - c * d over digits digits. The return is the digit to subtract one place higher,
// as Div does at cc[k + ddDigits].
NN_DIGIT NN::subdigitmult(NN_DIGIT* a, const NN_DIGIT* b, NN_DIGIT c, const NN_DIGIT* d, uint32_t digits) {
    NN_DIGIT borrow = 0;
    for (uint32_t i = 0; i < digits; ++i) {
        NN_DIGIT hi, lo;
        dmult(c, d[i], &hi, &lo);
        const NN_DIGIT bi = b[i];
        const NN_DIGIT x = bi - borrow;
        NN_DIGIT next = x > bi ? 1u : 0u;
        const NN_DIGIT y = x - lo;
        if (y > x) {
            ++next;
        }
        a[i] = y;
        borrow = next + hi;
    }
    return borrow;
}

// Computes a = b + c * d. The returned carry is the digit to add at position digits, as Mult does.
NN_DIGIT NN::adddigitmult(NN_DIGIT* a, const NN_DIGIT* b, NN_DIGIT c, const NN_DIGIT* d, uint32_t digits) {
    NN_DIGIT carry = 0;
    for (uint32_t i = 0; i < digits; ++i) {
        NN_DIGIT hi, lo;
        dmult(c, d[i], &hi, &lo);
        NN_DIGIT ai = b[i] + carry;
        NN_DIGIT next = ai < carry ? 1u : 0u;
        ai += lo;
        if (ai < lo) {
            ++next;
        }
        a[i] = ai;
        carry = next + hi;
    }
    return carry;
}

void NN::Wipe(void* p, uint32_t uiBytes) {
    // Uses volatile stores so that zeroing buffers which are about to go out of scope is not
    // dropped.
    volatile uint8_t* pby = static_cast<volatile uint8_t*>(p);
    for (uint32_t i = 0; i < uiBytes; ++i) {
        pby[i] = 0;
    }
}

}  // namespace igclogger
