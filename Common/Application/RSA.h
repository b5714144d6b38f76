// RSA encryption and decryption of single blocks with the PKCS #1 v1.5 block
// formats (type 1 for private-key encryption, type 2 for public-key
// encryption), for moduli of up to 3072 bits. The keys are given by the
// caller; nothing here holds one.
#pragma once

#include <cstdint>

#include "Common/Application/NN.h"

namespace igclogger {

struct R_RSA_PUBLIC_KEY {
    uint16_t bits;                          // length of the modulus in bits
    uint8_t modulus[MAX_RSA_MODULUS_LEN];   // right-aligned, big-endian
    uint8_t exponent[MAX_RSA_MODULUS_LEN];
};

struct R_RSA_PRIVATE_KEY {
    uint16_t bits;
    uint8_t modulus[MAX_RSA_MODULUS_LEN];
    uint8_t publicExponent[MAX_RSA_MODULUS_LEN];
    uint8_t exponent[MAX_RSA_MODULUS_LEN];
    uint8_t prime[2][MAX_RSA_PRIME_LEN];          // p and q
    uint8_t primeExponent[2][MAX_RSA_PRIME_LEN];  // d mod (p - 1) and d mod (q - 1)
    uint8_t coefficient[MAX_RSA_PRIME_LEN];       // q^-1 mod p
};

class RSA {
public:
    // Result codes.
    static constexpr uint16_t RE_SUCCESS = 0;
    static constexpr uint16_t RE_DATA = 1;  // input not below the modulus, a block of the wrong form, a bad key
    static constexpr uint16_t RE_LEN = 6;   // input too long for the modulus, a result of the wrong length

    // Fills a buffer with random bytes; false when none could be had.
    typedef bool (*RandomFn)(uint8_t* pbyBuf, uint32_t uiLen);

    // Every operation writes at most k = (bits + 7) / 8 bytes to output and
    // its length to *outputLen. A key whose bits lie outside 1..3072 or whose
    // modulus is longer than its bits gives RE_LEN.

    // Block type 2 with random non-zero padding; RE_LEN when inputLen + 11 > k,
    // RE_DATA when the random source fails.
    static uint16_t PublicEncrypt(uint8_t* output, uint16_t* outputLen, const uint8_t* input, uint16_t inputLen,
                                  const R_RSA_PUBLIC_KEY* publicKey);
    // Block type 1; RE_LEN when inputLen + 11 > k.
    static uint16_t PrivateEncrypt(uint8_t* output, uint16_t* outputLen, const uint8_t* input, uint16_t inputLen,
                                   const R_RSA_PRIVATE_KEY* privateKey);
    // The message of a type 1 block (at most k - 11 bytes).
    static uint16_t PublicDecrypt(uint8_t* output, uint16_t* outputLen, const uint8_t* input, uint16_t inputLen,
                                  const R_RSA_PUBLIC_KEY* publicKey);
    // The message of a type 2 block (at most k - 11 bytes).
    static uint16_t PrivateDecrypt(uint8_t* output, uint16_t* outputLen, const uint8_t* input, uint16_t inputLen,
                                   const R_RSA_PRIVATE_KEY* privateKey);

    // output = input^e mod n, k bytes; RE_DATA when the input is not below
    // the modulus, RE_LEN when it is longer than k bytes.
    static uint16_t rsapublicfunc(uint8_t* output, uint16_t* outputLen, const uint8_t* input, uint16_t inputLen,
                                  const R_RSA_PUBLIC_KEY* publicKey);
    // The private operation through the Chinese remainder theorem, k bytes;
    // RE_DATA when the input is not below the modulus or a prime is zero.
    // Not reentrant: it works in class-wide arrays, cleared after use.
    static uint16_t rsaprivatefunc(uint8_t* output, uint16_t* outputLen, const uint8_t* input, uint16_t inputLen,
                                   const R_RSA_PRIVATE_KEY* privateKey);

    // The padding source of PublicEncrypt; null restores the system's
    // cryptographically strong generator.
    static void SetRandomSource(RandomFn pfn);

private:
    static NN_DIGIT c[MAX_NN_DIGITS], cP[MAX_NN_DIGITS], cQ[MAX_NN_DIGITS], dP[MAX_NN_DIGITS], dQ[MAX_NN_DIGITS],
        mP[MAX_NN_DIGITS], mQ[MAX_NN_DIGITS], n[MAX_NN_DIGITS], p[MAX_NN_DIGITS], q[MAX_NN_DIGITS],
        qInv[MAX_NN_DIGITS], t[MAX_NN_DIGITS];

    static RandomFn s_pfnRandom;
};

}  // namespace igclogger
