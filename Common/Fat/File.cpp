#include "Common/Fat/File.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cassert>
#include <string>

#include "Common/Fat/FaultHook.h"
#include "Common/Fat/HostPath.h"

namespace fat {

namespace {

const uint32_t c_uiMaxTransfer = 0x7FFFFFFFu;
const uint32_t c_uiReadAllBlock = 512;

const char* ModeOf(file::Access eAccess) {
    switch (eAccess) {
        case file::aRead:
            return "rb";
        case file::aReadWrite:
            return "r+b";
        case file::aWrite:
            return "a+b";
        case file::aWriteNew:
            return "wb";
    }
    return nullptr;
}

// Creates the host file sHost where nothing stands: anything of that name,
// a link or FIFO too, refuses.
std::FILE* CreateExclusive(const std::string& sHost) {
    const int iFile = ::open(sHost.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (iFile < 0) {
        return nullptr;
    }
    std::FILE* pFile = ::fdopen(iFile, "wb");
    if (pFile == nullptr) {
        ::close(iFile);
    }
    return pFile;
}

// Creates the host file sHost anew, never opening what was there: a file or
// link of that name is removed first (another name of a hard-linked file
// keeps its content), any other object refuses.
std::FILE* CreateNew(const std::string& sHost) {
    struct stat st;
    if (::lstat(sHost.c_str(), &st) == 0 &&
        ((!S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode)) || ::unlink(sHost.c_str()) != 0)) {
        return nullptr;
    }
    return CreateExclusive(sHost);
}

// Takes the host file iFile, opened without blocking, as a stdio file when
// the object opened is a plain file (with bOneName: one with no other name,
// no hard link); blocking again from then on. Closes iFile otherwise.
std::FILE* AdoptPlainFile(int iFile, bool bOneName, const char* pcMode) {
    struct stat st;
    const int iStatus = ::fcntl(iFile, F_GETFL);
    std::FILE* pFile = nullptr;
    if (::fstat(iFile, &st) == 0 && S_ISREG(st.st_mode) && (!bOneName || st.st_nlink == 1) && iStatus >= 0 &&
        ::fcntl(iFile, F_SETFL, iStatus & ~O_NONBLOCK) == 0) {
        pFile = ::fdopen(iFile, pcMode);
    }
    if (pFile == nullptr) {
        ::close(iFile);
    }
    return pFile;
}

// Opens the existing host file sHost for reading; folders, devices and FIFOs
// are not files. Not blocking: a FIFO in the file's place must not hold the
// open, and the type is seen on the opened object itself.
std::FILE* OpenForReading(const std::string& sHost, const char* pcMode) {
    const int iFile = ::open(sHost.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    return iFile >= 0 ? AdoptPlainFile(iFile, false, pcMode) : nullptr;
}

// Opens the host file sHost to be changed in place (bAppend: for appending,
// made when missing). What is written there must reach no other file: the
// open refuses a link in the file's own place (links to the folders above
// are followed), and a file with another name (a hard link) is refused,
// seen on the opened file itself.
std::FILE* OpenInPlace(const std::string& sHost, bool bAppend, const char* pcMode) {
    // Not blocking: a FIFO in the file's place must not hold the open.
    const int iFlags = O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (bAppend ? O_CREAT | O_APPEND : 0);
    const int iFile = ::open(sHost.c_str(), iFlags, 0666);
    return iFile >= 0 ? AdoptPlainFile(iFile, true, pcMode) : nullptr;
}

// A position or size that 32 bits cannot hold reads as the largest they can,
// which no stored format allows: such a file is damaged, never taken for a
// small one.
uint32_t Saturated(long lValue) {
    if (lValue <= 0) {
        return 0;
    }
    return uint64_t(lValue) >= uint64_t(File::c_uiSaturated) ? File::c_uiSaturated : uint32_t(lValue);
}

}  // namespace

File::File()
    : m_fResult(FR_INVALID_OBJECT), m_file(nullptr), m_bOpen(false), m_bWritable(false), m_bWriteFailed(false), m_eLast(dNone) {}

File::~File() { Close(); }

File::File(File&& other) noexcept
    : file::AbstractFile(other),
      m_fResult(other.m_fResult),
      m_file(other.m_file),
      m_bOpen(other.m_bOpen),
      m_bWritable(other.m_bWritable),
      m_bWriteFailed(other.m_bWriteFailed),
      m_eLast(other.m_eLast) {
    other.m_file = nullptr;
    other.m_bOpen = false;
    other.m_fResult = FR_INVALID_OBJECT;
    other.m_eLast = dNone;
}

File& File::operator=(File&& other) noexcept {
    if (this != &other) {
        Close();
        m_fResult = other.m_fResult;
        m_file = other.m_file;
        m_bOpen = other.m_bOpen;
        m_bWritable = other.m_bWritable;
        m_bWriteFailed = other.m_bWriteFailed;
        m_eLast = other.m_eLast;
        other.m_file = nullptr;
        other.m_bOpen = false;
        other.m_fResult = FR_INVALID_OBJECT;
        other.m_eLast = dNone;
    }
    return *this;
}

bool File::CheckOpen() {
    if (!m_bOpen) {
        m_fResult = FR_INVALID_OBJECT;
        return false;
    }
    return true;
}

// C stdio needs a positioning call between reading and writing.
void File::SetDirection(Direction eDir) {
    if (m_eLast != dNone && m_eLast != eDir) {
        std::fseek(m_file, 0, SEEK_CUR);
    }
    m_eLast = eDir;
}

bool File::Open(const char* pcFileName, file::Access eAccess) { return OpenHost(pcFileName, eAccess, false); }

bool File::Create(const char* pcFileName) { return OpenHost(pcFileName, file::aWriteNew, true); }

bool File::OpenHost(const char* pcFileName, file::Access eAccess, bool bExclusive) {
    if (m_bOpen) {
        Close();
    }
    const bool bNew = eAccess == file::aWriteNew;
    std::string sHost;
    const FRESULT fr = bNew ? host::MapEntry(pcFileName, sHost) : host::Map(pcFileName, sHost);
    if (fr != FR_OK) {
        m_fResult = fr;
        return false;
    }
    m_fResult = FR_DISK_ERR;
    const char* pcMode = ModeOf(eAccess);
    if (pcMode == nullptr || fault::HitOpen()) {
        return false;
    }
    fault::AtOpen(sHost.c_str());
    std::FILE* pFile = nullptr;
    if (bNew) {
        pFile = bExclusive ? CreateExclusive(sHost) : CreateNew(sHost);
    } else if (eAccess == file::aRead) {
        pFile = OpenForReading(sHost, pcMode);
    } else {
        pFile = OpenInPlace(sHost, eAccess == file::aWrite, pcMode);
    }
    if (pFile == nullptr) {
        return false;
    }
    struct stat st;
    if (::fstat(::fileno(pFile), &st) != 0 || !S_ISREG(st.st_mode)) {
        std::fclose(pFile);
        return false;
    }
    m_file = pFile;
    m_bOpen = true;
    m_bWritable = eAccess != file::aRead;
    m_bWriteFailed = false;
    m_eLast = dNone;
    m_fResult = FR_OK;
    return true;
}

bool File::Close() {
    if (m_bOpen) {
        const bool bFault = m_bWritable && fault::Hit(fault::opClose);
        m_fResult = std::fclose(m_file) == 0 && !bFault ? FR_OK : FR_DISK_ERR;
        m_file = nullptr;
        m_bOpen = false;
        m_eLast = dNone;
    }
    return m_fResult == FR_OK;
}

bool File::Sync() {
    if (!CheckOpen()) {
        return false;
    }
    m_fResult = FR_DISK_ERR;
    if ((m_bWritable && fault::Hit(fault::opFlush)) || std::fflush(m_file) != 0) {
        return false;
    }
    // Handed to the system is not yet on the device: a power cut would lose it.
    if ((m_bWritable && fault::Hit(fault::opForce)) || ::fsync(::fileno(m_file)) != 0) {
        return false;
    }
    m_fResult = FR_OK;
    return true;
}

int32_t File::Read(void* pData, uint32_t uiBytes) {
    if (!CheckOpen()) {
        return -1;
    }
    if (uiBytes > c_uiMaxTransfer) {
        uiBytes = c_uiMaxTransfer;
    }
    assert(pData != nullptr || uiBytes == 0);
    SetDirection(dRead);
    if (uiBytes > 0 && fault::HitRead()) {
        m_fResult = FR_DISK_ERR;
        return -1;
    }
    const size_t uiRead = uiBytes > 0 ? std::fread(pData, 1, uiBytes, m_file) : 0;
    if (uiRead < 1) {
        m_fResult = FR_DISK_ERR;
        return -1;
    }
    m_fResult = FR_OK;
    return int32_t(uiRead);
}

int32_t File::Write(const void* pData, uint32_t uiBytes) {
    if (!CheckOpen()) {
        return -1;
    }
    if (uiBytes > c_uiMaxTransfer) {
        m_fResult = FR_DISK_ERR;
        m_bWriteFailed = true;
        return -1;
    }
    assert(pData != nullptr || uiBytes == 0);
    SetDirection(dWrite);
    if (uiBytes > 0 && fault::Hit(fault::opWrite)) {
        // A failing card keeps part of the block.
        std::fwrite(pData, 1, uiBytes / 2, m_file);
        m_fResult = FR_DISK_ERR;
        m_bWriteFailed = true;
        return -1;
    }
    const size_t uiWritten = uiBytes > 0 ? std::fwrite(pData, 1, uiBytes, m_file) : 0;
    if (uiWritten != uiBytes) {
        m_fResult = FR_DISK_ERR;
        m_bWriteFailed = true;
        return -1;
    }
    m_fResult = FR_OK;
    return int32_t(uiBytes);
}

void File::ClearError() {
    if (m_bOpen) {
        std::clearerr(m_file);
    }
    m_bWriteFailed = false;
}

bool File::WriteForced(uint32_t uiPos, const void* pData, uint32_t uiBytes, uint8_t uiAttempts) {
    for (uint8_t uiAttempt = 0; uiAttempt < uiAttempts; ++uiAttempt) {
        if (uiAttempt > 0) {
            ClearError();  // this attempt writes every byte the failed one may have left out
        }
        if (Seek(uiPos) && Write(pData, uiBytes) == int32_t(uiBytes) && Sync()) {
            return true;
        }
    }
    return false;
}

bool File::Seek(uint32_t uiPos) {
    if (!CheckOpen()) {
        return false;
    }
    if (uiPos == c_uiSaturated) {
        m_fResult = FR_DISK_ERR;  // a saturated size or position names no place in the file
        return false;
    }
    m_fResult = std::fseek(m_file, long(uiPos), SEEK_SET) == 0 ? FR_OK : FR_DISK_ERR;
    m_eLast = dNone;
    return m_fResult == FR_OK;
}

uint32_t File::GetPos() {
    if (!m_bOpen) {
        return 0;
    }
    return Saturated(std::ftell(m_file));
}

uint32_t File::GetSize() {
    if (!m_bOpen) {
        return 0;
    }
    const long lPos = std::ftell(m_file);
    long lSize = 0;
    if (lPos >= 0 && std::fseek(m_file, 0, SEEK_END) == 0) {
        lSize = std::ftell(m_file);
        std::fseek(m_file, lPos, SEEK_SET);
    }
    m_eLast = dNone;
    return Saturated(lSize);
}

bool File::Truncate() {
    if (!CheckOpen()) {
        return false;
    }
    m_fResult = FR_DISK_ERR;
    if (std::fflush(m_file) != 0) {
        return false;
    }
    const long lPos = std::ftell(m_file);
    if (lPos < 0) {
        return false;
    }
    const bool bCut = ::ftruncate(::fileno(m_file), off_t(lPos)) == 0;
    // Drop whatever stdio still buffers from beyond the cut.
    std::fseek(m_file, lPos, SEEK_SET);
    m_eLast = dNone;
    if (bCut) {
        m_fResult = FR_OK;
    }
    return bCut;
}

char* File::ReadLine(char* pLineBuf, int iBufSize) {
    if (pLineBuf == nullptr || iBufSize < 1) {
        return nullptr;
    }
    pLineBuf[0] = '\0';
    if (!CheckOpen()) {
        return nullptr;
    }
    if (iBufSize < 2) {
        return nullptr;  // no room for a character: never consume
    }
    SetDirection(dRead);
    if (fault::HitRead()) {
        m_fResult = FR_DISK_ERR;
        return nullptr;
    }
    char* pcLine = std::fgets(pLineBuf, iBufSize, m_file);
    m_fResult = pcLine != nullptr ? FR_OK : FR_DISK_ERR;
    return pcLine;
}

bool File::ReadAll(std::string& ss) {
    ss.clear();
    if (!CheckOpen()) {
        return false;
    }
    ss.reserve(size_t(GetSize()) + 3);
    char achBlock[c_uiReadAllBlock];
    int32_t iRead;
    while ((iRead = Read(achBlock, c_uiReadAllBlock)) >= 1) {
        ss.append(achBlock, size_t(iRead));
    }
    return !ss.empty();
}

}  // namespace fat
