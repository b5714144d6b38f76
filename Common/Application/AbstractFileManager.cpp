/*
 * Implements the base file manager: copy paths and progress, the file list of a search, and the
 * Process dispatch. The hooks defined here do nothing and report no result (DeleteAllBin reports
 * success). StartCopyFile records both paths and sets mode tmCopy. Each later Process call then
 * runs one CopyNextBatch step while the mode stays tmCopy, and InitializeTranfer returns
 * everything to idle.
 */
#include "Common/Application/AbstractFileManager.h"

#include <cstring>

namespace core {

namespace {

// Copies a path that fits its field; false (field emptied) for one that would be cut.
bool CopyPath(char (&acDest)[AbstractFileManager::c_uiPathSize], const char* pcSrc) {
    // Emptied first, so a refused path leaves an empty field.
    acDest[0] = '\0';
    if (pcSrc == nullptr) {
        return false;
    }
    const size_t uiLen = std::strlen(pcSrc);
    // The terminator needs one byte, so 49 characters fit and 50 do not; an empty path is refused
    // as well.
    if (uiLen == 0 || uiLen >= sizeof acDest) {
        return false;
    }
    std::memcpy(acDest, pcSrc, uiLen + 1);
    return true;
}

}  // namespace

AbstractFileManager::AbstractFileManager()
    : m_bTransfer(false),
      m_acListFiles(),
      m_uiNumberOfFiles(0),
      m_uiSizeOfOriginal(0),
      m_iFileSizeLimit(-1),
      m_uiAlreadyCopied(0),
      m_acInputFile(),
      m_acOutputFile(),
      m_TransferMode(tmIdle),
      m_bTransferFailed(false) {}

AbstractFileManager::~AbstractFileManager() = default;

uint8_t AbstractFileManager::GetProgressPercentage() {
    // A zero original size would divide by zero, so it reports 0.
    if (m_uiSizeOfOriginal == 0) {
        return 0;
    }
    if (m_uiAlreadyCopied >= m_uiSizeOfOriginal) {
        return 100;
    }
    // The result is truncated: 511 of 1024 bytes gives 49.9, reported as 49.
    return static_cast<uint8_t>(static_cast<double>(m_uiAlreadyCopied) / m_uiSizeOfOriginal * 100.0);
}

bool AbstractFileManager::StartCopyFile(const char* pInputFile, const char* pOutputFile) {
    if (m_bTransfer) {
        return false;
    }
    // Clears the counters and paths of the previous transfer before the new paths are recorded.
    InitializeTranfer();
    m_bTransferFailed = false;
    // A path cut to fit would name another file.
    if (!CopyPath(m_acInputFile, pInputFile) || !CopyPath(m_acOutputFile, pOutputFile)) {
        // Resets again, so no half-recorded path stays behind and the mode is idle.
        InitializeTranfer();
        return false;
    }
    m_bTransfer = true;
    m_TransferMode = tmCopy;
    return true;
}

uint8_t AbstractFileManager::SearchForTSK(const char* /*pFilePath*/) {
    return 0;
}

bool AbstractFileManager::SearchForFlarmInfo(uint32_t /*uiId*/, sFlarmNet& /*rec*/) {
    return false;
}

bool AbstractFileManager::SearchForFlarmCustomInfo(uint32_t /*uiId*/, sFlarmNet& /*rec*/) {
    return false;
}

bool AbstractFileManager::UpdateFlarmCustomInfo(uint32_t /*uiId*/, sFlarmNet& /*rec*/) {
    return false;
}

bool AbstractFileManager::Update(const char* /*pFileName*/) {
    return false;
}

bool AbstractFileManager::CopyFlight(const char* /*pIGC*/) {
    return false;
}

bool AbstractFileManager::DeleteAllBin() { return true; }

void AbstractFileManager::SetFileSizeLimit(int32_t iLimit) {
    m_iFileSizeLimit = iLimit;
}

void AbstractFileManager::CopyNextBatch() {}

void AbstractFileManager::CopyNextBatchKML() {}

void AbstractFileManager::Process() {
    if (m_TransferMode == tmCopy) {
        CopyNextBatch();
    } else if (m_TransferMode == tmCopyKML) {
        CopyNextBatchKML();
    }
}

void AbstractFileManager::InitializeFileSearch() {
    std::memset(m_acListFiles, 0, sizeof m_acListFiles);
    m_uiNumberOfFiles = 0;
}

void AbstractFileManager::InitializeTranfer() {
    m_TransferMode = tmIdle;
    m_bTransfer = false;
    m_uiSizeOfOriginal = 0;
    m_uiAlreadyCopied = 0;
    m_acInputFile[0] = '\0';
    m_acOutputFile[0] = '\0';
}

const char* AbstractFileManager::GetFileName(uint8_t i) const {
    // The check against c_uiMaxFiles also guards the array if the count ever exceeds it.
    return i < m_uiNumberOfFiles && i < c_uiMaxFiles ? m_acListFiles[i] : "";
}

}  // namespace core
