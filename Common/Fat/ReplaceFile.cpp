#include "Common/Application/ReplaceFile.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstring>

#include "Common/Fat/Fat.h"
#include "Common/Fat/FaultHook.h"
#include "Common/Fat/HostPath.h"

namespace core {

FRESULT ReplaceFile(const char* pcSource, const char* pcTarget) {
    std::string sSource;
    std::string sTarget;
    FRESULT fr = fat::host::Map(pcSource, sSource);
    if (fr == FR_OK) {
        fr = fat::host::Map(pcTarget, sTarget);
    }
    if (fr != FR_OK) {
        return fr;
    }
    struct stat st;
    if (::lstat(sSource.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
        return FR_DISK_ERR;
    }
    // A folder in the target's place is never replaced.
    if (::lstat(sTarget.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        return FR_DISK_ERR;
    }
    if (fat::fault::Hit(fat::fault::opRename)) {
        return FR_DISK_ERR;
    }
    // POSIX rename replaces an existing target atomically.
    return std::rename(sSource.c_str(), sTarget.c_str()) == 0 ? FR_OK : FR_DISK_ERR;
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

bool CommitFile(fat::File& rTemp, const char* pcTarget, bool bWritten) {
    const std::string sTemp = TempFileOf(pcTarget);
    bool bOk = bWritten && !rTemp.HasWriteFailed() && rTemp.Sync();
    bOk = rTemp.Close() && bOk;
    if (!bOk || ReplaceFile(sTemp.c_str(), pcTarget) != FR_OK) {
        fat::Delete(sTemp.c_str());
        return false;
    }
    return true;
}

bool WriteWholeFile(const char* pcTarget, const void* pData, uint32_t uiSize) {
    fat::File file;
    if (!MakeFoldersOf(pcTarget) || !file.Open(TempFileOf(pcTarget).c_str(), file::aWriteNew)) {
        return false;
    }
    const bool bWritten = uiSize == 0 || file.Write(pData, uiSize) == int32_t(uiSize);
    return CommitFile(file, pcTarget, bWritten);
}

}  // namespace core
