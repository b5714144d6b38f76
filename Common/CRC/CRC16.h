// CRC-16 with polynomial 0x1021, not reflected, start 0, no final XOR.
#pragma once

#include <cstdint>

namespace common {

class CRC16 {
public:
    CRC16();

    void Reset();
    void Update(unsigned char ucByte);
    void Update(const unsigned char* pucByte, int iN);
    uint16_t Get() const;

    static uint16_t Calc(const void* pBytes, int iN);

private:
    uint16_t m_uiCrc;

    static const uint16_t c_auiTable[256];
};

}  // namespace common
