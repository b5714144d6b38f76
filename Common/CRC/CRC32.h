// Table CRC-32 with the reflected polynomial 0xEDB88320, start 0x0FFFFFFF and
// no final inversion. Stored files carry these values: keep them exact.
#pragma once

#include <cstdint>

namespace common {

class CRC32 {
public:
    CRC32();

    void Reset();
    void Update(unsigned char ucByte);
    void Update(const unsigned char* pucByte, int iN);
    uint32_t Get() const;

    static uint32_t Calc(const void* pBytes, int iN);

private:
    uint32_t m_uiCrc;

    static const uint32_t c_auiTable[256];
};

}  // namespace common
