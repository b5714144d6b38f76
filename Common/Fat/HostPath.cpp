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

bool Exists(const std::string& sPath) {
    struct stat st;
    return ::lstat(sPath.c_str(), &st) == 0;
}

// Finds in sDir the entry whose name equals sName without regard to case; the
// first in byte order when several do. sFound is empty when there is none, or
// sDir is no folder (then nothing can stand below it). false when the folder
// cannot be listed to its end: any entry may be the one.
bool FindNoCase(const std::string& sDir, const std::string& sName, std::string& sFound) {
    sFound.clear();
    DIR* pDir = fault::OpenListing(sDir.c_str());
    if (pDir == nullptr) {
        return errno == ENOENT || errno == ENOTDIR;
    }
    bool bWhole = true;
    while (true) {
        errno = 0;
        const struct dirent* pEntry = fault::ReadListing(pDir);
        if (pEntry == nullptr) {
            bWhole = errno == 0;
            break;
        }
        if (SameName(pEntry->d_name, sName.c_str()) &&
            (sFound.empty() || std::strcmp(pEntry->d_name, sFound.c_str()) < 0)) {
            sFound = pEntry->d_name;
        }
    }
    ::closedir(pDir);
    return bWhole;
}

// Resolves every component of sRest below sVolume into sPath: the exact name
// when it exists, else a name that differs in case only, else the name as
// given. false when a folder on the way cannot be listed: which name stands
// there cannot be told.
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
        if (bResolving && !(bLast && bKeepLastName) && !Exists(sPath + "/" + sPart)) {
            std::string sFound;
            if (!FindNoCase(sPath, sPart, sFound)) {
                return false;
            }
            if (!sFound.empty()) {
                sPath += "/" + sFound;
                continue;
            }
            bResolving = false;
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

// Every object on the way from the volume folder to sPath that exists,
// links followed, lies inside the volume folder; with bFollowLast false the
// last name itself is not looked at.
bool StaysInside(const std::string& sVolume, const std::string& sPath, bool bFollowLast) {
    const std::string sRoot = RealPath(sVolume);
    if (sRoot.empty()) {
        return false;
    }
    const size_t uiLastSlash = sPath.rfind('/');
    const size_t uiStop = bFollowLast || uiLastSlash == std::string::npos ? sPath.size() : uiLastSlash;
    for (size_t uiEnd = sVolume.size() + 1; uiEnd <= uiStop; ++uiEnd) {
        if (uiEnd < sPath.size() && sPath[uiEnd] != '/') {
            continue;
        }
        const std::string sPrefix = sPath.substr(0, uiEnd);
        if (!Exists(sPrefix)) {
            return true;  // nothing below a missing name exists
        }
        const std::string sReal = RealPath(sPrefix);
        if (sReal.empty() || (sReal != sRoot && sReal.compare(0, sRoot.size() + 1, sRoot + "/") != 0)) {
            return false;  // a dangling link or one that leads out
        }
    }
    return true;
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
    if (Exists(sExact)) {
        sHostPath = sExact;
    } else if (!Resolve(sVolume, sRest, bKeepLastName, sHostPath)) {
        sHostPath.clear();
        return FR_DISK_ERR;
    }
    if (!StaysInside(sVolume, sHostPath, bFollowLast)) {
        sHostPath.clear();
        return FR_INVALID_NAME;
    }
    return FR_OK;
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
