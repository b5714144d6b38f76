/*
 * Checks the SHA-256 routines against known digests. It hashes short messages, runs of 'a' at
 * lengths around the padding boundaries, and a 100000-byte buffer, which must give the same digest
 * whether it is hashed at once or in many uneven pieces.
 */
#include "Common/Hash/SHA256.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// Formats the 32 digest bytes as 64 lower-case hex characters. Each snprintf call writes two
// digits and the terminator into ach.
std::string Hex(const uint8_t* p) {
    std::string s;
    char ach[3];
    for (int i = 0; i < 32; ++i) {
        std::snprintf(ach, sizeof ach, "%02x", p[i]);
        s += ach;
    }
    return s;
}

// Runs Init, a single Update over the whole vector, and Final.
std::string Digest(const std::vector<uint8_t>& v) {
    SHA256_CTX ctx;
    SHA256_Init(&ctx);
    SHA256_Update(&ctx, v.data(), v.size());
    uint8_t au[32];
    SHA256_Final(&ctx, au);
    return Hex(au);
}

TEST(SHA256, KnownDigests) {
    const std::string sAbc = "abc";
    EXPECT_EQ(Digest(std::vector<uint8_t>(sAbc.begin(), sAbc.end())),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    const std::string s56 = "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq";
    EXPECT_EQ(Digest(std::vector<uint8_t>(s56.begin(), s56.end())),
              "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
}

// Lengths around the padding boundary: 55 bytes fit one final block, 56 need two.
TEST(SHA256, PaddingBoundaries) {
    struct Case {
        size_t n;
        const char* pcHex;
    };
    // Padding adds at least 9 bytes, one marker byte and an 8-byte length. So 55 bytes end exactly
    // at 64, while 56 spill into a second block. Lengths 119 and 120 repeat that edge one block
    // later.
    const Case aCases[] = {
        {0, "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {1, "ca978112ca1bbdcafac231b39a23dc4da786eff8147c4e72b9807785afee48bb"},
        {55, "9f4390f8d30c2dd92ec9f095b65e2b9ae9b0a925a5258e241c9f1e910f734318"},
        {56, "b35439a4ac6f0948b6d6f9e3c6af0f5f590ce20f1bde7090ef7970686ec6738a"},
        {63, "7d3e74a05d7db15bce4ad9ec0658ea98e3f06eeecf16b4c6fff2da457ddc2f34"},
        {64, "ffe054fe7ae0cb6dc65c3af9b61d5209f439851db43d0ba5997337df154668eb"},
        {119, "31eba51c313a5c08226adf18d4a359cfdfd8d2e816b13f4af952f7ea6584dcfb"},
        {120, "2f3d335432c70b580af0e8e1b3674a7c020d683aa5f73aaaedfdc55af904c21c"},
        {1000, "41edece42d63e8d9bf515a9ba6932e1c20cbc9f5a5d134645adb5db1b9737ea3"},
    };
    for (const Case& c : aCases) {
        EXPECT_EQ(Digest(std::vector<uint8_t>(c.n, 'a')), c.pcHex) << c.n << " bytes";
    }
}

TEST(SHA256, ManySmallUpdatesEqualOne) {
    std::vector<uint8_t> v(100000);
    for (size_t i = 0; i < v.size(); ++i) {
        v[i] = uint8_t(i * 7 + 3);
    }
    const char* pcExpected = "d96bab6a55ee326ba206dd4a85a6e95e14360d7fabbf448f03e689c24382b7d0";
    EXPECT_EQ(Digest(v), pcExpected);

    SHA256_CTX ctx;
    SHA256_Init(&ctx);
    size_t uiPos = 0;
    // The chunk sizes run 1, 6, 31, 25, 126, 107 and so on, always between 1 and 131, so the
    // pieces cross the 64-byte block boundaries at many offsets. The min keeps the last piece
    // inside the buffer.
    for (size_t uiChunk = 1; uiPos < v.size(); uiChunk = uiChunk * 5 % 131 + 1) {
        const size_t n = std::min(uiChunk, v.size() - uiPos);
        SHA256_Update(&ctx, v.data() + uiPos, n);
        uiPos += n;
    }
    uint8_t au[32];
    SHA256_Final(&ctx, au);
    EXPECT_EQ(Hex(au), pcExpected);
}

}  // namespace
