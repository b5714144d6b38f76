#include "Common/Application/UpdatePackage.h"

#include <strings.h>

#include <algorithm>
#include <cassert>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>

#include "Common/Fat/CommitFile.h"
#include "Common/Fat/Fat.h"
#include "Common/Fat/HostPath.h"

namespace update {

namespace {

// Write attempts of one batch before the unpacking ends.
const uint8_t c_uiWriteAttempts = 3;

// The updater's own folder for the files being written; no entry may name it,
// so a temporary name never meets a contained or a user's file.
const char* const c_pcStagingFolder = "0:/UPDSTAGE";
const char* const c_pcStagingName = "UPDSTAGE";

bool IsForbidden(unsigned char uch) { return uch < 0x20 || uch == 0x7F || uch == ':' || uch == '\\'; }

// Every component between slashes is a plain name: not empty, not "." or "..".
bool HasPlainComponents(const char* pcRest) {
    const char* pcStart = pcRest;
    while (true) {
        const char* pcEnd = std::strchr(pcStart, '/');
        const size_t uiLen = pcEnd != nullptr ? size_t(pcEnd - pcStart) : std::strlen(pcStart);
        if (uiLen == 0 || (uiLen == 1 && pcStart[0] == '.') || (uiLen == 2 && pcStart[0] == '.' && pcStart[1] == '.')) {
            return false;
        }
        if (pcEnd == nullptr) {
            return true;
        }
        pcStart = pcEnd + 1;
    }
}

// The first component of the name (after one leading slash) is the staging folder.
bool IsInStaging(const char* pcName) {
    const char* pcRest = pcName[0] == '/' ? pcName + 1 : pcName;
    const size_t uiLen = std::strlen(c_pcStagingName);
    return strncasecmp(pcRest, c_pcStagingName, uiLen) == 0 && (pcRest[uiLen] == '/' || pcRest[uiLen] == '\0');
}

}  // namespace

UpdatePackage::UpdatePackage()
    : m_eState(sIdle),
      m_bOutputOpen(false),
      m_uiUpdateFileSize(0),
      m_uiNextFileIndicator(0),
      m_uiFileCopyTotalCnt(0),
      m_uiSizeOfFile(0),
      m_uiAlreadyCopied(0),
      m_uiFileIndex(0),
      m_acOutputFile(),
      m_acTempFile(),
      m_dataBuf() {
    m_updateHeader.Clear();
    m_fileHeader.Clear();
    // What an unpacking cut short by a crash left in the staging folder.
    core::RemoveTemporaries(c_pcStagingFolder, nullptr);
    fat::RemoveEmptyFolder(c_pcStagingFolder);
}

UpdatePackage::~UpdatePackage() {
    if (m_eState == sUnpacking) {
        Fail();  // never leave a temporary file behind
    }
}

bool UpdatePackage::MakeDestinationPath(const FileHeader& rHeader, char (&acPath)[c_uiPathSize]) {
    acPath[0] = '\0';
    const char* pcName = rHeader.acFileName;
    if (std::memchr(pcName, '\0', FileHeader::c_uiNameSize) == nullptr) {
        return false;
    }
    for (const char* pc = pcName; *pc != '\0'; ++pc) {
        if (IsForbidden(static_cast<unsigned char>(*pc))) {
            return false;
        }
    }
    // One leading slash is the volume root.
    const bool bRooted = pcName[0] == '/';
    if (!HasPlainComponents(bRooted ? pcName + 1 : pcName) || IsInStaging(pcName)) {
        return false;
    }
    const int iLen = std::snprintf(acPath, c_uiPathSize, bRooted ? "0:%s" : "0:/%s", pcName);
    if (iLen < 0 || size_t(iLen) >= c_uiPathSize) {
        acPath[0] = '\0';
        return false;  // never cut into another name
    }
    return true;
}

bool UpdatePackage::Start(const char* pFileName) {
    if (m_eState == sUnpacking) {
        return false;
    }
    m_eState = sIdle;
    m_updateHeader.Clear();
    m_fileHeader.Clear();
    m_updateHelper.SetUpdateHeader(nullptr);
    m_updateHelper.ResetDecodePointer();
    m_uiUpdateFileSize = 0;
    m_uiNextFileIndicator = 0;
    m_uiFileCopyTotalCnt = 0;
    m_uiSizeOfFile = 0;
    m_uiAlreadyCopied = 0;
    m_acOutputFile[0] = '\0';
    m_acTempFile[0] = '\0';

    if (pFileName == nullptr || !m_fileInput.Open(pFileName, file::aRead)) {
        return false;
    }
    uint8_t abyImage[UpdateHeader::c_uiSize];
    if (m_fileInput.Read(abyImage, sizeof abyImage) != int32_t(sizeof abyImage)) {
        m_fileInput.Close();
        return false;
    }
    m_updateHeader.Decode(abyImage);
    if (!m_updateHeader.IsValid()) {
        m_updateHeader.Clear();
        m_fileInput.Close();
        return false;
    }
    m_updateHelper.SetUpdateHeader(&m_updateHeader);
    m_uiUpdateFileSize = m_fileInput.GetSize();
    if (m_uiUpdateFileSize > c_uiMaxPackageSize || !HasSoundEntries()) {
        m_updateHeader.Clear();
        m_fileInput.Close();
        return false;
    }
    m_uiFileIndex = 0;
    m_uiNextFileIndicator = UpdateHeader::c_uiSize;
    m_uiFileCopyTotalCnt = m_uiNextFileIndicator;
    m_eState = sUnpacking;
    if (m_uiNextFileIndicator >= m_uiUpdateFileSize) {
        m_fileInput.Close();
        m_eState = sDone;  // a package without files
        return true;
    }
    if (!OpenNextFile()) {
        Fail();
        return false;
    }
    return true;
}

UpdatePackage::State UpdatePackage::Step() {
    if (m_eState != sUnpacking) {
        return m_eState;
    }
    if (m_uiAlreadyCopied >= m_uiSizeOfFile) {
        if (!FinishFile()) {
            Fail();
            return m_eState;
        }
        m_uiNextFileIndicator += m_uiSizeOfFile;  // bounded by the package size when the file was opened
        if (m_uiNextFileIndicator >= m_uiUpdateFileSize) {
            m_fileInput.Close();
            fat::RemoveEmptyFolder(c_pcStagingFolder);
            m_eState = sDone;
        } else if (!OpenNextFile()) {
            Fail();
        }
        return m_eState;
    }
    uint32_t uiBytes = m_uiSizeOfFile - m_uiAlreadyCopied;
    if (uiBytes > c_uiBatchSize) {
        uiBytes = c_uiBatchSize;
    }
    // The size was checked against the package: a short read means the
    // package changed or cannot be read, and retrying would not end.
    if (m_fileInput.Read(m_dataBuf, uiBytes) != int32_t(uiBytes)) {
        Fail();
        return m_eState;
    }
    m_updateHelper.DecodeArray(m_dataBuf, uiBytes);
    m_uiFileCopyTotalCnt += uiBytes;
    if (!WriteBatch(uiBytes)) {
        Fail();
        return m_eState;
    }
    m_uiAlreadyCopied += uiBytes;
    return m_eState;
}

uint8_t UpdatePackage::GetProgressPercentage() const {
    if (m_uiUpdateFileSize == 0) {
        return 0;
    }
    const uint64_t uiPercent = uint64_t(m_uiFileCopyTotalCnt) * 100u / m_uiUpdateFileSize;
    return static_cast<uint8_t>(uiPercent > 100u ? 100u : uiPercent);
}

bool UpdatePackage::OpenNextFile() {
    m_uiSizeOfFile = 0;
    m_uiAlreadyCopied = 0;
    const uint64_t uiLeft = uint64_t(m_uiUpdateFileSize) - m_uiNextFileIndicator;
    if (uiLeft < FileHeader::c_uiSize) {
        return false;  // the package ends inside a file header
    }
    uint8_t abyImage[FileHeader::c_uiSize];
    if (!m_fileInput.Seek(m_uiNextFileIndicator) ||
        m_fileInput.Read(abyImage, sizeof abyImage) != int32_t(sizeof abyImage)) {
        return false;
    }
    m_updateHelper.ResetDecodePointer();
    m_updateHelper.DecodeArray(abyImage, sizeof abyImage);
    m_fileHeader.Decode(abyImage);
    m_uiNextFileIndicator += FileHeader::c_uiSize;
    m_uiFileCopyTotalCnt = m_uiNextFileIndicator;

    if (uint64_t(FileHeader::c_uiSize) + m_fileHeader.uiFileSize > uiLeft) {
        return false;  // the file would reach beyond the package
    }
    if (!MakeDestinationPath(m_fileHeader, m_acOutputFile)) {
        return false;
    }
    std::snprintf(m_acTempFile, sizeof m_acTempFile, "%s/%u.tmp", c_pcStagingFolder, unsigned(++m_uiFileIndex));
    if (m_fileHeader.acFileName[0] == '/') {
        MakeFolders(m_fileHeader.acFileName);
    }
    fat::MakePath(c_pcStagingFolder);
    if (!HasDestinationFolder() || !m_fileOutput.Open(m_acTempFile, file::aWriteNew)) {
        m_acTempFile[0] = '\0';
        return false;
    }
    m_bOutputOpen = true;
    m_uiSizeOfFile = m_fileHeader.uiFileSize;
    return true;
}

// Walks every file header before anything is written: true when each one
// lies whole in the package with a valid destination and a size within the
// package, the package ends exactly after the last file, no two entries name
// the same destination, no entry names a folder on another one's way (names
// compared as the volume does, without regard to case), every destination is
// one the commit can replace, and there are at most c_uiMaxFiles entries.
bool UpdatePackage::HasSoundEntries() {
    std::set<std::string> setFiles;
    std::set<std::string> setFolders;  // on the way of the files
    UpdateHelper helper;
    helper.SetUpdateHeader(&m_updateHeader);
    uint64_t uiPos = UpdateHeader::c_uiSize;
    while (uiPos < m_uiUpdateFileSize) {
        uint8_t abyImage[FileHeader::c_uiSize];
        if (setFiles.size() >= c_uiMaxFiles || uiPos + FileHeader::c_uiSize > m_uiUpdateFileSize ||
            !m_fileInput.Seek(uint32_t(uiPos)) ||
            m_fileInput.Read(abyImage, sizeof abyImage) != int32_t(sizeof abyImage)) {
            return false;
        }
        helper.ResetDecodePointer();
        helper.DecodeArray(abyImage, sizeof abyImage);
        FileHeader header;
        header.Decode(abyImage);
        char acPath[c_uiPathSize];
        uiPos += FileHeader::c_uiSize + uint64_t(header.uiFileSize);
        if (uiPos > m_uiUpdateFileSize || !MakeDestinationPath(header, acPath) || !core::IsReplaceable(acPath)) {
            return false;
        }
        std::string sName(acPath);
        std::transform(sName.begin(), sName.end(), sName.begin(), fat::host::FoldCase);
        if (!setFiles.insert(sName).second) {
            return false;
        }
        // "0:/" starts every destination; each further slash ends a folder.
        for (size_t uiSlash = sName.find('/', 3); uiSlash != std::string::npos; uiSlash = sName.find('/', uiSlash + 1)) {
            setFolders.insert(sName.substr(0, uiSlash));
        }
    }
    for (const std::string& sFolder : setFolders) {
        if (setFiles.count(sFolder) != 0) {
            return false;
        }
    }
    return true;
}

// The folder the current file goes to exists (the file itself is made only
// when complete, so a missing folder shows here).
bool UpdatePackage::HasDestinationFolder() const {
    const char* pcSlash = std::strrchr(m_acOutputFile, '/');
    assert(pcSlash != nullptr);  // a destination path is "0:/..."
    const std::string sFolder(m_acOutputFile, size_t(pcSlash - m_acOutputFile) + 1);
    fat::Dir dir;
    return dir.Open(sFolder.c_str());
}

// Makes "0:" followed by the name up to each further slash; errors show when
// the file is created.
void UpdatePackage::MakeFolders(const char* pcName) {
    char acFolder[c_uiPathSize];
    for (const char* pc = std::strchr(pcName + 1, '/'); pc != nullptr; pc = std::strchr(pc + 1, '/')) {
        std::snprintf(acFolder, sizeof acFolder, "0:%.*s", int(pc - pcName), pcName);
        fat::MakePath(acFolder);
    }
}

bool UpdatePackage::WriteBatch(uint32_t uiBytes) {
    return m_fileOutput.WriteForced(m_uiAlreadyCopied, m_dataBuf, uiBytes, c_uiWriteAttempts);
}

bool UpdatePackage::FinishFile() {
    m_bOutputOpen = false;
    const bool bCommitted = core::CommitFile(m_fileOutput, m_acTempFile, m_acOutputFile, true);
    m_acTempFile[0] = '\0';  // moved into place, or removed
    return bCommitted;
}

void UpdatePackage::Fail() {
    m_fileInput.Close();
    if (m_bOutputOpen) {
        m_fileOutput.Close();
        m_bOutputOpen = false;
    }
    if (m_acTempFile[0] != '\0') {
        fat::Delete(m_acTempFile);
        m_acTempFile[0] = '\0';
    }
    fat::RemoveEmptyFolder(c_pcStagingFolder);
    m_eState = sFailed;
}

}  // namespace update
