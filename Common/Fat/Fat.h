// Path operations on the storage volumes. Device paths are "d:/path": drive
// 0 is the internal memory (./internal), any other digit the external card
// (./external); a path without a drive lies on the internal volume.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "Common/Fat/Dir.h"
#include "Common/Fat/FatTypes.h"
#include "Common/Fat/File.h"
#include "Common/Fat/FileInfo.h"

namespace fat {

// Creates one folder level; FR_OK when the folder exists afterwards.
FRESULT MakePath(const char* pcPath);
// Removes a file (never a folder); FR_DISK_ERR when nothing was removed.
FRESULT Delete(const char* pcDirOrFile);
// Removes a folder that is empty; FR_DISK_ERR when nothing was removed.
FRESULT RemoveEmptyFolder(const char* pcPath);
// Renames or moves; refuses an existing destination.
FRESULT Rename(const char* pcOldName, const char* pcNewName);
// Replaces pcDest by a copy of pcSource, through the one commit path.
FRESULT Copy(const char* pcSource, const char* pcDest);
// What a look at a name found.
enum Look {
    lkNothing,  // no such entry: the only answer that is nothing there
    lkFile,     // a plain file
    lkFolder,
    lkOther,    // a link (not followed), a FIFO, a device, ...
    lkFailed    // cannot be looked at: a path that does not map, a folder on
                // the way that cannot be searched, a failing volume
};
// Looks at pcPath; with bFollow a link counts as what it leads to (one that
// leads nowhere, or out of the volume, cannot be looked at), else as lkOther.
Look LookAt(const char* pcPath, bool bFollow);
// The names of the entries of pcFolder ("." and ".." left out) that are no
// folders: with bFollow the plain files, links looked through; else every
// such entry, links and other objects too. false when one may be missing: the
// folder, its listing or an entry cannot be looked at, or the listing had to
// cut a name (which then names no entry). A folder that is not there lists
// nothing.
bool ListFiles(const char* pcFolder, bool bFollow, std::vector<std::string>& vNames);
// The two paths may name one object, links followed: they do, or one of them
// cannot be looked at (one with nothing at it names no other).
bool MayBeOneObject(const char* pcA, const char* pcB);
// True when nothing at all stands at pcPath: no file, folder, link or other.
// False as well when that cannot be told.
bool NothingAt(const char* pcPath);

// What the read of a list file found.
enum ListRead {
    lrNone,   // nothing at its name: no list
    lrRead,   // the list
    lrFailed  // something at its name that cannot be read as a list
};

// The first bytes of a list file, at most uiMax, through one open; bytes
// beyond uiMax are no part of the list.
ListRead ReadListStart(const char* pcFile, uint32_t uiMax, std::string& sList);

// Which file stands at a name, its size and the times of its last change: a
// file renamed over the name, or written, gets another stamp (to the host's
// resolution of file times). Nothing at the name (no such entry) has a stamp
// too; a name that cannot be looked at has none and is never the same.
// Where the name maps to its host path letter for letter, a look is one
// status: of the file there, or, while nothing is there, of the last folder
// on the way, once its times lie far enough behind the clock read before the
// look at the name (an entry added to it changes them); any other look maps
// the name anew.
class FileStamp {
public:
    // Numbers a stamp holds.
    static constexpr size_t c_uiFields = 7;

    FileStamp() = default;

    // Takes the stamp of pcFile; true when it is the one taken before.
    bool Renew(const char* pcFile);
    // The next Renew finds a change.
    void Forget() { m_bTaken = false; }
    // A read of the file failed: forgotten, unless the stamp is of nothing at
    // the name, which no read finds either.
    void NotRead() {
        if (!FoundNothing()) {
            Forget();
        }
    }
    // The stamp taken last is of nothing at the name.
    bool FoundNothing() const { return m_bTaken && m_bNothing; }

private:
    // Nothing at sHost: the last folder on its way that stands becomes the
    // witness, when its times lie far enough before now to show any later
    // change.
    void WatchFolderOf(std::string& sHost, const std::timespec& now);

    bool m_bTaken = false;
    bool m_bNothing = false;
    std::string m_sName;  // the name stamped
    int64_t m_aiStamp[c_uiFields] = {};
    std::string m_sWitness;  // host path whose status stands for the name's; empty: map anew
    int64_t m_aiWitness[c_uiFields] = {};
};

FRESULT GetFileInfo(const char* pcFile, FileInfo& i);
void GetFilesInDir(const char* pcDir, const char* pcExt, bool bEraseExt, std::vector<std::string>& vList);
int GetIndexForFileName(const char* pcDir, const char* pcRoot, const char* pcExt);
uint32_t GetFreeMemory(const char* pcVol);
void ReportLastError(FRESULT fr, bool bIgnoreSuccess);

// File name without folder and extension (1..19 characters, else empty);
// static buffer, valid until the next call.
const char* GetBaseName(const char* pcPath);
// From the last '.' on (1..9 characters, else empty); static buffer.
const char* GetExtension(const char* pcPath);

}  // namespace fat
