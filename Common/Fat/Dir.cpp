/*
 * Wraps one host folder listing for a device path. Open maps the path through host::Map and opens
 * the host folder, GetNextInfo reads one entry per call into a FileInfo, and Rewind starts the
 * listing over. Each call stores its result in m_fResult, which IsAtEnd and GetLastResult read
 * afterwards.
 */
#include "Common/Fat/Dir.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "Common/Fat/FaultHook.h"
#include "Common/Fat/HostPath.h"

namespace fat {

namespace {

DIR* Handle(void* p) { return static_cast<DIR*>(p); }

}  // namespace

Dir::Dir() : m_fResult(FR_INVALID_OBJECT), m_dir(nullptr) {}

Dir::Dir(const char* pcPath) : Dir() { Open(pcPath); }

Dir::~Dir() { CloseDir(); }

// The moved-from object keeps no handle, so its destructor closes nothing.
Dir::Dir(Dir&& other) noexcept : m_fResult(other.m_fResult), m_dir(other.m_dir) {
    other.m_dir = nullptr;
    other.m_fResult = FR_INVALID_OBJECT;
}

Dir& Dir::operator=(Dir&& other) noexcept {
    if (this != &other) {
        CloseDir();
        m_fResult = other.m_fResult;
        m_dir = other.m_dir;
        other.m_dir = nullptr;
        other.m_fResult = FR_INVALID_OBJECT;
    }
    return *this;
}

void Dir::CloseDir() {
    if (m_dir != nullptr) {
        ::closedir(Handle(m_dir));
        m_dir = nullptr;
    }
}

bool Dir::Open(const char* pcPath) {
    CloseDir();
    std::string sHost;
    m_fResult = host::Map(pcPath, sHost);
    if (m_fResult != FR_OK) {
        return false;
    }
    // A nonzero HitLook makes the open fail as if the folder were missing.
    m_dir = fault::HitLook() == 0 ? fault::OpenListing(sHost.c_str()) : nullptr;
    m_fResult = m_dir != nullptr ? FR_OK : FR_NO_PATH;
    return m_fResult == FR_OK;
}

bool Dir::GetNextInfo(FileInfo& i) {
    i = FileInfo();
    if (m_dir == nullptr) {
        m_fResult = FR_INVALID_OBJECT;
        return false;
    }
    if (fault::HitLook() != 0) {
        m_fResult = FR_DISK_ERR;
        return false;
    }
    // readdir returns null both at the end and on an error, and only errno tells them apart, so it
    // must be zero before the call.
    errno = 0;
    const struct dirent* pEntry = fault::ReadListing(Handle(m_dir));
    if (pEntry == nullptr) {
        // No further entry, or the listing cannot be read on.
        m_fResult = errno == 0 ? FR_INVALID_NAME : FR_DISK_ERR;
        return false;
    }
    FILINFO& info = i.GetRaw();
    std::strncpy(info.fname, pEntry->d_name, sizeof info.fname - 1);
    info.fname[sizeof info.fname - 1] = '\0';
    // A 40-character name keeps its first 32 characters and is marked cut, since 40 >= 33.
    i.SetNameCut(std::strlen(pEntry->d_name) >= sizeof info.fname);
    struct stat st;
    // Flag 0 follows links. fsize stays 0 for anything but a plain file, and a size of 4 GiB or
    // more saturates to 0xFFFFFFFF.
    if (::fstatat(::dirfd(Handle(m_dir)), pEntry->d_name, &st, 0) == 0 && S_ISREG(st.st_mode)) {
        info.fsize = st.st_size > 0xFFFFFFFF ? 0xFFFFFFFFu : uint32_t(st.st_size);
    }
    m_fResult = FR_OK;
    return !i.IsNull();
}

bool Dir::Rewind() {
    if (m_dir == nullptr) {
        m_fResult = FR_INVALID_OBJECT;
        return false;
    }
    ::rewinddir(Handle(m_dir));
    m_fResult = FR_OK;
    return true;
}

}  // namespace fat
