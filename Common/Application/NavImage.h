// Little-endian field access for the fixed images in which the navigation
// records are held inside the stored settings.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace data {
namespace image {

inline void PutU8(uint8_t* p, size_t uiOff, uint8_t ui) {
    p[uiOff] = ui;
}

inline void PutU16(uint8_t* p, size_t uiOff, uint16_t ui) {
    p[uiOff] = static_cast<uint8_t>(ui);
    p[uiOff + 1] = static_cast<uint8_t>(ui >> 8);
}

inline void PutU32(uint8_t* p, size_t uiOff, uint32_t ui) {
    p[uiOff] = static_cast<uint8_t>(ui);
    p[uiOff + 1] = static_cast<uint8_t>(ui >> 8);
    p[uiOff + 2] = static_cast<uint8_t>(ui >> 16);
    p[uiOff + 3] = static_cast<uint8_t>(ui >> 24);
}

inline void PutF32(uint8_t* p, size_t uiOff, float f) {
    uint32_t ui;
    memcpy(&ui, &f, sizeof ui);
    PutU32(p, uiOff, ui);
}

// A fixed character field, all its bytes.
inline void PutText(uint8_t* p, size_t uiOff, const char* pc, size_t uiField) {
    memcpy(p + uiOff, pc, uiField);
}

inline uint8_t GetU8(const uint8_t* p, size_t uiOff) {
    return p[uiOff];
}

inline uint16_t GetU16(const uint8_t* p, size_t uiOff) {
    return static_cast<uint16_t>(p[uiOff] | (p[uiOff + 1] << 8));
}

inline uint32_t GetU32(const uint8_t* p, size_t uiOff) {
    return static_cast<uint32_t>(p[uiOff]) | (static_cast<uint32_t>(p[uiOff + 1]) << 8) |
           (static_cast<uint32_t>(p[uiOff + 2]) << 16) | (static_cast<uint32_t>(p[uiOff + 3]) << 24);
}

inline float GetF32(const uint8_t* p, size_t uiOff) {
    const uint32_t ui = GetU32(p, uiOff);
    float f;
    memcpy(&f, &ui, sizeof f);
    return f;
}

// A fixed character field, terminated at its last byte whatever it holds.
inline void GetText(const uint8_t* p, size_t uiOff, char* pc, size_t uiField) {
    memcpy(pc, p + uiOff, uiField);
    pc[uiField - 1] = '\0';
}

}  // namespace image
}  // namespace data
