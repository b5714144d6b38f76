/*
 * Exercises the block operations of igclogger::RSA: type 1 blocks made by PrivateEncrypt and read
 * by PublicDecrypt, type 2 blocks made by PublicEncrypt and read by PrivateDecrypt, and the raw
 * modular operations rsapublicfunc and rsaprivatefunc under both. Keys are written as big-endian
 * hex in TestKey, and Public and Private right-align them into the fixed-width key fields. Message
 * builds repeatable payloads, and Block holds each output with its length. The raw operations let
 * tests read a padded block and also forge one, by running the opposite raw operation on a
 * hand-built block. The random source is set through a static call, so
 * FailingRandomSourceIsAnError resets it to nullptr when it is done.
 */
#include "Common/Application/RSA.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

using igclogger::R_RSA_PRIVATE_KEY;
using igclogger::R_RSA_PUBLIC_KEY;
using igclogger::RSA;

// Key parts as big-endian hex.
struct TestKey {
    // Modulus size in bits; the tests derive the block length k as (bits + 7) / 8, which is 64
    // bytes for 512 and 256 for 2048.
    uint16_t bits;
    // Private copies n, e, d, p, q, dP, dQ and qInv into modulus, publicExponent, exponent,
    // prime[0], prime[1], primeExponent[0], primeExponent[1] and coefficient, in that order.
    const char* n;
    const char* e;
    const char* d;
    const char* p;
    const char* q;
    const char* dP;
    const char* dQ;
    const char* qInv;
};

// The 512-bit key with the larger prime first.
const TestKey c_key512 = {
    512,
    "bb9dc12b437a7836b2257d07a7d97f65e90a03d7a7fd5f819fa9673a2f1056182e57783f87ef7b689d3ee0c4c3cbd282"
    "a552ce5077a3423469a042bbc0bf82db",
    "010001",
    "6b4eb3697752d8e70fc57959a39b36cea7175f533d7621e615d7e27ed8e45318ce2bc734da2ff80b9b3ac718c66e1123"
    "5d1ce73168ecf41d459c2ade8b0555c1",
    "ebb493050feda552652ec2531d5b49c7f00ef464272356dd028cce74ce5bb763",
    "cbc532a4eb33f33d041654e475693e38f53e23bfacedc259469cabbdfcb78c29",
    "ea5efda994f30ae669321b8c25aeb62896ed67d986893f4037dee7138275f45d",
    "b7c328beed95b6000a95910d4e8d109e111c6ee4c6b0cc19f2c20b6794667ab1",
    "0518fadbe5d9c0bc646036525e8080e536e6fe7040d30094fe6d7aabf2c268e7",
};
// The same modulus and exponents as c_key512, with the primes and their exponents exchanged and a
// coefficient of its own, so the second prime is the larger one.
const TestKey c_key512Swapped = {
    512,
    "bb9dc12b437a7836b2257d07a7d97f65e90a03d7a7fd5f819fa9673a2f1056182e57783f87ef7b689d3ee0c4c3cbd282"
    "a552ce5077a3423469a042bbc0bf82db",
    "010001",
    "6b4eb3697752d8e70fc57959a39b36cea7175f533d7621e615d7e27ed8e45318ce2bc734da2ff80b9b3ac718c66e1123"
    "5d1ce73168ecf41d459c2ade8b0555c1",
    "cbc532a4eb33f33d041654e475693e38f53e23bfacedc259469cabbdfcb78c29",
    "ebb493050feda552652ec2531d5b49c7f00ef464272356dd028cce74ce5bb763",
    "b7c328beed95b6000a95910d4e8d109e111c6ee4c6b0cc19f2c20b6794667ab1",
    "ea5efda994f30ae669321b8c25aeb62896ed67d986893f4037dee7138275f45d",
    "c75d06a8768af6dee20b1e590ab0b53b946f6bd5a4b4e685d6fbc1d0110ce5bf",
};
// A value whose residue mod q exceeds p + its residue mod p (q > p).
const char* const c_pcSwappedM = "af718cb486fbf669f62503e466750a7261fdf54a041b5af612be4e9678e181a23afe0a29976a76cd107cf284b2ace6315f31fa868ed27d762d05408105d91fdf";
// The value that rsapublicfunc gives for c_pcSwappedM under this key;
// PrivateOperationWithTheLargerSecondPrime checks both directions.
const char* const c_pcSwappedC = "594562ffc341a4cd2f21498f583d120cea99c0a7804fbc8bf52014df1fb8a891685e1703675cbf37413b63d1cc10e3dc933c66e3a1e4028ee4823b35507ed268";
// The 2048-bit key: k is 256, so the longest message that fits in a block is 245 bytes.
const TestKey c_key2048 = {
    2048,
    "95b4a51aed86ec8ce6159eaf352d8d1dd01eaa92ccde5c30613cb4131441e0e20d46b3272f07e4a2eaa65062651fda61"
    "779e3ddfd99f8784609098b0b550ff62ce7d5233985b5ccb336da5645501b072a483e9c2f0c5a8ef13c6307265ec8859"
    "4ac9e0dc5d18489f2f5857a53a998d082b576bda6330bf848aa4e3f655bc8e5cbf954901f1b7b76041459b3d47eba299"
    "16b97613f7e84001003ccc9bb501d5ce3dd941a16de4819b09a1c0c2efbf50ba5bd7315e27342f0984e19998c0a5daee"
    "2ab0256d1527ab158e543d644a8bf18fe2dbbf2cc6d46c36465a5ad5297e34c517f363db504357db249982dc8958dfb2"
    "783bf24835b4a687e96b0f2d7f9a27c5",
    "010001",
    "14d2fd4176e77509af6ab3f95abc149c604a17bf965c5af606dc9f0ee55b3999303014b51f63697029144bebb7f5db96"
    "81c163097b97e78da8320cef4db56fe4f264b7d5c1fc7976b1976fb17a6aa2fcfb79f6ff1d275d95ae0a3c4c797592cc"
    "daeca488fab1294eed52cc544947b938b8f0aee9c0b0f3ff0f9b1ab3b61ee5ad761d1c1d90dc090afdc53691a33fcdd7"
    "69cc8608df94873a8675de0380cf38052a137fa9394c03981e58c7733be8ded605d54c2dacc2e8f919d5a3eca51a6d7f"
    "d7a7e62c99cec6de7918830cf43b3ada248e46bec440bd364b8a99dd24825bafe8821e05947f4a137daed871428cf06c"
    "a5365445daa330e8cc986cda8c0a8de1",
    "cc1a23bf39939d41005441583165e15a5ef13ff772eeddf8f921cbb598ae9219b2b436f984c4fd2804404d0ef775a7d0"
    "fec92558b5f200c03bc8edd97b7145161422fecf2bd063a5ed2b069379d62d86fd1b1e197fee0a3dabdf457c969b59ab"
    "4fb7072d226f097f4c9a9acb1b7b2d55f54fd1d1b4f3995627e73e5894cd3ee1",
    "bbc59ca18f1a906333e1087d7a82538b6ee79e518c6cf39cce7254d4edfa26e3c0d34a008444986797e9fa1a0d05ed43"
    "f6e43f3aa34e06535f4d5f7d808dd8e37def3958ec16e02c2bd436b281d65bf9781a458aae349591ffef9aa839602a3f"
    "a34b273a725a36335b4dade306398d8071f633986f6991926626d87a4ce87965",
    "20e8aa10e030bbef4a254baff3af10a9e89b0f8c4f7cd24f9da3e45bb0759d5b05646764ce12911b0dac6c8058482139"
    "e28afe399284a5b8592b69a6626ffe0ab44e7c355d44297d0c839e78d2f144bffa39901dde71bc36fb6a71a2c809de68"
    "6fdefc0a3bfe1952ec40156b604ff91c5e0473b9536adfb37395a688d3dd5021",
    "15d74383cb4874b90544cc9f03cbfaf9c1f9b1019d4ae2ff3f482f33e1467295954d3e53570f3f86f535a300bab910c3"
    "1209b48d1687b1d6aac42e3243ecbbe8a2325c424a9bd29170bbab6d120b24019d85b8c70bc2540f7a6c9d59a9ead49f"
    "38583a84e2de3965b9de0c36d6f784cd06f47345ecd7a3b61aa9b40e6db9b0bd",
    "b9feb01e5e9b33aca9ea7eff34d4f5a37a6c8fc8dcc7b73e78dccfdf27909f96ca8a490408c6508aa87fe26eb50f7704"
    "39dd016c19db92cdca0d9b25f38527bcbfdf989a009bba2092d17cf94dbe2353928a4cdd2729126a289d82bf74ea90cb"
    "877857e5b859e52b2bc0d84fbba270d77d6f26cd87a7e8733c76bca0fc8b86b2",
};

// Reads two hex digits per byte, so "010001" gives {0x01, 0x00, 0x01}; a trailing odd digit is
// dropped, an empty string gives no bytes, and a non-hex pair makes std::stoul throw.
std::vector<uint8_t> Hex(const std::string& s) {
    std::vector<uint8_t> v;
    for (size_t i = 0; i + 1 < s.size(); i += 2) {
        v.push_back(uint8_t(std::stoul(s.substr(i, 2), nullptr, 16)));
    }
    return v;
}

// Stores a big-endian number right-aligned and zero-filled on the left: "010001" in an N-byte
// field fills its last three bytes. If the value is too long, ASSERT_LE returns before the memset,
// so the field is left untouched.
template <size_t N>
void PutRight(uint8_t (&field)[N], const char* pcHex) {
    const std::vector<uint8_t> v = Hex(pcHex);
    ASSERT_LE(v.size(), N);
    std::memset(field, 0, N);
    std::memcpy(field + N - v.size(), v.data(), v.size());
}

std::unique_ptr<R_RSA_PUBLIC_KEY> Public(const TestKey& k) {
    auto key = std::make_unique<R_RSA_PUBLIC_KEY>();
    key->bits = k.bits;
    PutRight(key->modulus, k.n);
    PutRight(key->exponent, k.e);
    return key;
}

std::unique_ptr<R_RSA_PRIVATE_KEY> Private(const TestKey& k) {
    auto key = std::make_unique<R_RSA_PRIVATE_KEY>();
    key->bits = k.bits;
    PutRight(key->modulus, k.n);
    PutRight(key->publicExponent, k.e);
    PutRight(key->exponent, k.d);
    PutRight(key->prime[0], k.p);
    PutRight(key->prime[1], k.q);
    PutRight(key->primeExponent[0], k.dP);
    PutRight(key->primeExponent[1], k.dQ);
    PutRight(key->coefficient, k.qInv);
    return key;
}

// Byte i is (i * 29 + 7) mod 256, so the message starts 7, 36, 65. Index 141 gives 4096, a zero
// byte, so the 245-byte message for the 2048-bit key carries a zero inside it after the separator.
std::vector<uint8_t> Message(size_t n) {
    std::vector<uint8_t> v(n);
    for (size_t i = 0; i < n; ++i) {
        v[i] = uint8_t(i * 29 + 7);
    }
    return v;
}

// Buffers of the largest block size.
struct Block {
    // Sized for the largest modulus, so the output for any test key fits in it.
    uint8_t aby[igclogger::MAX_RSA_MODULUS_LEN] = {};
    // Set by each RSA call to the length of its output.
    uint16_t uiLen = 0;
    std::vector<uint8_t> Bytes() const { return std::vector<uint8_t>(aby, aby + uiLen); }
};

TEST(RSA, BlockRoundTrips) {
    for (const TestKey* pKey : {&c_key512, &c_key512Swapped, &c_key2048}) {
        const auto pub = Public(*pKey);
        const auto priv = Private(*pKey);
        // Rounds bits up to whole bytes: 512 gives 64.
        const uint16_t k = uint16_t((pKey->bits + 7) / 8);
        // The large key only with the longest message: its private
        // operation is the slow one.
        const bool bLarge = pKey->bits > 512;
        // k - 11 leaves room for the two type bytes, the separator and at least eight padding
        // bytes: 53 bytes for k = 64 and 245 for k = 256.
        const std::vector<size_t> lengths = bLarge ? std::vector<size_t>{size_t(k - 11)}
                                                   : std::vector<size_t>{0, 1, size_t(k - 11)};
        for (size_t uiLen : lengths) {
            const std::vector<uint8_t> msg = Message(uiLen);

            // Private encryption (block type 1) and public decryption.
            Block sig, plain;
            ASSERT_EQ(RSA::PrivateEncrypt(sig.aby, &sig.uiLen, msg.data(), uint16_t(msg.size()), priv.get()), 0);
            EXPECT_EQ(sig.uiLen, k);
            ASSERT_EQ(RSA::PublicDecrypt(plain.aby, &plain.uiLen, sig.aby, sig.uiLen, pub.get()), 0);
            EXPECT_EQ(plain.Bytes(), msg);

            // The block itself: 00 01 FF .. FF 00 message.
            Block raw;
            // The public raw operation undoes the private one, so raw holds the padded type 1
            // block as PrivateEncrypt built it.
            ASSERT_EQ(RSA::rsapublicfunc(raw.aby, &raw.uiLen, sig.aby, sig.uiLen, pub.get()), 0);
            ASSERT_EQ(raw.uiLen, k);
            EXPECT_EQ(raw.aby[0], 0);
            EXPECT_EQ(raw.aby[1], 1);
            // The padding fills indexes 2 to k - uiLen - 2. For k = 64 and a 53-byte message that
            // is indexes 2 to 9 (eight bytes), and the separator is at index 10.
            for (size_t i = 2; i < k - uiLen - 1; ++i) {
                ASSERT_EQ(raw.aby[i], 0xFF) << i;
            }
            EXPECT_EQ(raw.aby[k - uiLen - 1], 0);

            // Public encryption (block type 2, random padding) and private decryption.
            Block c1, c2, back;
            ASSERT_EQ(RSA::PublicEncrypt(c1.aby, &c1.uiLen, msg.data(), uint16_t(msg.size()), pub.get()), 0);
            ASSERT_EQ(RSA::PublicEncrypt(c2.aby, &c2.uiLen, msg.data(), uint16_t(msg.size()), pub.get()), 0);
            EXPECT_EQ(c1.uiLen, k);
            // Type 2 padding comes from the random source, so two encryptions of one message give
            // different blocks.
            EXPECT_NE(c1.Bytes(), c2.Bytes());  // fresh padding each time
            if (uiLen == 0) {
                // The separator of an empty message is the block's last byte,
                // which a type 2 block may not have.
                EXPECT_EQ(RSA::PrivateDecrypt(back.aby, &back.uiLen, c1.aby, c1.uiLen, priv.get()), RSA::RE_DATA);
            } else {
                ASSERT_EQ(RSA::PrivateDecrypt(back.aby, &back.uiLen, c1.aby, c1.uiLen, priv.get()), 0);
                EXPECT_EQ(back.Bytes(), msg);
            }
            if (!bLarge) {
                // Exposes the type 2 block inside c2; this runs only for the 512-bit key to keep
                // the slow private operation out of the 2048-bit loop.
                ASSERT_EQ(RSA::rsaprivatefunc(raw.aby, &raw.uiLen, c2.aby, c2.uiLen, priv.get()), 0);
                EXPECT_EQ(raw.aby[1], 2);
                // Every random padding byte must be non-zero, so that the first zero found after
                // the type byte is the separator.
                for (size_t i = 2; i < k - uiLen - 1; ++i) {
                    ASSERT_NE(raw.aby[i], 0) << i;
                }
            }
        }
    }
}

// With q > p the residue mod q can exceed p; the private operation still
// gives the value the public operation maps back.
TEST(RSA, PrivateOperationWithTheLargerSecondPrime) {
    const auto pub = Public(c_key512Swapped);
    const auto priv = Private(c_key512Swapped);
    const std::vector<uint8_t> m = Hex(c_pcSwappedM), c = Hex(c_pcSwappedC);
    Block out;
    // Decrypts with the key whose second prime is larger.
    ASSERT_EQ(RSA::rsaprivatefunc(out.aby, &out.uiLen, c.data(), uint16_t(c.size()), priv.get()), 0);
    EXPECT_EQ(out.Bytes(), m);
    // Maps the result back with the public key, which shows the private result is the true inverse
    // and not just equal to the stored value.
    ASSERT_EQ(RSA::rsapublicfunc(out.aby, &out.uiLen, m.data(), uint16_t(m.size()), pub.get()), 0);
    EXPECT_EQ(out.Bytes(), c);
    // The same key with the primes in the usual order agrees.
    const auto privUsual = Private(c_key512);
    ASSERT_EQ(RSA::rsaprivatefunc(out.aby, &out.uiLen, c.data(), uint16_t(c.size()), privUsual.get()), 0);
    EXPECT_EQ(out.Bytes(), m);
}

TEST(RSA, LengthLimits) {
    const auto pub = Public(c_key2048);
    const auto priv = Private(c_key2048);
    const std::vector<uint8_t> msg = Message(300);
    Block out;
    // 245 = 256 - 11 is the longest message accepted for this key; the block length returned is
    // the full 256 bytes.
    EXPECT_EQ(RSA::PrivateEncrypt(out.aby, &out.uiLen, msg.data(), 245, priv.get()), 0);
    EXPECT_EQ(out.uiLen, 256);
    // One byte longer leaves only seven padding bytes, and both encrypting calls refuse it with
    // RE_LEN.
    EXPECT_EQ(RSA::PrivateEncrypt(out.aby, &out.uiLen, msg.data(), 246, priv.get()), RSA::RE_LEN);
    EXPECT_EQ(RSA::PublicEncrypt(out.aby, &out.uiLen, msg.data(), 246, pub.get()), RSA::RE_LEN);
    // An input one byte longer than the block length k is refused with RE_LEN by the decrypting
    // calls and by both raw operations; msg holds 300 bytes, so each read stays inside it.
    EXPECT_EQ(RSA::PublicDecrypt(out.aby, &out.uiLen, msg.data(), 257, pub.get()), RSA::RE_LEN);
    EXPECT_EQ(RSA::PrivateDecrypt(out.aby, &out.uiLen, msg.data(), 257, priv.get()), RSA::RE_LEN);
    EXPECT_EQ(RSA::rsapublicfunc(out.aby, &out.uiLen, msg.data(), 257, pub.get()), RSA::RE_LEN);
    EXPECT_EQ(RSA::rsaprivatefunc(out.aby, &out.uiLen, msg.data(), 257, priv.get()), RSA::RE_LEN);
}

TEST(RSA, BlocksOfTheWrongFormAreDataErrors) {
    const auto pub = Public(c_key512);
    const auto priv = Private(c_key512);
    const uint16_t k = 64;
    const std::vector<uint8_t> msg = Message(20);

    // A type 2 block read with the public key, a type 1 block with the private one.
    Block type2, type1, out;
    // Builds the block 00 02, then k - 2 - 21 = 41 bytes of 0x5A at indexes 2 to 42, the separator
    // at 43 and the 20-byte message at 44 to 63.
    uint8_t block[64];
    block[0] = 0;
    block[1] = 2;
    std::memset(block + 2, 0x5A, k - 2 - 21);
    block[k - 21] = 0;
    std::memcpy(block + k - 20, msg.data(), 20);
    // Applying the private raw operation to the hand-built block forges a ciphertext whose public
    // operation gives the block back, so PublicDecrypt receives a type 2 block and must reject it.
    ASSERT_EQ(RSA::rsaprivatefunc(type2.aby, &type2.uiLen, block, k, priv.get()), 0);
    EXPECT_EQ(RSA::PublicDecrypt(out.aby, &out.uiLen, type2.aby, type2.uiLen, pub.get()), RSA::RE_DATA);
    block[1] = 1;
    std::memset(block + 2, 0xFF, k - 2 - 21);
    // Likewise forges a type 1 block that PrivateDecrypt will unwrap and must reject.
    ASSERT_EQ(RSA::rsapublicfunc(type1.aby, &type1.uiLen, block, k, pub.get()), 0);
    EXPECT_EQ(RSA::PrivateDecrypt(out.aby, &out.uiLen, type1.aby, type1.uiLen, priv.get()), RSA::RE_DATA);

    // No separator at all, and padding shorter than eight bytes.
    Block bad;
    block[1] = 2;
    // Fills every byte after the type byte with 0x11, so there is no zero separator at all.
    std::memset(block + 2, 0x11, k - 2);
    ASSERT_EQ(RSA::rsapublicfunc(bad.aby, &bad.uiLen, block, k, pub.get()), 0);
    EXPECT_EQ(RSA::PrivateDecrypt(out.aby, &out.uiLen, bad.aby, bad.uiLen, priv.get()), RSA::RE_DATA);
    // A separator at index 5 leaves only three padding bytes (indexes 2 to 4), fewer than the
    // eight required.
    block[5] = 0;
    ASSERT_EQ(RSA::rsapublicfunc(bad.aby, &bad.uiLen, block, k, pub.get()), 0);
    EXPECT_EQ(RSA::PrivateDecrypt(out.aby, &out.uiLen, bad.aby, bad.uiLen, priv.get()), RSA::RE_DATA);
    // The separator as the last byte.
    std::memset(block + 2, 0x11, k - 2);
    // A separator in the last byte leaves an empty message, which PrivateDecrypt rejects here just
    // as it does with the empty message in BlockRoundTrips.
    block[k - 1] = 0;
    ASSERT_EQ(RSA::rsapublicfunc(bad.aby, &bad.uiLen, block, k, pub.get()), 0);
    EXPECT_EQ(RSA::PrivateDecrypt(out.aby, &out.uiLen, bad.aby, bad.uiLen, priv.get()), RSA::RE_DATA);
}

TEST(RSA, InputNotBelowTheModulus) {
    const auto pub = Public(c_key512);
    const auto priv = Private(c_key512);
    const std::vector<uint8_t> n = Hex(c_key512.n);
    Block out;
    // An input equal to the modulus is not below it, so both raw operations return RE_DATA.
    EXPECT_EQ(RSA::rsapublicfunc(out.aby, &out.uiLen, n.data(), uint16_t(n.size()), pub.get()), RSA::RE_DATA);
    EXPECT_EQ(RSA::rsaprivatefunc(out.aby, &out.uiLen, n.data(), uint16_t(n.size()), priv.get()), RSA::RE_DATA);
    const std::vector<uint8_t> ones(64, 0xFF);
    // Sixty-four 0xFF bytes exceed the modulus, whose top byte is 0xbb.
    EXPECT_EQ(RSA::rsapublicfunc(out.aby, &out.uiLen, ones.data(), 64, pub.get()), RSA::RE_DATA);
    // PublicDecrypt passes the range error of its raw operation through.
    EXPECT_EQ(RSA::PublicDecrypt(out.aby, &out.uiLen, n.data(), uint16_t(n.size()), pub.get()), RSA::RE_DATA);
}

TEST(RSA, UnusableKeysAreRefused) {
    const std::vector<uint8_t> msg = Message(8);
    Block out;
    auto pub = Public(c_key512);
    // A key that declares zero bits is refused with RE_LEN before any encryption.
    pub->bits = 0;
    EXPECT_EQ(RSA::PublicEncrypt(out.aby, &out.uiLen, msg.data(), 8, pub.get()), RSA::RE_LEN);
    pub->bits = 3073;
    EXPECT_EQ(RSA::rsapublicfunc(out.aby, &out.uiLen, msg.data(), 8, pub.get()), RSA::RE_LEN);
    // The declared size does not match the 512-bit modulus; the call is refused with RE_LEN.
    pub->bits = 256;  // the modulus has 512 bits
    EXPECT_EQ(RSA::rsapublicfunc(out.aby, &out.uiLen, msg.data(), 8, pub.get()), RSA::RE_LEN);

    auto priv = Private(c_key512);
    // A zeroed second prime makes the private operation return RE_DATA.
    std::memset(priv->prime[1], 0, sizeof priv->prime[1]);
    EXPECT_EQ(RSA::rsaprivatefunc(out.aby, &out.uiLen, msg.data(), 8, priv.get()), RSA::RE_DATA);
    auto zero = Public(c_key512);
    std::memset(zero->modulus, 0, sizeof zero->modulus);
    EXPECT_EQ(RSA::rsapublicfunc(out.aby, &out.uiLen, msg.data(), 8, zero.get()), RSA::RE_DATA);
}

// A source that reports failure without writing anything.
bool FailingRandom(uint8_t*, uint32_t) { return false; }

// A source that succeeds but yields only zeros, which type 2 padding cannot use because its
// padding bytes must be non-zero.
bool ZeroRandom(uint8_t* pby, uint32_t uiLen) {
    std::memset(pby, 0, uiLen);
    return true;
}

TEST(RSA, FailingRandomSourceIsAnError) {
    const auto pub = Public(c_key512);
    const std::vector<uint8_t> msg = Message(8);
    Block out;
    // Set through a static call, so the source stays in place after this test unless it is reset
    // below.
    RSA::SetRandomSource(&FailingRandom);
    EXPECT_EQ(RSA::PublicEncrypt(out.aby, &out.uiLen, msg.data(), 8, pub.get()), RSA::RE_DATA);
    RSA::SetRandomSource(&ZeroRandom);
    EXPECT_EQ(RSA::PublicEncrypt(out.aby, &out.uiLen, msg.data(), 8, pub.get()), RSA::RE_DATA);
    // A refused encryption reports an empty output.
    EXPECT_EQ(out.uiLen, 0);
    // nullptr clears the custom source, after which encryption succeeds again.
    RSA::SetRandomSource(nullptr);
    EXPECT_EQ(RSA::PublicEncrypt(out.aby, &out.uiLen, msg.data(), 8, pub.get()), 0);
}

}  // namespace
