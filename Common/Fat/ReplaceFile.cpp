#include "Common/Fat/ReplaceFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "Common/Fat/Fat.h"
#include "Common/Fat/FaultHook.h"
#include "Common/Fat/HostPath.h"

namespace core {

namespace {

// A file moved into its target's place. When the target existed and the host
// can swap two names, the old target lies under the source's name afterwards,
// until the move is known to last.
struct Move {
    std::string sSource;
    std::string sTarget;
    bool bHadTarget = false;
    bool bSwapped = false;
};

bool Exchange(const std::string& sA, const std::string& sB) {
#ifdef RENAME_EXCHANGE
    return ::renameat2(AT_FDCWD, sA.c_str(), AT_FDCWD, sB.c_str(), RENAME_EXCHANGE) == 0;
#else
    (void)sA;
    (void)sB;
    return false;
#endif
}

FRESULT MoveIn(const char* pcSource, const char* pcTarget, Move& rMove) {
    FRESULT fr = fat::host::Map(pcSource, rMove.sSource);
    if (fr == FR_OK) {
        fr = fat::host::Map(pcTarget, rMove.sTarget);
    }
    if (fr != FR_OK) {
        return fr;
    }
    struct stat st;
    if (::lstat(rMove.sSource.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
        return FR_DISK_ERR;
    }
    if (::lstat(rMove.sTarget.c_str(), &st) == 0) {
        if (!S_ISREG(st.st_mode)) {
            return FR_DISK_ERR;  // a folder in the target's place is never replaced
        }
        rMove.bHadTarget = true;
    }
    if (fat::fault::Hit(fat::fault::opRename)) {
        return FR_DISK_ERR;
    }
    if (rMove.bHadTarget && Exchange(rMove.sSource, rMove.sTarget)) {
        rMove.bSwapped = true;
        return FR_OK;
    }
    // POSIX rename replaces an existing target atomically.
    return std::rename(rMove.sSource.c_str(), rMove.sTarget.c_str()) == 0 ? FR_OK : FR_DISK_ERR;
}

// Forces the entries of the folder holding the host file sPath to the device.
bool ForceFolderOf(const std::string& sPath) {
    if (fat::fault::Hit(fat::fault::opForceFolder)) {
        return false;
    }
    const size_t uiSlash = sPath.rfind('/');
    const std::string sFolder = uiSlash == std::string::npos ? std::string(".") : sPath.substr(0, uiSlash);
    const int iFolder = ::open(sFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (iFolder < 0) {
        return false;
    }
    const bool bForced = ::fsync(iFolder) == 0;
    return ::close(iFolder) == 0 && bForced;
}

// A move that cannot be made to last: the target gets its old content back
// where the host kept it, and the new content goes.
void TakeBack(const Move& rMove) {
    if (rMove.bSwapped) {
        if (Exchange(rMove.sSource, rMove.sTarget)) {
            ::unlink(rMove.sSource.c_str());
        }
    } else if (!rMove.bHadTarget) {
        ::unlink(rMove.sTarget.c_str());
    }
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

FRESULT ReplaceFile(const char* pcSource, const char* pcTarget) {
    Move move;
    const FRESULT fr = MoveIn(pcSource, pcTarget, move);
    if (fr == FR_OK && move.bSwapped) {
        ::unlink(move.sSource.c_str());  // the old content
    }
    return fr;
}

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

std::string TempFileOf(const char* pcTarget) { return std::string(pcTarget) + ".tmp"; }

bool CommitFile(fat::File& rTemp, const char* pcTemp, const char* pcTarget, bool bWritten) {
    bool bOk = bWritten && !rTemp.HasWriteFailed() && rTemp.Sync();
    bOk = rTemp.Close() && bOk;
    Move move;
    if (!bOk || MoveIn(pcTemp, pcTarget, move) != FR_OK) {
        fat::Delete(pcTemp);
        return false;
    }
    // Until the folder is forced, a power cut may bring back the old name
    // or no name at all.
    if (!ForceFolderOf(move.sTarget)) {
        TakeBack(move);
        return false;
    }
    if (move.bSwapped) {
        ::unlink(move.sSource.c_str());  // the old content
    }
    return true;
}

bool CommitFile(fat::File& rTemp, const char* pcTarget, bool bWritten) {
    return CommitFile(rTemp, TempFileOf(pcTarget).c_str(), pcTarget, bWritten);
}

bool WriteWholeFile(const char* pcTarget, const void* pData, uint32_t uiSize) {
    // Forcing costs the device's time: a file that holds the bytes already stays.
    if (HoldsAlready(pcTarget, pData, uiSize)) {
        return true;
    }
    fat::File file;
    if (!MakeFoldersOf(pcTarget) || !file.Open(TempFileOf(pcTarget).c_str(), file::aWriteNew)) {
        return false;
    }
    const bool bWritten = uiSize == 0 || file.Write(pData, uiSize) == int32_t(uiSize);
    return CommitFile(file, pcTarget, bWritten);
}

}  // namespace core
