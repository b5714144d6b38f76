#include "Common/Fat/HostPath.h"

#include <dirent.h>
#include <sys/stat.h>
#include <sys/types.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "Common/Fat/FaultHook.h"

namespace fat {
namespace host {

namespace {

const char* const c_pcInternal = "./internal";
const char* const c_pcExternal = "./external";

bool IsSeparator(char ch) { return ch == '/' || ch == '\\'; }

// A rest that could leave the volume folder: a ".." segment, a host root or
// drive, or a colon (never valid in a name on the device either).
bool IsSafe(const std::string& sRest) {
    if (!sRest.empty() && sRest[0] == '\\') {
        return false;
    }
    if (sRest.find(':') != std::string::npos) {
        return false;
    }
    size_t uiStart = 0;
    while (uiStart <= sRest.size()) {
        size_t uiEnd = uiStart;
        while (uiEnd < sRest.size() && !IsSeparator(sRest[uiEnd])) {
            ++uiEnd;
        }
        if (uiEnd - uiStart == 2 && sRest.compare(uiStart, 2, "..") == 0) {
            return false;
        }
        uiStart = uiEnd + 1;
    }
    return true;
}

void EnsureVolumes() {
    ::mkdir(c_pcInternal, 0777);
    ::mkdir(c_pcExternal, 0777);
}

// A look at the name sPath itself (a link not followed): 0 when something
// stands there, else the host error. Only ENOENT says that nothing does;
// ENOTDIR that a file stands in the place of a folder on the way, below which
// nothing stands nor can be made.
int LookAtName(const std::string& sPath) {
    const int iPlanted = fault::HitMapLook();
    if (iPlanted != 0) {
        return iPlanted;
    }
    struct stat st;
    return ::lstat(sPath.c_str(), &st) == 0 ? 0 : errno;
}

// Finds in sDir the entry whose name equals sName without regard to case: the
// exact name when it is there, else the first in byte order. sFound is empty
// when there is none, or sDir is no folder (then nothing can stand below it).
// false when the folder cannot be listed to its end: any entry may be the one.
bool FindNoCase(const std::string& sDir, const std::string& sName, std::string& sFound) {
    sFound.clear();
    DIR* pDir = fault::OpenListing(sDir.c_str());
    if (pDir == nullptr) {
        return errno == ENOENT || errno == ENOTDIR;
    }
    bool bWhole = true;
    bool bExact = false;
    while (true) {
        errno = 0;
        const struct dirent* pEntry = fault::ReadListing(pDir);
        if (pEntry == nullptr) {
            bWhole = errno == 0;
            break;
        }
        if (bExact || !SameName(pEntry->d_name, sName.c_str())) {
            continue;
        }
        bExact = sName == pEntry->d_name;
        if (bExact || sFound.empty() || std::strcmp(pEntry->d_name, sFound.c_str()) < 0) {
            sFound = pEntry->d_name;
        }
    }
    ::closedir(pDir);
    return bWhole;
}

// Resolves every component of sRest below sVolume into sPath: the exact name
// when it exists, else a name that differs in case only, else the name as
// given. false when a name on the way cannot be looked at, or a folder on the
// way cannot be listed: which name stands there cannot be told.
bool Resolve(const std::string& sVolume, const std::string& sRest, bool bKeepLastName, std::string& sPath) {
    std::vector<std::string> vParts;
    size_t uiStart = 0;
    while (uiStart < sRest.size()) {
        size_t uiEnd = sRest.find('/', uiStart);
        if (uiEnd == std::string::npos) {
            uiEnd = sRest.size();
        }
        if (uiEnd > uiStart) {
            vParts.push_back(sRest.substr(uiStart, uiEnd - uiStart));
        }
        uiStart = uiEnd + 1;
    }
    sPath = sVolume;
    bool bResolving = true;
    for (size_t i = 0; i < vParts.size(); ++i) {
        const std::string& sPart = vParts[i];
        const bool bLast = i + 1 == vParts.size();
        if (bResolving && !(bLast && bKeepLastName)) {
            const int iLook = LookAtName(sPath + "/" + sPart);
            if (iLook == ENOENT) {
                std::string sFound;
                if (!FindNoCase(sPath, sPart, sFound)) {
                    return false;
                }
                if (!sFound.empty()) {
                    sPath += "/" + sFound;
                    continue;
                }
            } else if (iLook != 0 && iLook != ENOTDIR) {
                return false;
            }
            bResolving = iLook == 0;
        }
        sPath += "/" + sPart;
    }
    if (vParts.empty() || sRest.back() == '/') {
        sPath += '/';
    }
    return true;
}

// The host object sPath resolved through every link; empty when it cannot be.
std::string RealPath(const std::string& sPath) {
    char acReal[PATH_MAX];
    return ::realpath(sPath.c_str(), acReal) != nullptr ? std::string(acReal) : std::string();
}

// FR_OK when every object on the way from the volume folder to sPath that
// exists, links followed, lies inside the volume folder; with bFollowLast
// false the last name itself is not looked at. FR_INVALID_NAME when one
// leaves, FR_DISK_ERR when a name on the way cannot be looked at.
FRESULT StaysInside(const std::string& sVolume, const std::string& sPath, bool bFollowLast) {
    const std::string sRoot = RealPath(sVolume);
    if (sRoot.empty()) {
        return FR_INVALID_NAME;
    }
    const size_t uiLastSlash = sPath.rfind('/');
    const size_t uiStop = bFollowLast || uiLastSlash == std::string::npos ? sPath.size() : uiLastSlash;
    for (size_t uiEnd = sVolume.size() + 1; uiEnd <= uiStop; ++uiEnd) {
        if (uiEnd < sPath.size() && sPath[uiEnd] != '/') {
            continue;
        }
        const std::string sPrefix = sPath.substr(0, uiEnd);
        const int iLook = LookAtName(sPrefix);
        if (iLook == ENOENT || iLook == ENOTDIR) {
            return FR_OK;  // nothing below a missing name exists
        }
        if (iLook != 0) {
            return FR_DISK_ERR;
        }
        const std::string sReal = RealPath(sPrefix);
        if (sReal.empty() || (sReal != sRoot && sReal.compare(0, sRoot.size() + 1, sRoot + "/") != 0)) {
            return FR_INVALID_NAME;  // a dangling link or one that leads out
        }
    }
    return FR_OK;
}

// The volume folder of a device path; *ppcRest the path below the volume root.
const char* VolumeOf(const char* pcDevicePath, const char** ppcRest) {
    const char* pcVolume = c_pcInternal;
    const char* pcRest = pcDevicePath;
    if (pcDevicePath[0] >= '0' && pcDevicePath[0] <= '9' && pcDevicePath[1] == ':') {
        pcVolume = pcDevicePath[0] == '0' ? c_pcInternal : c_pcExternal;
        pcRest = pcDevicePath + 2;
    }
    while (*pcRest == '/') {
        ++pcRest;  // the volume root, as on the device
    }
    *ppcRest = pcRest;
    return pcVolume;
}

FRESULT MapPath(const char* pcDevicePath, std::string& sHostPath, bool bKeepLastName, bool bFollowLast) {
    sHostPath.clear();
    if (pcDevicePath == nullptr) {
        return FR_INVALID_NAME;
    }
    const char* pcRest = nullptr;
    const char* pcVolume = VolumeOf(pcDevicePath, &pcRest);
    const std::string sRest(pcRest);
    if (!IsSafe(sRest)) {
        return FR_INVALID_NAME;
    }
    const std::string sVolume(pcVolume);
    if (sVolume.size() + 1 + sRest.size() > c_uiMaxHostPath) {
        return FR_INVALID_NAME;
    }
    EnsureVolumes();
    const std::string sExact = sVolume + "/" + sRest;
    // Only a look that finds nothing at the exact name lets the names of
    // other case decide; any other error may hide the exact name. Below a
    // file on the way the exact path fails by itself.
    const int iLook = LookAtName(sExact);
    if (iLook == 0 || iLook == ENOTDIR) {
        sHostPath = sExact;
    } else if (iLook != ENOENT || !Resolve(sVolume, sRest, bKeepLastName, sHostPath)) {
        sHostPath.clear();
        return FR_DISK_ERR;
    }
    const FRESULT fr = StaysInside(sVolume, sHostPath, bFollowLast);
    if (fr != FR_OK) {
        sHostPath.clear();
    }
    return fr;
}

}  // namespace

FRESULT Map(const char* pcDevicePath, std::string& sHostPath, bool bKeepLastName) {
    return MapPath(pcDevicePath, sHostPath, bKeepLastName, true);
}

FRESULT MapEntry(const char* pcDevicePath, std::string& sHostPath) {
    return MapPath(pcDevicePath, sHostPath, false, false);
}

int StatusOf(const std::string& sHost, bool bFollow, struct stat& st) {
    const int iPlanted = fault::HitLook();
    if (iPlanted != 0) {
        return iPlanted;
    }
    return (bFollow ? ::stat(sHost.c_str(), &st) : ::lstat(sHost.c_str(), &st)) == 0 ? 0 : errno;
}

bool SameName(const char* pcA, const char* pcB) {
    while (*pcA != '\0' && FoldCase(*pcA) == FoldCase(*pcB)) {
        ++pcA;
        ++pcB;
    }
    return *pcA == '\0' && *pcB == '\0';
}

bool MapsAsGiven(const char* pcDevicePath, const std::string& sHostPath) {
    if (pcDevicePath == nullptr) {
        return false;
    }
    const char* pcRest = nullptr;
    const std::string sVolume(VolumeOf(pcDevicePath, &pcRest));
    return sHostPath.size() == sVolume.size() + 1 + std::strlen(pcRest) &&
           sHostPath.compare(0, sVolume.size(), sVolume) == 0 && sHostPath[sVolume.size()] == '/' &&
           sHostPath.compare(sVolume.size() + 1, std::string::npos, pcRest) == 0;
}

}  // namespace host
}  // namespace fat
