// The one way a stored file gets a new content: written completely to a
// temporary file, forced to the device, closed, renamed over its target, and
// the folder forced, so neither a crash nor a power cut leaves the target
// empty or half written: it holds the old content or the new one, complete.
#pragma once

#include <cstdint>
#include <string>

namespace fat {
class File;
}

namespace core {

// Makes the folders above pcFile that are missing; true when its folder exists.
bool MakeFoldersOf(const char* pcFile);

// The temporary file a new content of pcTarget is written to.
std::string TempFileOf(const char* pcTarget);

// pcTarget is what CommitFile replaces: nothing, or a plain file, on its
// volume. A folder, a link or any other object in its place, or a file in the
// place of a folder on its way, is never replaced.
bool IsReplaceable(const char* pcTarget);

// Ends writing rTemp, the open file pcTemp: forces it to the device, closes
// it, renames it over pcTarget and forces the folder holding pcTarget. A
// folder force the host refuses as unsupported counts as done. true when
// bWritten and every step succeed. A failure before the rename removes the
// temporary file and leaves pcTarget as it was; a failure of the folder force
// leaves the new content, complete, in pcTarget, and the next save of the
// same content forces the folder again.
bool CommitFile(fat::File& rTemp, const char* pcTemp, const char* pcTarget, bool bWritten);

// The same for the temporary file TempFileOf(pcTarget).
bool CommitFile(fat::File& rTemp, const char* pcTarget, bool bWritten);

// What a commit came to.
enum CommitResult {
    crKept,      // pcTarget as it was: the rename did not happen
    crUnforced,  // pcTarget holds the new content; its folder was not forced
    crDone
};
// CommitFile, telling whether the rename happened when it fails.
CommitResult CommitFileResult(fat::File& rTemp, const char* pcTemp, const char* pcTarget, bool bWritten);

// Replaces the content of pcTarget by uiSize bytes through its temporary
// file; the folders above it are made when missing. A target that holds
// these bytes already is not written again.
bool WriteWholeFile(const char* pcTarget, const void* pData, uint32_t uiSize);

// Removes the temporary file of pcTarget that a save cut short by a crash left.
void RemoveTemporaryOf(const char* pcTarget);

// Names a store owns in a folder (the name without folder).
typedef bool (*OwnedName)(const char* pcName);

// Removes from pcFolder the temporary files that a crash left behind: every
// TempFileOf(name) whose name pfnOwned accepts (every one when null).
void RemoveTemporaries(const char* pcFolder, OwnedName pfnOwned);

}  // namespace core
