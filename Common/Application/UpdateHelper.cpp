#include "Common/Application/UpdateHelper.h"

#include <cassert>
#include <cstring>

#include "Common/Application/SettingsImage.h"
#include "Common/Hash/SHA256.h"

namespace update {

void UpdateHeader::Clear() { std::memset(this, 0, sizeof *this); }

void UpdateHeader::Encode(uint8_t (&abyImage)[c_uiSize]) const {
    settings::ImageWriter w(abyImage, c_uiSize);
    w.Bytes(achHeaderName, sizeof achHeaderName);
    w.At(32);
    w.U32(uiHeaderSize);
    w.U32(uiHeaderVersion);
    w.U32(uiUpdateVersion);
    w.U32(uiRandNr);
    w.At(48);
    w.Bytes(abySeed, sizeof abySeed);
    w.At(112);
    w.Bytes(abyHash, sizeof abyHash);
    w.At(c_uiSize);
}

void UpdateHeader::Decode(const uint8_t (&abyImage)[c_uiSize]) {
    settings::ImageReader r(abyImage, c_uiSize);
    r.Bytes(achHeaderName, sizeof achHeaderName);
    r.At(32);
    uiHeaderSize = r.U32();
    uiHeaderVersion = r.U32();
    uiUpdateVersion = r.U32();
    uiRandNr = r.U32();
    r.At(48);
    r.Bytes(abySeed, sizeof abySeed);
    r.At(112);
    r.Bytes(abyHash, sizeof abyHash);
    r.At(c_uiSize);
}

void UpdateHeader::ComputeHash(uint8_t (&abyDigest)[32]) const {
    uint8_t abyImage[c_uiSize];
    Encode(abyImage);
    SHA256_CTX ctx;
    SHA256_Init(&ctx);
    SHA256_Update(&ctx, abyImage, c_uiHashedBytes);
    SHA256_Final(&ctx, abyDigest);
}

bool UpdateHeader::IsValid() const {
    if (uiHeaderSize != c_uiSize || uiHeaderVersion != c_uiHeaderVersion) {
        return false;
    }
    uint8_t abyDigest[32];
    ComputeHash(abyDigest);
    return std::memcmp(abyDigest, abyHash, sizeof abyHash) == 0;
}

void FileHeader::Clear() { std::memset(this, 0, sizeof *this); }

void FileHeader::Encode(uint8_t (&abyImage)[c_uiSize]) const {
    settings::ImageWriter w(abyImage, c_uiSize);
    w.U32(uiFileSize);
    w.Bytes(acFileName, c_uiNameSize);
    w.At(54);
    w.Zero(2);
    w.At(c_uiSize);
}

void FileHeader::Decode(const uint8_t (&abyImage)[c_uiSize]) {
    settings::ImageReader r(abyImage, c_uiSize);
    uiFileSize = r.U32();
    r.Bytes(acFileName, c_uiNameSize);
    r.At(54);
    r.Skip(2);
    r.At(c_uiSize);
}

UpdateHelper::UpdateHelper() : m_byDecSeedPtr(0), m_pUpdateHeader(nullptr) {}

void UpdateHelper::SetUpdateHeader(UpdateHeader* pHeader) { m_pUpdateHeader = pHeader; }

void UpdateHelper::ResetDecodePointer() { m_byDecSeedPtr = 0; }

void UpdateHelper::DecodeArray(uint8_t* pData, uint32_t uiLen) {
    if (m_pUpdateHeader == nullptr) {
        return;
    }
    assert(pData != nullptr || uiLen == 0);
    for (uint32_t ui = 0; ui < uiLen; ++ui) {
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
