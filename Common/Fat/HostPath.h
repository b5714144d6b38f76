// Mapping of device paths onto the host folders of the simulated volumes.
#pragma once

#include <sys/stat.h>

#include <string>

#include "Common/Fat/FatTypes.h"

namespace fat {
namespace host {

// Longest host path in characters.
constexpr size_t c_uiMaxHostPath = 99;

// Maps a device path to a host path below ./internal or ./external.
// FR_INVALID_NAME, with nothing touched, for a path that would leave its
// volume folder or that is too long. On success both volume folders exist;
// the exact name wins, and only a name that is not there (no such entry) is
// looked up without regard to case (with bKeepLastName the last name keeps
// the case given). FR_DISK_ERR when a name on the way cannot be looked at, or
// a folder on the way cannot be listed to its end: the exact name or one of
// other case may stand there.
// A name that exists on the way is followed through links and must stay
// inside the volume folder.
FRESULT Map(const char* pcDevicePath, std::string& sHostPath, bool bKeepLastName = false);
// As Map, for an entry that is to be replaced, never followed: when the last
// name is a link, only the folders on the way must stay inside.
FRESULT MapEntry(const char* pcDevicePath, std::string& sHostPath);
// The status of the host path sHost (with bFollow through a link), counted
// as a look by the fault hook: 0, or the host error.
int StatusOf(const std::string& sHost, bool bFollow, struct stat& st);
// True when sHostPath, a path Map gave for pcDevicePath, is the device path
// below its volume folder letter for letter: while anything stands there and
// the way to it stays inside the volume, Map maps the device path to it.
bool MapsAsGiven(const char* pcDevicePath, const std::string& sHostPath);
// A name's character as names are compared on the volume: ASCII letters
// without regard to case.
inline char FoldCase(char ch) { return (ch >= 'a' && ch <= 'z') ? char(ch - 'a' + 'A') : ch; }
// Two names (or paths) name one entry as the volume compares them.
bool SameName(const char* pcA, const char* pcB);

}  // namespace host
}  // namespace fat
