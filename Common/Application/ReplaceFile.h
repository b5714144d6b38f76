// Moves a completely written file over its target on the same volume.
#pragma once

#include "Common/Fat/FatTypes.h"

namespace core {

// Replaces pcTarget by pcSource in one step (the target, when it exists, is
// never missing in between); pcSource is gone afterwards. Both paths pass the
// volume's path guard. FR_OK on success; on failure both files stay as they were.
FRESULT ReplaceFile(const char* pcSource, const char* pcTarget);

}  // namespace core
