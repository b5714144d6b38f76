/*
 * A volume starts with FR_NO_FILESYSTEM as its result; Mount records the drive id and sets the
 * result to FR_OK.
 */
#include "Common/Fat/Volume.h"

namespace fat {

Volume::Volume() : m_fr(FR_NO_FILESYSTEM), m_byLogDriveId(0), m_fatfs() {}

Volume::Volume(uint8_t byLogDriveId) : Volume() { Mount(byLogDriveId); }

FRESULT Volume::Mount(uint8_t byLogDriveId) {
    m_byLogDriveId = byLogDriveId;
    m_fr = FR_OK;
    return m_fr;
}

bool Volume::Format(int /*iType*/) { return true; }

bool Volume::IsCardPresent() { return true; }

}  // namespace fat
