#include "Common/Fat/Fat.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <iterator>

#include "Common/Fat/CommitFile.h"
#include "Common/Fat/FaultHook.h"
#include "Common/Fat/HostPath.h"

namespace fat {

namespace {

const uint32_t c_uiCopyBlock = 512;

bool SameObject(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// The host path sPath may name the object stObject: it does, or it cannot be
// looked at.
bool MayBe(const std::string& sPath, bool bFollow, const struct stat& stObject) {
    struct stat st;
    const int iErr = host::StatusOf(sPath, bFollow, st);
    return iErr != 0 ? iErr != ENOENT : SameObject(stObject, st);
}

// What a status of a host path (iErr as host::StatusOf gives it, st) found.
Look LookOf(int iErr, const struct stat& st) {
    if (iErr != 0) {
        return iErr == ENOENT ? lkNothing : lkFailed;
    }
    if (S_ISREG(st.st_mode)) {
        return lkFile;
    }
    return S_ISDIR(st.st_mode) ? lkFolder : lkOther;
}

// Renames without ever replacing an existing destination.
bool RenameNoReplace(const std::string& sOld, const std::string& sNew) {
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, sOld.c_str(), AT_FDCWD, sNew.c_str(), RENAME_NOREPLACE) == 0) {
        return true;
    }
    if (errno != EINVAL && errno != ENOSYS) {
        return false;
    }
#endif
    // The host cannot refuse by itself: the caller has checked the destination.
    return std::rename(sOld.c_str(), sNew.c_str()) == 0;
}

}  // namespace

FRESULT MakePath(const char* pcPath) {
    std::string sHost;
    const FRESULT fr = host::Map(pcPath, sHost);
    if (fr != FR_OK) {
        return fr;
    }
    ::mkdir(sHost.c_str(), 0777);
    struct stat st;
    return (::stat(sHost.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) ? FR_OK : FR_DISK_ERR;
}

FRESULT Delete(const char* pcDirOrFile) {
    std::string sHost;
    const FRESULT fr = host::Map(pcDirOrFile, sHost);
    if (fr != FR_OK) {
        return fr;
    }
    if (fault::HitDelete()) {
        return FR_DISK_ERR;
    }
    // unlink never removes a folder.
    return ::unlink(sHost.c_str()) == 0 ? FR_OK : FR_DISK_ERR;
}

FRESULT RemoveEmptyFolder(const char* pcPath) {
    std::string sHost;
    const FRESULT fr = host::Map(pcPath, sHost);
    if (fr != FR_OK) {
        return fr;
    }
    // rmdir never removes a folder that holds anything.
    return ::rmdir(sHost.c_str()) == 0 ? FR_OK : FR_DISK_ERR;
}

FRESULT Rename(const char* pcOldName, const char* pcNewName) {
    std::string sOld;
    std::string sNew;
    FRESULT fr = host::Map(pcOldName, sOld);
    if (fr == FR_OK) {
        fr = host::Map(pcNewName, sNew);
    }
    if (fr != FR_OK) {
        return fr;
    }
    if (fault::Hit(fault::opRename)) {
        return FR_DISK_ERR;
    }
    struct stat stOld;
    struct stat stNew;
    if (host::StatusOf(sOld, false, stOld) != 0) {
        return FR_DISK_ERR;
    }
    const int iNew = host::StatusOf(sNew, false, stNew);
    if (iNew != 0 && iNew != ENOENT) {
        return FR_DISK_ERR;  // what stands there cannot be told
    }
    if (iNew == 0) {
        if (!SameObject(stOld, stNew)) {
            return FR_DISK_ERR;  // never replace an existing destination
        }
        // The same object under another case: take the name as given.
        if (host::Map(pcNewName, sNew, true) != FR_OK) {
            return FR_DISK_ERR;
        }
        return std::rename(sOld.c_str(), sNew.c_str()) == 0 ? FR_OK : FR_DISK_ERR;
    }
    return RenameNoReplace(sOld, sNew) ? FR_OK : FR_DISK_ERR;
}

FRESULT Copy(const char* pcSource, const char* pcDest) {
    std::string sSource;
    std::string sDest;
    FRESULT fr = host::Map(pcSource, sSource);
    if (fr == FR_OK) {
        fr = host::Map(pcDest, sDest);
    }
    if (fr != FR_OK) {
        return fr;
    }
    File source;
    if (!source.Open(pcSource, file::aRead)) {
        return source.GetLastResult();
    }
    if (source.GetSize() == File::c_uiSaturated) {
        return FR_DISK_ERR;  // 4 GiB or more: a read that stops early could not be told from the end
    }
    // The copy replaces the destination only when complete.
    const std::string sTemp = core::TempFileOf(pcDest);
    std::string sTempHost;
    fr = host::MapEntry(sTemp.c_str(), sTempHost);
    if (fr != FR_OK) {
        return fr;
    }
    // Never onto itself, nor by removing the source where the temporary file
    // goes; a name that cannot be looked at may be the source.
    struct stat stSource;
    if (host::StatusOf(sSource, true, stSource) != 0 || MayBe(sDest, true, stSource) ||
        MayBe(sTempHost, false, stSource)) {
        return FR_DISK_ERR;
    }
    File dest;
    if (!dest.Open(sTemp.c_str(), file::aWriteNew)) {
        return dest.GetLastResult();
    }
    bool bFailed = false;
    char achBlock[c_uiCopyBlock];
    while (true) {
        const int32_t iRead = source.Read(achBlock, c_uiCopyBlock);
        if (iRead >= 1 && dest.Write(achBlock, uint32_t(iRead)) != iRead) {
            bFailed = true;
            break;
        }
        if (iRead != int32_t(c_uiCopyBlock)) {
            break;
        }
    }
    // A read that stopped before the end is an error, not the end of the source.
    if (!bFailed && source.GetPos() != source.GetSize()) {
        bFailed = true;
    }
    source.Close();
    return core::CommitFile(dest, sTemp.c_str(), pcDest, !bFailed) ? FR_OK : FR_DISK_ERR;
}

Look LookAt(const char* pcPath, bool bFollow) {
    std::string sHost;
    if ((bFollow ? host::Map(pcPath, sHost) : host::MapEntry(pcPath, sHost)) != FR_OK) {
        return lkFailed;
    }
    struct stat st;
    return LookOf(host::StatusOf(sHost, bFollow, st), st);
}

bool NothingAt(const char* pcPath) { return LookAt(pcPath, false) == lkNothing; }

bool MayBeOneObject(const char* pcA, const char* pcB) {
    std::string sA;
    std::string sB;
    if (host::Map(pcA, sA) != FR_OK || host::Map(pcB, sB) != FR_OK) {
        return true;
    }
    struct stat stA;
    const int iErr = host::StatusOf(sA, true, stA);
    return iErr != 0 ? iErr != ENOENT : MayBe(sB, true, stA);
}

bool ListFiles(const char* pcFolder, bool bFollow, std::vector<std::string>& vNames) {
    vNames.clear();
    Dir dir;
    if (!dir.Open(pcFolder)) {
        return LookAt(pcFolder, true) == lkNothing;
    }
    const std::string sFolder(pcFolder);
    const std::string sPrefix = sFolder.empty() || sFolder.back() == '/' ? sFolder : sFolder + "/";
    bool bWhole = true;
    FileInfo info;
    while (dir.GetNextInfo(info)) {
        const char* pcName = info.GetDosName();
        if (std::strcmp(pcName, ".") == 0 || std::strcmp(pcName, "..") == 0) {
            continue;
        }
        const Look eLook = info.IsNameCut() ? lkFailed : LookAt((sPrefix + pcName).c_str(), bFollow);
        if (eLook == lkFailed) {
            bWhole = false;
        } else if (eLook == lkFile || (eLook == lkOther && !bFollow)) {
            vNames.emplace_back(pcName);
        }
    }
    return bWhole && dir.IsAtEnd();
}

ListRead ReadListStart(const char* pcFile, uint32_t uiMax, std::string& sList) {
    sList.clear();
    File list;
    if (!list.Open(pcFile, file::aRead)) {
        return NothingAt(pcFile) ? lrNone : lrFailed;
    }
    sList.resize(std::min(list.GetSize(), uiMax));
    return list.ReadUpTo(&sList[0], uint32_t(sList.size())) == sList.size() ? lrRead : lrFailed;
}

namespace {

typedef int64_t Stamp[FileStamp::c_uiFields];

int64_t Nanoseconds(const timespec& t) { return int64_t(t.tv_sec) * 1000000000 + int64_t(t.tv_nsec); }

// A folder whose times lie far enough behind the clock shows each later
// change of its entries in its times: two seconds where the host keeps whole
// seconds (some keep two), else a tenth (times come from a clock of a tick or
// so; some hosts keep them to 10 ms).
bool Settled(const struct stat& st, const timespec& now) {
    const bool bWholeSeconds = st.st_mtim.tv_nsec == 0 && st.st_ctim.tv_nsec == 0;
    const int64_t iSettle = bWholeSeconds ? 2000000000 : 100000000;
    return Nanoseconds(st.st_mtim) + iSettle < Nanoseconds(now) && Nanoseconds(st.st_ctim) + iSettle < Nanoseconds(now);
}

void StampOf(const struct stat& st, Stamp& aiStamp) {
    const int64_t aiOf[] = {int64_t(st.st_dev),         int64_t(st.st_ino),          int64_t(st.st_size),
                            int64_t(st.st_mtim.tv_sec), int64_t(st.st_mtim.tv_nsec), int64_t(st.st_ctim.tv_sec),
                            int64_t(st.st_ctim.tv_nsec)};
    std::copy(std::begin(aiOf), std::end(aiOf), aiStamp);
}

// Something stands there.
bool IsThere(Look eLook) { return eLook != lkNothing && eLook != lkFailed; }

// The stamp of what stands at the host path pcHost, or zeros.
Look StampAt(const char* pcHost, Stamp& aiStamp) {
    std::fill(std::begin(aiStamp), std::end(aiStamp), 0);
    struct stat st;
    const Look eLook = LookOf(host::StatusOf(pcHost, true, st), st);
    if (IsThere(eLook)) {
        StampOf(st, aiStamp);
    }
    return eLook;
}

}  // namespace

bool FileStamp::Renew(const char* pcFile) {
    Stamp aiNow;
    const bool bSameName = m_bTaken && pcFile != nullptr && m_sName == pcFile;
    if (bSameName && !m_sWitness.empty() && IsThere(StampAt(m_sWitness.c_str(), aiNow)) &&
        std::equal(std::begin(aiNow), std::end(aiNow), m_aiWitness)) {
        return true;
    }
    // The clock before the name's look: an entry that comes to its folder
    // later shows in the folder's times, however long the looks take.
    timespec now;
    const bool bClock = ::clock_gettime(CLOCK_REALTIME, &now) == 0;
    std::string sHost;
    Look eLook = lkFailed;
    if (host::Map(pcFile, sHost) == FR_OK) {
        eLook = StampAt(sHost.c_str(), aiNow);
    } else {
        std::fill(std::begin(aiNow), std::end(aiNow), 0);
    }
    const bool bSame = bSameName && eLook != lkFailed && m_bNothing == (eLook == lkNothing) &&
                       std::equal(std::begin(aiNow), std::end(aiNow), m_aiStamp);
    m_bTaken = eLook != lkFailed;
    m_bNothing = eLook == lkNothing;
    m_sName = pcFile != nullptr ? pcFile : "";
    std::copy(std::begin(aiNow), std::end(aiNow), m_aiStamp);
    m_sWitness.clear();
    if (IsThere(eLook) && host::MapsAsGiven(pcFile, sHost)) {
        m_sWitness.swap(sHost);
        std::copy(std::begin(aiNow), std::end(aiNow), m_aiWitness);
    } else if (eLook == lkNothing && bClock && host::MapsAsGiven(pcFile, sHost)) {
        fault::AtStampFolder(sHost.c_str());
        WatchFolderOf(sHost, now);
    }
    return bSame;
}

void FileStamp::WatchFolderOf(std::string& sHost, const timespec& now) {
    for (size_t uiSlash = sHost.rfind('/'); uiSlash != std::string::npos && uiSlash > 0; uiSlash = sHost.rfind('/')) {
        sHost.resize(uiSlash);
        struct stat st;
        const int iErr = host::StatusOf(sHost, true, st);
        if (iErr == 0 && S_ISDIR(st.st_mode) && Settled(st, now)) {
            m_sWitness.swap(sHost);
            StampOf(st, m_aiWitness);
        }
        if (iErr != ENOENT) {
            return;
        }
    }
}

FRESULT GetFileInfo(const char* /*pcFile*/, FileInfo& /*i*/) { return FR_OK; }

void GetFilesInDir(const char* /*pcDir*/, const char* /*pcExt*/, bool /*bEraseExt*/, std::vector<std::string>& /*vList*/) {}

int GetIndexForFileName(const char* /*pcDir*/, const char* /*pcRoot*/, const char* /*pcExt*/) { return 1; }

uint32_t GetFreeMemory(const char* /*pcVol*/) { return 0; }

void ReportLastError(FRESULT /*fr*/, bool /*bIgnoreSuccess*/) {}

const char* GetBaseName(const char* pcPath) {
    static char s_achBase[20];
    s_achBase[0] = '\0';
    if (pcPath == nullptr) {
        return s_achBase;
    }
    const char* pcSlash = std::strrchr(pcPath, '/');
    const char* pcName = pcSlash != nullptr ? pcSlash + 1 : pcPath;
    const char* pcDot = std::strrchr(pcName, '.');
    const size_t uiLen = pcDot != nullptr ? size_t(pcDot - pcName) : std::strlen(pcName);
    if (uiLen >= 1 && uiLen < sizeof s_achBase) {
        std::memcpy(s_achBase, pcName, uiLen);
        s_achBase[uiLen] = '\0';
    }
    return s_achBase;
}

const char* GetExtension(const char* pcPath) {
    static char s_achExt[10];
    s_achExt[0] = '\0';
    if (pcPath == nullptr) {
        return s_achExt;
    }
    const char* pcDot = std::strrchr(pcPath, '.');
    if (pcDot != nullptr) {
        const size_t uiLen = std::strlen(pcDot);
        if (uiLen >= 1 && uiLen < sizeof s_achExt) {
            std::memcpy(s_achExt, pcDot, uiLen + 1);
        }
    }
    return s_achExt;
}

}  // namespace fat
