/*
 * Checks package headers by a SHA-256 digest over their encoded image, and scrambles contained
 * bytes by adding the header's 64-byte seed modulo 256. Decoding keeps its seed position across
 * calls, so one file can be descrambled in pieces. Encoding starts at seed position 0 on each
 * call.
 */
#include "Common/Application/UpdateHelper.h"

#include <cassert>
#include <cstring>

#include "Common/Hash/SHA256.h"

namespace update {

void UpdateHeader::Clear() { std::memset(this, 0, sizeof *this); }

void UpdateHeader::ComputeHash(uint8_t (&abyDigest)[32]) const {
    uint8_t abyImage[c_uiSize];
    // Hashes the encoded image rather than the struct; the stored digest lies past the hashed
    // bytes, so it cannot enter its own check.
    Encode(abyImage);
    SHA256_CTX ctx;
    SHA256_Init(&ctx);
    SHA256_Update(&ctx, abyImage, c_uiHashedBytes);
    SHA256_Final(&ctx, abyDigest);
}

bool UpdateHeader::IsValid() const {
    // A header of another size or version fails before any hashing.
    if (uiHeaderSize != c_uiSize || uiHeaderVersion != c_uiHeaderVersion) {
        return false;
    }
    uint8_t abyDigest[32];
    ComputeHash(abyDigest);
    return std::memcmp(abyDigest, abyHash, sizeof abyHash) == 0;
}

void FileHeader::Clear() { std::memset(this, 0, sizeof *this); }

UpdateHelper::UpdateHelper() : m_byDecSeedPtr(0), m_pUpdateHeader(nullptr) {}

void UpdateHelper::SetUpdateHeader(UpdateHeader* pHeader) { m_pUpdateHeader = pHeader; }

void UpdateHelper::ResetDecodePointer() { m_byDecSeedPtr = 0; }

void UpdateHelper::DecodeArray(uint8_t* pData, uint32_t uiLen) {
    if (m_pUpdateHeader == nullptr) {
        return;
    }
    assert(pData != nullptr || uiLen == 0);
    for (uint32_t ui = 0; ui < uiLen; ++ui) {
        // Subtracting modulo 256 undoes EncodeArray only when the seed position matches the one
        // used to encode.
        pData[ui] = static_cast<uint8_t>(pData[ui] - m_pUpdateHeader->abySeed[m_byDecSeedPtr]);
        m_byDecSeedPtr = static_cast<uint8_t>((m_byDecSeedPtr + 1) % c_bySeedSize);
    }
}

void UpdateHelper::EncodeArray(uint8_t* pData, uint32_t uiLen) {
    assert(m_pUpdateHeader != nullptr);
    assert(pData != nullptr || uiLen == 0);
    for (uint32_t ui = 0; ui < uiLen; ++ui) {
        pData[ui] = static_cast<uint8_t>(pData[ui] + m_pUpdateHeader->abySeed[ui % c_bySeedSize]);
    }
}

}  // namespace update
