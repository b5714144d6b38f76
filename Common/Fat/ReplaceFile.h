// The one way a stored file gets a new content: written completely to a
// temporary file, forced to the device, moved over its target, and the move
// forced too, so neither a crash nor a power cut leaves the target empty or
// half written.
#pragma once

#include <cstdint>
#include <string>

#include "Common/Fat/FatTypes.h"

namespace fat {
class File;
}

namespace core {

// Replaces pcTarget by pcSource in one step (the target, when it exists, is
// never missing in between); pcSource is gone afterwards. Both paths pass the
// volume's path guard. FR_OK on success; on failure both files stay as they were.
FRESULT ReplaceFile(const char* pcSource, const char* pcTarget);

// Makes the folders above pcFile that are missing; true when its folder exists.
bool MakeFoldersOf(const char* pcFile);

// The temporary file a new content of pcTarget is written to.
std::string TempFileOf(const char* pcTarget);

// Ends writing rTemp, the open file pcTemp: forces it to the device, closes
// it, moves it over pcTarget and forces the folder holding pcTarget. true
// when bWritten and all of that succeed; otherwise the temporary file is
// removed and pcTarget holds what it held before.
bool CommitFile(fat::File& rTemp, const char* pcTemp, const char* pcTarget, bool bWritten);
// The same for the temporary file TempFileOf(pcTarget).
bool CommitFile(fat::File& rTemp, const char* pcTarget, bool bWritten);

// Replaces the content of pcTarget by uiSize bytes through its temporary
// file; the folders above it are made when missing. A target that holds
// these bytes already is left as it is.
bool WriteWholeFile(const char* pcTarget, const void* pData, uint32_t uiSize);

}  // namespace core
