#include "Common/Fat/CommitFile.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <set>
#include <vector>

#include "Common/Fat/Fat.h"
#include "Common/Fat/FaultHook.h"
#include "Common/Fat/HostPath.h"
#include "Common/Format.h"

namespace core {

namespace {

const char* const c_pcTempSuffix = ".tmp";

// Targets that hold their new content while their folder could not be forced:
// a later save of the same content forces the folder instead of skipping.
std::set<std::string>& Unforced() {
    static std::set<std::string> s_setUnforced;
    return s_setUnforced;
}

// The host path sPath from the root, so that it names one file whatever the
// working folder is later.
std::string FromRoot(const std::string& sPath) {
    if (!sPath.empty() && sPath[0] == '/') {
        return sPath;
    }
    char acCwd[PATH_MAX];
    return ::getcwd(acCwd, sizeof acCwd) != nullptr ? std::string(acCwd) + "/" + sPath : sPath;
}

// pcTarget, mapped to the host path sTarget, is missing (its folders may be
// missing too) or a plain file.
bool IsReplaceable(const char* pcTarget, std::string& sTarget) {
    if (fat::host::Map(pcTarget, sTarget) != FR_OK) {
        return false;
    }
    struct stat st;
    const int iErr = fat::host::StatusOf(sTarget, false, st);
    if (iErr != 0) {
        return iErr == ENOENT;  // ENOTDIR: a file in the place of a folder on the way
    }
    return S_ISREG(st.st_mode);
}

// Renames the regular file pcSource over pcTarget; POSIX rename replaces an
// existing target in one step.
bool RenameOver(const char* pcSource, const char* pcTarget, std::string& sTarget) {
    std::string sSource;
    if (fat::host::Map(pcSource, sSource) != FR_OK || !IsReplaceable(pcTarget, sTarget)) {
        return false;
    }
    struct stat st;
    if (fat::host::StatusOf(sSource, false, st) != 0 || !S_ISREG(st.st_mode)) {
        return false;
    }
    if (fat::fault::Hit(fat::fault::opRename)) {
        return false;
    }
    return std::rename(sSource.c_str(), sTarget.c_str()) == 0;
}

// The host's answer to a folder force it does not support (Linux documents
// EINVAL and EROFS for files that cannot be synchronised; network and FUSE
// mounts also answer ENOTSUP).
bool IsUnsupported(int iErr) {
    return iErr == EINVAL || iErr == EROFS || iErr == ENOTSUP || iErr == EOPNOTSUPP;
}

// Forces the entries of the folder holding the host file sPath to the device.
bool ForceFolderOf(const std::string& sPath) {
    const int iPlanted = fat::fault::Hit(fat::fault::opForceFolder) ? fat::fault::GetError() : 0;
    const size_t uiSlash = sPath.rfind('/');
    const std::string sFolder = uiSlash == std::string::npos ? std::string(".") : sPath.substr(0, uiSlash);
    const int iFolder = ::open(sFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (iFolder < 0) {
        return false;
    }
    int iErr = iPlanted;
    if (iErr == 0 && ::fsync(iFolder) != 0) {
        iErr = errno;
    }
    const bool bForced = iErr == 0 || IsUnsupported(iErr);
    return ::close(iFolder) == 0 && bForced;
}

// Forces the folder of the host file sTarget and remembers whether that is
// still owed.
bool Settle(const std::string& sTarget) {
    const bool bForced = ForceFolderOf(sTarget);
    if (bForced) {
        Unforced().erase(FromRoot(sTarget));
    } else {
        Unforced().insert(FromRoot(sTarget));
    }
    return bForced;
}

// pcTarget holds exactly these uiSize bytes.
bool HoldsAlready(const char* pcTarget, const void* pData, uint32_t uiSize) {
    fat::File file;
    if (!file.Open(pcTarget, file::aRead) || file.GetSize() != uiSize) {
        return false;
    }
    if (uiSize == 0) {
        return true;
    }
    std::vector<uint8_t> vStored(uiSize);
    return file.Read(vStored.data(), uiSize) == int32_t(uiSize) && std::memcmp(vStored.data(), pData, uiSize) == 0;
}

}  // namespace

bool MakeFoldersOf(const char* pcFile) {
    const char* const pcSlash = std::strrchr(pcFile, '/');
    if (pcSlash == nullptr) {
        return true;  // the volume root
    }
    const std::string sFile(pcFile);
    FRESULT fr = FR_OK;
    for (size_t uiEnd = sFile.find('/'); uiEnd != std::string::npos; uiEnd = sFile.find('/', uiEnd + 1)) {
        const std::string sFolder = sFile.substr(0, uiEnd);
        if (!sFolder.empty() && sFolder.back() != ':') {
            fr = fat::MakePath(sFolder.c_str());
        }
    }
    return fr == FR_OK;
}

std::string TempFileOf(const char* pcTarget) { return std::string(pcTarget) + c_pcTempSuffix; }

bool IsReplaceable(const char* pcTarget) {
    std::string sTarget;
    return IsReplaceable(pcTarget, sTarget);
}

CommitResult CommitFileResult(fat::File& rTemp, const char* pcTemp, const char* pcTarget, bool bWritten) {
    bool bOk = bWritten && !rTemp.HasWriteFailed() && rTemp.Sync();
    bOk = rTemp.Close() && bOk;
    std::string sTarget;
    if (!bOk || !RenameOver(pcTemp, pcTarget, sTarget)) {
        fat::Delete(pcTemp);
        return crKept;
    }
    // Until the folder is forced, a power cut may bring back the old name.
    return Settle(sTarget) ? crDone : crUnforced;
}

bool CommitFile(fat::File& rTemp, const char* pcTemp, const char* pcTarget, bool bWritten) {
    return CommitFileResult(rTemp, pcTemp, pcTarget, bWritten) == crDone;
}

bool CommitFile(fat::File& rTemp, const char* pcTarget, bool bWritten) {
    return CommitFile(rTemp, TempFileOf(pcTarget).c_str(), pcTarget, bWritten);
}

bool WriteWholeFile(const char* pcTarget, const void* pData, uint32_t uiSize) {
    // Forcing costs the device's time: a file that holds the bytes already
    // stays, and only a folder force still owed is made.
    if (HoldsAlready(pcTarget, pData, uiSize)) {
        RemoveTemporaryOf(pcTarget);
        std::string sTarget;
        if (fat::host::Map(pcTarget, sTarget) != FR_OK) {
            return false;
        }
        return Unforced().count(FromRoot(sTarget)) == 0 || Settle(sTarget);
    }
    fat::File file;
    if (!MakeFoldersOf(pcTarget) || !file.Open(TempFileOf(pcTarget).c_str(), file::aWriteNew)) {
        return false;
    }
    const bool bWritten = uiSize == 0 || file.Write(pData, uiSize) == int32_t(uiSize);
    return CommitFile(file, pcTarget, bWritten);
}

void RemoveTemporaryOf(const char* pcTarget) { fat::Delete(TempFileOf(pcTarget).c_str()); }

void RemoveTemporaries(const char* pcFolder, OwnedName pfnOwned) {
    fat::Dir dir;
    if (!dir.Open(pcFolder)) {
        return;
    }
    std::vector<std::string> vStale;
    fat::FileInfo info;
    while (dir.GetNextInfo(info)) {
        const char* pcName = info.GetDosName();
        // A name that fills the entry field may have been cut.
        if (std::strlen(pcName) + 1 >= sizeof info.GetRaw().fname || !common::EndsWith(pcName, c_pcTempSuffix)) {
            continue;
        }
        const std::string sOwner(pcName, std::strlen(pcName) - std::strlen(c_pcTempSuffix));
        if (!sOwner.empty() && (pfnOwned == nullptr || pfnOwned(sOwner.c_str()))) {
            vStale.push_back(std::string(pcFolder) + (common::EndsWith(pcFolder, "/") ? "" : "/") + pcName);
        }
    }
    for (const std::string& sStale : vStale) {
        fat::Delete(sStale.c_str());  // never a folder
    }
}

}  // namespace core
