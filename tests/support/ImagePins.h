// Pins of stored record images: the default image and the images written back
// after reading patterned bytes (which walks every field and every bound the
// readers apply), each held as a CRC-32; and whole images as hex text.
//
// An adapter T names the record's image: T::c_uiSize, T::Initialize(r),
// T::Encode(r, p) and T::Decode(r, p).
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Common/CRC/CRC32.h"

namespace testsupport {

using Bytes = std::vector<uint8_t>;

inline uint32_t Crc(const Bytes& b) {
    return common::CRC32::Calc(b.data(), static_cast<int>(b.size()));
}

// Patterned bytes: a mix of small values (enums and counts in range) and wild ones.
inline Bytes Pattern(size_t uiSize, int iKind) {
    Bytes b(uiSize);
    for (size_t i = 0; i < uiSize; ++i) {
        switch (iKind) {
            case 0:
                b[i] = static_cast<uint8_t>(i * 131u + 7u);
                break;
            case 1:
                b[i] = static_cast<uint8_t>(i % 3u);
                break;
            default:
                b[i] = static_cast<uint8_t>(i % 7u == 0 ? 0xFF : 'A' + i % 26u);
                break;
        }
    }
    return b;
}

// Lower-case hex digits, two per byte.
inline std::string Hex(const uint8_t* p, size_t uiSize) {
    static const char c_acDigit[] = "0123456789abcdef";
    std::string s;
    for (size_t i = 0; i < uiSize; ++i) {
        s += c_acDigit[p[i] >> 4];
        s += c_acDigit[p[i] & 0x0F];
    }
    return s;
}

inline std::string Hex(const Bytes& b) {
    return Hex(b.data(), b.size());
}

// The image of r, written over bytes that are not zero.
template <class R, class T>
Bytes ImageOf(const R& r) {
    Bytes b(T::c_uiSize, 0xEE);
    T::Encode(r, b.data());
    return b;
}

template <class R, class T>
Bytes DefaultImage() {
    R r;
    T::Initialize(r);
    return ImageOf<R, T>(r);
}

template <class R, class T>
Bytes Rewritten(int iKind) {
    R r;
    T::Initialize(r);
    T::Decode(r, Pattern(T::c_uiSize, iKind).data());
    return ImageOf<R, T>(r);
}

struct ImagePin {
    const char* pcName;
    uint32_t auiCrc[4];  // default, then patterns 0..2
};

template <class R, class T>
void ExpectImagePinned(const ImagePin& pin) {
    SCOPED_TRACE(pin.pcName);
    const std::vector<uint32_t> auiCrc = {Crc(DefaultImage<R, T>()), Crc(Rewritten<R, T>(0)),
                                          Crc(Rewritten<R, T>(1)), Crc(Rewritten<R, T>(2))};
    for (size_t i = 0; i < auiCrc.size(); ++i) {
        EXPECT_EQ(auiCrc[i], pin.auiCrc[i]) << "image " << i << " 0x" << std::hex << auiCrc[i];
    }
}

}  // namespace testsupport
