/*
 * PKCS #1 v1.5 block padding and unpadding around two raw RSA operations. The four public entry
 * points first check the key's length through ModulusLen. The encrypt paths then build a k-byte
 * block of 0, type, padding, 0 and the message, and pass it to rsapublicfunc or rsaprivatefunc.
 * The decrypt paths run the raw operation first and then check and strip that layout.
 * rsaprivatefunc works in the class-wide digit arrays and wipes them before returning. Padding for
 * public encryption comes from s_pfnRandom, which defaults to getrandom.
 */
#include "Common/Application/RSA.h"

#include <sys/random.h>

#include <cerrno>
#include <cstring>

namespace igclogger {

// Working numbers of rsaprivatefunc, shared by every caller; each is wiped at the end of every
// call that gets past the length check.
NN_DIGIT RSA::c[MAX_NN_DIGITS];
NN_DIGIT RSA::cP[MAX_NN_DIGITS];
NN_DIGIT RSA::cQ[MAX_NN_DIGITS];
NN_DIGIT RSA::dP[MAX_NN_DIGITS];
NN_DIGIT RSA::dQ[MAX_NN_DIGITS];
NN_DIGIT RSA::mP[MAX_NN_DIGITS];
NN_DIGIT RSA::mQ[MAX_NN_DIGITS];
NN_DIGIT RSA::n[MAX_NN_DIGITS];
NN_DIGIT RSA::p[MAX_NN_DIGITS];
NN_DIGIT RSA::q[MAX_NN_DIGITS];
NN_DIGIT RSA::qInv[MAX_NN_DIGITS];
NN_DIGIT RSA::t[MAX_NN_DIGITS];

namespace {

// Limit on redraws for one padding byte. After that many zero draws for the same byte,
// PublicEncrypt gives RE_DATA.
const int c_iMaxRedraws = 64;
// The smallest block that holds the PKCS #1 padding.
const uint32_t c_uiMinBlock = 11;

bool SystemRandom(uint8_t* pbyBuf, uint32_t uiLen) {
    uint32_t uiDone = 0;
    while (uiDone < uiLen) {
        // getrandom may fill fewer bytes than asked, so the loop continues from uiDone. A call
        // interrupted by a signal is retried; any other error fails the whole fill.
        const ssize_t iGot = ::getrandom(pbyBuf + uiDone, uiLen - uiDone, 0);
        if (iGot < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        uiDone += uint32_t(iGot);
    }
    return true;
}

// Modulus length in bytes, or 0 for a key the block operations cannot use:
// bits outside 1..3072, or a modulus with more significant bits than bits.
uint32_t ModulusLen(uint16_t bits, const uint8_t (&modulus)[MAX_RSA_MODULUS_LEN]) {
    if (bits == 0 || bits > MAX_RSA_MODULUS_BITS) {
        return 0;
    }
    NN_DIGIT nn[MAX_NN_DIGITS];
    NN::Decode(nn, MAX_NN_DIGITS, modulus, MAX_RSA_MODULUS_LEN);
    const uint32_t uiDigits = NN::Digits(nn, MAX_NN_DIGITS);
    // Significant bits run from the highest non-zero digit. If that is the third digit and it
    // holds 5 bits, the result is 2 * NN_DIGIT_BITS + 5.
    const uint32_t uiBits = uiDigits == 0 ? 0 : (uiDigits - 1) * NN_DIGIT_BITS + NN::DigitBits(nn[uiDigits - 1]);
    NN::Wipe(nn, sizeof nn);
    // Rounds up to whole bytes: both 2048 and 2047 bits give k = 256.
    return uiBits <= bits ? (uint32_t(bits) + 7) / 8 : 0;
}

}  // namespace

RSA::RandomFn RSA::s_pfnRandom = &SystemRandom;

void RSA::SetRandomSource(RandomFn pfn) { s_pfnRandom = pfn != nullptr ? pfn : &SystemRandom; }

uint16_t RSA::PublicEncrypt(uint8_t* output, uint16_t* outputLen, const uint8_t* input, uint16_t inputLen,
                            const R_RSA_PUBLIC_KEY* publicKey) {
    const uint32_t k = ModulusLen(publicKey->bits, publicKey->modulus);
    // For a 1024-bit key k is 128, so at most 117 input bytes are accepted.
    if (k == 0 || uint32_t(inputLen) + 11 > k) {
        return RE_LEN;
    }
    uint8_t pkcsBlock[MAX_RSA_MODULUS_LEN];
    pkcsBlock[0] = 0;
    pkcsBlock[1] = 2;
    // At least 8, given the check above. With k = 128 and 20 input bytes, uiPad is 105: bytes 2 to
    // 106 are padding, byte 107 is 0, and the message fills 108 to 127.
    const uint32_t uiPad = k - inputLen - 3;
    bool bRandom = s_pfnRandom(&pkcsBlock[2], uiPad);
    // Padding bytes must not be zero: draw again for each one that is (a
    // source that keeps giving zeros counts as failed).
    for (uint32_t i = 2; bRandom && i < 2 + uiPad; ++i) {
        // iTry counts per byte, so each zero byte gets its own 64 redraws.
        for (int iTry = 0; bRandom && pkcsBlock[i] == 0; ++iTry) {
            bRandom = iTry < c_iMaxRedraws && s_pfnRandom(&pkcsBlock[i], 1);
        }
    }
    uint16_t status = RE_DATA;
    if (bRandom) {
        pkcsBlock[2 + uiPad] = 0;
        if (inputLen > 0) {
            std::memcpy(&pkcsBlock[k - inputLen], input, inputLen);
        }
        status = rsapublicfunc(output, outputLen, pkcsBlock, uint16_t(k), publicKey);
    }
    // Runs whether or not the block was encrypted.
    NN::Wipe(pkcsBlock, sizeof pkcsBlock);
    return status;
}

uint16_t RSA::PrivateEncrypt(uint8_t* output, uint16_t* outputLen, const uint8_t* input, uint16_t inputLen,
                             const R_RSA_PRIVATE_KEY* privateKey) {
    const uint32_t k = ModulusLen(privateKey->bits, privateKey->modulus);
    if (k == 0 || uint32_t(inputLen) + 11 > k) {
        return RE_LEN;
    }
    uint8_t pkcsBlock[MAX_RSA_MODULUS_LEN];
    pkcsBlock[0] = 0;
    pkcsBlock[1] = 1;
    const uint32_t uiPad = k - inputLen - 3;
    // Same layout as PublicEncrypt, with every padding byte set to 0xFF.
    std::memset(&pkcsBlock[2], 0xFF, uiPad);
    pkcsBlock[2 + uiPad] = 0;
    if (inputLen > 0) {
        std::memcpy(&pkcsBlock[k - inputLen], input, inputLen);
    }
    const uint16_t status = rsaprivatefunc(output, outputLen, pkcsBlock, uint16_t(k), privateKey);
    NN::Wipe(pkcsBlock, sizeof pkcsBlock);
    return status;
}

uint16_t RSA::PublicDecrypt(uint8_t* output, uint16_t* outputLen, const uint8_t* input, uint16_t inputLen,
                            const R_RSA_PUBLIC_KEY* publicKey) {
    const uint32_t k = ModulusLen(publicKey->bits, publicKey->modulus);
    // Also rejects k == 0 and keys too short to hold the smallest block.
    if (k < c_uiMinBlock || inputLen > k) {
        return RE_LEN;
    }
    uint8_t pkcsBlock[MAX_RSA_MODULUS_LEN];
    uint16_t pkcsBlockLen = 0;
    uint16_t status = rsapublicfunc(pkcsBlock, &pkcsBlockLen, input, inputLen, publicKey);
    // The offsets below assume the recovered block is exactly k bytes.
    if (status == RE_SUCCESS && pkcsBlockLen != k) {
        status = RE_LEN;
    }
    if (status == RE_SUCCESS) {
        uint32_t i = 2;
        if (pkcsBlock[0] != 0 || pkcsBlock[1] != 1) {
            status = RE_DATA;
        } else {
            // Stops at k - 1, so the separator read below stays inside the block.
            while (i < k - 1 && pkcsBlock[i] == 0xFF) {
                ++i;
            }
            // The separator.
            if (pkcsBlock[i++] != 0 || (k - i) + 11 > k) {
                status = RE_DATA;
            } else {
                *outputLen = uint16_t(k - i);
                // output must hold up to k - 11 bytes.
                std::memcpy(output, &pkcsBlock[i], k - i);
            }
        }
    }
    NN::Wipe(pkcsBlock, sizeof pkcsBlock);
    return status;
}

uint16_t RSA::PrivateDecrypt(uint8_t* output, uint16_t* outputLen, const uint8_t* input, uint16_t inputLen,
                             const R_RSA_PRIVATE_KEY* privateKey) {
    const uint32_t k = ModulusLen(privateKey->bits, privateKey->modulus);
    if (k < c_uiMinBlock || inputLen > k) {
        return RE_LEN;
    }
    uint8_t pkcsBlock[MAX_RSA_MODULUS_LEN];
    uint16_t pkcsBlockLen = 0;
    uint16_t status = rsaprivatefunc(pkcsBlock, &pkcsBlockLen, input, inputLen, privateKey);
    if (status == RE_SUCCESS && pkcsBlockLen != k) {
        status = RE_LEN;
    }
    if (status == RE_SUCCESS) {
        uint32_t i = 2;
        if (pkcsBlock[0] != 0 || pkcsBlock[1] != 2) {
            status = RE_DATA;
        } else {
            // Type 2 padding is any non-zero bytes, so the first zero is taken as the separator.
            while (i < k - 1 && pkcsBlock[i] != 0) {
                ++i;
            }
            // Past the separator; a block without one, or with it last, is bad.
            ++i;
            // With k = 256, a zero at index 5 gives i = 6 and 250 + 11 > 256, so the block is
            // rejected for having under 8 padding bytes.
            if (i >= k || (k - i) + 11 > k) {
                status = RE_DATA;
            } else {
                *outputLen = uint16_t(k - i);
                std::memcpy(output, &pkcsBlock[i], k - i);
            }
        }
    }
    NN::Wipe(pkcsBlock, sizeof pkcsBlock);
    return status;
}

uint16_t RSA::rsapublicfunc(uint8_t* output, uint16_t* outputLen, const uint8_t* input, uint16_t inputLen,
                            const R_RSA_PUBLIC_KEY* publicKey) {
    const uint32_t k = ModulusLen(publicKey->bits, publicKey->modulus);
    if (k == 0 || inputLen > k) {
        return RE_LEN;
    }
    NN_DIGIT cc[MAX_NN_DIGITS], e[MAX_NN_DIGITS], m[MAX_NN_DIGITS], nn[MAX_NN_DIGITS];
    NN::Decode(m, MAX_NN_DIGITS, input, inputLen);
    NN::Decode(nn, MAX_NN_DIGITS, publicKey->modulus, MAX_RSA_MODULUS_LEN);
    NN::Decode(e, MAX_NN_DIGITS, publicKey->exponent, MAX_RSA_MODULUS_LEN);
    // The digit counts limit ModExp and Encode to the significant part of the modulus and
    // exponent.
    const uint32_t nDigits = NN::Digits(nn, MAX_NN_DIGITS);
    const uint32_t eDigits = NN::Digits(e, MAX_NN_DIGITS);

    uint16_t status = RE_DATA;
    // Compared over every digit, so no high digit of the input is overlooked.
    if (NN::Cmp(m, nn, MAX_NN_DIGITS) < 0) {
        // cc = m^e mod n.
        NN::ModExp(cc, m, e, eDigits, nn, nDigits);
        *outputLen = uint16_t(k);
        // Writes exactly k bytes, as the decrypt paths expect.
        NN::Encode(output, k, cc, nDigits);
        status = RE_SUCCESS;
    }
    NN::Wipe(cc, sizeof cc);
    NN::Wipe(e, sizeof e);
    NN::Wipe(m, sizeof m);
    NN::Wipe(nn, sizeof nn);
    return status;
}

uint16_t RSA::rsaprivatefunc(uint8_t* output, uint16_t* outputLen, const uint8_t* input, uint16_t inputLen,
                             const R_RSA_PRIVATE_KEY* privateKey) {
    const uint32_t k = ModulusLen(privateKey->bits, privateKey->modulus);
    if (k == 0 || inputLen > k) {
        return RE_LEN;
    }
    NN::Decode(c, MAX_NN_DIGITS, input, inputLen);
    NN::Decode(n, MAX_NN_DIGITS, privateKey->modulus, MAX_RSA_MODULUS_LEN);
    NN::Decode(p, MAX_NN_DIGITS, privateKey->prime[0], MAX_RSA_PRIME_LEN);
    NN::Decode(q, MAX_NN_DIGITS, privateKey->prime[1], MAX_RSA_PRIME_LEN);
    NN::Decode(dP, MAX_NN_DIGITS, privateKey->primeExponent[0], MAX_RSA_PRIME_LEN);
    NN::Decode(dQ, MAX_NN_DIGITS, privateKey->primeExponent[1], MAX_RSA_PRIME_LEN);
    NN::Decode(qInv, MAX_NN_DIGITS, privateKey->coefficient, MAX_RSA_PRIME_LEN);
    // Zeroed so that the Mod, Mult and Add below start from clear high digits.
    NN::AssignZero(cP, MAX_NN_DIGITS);
    NN::AssignZero(cQ, MAX_NN_DIGITS);
    NN::AssignZero(mP, MAX_NN_DIGITS);
    NN::AssignZero(mQ, MAX_NN_DIGITS);
    NN::AssignZero(t, MAX_NN_DIGITS);

    const uint32_t cDigits = NN::Digits(c, MAX_NN_DIGITS);
    const uint32_t nDigits = NN::Digits(n, MAX_NN_DIGITS);
    const uint32_t pDigits = NN::Digits(p, MAX_NN_DIGITS);
    const uint32_t qDigits = NN::Digits(q, MAX_NN_DIGITS);
    // t * q is multiplied over the longer of the two primes.
    const uint32_t pqDigits = pDigits > qDigits ? pDigits : qDigits;

    uint16_t status = RE_DATA;
    // A zero prime would make the Mod and ModExp below divide by zero, so it gives RE_DATA.
    if (NN::Cmp(c, n, MAX_NN_DIGITS) < 0 && pDigits != 0 && qDigits != 0) {
        // cP = c mod p, cQ = c mod q; mP = cP^dP mod p, mQ = cQ^dQ mod q.
        NN::Mod(cP, c, cDigits, p, pDigits);
        NN::Mod(cQ, c, cDigits, q, qDigits);
        NN::ModExp(mP, cP, dP, MAX_NN_DIGITS, p, pDigits);
        NN::ModExp(mQ, cQ, dQ, MAX_NN_DIGITS, q, qDigits);

        // t = (mP - mQ) mod p, with mQ first taken mod p (it may exceed p
        // when q > p).
        NN::AssignZero(cQ, MAX_NN_DIGITS);
        // cQ is reused to hold mQ mod p.
        NN::Mod(cQ, mQ, qDigits, p, pDigits);
        // The subtraction is kept non-negative. With p = 11, mP = 3 and mQ mod p = 7, t = 11 - (7
        // - 3) = 7, which equals -4 mod 11.
        if (NN::Cmp(mP, cQ, pDigits) >= 0) {
            NN::Sub(t, mP, cQ, pDigits);
        } else {
            NN::Sub(t, cQ, mP, pDigits);
            NN::Sub(t, p, t, pDigits);
        }
        // t = t * qInv mod p; m = t * q + mQ.
        NN::ModMult(t, t, qInv, p, pDigits);
        NN::AssignZero(cP, MAX_NN_DIGITS);
        NN::Mult(cP, t, q, pqDigits);
        // t is below p and mQ below q, so t * q + mQ is below p * q = n.
        NN::Add(cP, cP, mQ, nDigits);

        *outputLen = uint16_t(k);
        NN::Encode(output, k, cP, nDigits);
        status = RE_SUCCESS;
    }

    // Runs whether or not the operation succeeded.
    NN_DIGIT* const apWork[] = {c, cP, cQ, dP, dQ, mP, mQ, n, p, q, qInv, t};
    for (NN_DIGIT* pWork : apWork) {
        NN::Wipe(pWork, MAX_NN_DIGITS * sizeof(NN_DIGIT));
    }
    return status;
}

}  // namespace igclogger
