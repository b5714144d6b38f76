// SHA-256 message digest.
#pragma once

#include <cstddef>
#include <cstdint>

struct SHA256_CTX {
    uint8_t data[64];   // block buffer
    uint32_t datalen;   // bytes in the buffer
    uint64_t bitlen;    // message bits compressed so far
    uint32_t state[8];  // hash state words
};

void SHA256_Init(SHA256_CTX* ctx);
void SHA256_Update(SHA256_CTX* ctx, const uint8_t* data, size_t len);
void SHA256_Final(SHA256_CTX* ctx, uint8_t hash[32]);
void SHA256_Transform(SHA256_CTX* ctx, const uint8_t data[64]);
