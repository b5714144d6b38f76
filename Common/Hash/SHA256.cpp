/*
 * Computes a SHA-256 digest in a stream. SHA256_Init loads the initial state, SHA256_Update
 * collects bytes in ctx->data and compresses each full 64-byte block with SHA256_Transform, and
 * SHA256_Final pads the remainder, appends the bit length and writes the 32-byte digest. The
 * context must be reinitialised with SHA256_Init before it can hash another message.
 */
#include "Common/Hash/SHA256.h"

#include <cassert>

namespace {

// Per-round constants; round i adds c_auiK[i] in the compression loop.
const uint32_t c_auiK[64] = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

// Every call passes n between 2 and 25, so both shift counts stay below 32.
inline uint32_t RotR(uint32_t x, int n) { return (x >> n) | (x << (32 - n)); }

}  // namespace

// Compresses one 64-byte block into ctx->state; data may alias ctx->data, because the block is
// fully read into m before the state changes.
void SHA256_Transform(SHA256_CTX* ctx, const uint8_t data[64]) {
    uint32_t m[64];
    // Words are read big-endian: the bytes 0x61, 0x62, 0x63, 0x80 become 0x61626380.
    for (int i = 0; i < 16; ++i) {
        m[i] = (uint32_t(data[4 * i]) << 24) | (uint32_t(data[4 * i + 1]) << 16) |
               (uint32_t(data[4 * i + 2]) << 8) | uint32_t(data[4 * i + 3]);
    }
    // Expands the 16 message words into the 64-entry schedule, each word built from four earlier
    // ones.
    for (int i = 16; i < 64; ++i) {
        const uint32_t s0 = RotR(m[i - 15], 7) ^ RotR(m[i - 15], 18) ^ (m[i - 15] >> 3);
        const uint32_t s1 = RotR(m[i - 2], 17) ^ RotR(m[i - 2], 19) ^ (m[i - 2] >> 10);
        m[i] = m[i - 16] + s0 + m[i - 7] + s1;
    }

    uint32_t a = ctx->state[0], b = ctx->state[1], c = ctx->state[2], d = ctx->state[3];
    uint32_t e = ctx->state[4], f = ctx->state[5], g = ctx->state[6], h = ctx->state[7];
    // All additions wrap modulo 2^32 through uint32_t arithmetic, as the algorithm requires.
    for (int i = 0; i < 64; ++i) {
        const uint32_t t1 = h + (RotR(e, 6) ^ RotR(e, 11) ^ RotR(e, 25)) + ((e & f) ^ (~e & g)) + c_auiK[i] + m[i];
        const uint32_t t2 = (RotR(a, 2) ^ RotR(a, 13) ^ RotR(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
        h = g;
        g = f;
        f = e;
        e = d + t1;
        d = c;
        c = b;
        b = a;
        a = t1 + t2;
    }
    // Adds the round result onto the previous state instead of replacing it, chaining this block
    // to those before it.
    ctx->state[0] += a;
    ctx->state[1] += b;
    ctx->state[2] += c;
    ctx->state[3] += d;
    ctx->state[4] += e;
    ctx->state[5] += f;
    ctx->state[6] += g;
    ctx->state[7] += h;
}

void SHA256_Init(SHA256_CTX* ctx) {
    ctx->datalen = 0;
    ctx->bitlen = 0;
    ctx->state[0] = 0x6a09e667;
    ctx->state[1] = 0xbb67ae85;
    ctx->state[2] = 0x3c6ef372;
    ctx->state[3] = 0xa54ff53a;
    ctx->state[4] = 0x510e527f;
    ctx->state[5] = 0x9b05688c;
    ctx->state[6] = 0x1f83d9ab;
    ctx->state[7] = 0x5be0cd19;
}

// Bytes are only buffered until 64 are collected; bitlen counts compressed bits only. For example,
// 100 bytes give one transform, bitlen 512 and datalen 36, with the rest left for SHA256_Final.
void SHA256_Update(SHA256_CTX* ctx, const uint8_t* data, size_t len) {
    assert(data != nullptr || len == 0);
    for (size_t i = 0; i < len; ++i) {
        ctx->data[ctx->datalen] = data[i];
        ctx->datalen++;
        if (ctx->datalen == 64) {
            SHA256_Transform(ctx, ctx->data);
            ctx->bitlen += 512;
            ctx->datalen = 0;
        }
    }
}

void SHA256_Final(SHA256_CTX* ctx, uint8_t hash[32]) {
    uint32_t i = ctx->datalen;

    // Pad with 0x80 and zeros; an extra block when the length does not fit.
    if (ctx->datalen < 56) {
        // With 36 bytes buffered, 0x80 goes to index 36, zeros fill 37..55, and 56..63 are left
        // for the length.
        ctx->data[i++] = 0x80;
        while (i < 56) {
            ctx->data[i++] = 0x00;
        }
    } else {
        // With 56..63 bytes buffered the 8 length bytes no longer fit, so this block is padded to
        // 64 and compressed, and a block of zeros takes the length.
        ctx->data[i++] = 0x80;
        while (i < 64) {
            ctx->data[i++] = 0x00;
        }
        SHA256_Transform(ctx, ctx->data);
        for (i = 0; i < 56; ++i) {
            ctx->data[i] = 0x00;
        }
    }

    // Adds the bits still buffered, so 100 bytes give 512 + 288 = 800.
    ctx->bitlen += uint64_t(ctx->datalen) * 8;
    for (int k = 0; k < 8; ++k) {
        // The 64-bit bit length is stored big-endian in bytes 56..63.
        ctx->data[63 - k] = uint8_t(ctx->bitlen >> (8 * k));
    }
    SHA256_Transform(ctx, ctx->data);

    for (int w = 0; w < 8; ++w) {
        for (int k = 0; k < 4; ++k) {
            // Each state word is written out big-endian to form the digest.
            hash[4 * w + k] = uint8_t(ctx->state[w] >> (24 - 8 * k));
        }
    }
}
