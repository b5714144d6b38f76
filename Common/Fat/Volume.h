// A storage volume: 0 the internal memory, 1 the external card.
#pragma once

#include <cstdint>

#include "Common/Fat/FatTypes.h"

namespace fat {

class Volume {
public:
    Volume();
    explicit Volume(uint8_t byLogDriveId);

    FRESULT Mount(uint8_t byLogDriveId);
    bool Format(int iType);
    bool IsCardPresent();

private:
    FRESULT m_fr;
    uint8_t m_byLogDriveId;
    [[maybe_unused]] FATFS m_fatfs;
};

}  // namespace fat
