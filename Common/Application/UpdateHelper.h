// Update packages: the package header, the header of each contained file and
// the seed scrambling of the contained bytes.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Common/Application/SettingsImage.h"

namespace update {

// Package header, stored plain at the start of the package (144 bytes).
struct UpdateHeader {
    static constexpr size_t c_uiSize = 144;
    static constexpr size_t c_uiHashedBytes = 112;  // the digest covers bytes 0..111
    static constexpr uint32_t c_uiHeaderVersion = 10;

    char achHeaderName[32];
    uint32_t uiHeaderSize;
    uint32_t uiHeaderVersion;
    uint32_t uiUpdateVersion;
    uint32_t uiRandNr;
    uint8_t abySeed[64];
    uint8_t abyHash[32];

    void Clear();
    void Encode(uint8_t (&abyImage)[c_uiSize]) const { settings::WriteFields(*this, abyImage, c_uiSize); }
    void Decode(const uint8_t (&abyImage)[c_uiSize]) { settings::ReadFields(*this, abyImage, c_uiSize); }
    // The image, in order (see SettingsImage.h).
    template <class V, class R>
    static void Fields(V& v, R& r) {
        v.Bytes(r.achHeaderName);
        v.At(32);
        v.U32(r.uiHeaderSize, r.uiHeaderVersion, r.uiUpdateVersion, r.uiRandNr);
        v.At(48);
        v.Bytes(r.abySeed);
        v.At(c_uiHashedBytes);
        v.Bytes(r.abyHash);
    }
    // SHA-256 of the first 112 bytes of the encoded header.
    void ComputeHash(uint8_t (&abyHash)[32]) const;
    // Size 144, version 10 and a matching digest.
    bool IsValid() const;
};

// Header of one contained file (56 bytes, scrambled in the package).
struct FileHeader {
    static constexpr size_t c_uiSize = 56;
    static constexpr size_t c_uiNameSize = 50;

    uint32_t uiFileSize;
    char acFileName[c_uiNameSize];

    void Clear();
    void Encode(uint8_t (&abyImage)[c_uiSize]) const { settings::WriteFields(*this, abyImage, c_uiSize); }
    void Decode(const uint8_t (&abyImage)[c_uiSize]) { settings::ReadFields(*this, abyImage, c_uiSize); }
    // A full name field keeps no terminator: readers check for one.
    template <class V, class R>
    static void Fields(V& v, R& r) {
        v.U32(r.uiFileSize);
        v.Bytes(r.acFileName);
        v.At(54);
        v.Pad(2);
    }
};

// Holds the header whose seed scrambles the contained files.
class UpdateHelper {
public:
    static constexpr uint8_t c_bySeedSize = 64;

    UpdateHelper();

    void SetUpdateHeader(UpdateHeader* pHeader);
    void ResetDecodePointer();
    // Descrambles in place from the current seed position onwards; does
    // nothing while no header is set.
    void DecodeArray(uint8_t* pData, uint32_t uiLen);
    // Scrambles in place, byte i with seed position i modulo 64.
    void EncodeArray(uint8_t* pData, uint32_t uiLen);

    uint8_t GetDecodePointer() const { return m_byDecSeedPtr; }

private:
    uint8_t m_byDecSeedPtr;
    UpdateHeader* m_pUpdateHeader;
};

}  // namespace update
