#include "Common/Application/FileManager.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "Common/Application/AbstractLogger.h"
#include "Common/Fat/CommitFile.h"
#include "Common/Fat/Fat.h"
#include "Common/Fat/HostPath.h"
#include "Common/Format.h"

namespace core {

namespace {

const char* const c_pcTasksMark = "-----Related Tasks-----";
const int c_iMaxTaskFields = 20;
// Longest flight path formed by CopyFlight, in characters.
const size_t c_uiFlightPath = 40;

using fat::host::FoldCase;
using fat::host::SameName;

bool IsDotEntry(const char* pcName) {
    return std::strcmp(pcName, ".") == 0 || std::strcmp(pcName, "..") == 0;
}

// Host status of an entry of a mapped folder; false when it is no plain file.
bool StatPlainFile(const std::string& sHostFolder, const char* pcName, struct stat& st) {
    const std::string sPath = sHostFolder + "/" + pcName;
    return ::stat(sPath.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}


// pcName is "<flight>.IGC" or "<flight>.KML" (any case) of a flight the
// recorder holds: a flight copy or export of this program.
bool IsFlightOnCard(const char* pcName) {
    const char* pcDot = std::strrchr(pcName, '.');
    if (pcDot == nullptr || (common::StrCaseCmp(pcDot, ".IGC") != 0 && common::StrCaseCmp(pcDot, ".KML") != 0)) {
        return false;
    }
    const std::string sFlight(pcName, size_t(pcDot - pcName));
    if (!igclogger::IsPlainFileName(sFlight.c_str(), c_uiFlightPath)) {
        return false;
    }
    char acPath[c_uiFlightPath + 1];
    const int iLen = std::snprintf(acPath, sizeof acPath, "0:/FLIGHTS/%s.IGC", sFlight.c_str());
    std::string sHost;
    struct stat st;
    return iLen > 0 && size_t(iLen) < sizeof acPath && fat::host::Map(acPath, sHost) == FR_OK &&
           ::stat(sHost.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Removes a file; true when nothing stands at its name afterwards.
bool Remove(const std::string& sPath) {
    return fat::Delete(sPath.c_str()) == FR_OK || fat::NothingAt(sPath.c_str());
}

}  // namespace

FileManager::FileManager()
    : AbstractFileManager(), m_bUpdate(false), m_uiReadFailures(0), m_eKind(kCopy), m_dataBuf() {
    // What a flight copy or a KML export cut short by a crash left on the
    // card; any other file there is the pilot's.
    RemoveTemporaries("1:/", IsFlightOnCard);
}

FileManager::~FileManager() {
    // A copy cut short by the end of the run leaves no partial file.
    if (m_bTransfer && m_TransferMode == tmCopy && !m_bUpdate) {
        FailCopy();
    }
}

uint8_t FileManager::GetProgressPercentage() {
    switch (m_eKind) {
        case kUpdate:
            return m_updatePackage.GetProgressPercentage();
        case kKml:
            return m_kmlExport.GetProgressPercentage();
        case kCopy:
            break;
    }
    return AbstractFileManager::GetProgressPercentage();
}

// --- Searches -----------------------------------------------------------------------

uint8_t FileManager::SearchForFiles(const char* pPath, const char* pConditions) {
    InitializeFileSearch();
    if (pPath == nullptr || pConditions == nullptr || pConditions[0] == '\0') {
        return 0;
    }
    fat::Dir dir;
    std::string sHostFolder;
    if (!dir.Open(pPath) || fat::host::Map(pPath, sHostFolder) != FR_OK) {
        return 0;
    }
    fat::FileInfo info;
    while (m_uiNumberOfFiles < c_uiMaxFiles && dir.GetNextInfo(info)) {
        ResetWdt();
        const char* pcName = info.GetDosName();
        if (IsDotEntry(pcName)) {
            continue;
        }
        // Host names have no 8.3 form: the extension follows the last point.
        const char* pcDot = std::strrchr(pcName, '.');
        if (pcDot == nullptr || pcDot == pcName || !SameName(pcDot + 1, pConditions)) {
            continue;
        }
        // A name that does not fit the list could not be opened again.
        const size_t uiLen = size_t(pcDot - pcName);
        if (uiLen >= c_uiFileNameSize) {
            continue;
        }
        // Folders, and names the listing had to cut, are no files to offer.
        struct stat st;
        if (!StatPlainFile(sHostFolder, pcName, st)) {
            continue;
        }
        if (m_iFileSizeLimit != -1 && int64_t(st.st_size) >= int64_t(m_iFileSizeLimit)) {
            continue;
        }
        std::memcpy(m_acListFiles[m_uiNumberOfFiles], pcName, uiLen);
        m_acListFiles[m_uiNumberOfFiles][uiLen] = '\0';
        ++m_uiNumberOfFiles;
    }
    if (m_uiNumberOfFiles == c_uiMaxFiles) {
        m_iFileSizeLimit = -1;
    }
    return m_uiNumberOfFiles;
}

bool FileManager::DeleteFiles(const char* pPath) {
    return pPath != nullptr && fat::Delete(pPath) == FR_OK;
}

bool FileManager::DeleteAllBin() {
    // Collected first: removing entries while listing them is not well
    // defined. A file that could not be listed or looked at may be left.
    std::vector<std::string> vNames;
    bool bAll = fat::ListFiles("0:/", true, vNames);
    for (const std::string& sName : vNames) {
        const size_t uiLen = sName.size();
        if (uiLen >= 3 && SameName(sName.c_str() + uiLen - 3, "BIN") && !Remove("0:/" + sName)) {
            bAll = false;
        }
    }
    return bAll;
}

uint8_t FileManager::SearchForTSK(const char* pFilePath) {
    InitializeFileSearch();
    fat::File file;
    if (pFilePath == nullptr || !file.Open(pFilePath, file::aRead)) {
        return 0;
    }
    char acLine[c_iTaskLineSize + 1];
    bool bTasks = false;
    bool bContinues = false;
    while (m_uiNumberOfFiles < c_uiMaxFiles && file.ReadLine(acLine, sizeof acLine) != nullptr) {
        ResetWdt();
        size_t uiLen = std::strlen(acLine);
        // The rest of a line longer than the buffer is no line of its own.
        const bool bContinuation = bContinues;
        bContinues = uiLen == 0 || acLine[uiLen - 1] != '\n';
        if (bContinuation) {
            continue;
        }
        while (uiLen > 0 && (acLine[uiLen - 1] == '\n' || acLine[uiLen - 1] == '\r')) {
            acLine[--uiLen] = '\0';
        }
        if (!bTasks) {
            bTasks = std::strncmp(acLine, c_pcTasksMark, std::strlen(c_pcTasksMark)) == 0;
            continue;
        }
        if (acLine[0] != '"' && !(acLine[0] == ',' && acLine[1] == '"')) {
            continue;
        }
        char* apcFields[c_iMaxTaskFields];
        if (common::SplitString(acLine, ',', apcFields, c_iMaxTaskFields, false) <= 1) {
            continue;
        }
        char* pcEntry = m_acListFiles[m_uiNumberOfFiles];
        if (apcFields[0][0] == '\0') {
            std::snprintf(pcEntry, c_uiFileNameSize, "TSK %u", unsigned(m_uiNumberOfFiles) + 1u);
        } else {
            common::CopyString(pcEntry, apcFields[0], int(c_uiFileNameSize));
        }
        CheckString(pcEntry, int16_t(std::strlen(pcEntry)));
        ++m_uiNumberOfFiles;
    }
    file.Close();
    return m_uiNumberOfFiles;
}

void FileManager::CheckString(char* pcString, int16_t iLen) {
    if (pcString == nullptr) {
        return;
    }
    for (int16_t i = 0; i < iLen; ++i) {
        const unsigned char uch = static_cast<unsigned char>(pcString[i]);
        char ch = '?';
        if (uch >= 0x20 && uch <= 0x7A) {
            ch = FoldCase(char(uch));
        } else {
            switch (uch) {
                case 0xC4:  // A with diaeresis
                    ch = 'A';
                    break;
                case 0xD6:  // O with diaeresis
                case 0xD8:  // O with stroke
                    ch = 'O';
                    break;
                case 0xDC:  // U with diaeresis
                    ch = 'U';
                    break;
                case 0xDF:  // sharp s
                    ch = 's';
                    break;
                case 0xE4:  // a with diaeresis
                case 0xE6:  // ae
                    ch = 'a';
                    break;
                case 0xE9:  // e with acute
                    ch = 'e';
                    break;
                case 0xF3:  // o with acute
                case 0xF6:  // o with diaeresis
                case 0xF8:  // o with stroke
                    ch = 'o';
                    break;
                case 0xFC:  // u with diaeresis
                    ch = 'u';
                    break;
                default:
                    break;
            }
        }
        pcString[i] = ch;
    }
}

// --- FLARM identities ---------------------------------------------------------------

bool FileManager::SearchForFlarmInfo(uint32_t uiId, sFlarmNet& rec) {
    if (SearchForFlarmCustomInfo(uiId, rec)) {
        return true;
    }
    return m_flarmNet.Search(uiId, rec);
}

bool FileManager::SearchForFlarmCustomInfo(uint32_t uiId, sFlarmNet& rec) {
    return m_flarmCustom.Search(uiId, rec);
}

bool FileManager::UpdateFlarmCustomInfo(uint32_t uiId, sFlarmNet& rec) {
    return m_flarmCustom.Update(uiId, rec);
}

// --- Copies -------------------------------------------------------------------------

bool FileManager::StartCopyFile(const char* pInputFile, const char* pOutputFile) {
    if (!AbstractFileManager::StartCopyFile(pInputFile, pOutputFile)) {
        return false;
    }
    m_eKind = kCopy;
    m_uiReadFailures = 0;
    // The copy is written to a temporary file and moved over the destination
    // when complete; creating it would empty a source that is the same file.
    const std::string sTemp = TempFileOf(m_acOutputFile);
    // A source whose size reads saturated (4 GiB or more) has no length to copy.
    if (!m_FileInput.Open(m_acInputFile, file::aRead) || fat::MayBeOneObject(m_acInputFile, m_acOutputFile) ||
        fat::MayBeOneObject(m_acInputFile, sTemp.c_str()) || m_FileInput.GetSize() == fat::File::c_uiSaturated) {
        m_FileInput.Close();
        InitializeTranfer();
        return false;
    }
    m_uiSizeOfOriginal = m_FileInput.GetSize();
    if (!m_FileOutput.Open(sTemp.c_str(), file::aWriteNew)) {
        m_FileInput.Close();
        InitializeTranfer();
        return false;
    }
    return true;
}

bool FileManager::CopyFlight(const char* pIGC) {
    if (!igclogger::IsPlainFileName(pIGC, c_uiFlightPath)) {
        return false;
    }
    char acInput[c_uiFlightPath + 1];
    char acOutput[c_uiFlightPath + 1];
    const int iIn = std::snprintf(acInput, sizeof acInput, "0:/FLIGHTS/%s.IGC", pIGC);
    const int iOut = std::snprintf(acOutput, sizeof acOutput, "1:/%s.IGC", pIGC);
    if (iIn < 0 || size_t(iIn) >= sizeof acInput || iOut < 0 || size_t(iOut) >= sizeof acOutput) {
        return false;  // a cut name would name another file
    }
    return StartCopyFile(acInput, acOutput);
}

void FileManager::CopyNextBatch() {
    if (m_bUpdate) {
        StepUpdate();
        return;
    }
    if (!m_bTransfer || m_TransferMode != tmCopy) {
        return;
    }
    ResetWdt();
    if (m_uiAlreadyCopied >= m_uiSizeOfOriginal) {
        m_FileInput.Close();
        // The last buffered bytes reach the file only now; a failed commit
        // removes the temporary file and keeps the destination as it was.
        EndTransfer(!CommitFile(m_FileOutput, m_acOutputFile, true));
        return;
    }
    uint32_t uiBytes = m_uiSizeOfOriginal - m_uiAlreadyCopied;
    if (uiBytes > c_uiBatchSize) {
        uiBytes = c_uiBatchSize;
    }
    // A source that ends early or cannot be read is tried again a bounded
    // number of times from the last copied position.
    if (!m_FileInput.Seek(m_uiAlreadyCopied) || m_FileInput.Read(m_dataBuf, uiBytes) != int32_t(uiBytes)) {
        if (++m_uiReadFailures >= c_uiAttempts) {
            FailCopy();
        }
        return;
    }
    m_uiReadFailures = 0;
    // A failed write is made again with the same bytes at the same place.
    if (m_FileOutput.WriteForced(m_uiAlreadyCopied, m_dataBuf, uiBytes, c_uiAttempts)) {
        m_uiAlreadyCopied += uiBytes;
        return;
    }
    FailCopy();
}

void FileManager::FailCopy() {
    m_FileInput.Close();
    m_FileOutput.Close();
    if (m_acOutputFile[0] != '\0') {
        fat::Delete(TempFileOf(m_acOutputFile).c_str());
    }
    EndTransfer(true);
}

void FileManager::EndTransfer(bool bFailed) {
    m_bTransfer = false;
    m_bUpdate = false;
    m_TransferMode = tmFinished;
    m_bTransferFailed = bFailed;
}

// --- Update packages ----------------------------------------------------------------

bool FileManager::Update(const char* pFileName) {
    if (m_bTransfer) {
        return false;
    }
    InitializeTranfer();
    m_bTransferFailed = false;
    m_eKind = kUpdate;
    m_updatePackage.Start(pFileName);
    switch (m_updatePackage.GetState()) {
        case update::UpdatePackage::sUnpacking:
            m_bUpdate = true;
            m_bTransfer = true;
            m_TransferMode = tmCopy;
            return true;
        case update::UpdatePackage::sDone:
            m_TransferMode = tmReset;  // a package without files
            return true;
        case update::UpdatePackage::sFailed:
            EndTransfer(true);
            return false;
        case update::UpdatePackage::sIdle:
            break;
    }
    InitializeTranfer();  // refused before anything was written
    return false;
}

void FileManager::StepUpdate() {
    switch (m_updatePackage.Step()) {
        case update::UpdatePackage::sUnpacking:
            return;
        case update::UpdatePackage::sDone:
            m_bUpdate = false;
            m_bTransfer = false;
            m_TransferMode = tmReset;
            return;
        case update::UpdatePackage::sFailed:
        case update::UpdatePackage::sIdle:
            EndTransfer(true);
            return;
    }
}

// --- KML export ---------------------------------------------------------------------

void FileManager::TakeKmlResult(bool bStarted) {
    if (bStarted) {
        m_bTransfer = true;
        m_TransferMode = tmCopyKML;
    } else if (m_kmlExport.HasFailed()) {
        EndTransfer(true);  // started, then a write failed: the partial file is gone
    } else {
        InitializeTranfer();
    }
}

bool FileManager::CopyKML(const char* pIGC, uint32_t uiDate, uint32_t uiTime, uint32_t uiLanding, char* acPilot,
                          char* acRegNr, int8_t iMaxGforce, int8_t iMinGforce, uint16_t uiMaxIAS, uint16_t uiMaxALT) {
    if (m_bTransfer) {
        return false;
    }
    InitializeTranfer();
    m_bTransferFailed = false;
    m_eKind = kKml;
    const bool bStarted = m_kmlExport.CopyKML(pIGC, uiDate, uiTime, uiLanding, acPilot, acRegNr, iMaxGforce,
                                              iMinGforce, uiMaxIAS, uiMaxALT);
    TakeKmlResult(bStarted);
    return bStarted;
}

bool FileManager::StartCopyKML(const char* pInputFile, const char* pOutputFile) {
    if (m_bTransfer) {
        return false;
    }
    InitializeTranfer();
    m_bTransferFailed = false;
    m_eKind = kKml;
    const bool bStarted = m_kmlExport.StartCopyKML(pInputFile, pOutputFile);
    TakeKmlResult(bStarted);
    return bStarted;
}

void FileManager::CopyNextBatchKML() {
    if (m_TransferMode != tmCopyKML) {
        return;
    }
    m_kmlExport.CopyNextBatchKML();
    if (!m_kmlExport.IsRunning()) {
        EndTransfer(m_kmlExport.HasFailed());
    }
}

}  // namespace core
