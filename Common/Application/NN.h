// Natural numbers as arrays of 32-bit digits, least significant digit first,
// with the arithmetic that single-block RSA needs. Byte strings are
// big-endian. Every length is a count of digits and lies within MAX_NN_DIGITS
// (products within twice that).
#pragma once

#include <cstdint>

namespace igclogger {

typedef uint32_t NN_DIGIT;
typedef uint16_t NN_HALF_DIGIT;

constexpr uint32_t MAX_RSA_MODULUS_BITS = 3072;
constexpr uint32_t MAX_RSA_MODULUS_LEN = (MAX_RSA_MODULUS_BITS + 7) / 8;  // 384
constexpr uint32_t MAX_RSA_PRIME_BITS = (MAX_RSA_MODULUS_BITS + 1) / 2;
constexpr uint32_t MAX_RSA_PRIME_LEN = (MAX_RSA_PRIME_BITS + 7) / 8;  // 192
constexpr uint32_t NN_DIGIT_BITS = 32;
constexpr uint32_t NN_HALF_DIGIT_BITS = 16;
constexpr uint32_t NN_DIGIT_LEN = NN_DIGIT_BITS / 8;
constexpr uint32_t MAX_NN_DIGITS = (MAX_RSA_MODULUS_LEN + NN_DIGIT_LEN - 1) / NN_DIGIT_LEN + 1;  // 97
constexpr NN_DIGIT MAX_NN_DIGIT = 0xFFFFFFFFu;

class NN {
public:
    // a = the big-endian bytes b[0..len); digits that get no byte are 0, bytes
    // that find no digit are ignored.
    static void Decode(NN_DIGIT* a, uint32_t digits, const uint8_t* b, uint32_t len);
    // b[0..len) = a as big-endian bytes, zero-filled at the front; digits
    // beyond len bytes are left out.
    static void Encode(uint8_t* b, uint32_t len, const NN_DIGIT* a, uint32_t digits);

    static void AssignZero(NN_DIGIT* a, uint32_t digits);
    static void Assign(NN_DIGIT* a, const NN_DIGIT* b, uint32_t digits);
    static void AssignDigit(NN_DIGIT* a, NN_DIGIT b, uint32_t digits);

    // a = b + c, returns the carry.
    static NN_DIGIT Add(NN_DIGIT* a, const NN_DIGIT* b, const NN_DIGIT* c, uint32_t digits);
    // a = b - c, returns the borrow.
    static NN_DIGIT Sub(NN_DIGIT* a, const NN_DIGIT* b, const NN_DIGIT* c, uint32_t digits);
    // a[0..2 digits) = b * c.
    static void Mult(NN_DIGIT* a, const NN_DIGIT* b, const NN_DIGIT* c, uint32_t digits);
    // a = b << c (c below 32), returns the bits shifted out.
    static NN_DIGIT LShift(NN_DIGIT* a, const NN_DIGIT* b, uint32_t c, uint32_t digits);
    // a = b >> c (c below 32), returns the bits shifted out.
    static NN_DIGIT RShift(NN_DIGIT* a, const NN_DIGIT* b, uint32_t c, uint32_t digits);
    // a[0..cDigits) = c / d, b[0..dDigits) = c mod d. A zero divisor gives
    // zero for both.
    static void Div(NN_DIGIT* a, NN_DIGIT* b, const NN_DIGIT* c, uint32_t cDigits, const NN_DIGIT* d,
                    uint32_t dDigits);
    // a[0..cDigits) = b mod c.
    static void Mod(NN_DIGIT* a, const NN_DIGIT* b, uint32_t bDigits, const NN_DIGIT* c, uint32_t cDigits);
    // a = b * c mod d.
    static void ModMult(NN_DIGIT* a, const NN_DIGIT* b, const NN_DIGIT* c, const NN_DIGIT* d, uint32_t digits);
    // a[0..dDigits) = b^c mod d with a window of 2 bits; b must be below d.
    static void ModExp(NN_DIGIT* a, const NN_DIGIT* b, const NN_DIGIT* c, uint32_t cDigits, const NN_DIGIT* d,
                       uint32_t dDigits);

    // Sign of a - b.
    static int Cmp(const NN_DIGIT* a, const NN_DIGIT* b, uint32_t digits);
    static bool Zero(const NN_DIGIT* a, uint32_t digits);
    // Number of significant digits.
    static uint32_t Digits(const NN_DIGIT* a, uint32_t digits);
    // Number of significant bits of one digit.
    static uint32_t DigitBits(NN_DIGIT a);

    // high:low = a * b, from 16-bit halves.
    static void dmult(NN_DIGIT a, NN_DIGIT b, NN_DIGIT* high, NN_DIGIT* low);
    // a = b - c * d, returns the borrow digit.
    static NN_DIGIT subdigitmult(NN_DIGIT* a, const NN_DIGIT* b, NN_DIGIT c, const NN_DIGIT* d, uint32_t digits);
    // a = b + c * d, returns the carry digit.
    static NN_DIGIT adddigitmult(NN_DIGIT* a, const NN_DIGIT* b, NN_DIGIT c, const NN_DIGIT* d, uint32_t digits);

    // Overwrites a buffer in a way the compiler keeps.
    static void Wipe(void* p, uint32_t uiBytes);
};

}  // namespace igclogger
