// File work that may take long (searches, copies, exports, unpacking), done
// in bounded steps so that the single thread never blocks. The model hub and
// the device model reach it through this interface.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Common/Application/AbstractFlarmNet.h"

namespace core {

class AbstractFileManager {
public:
    enum TransferMode { tmIdle = 0, tmCopy = 1, tmCopyKML = 2, tmFinished = 3, tmReset = 4 };

    static constexpr uint8_t c_uiMaxFiles = 50;
    // A listed name holds at most 34 characters and its terminator.
    static constexpr size_t c_uiFileNameSize = 35;
    static constexpr size_t c_uiPathSize = 50;
    static constexpr uint32_t c_uiBatchSize = 512;

    AbstractFileManager();
    virtual ~AbstractFileManager();

    AbstractFileManager(const AbstractFileManager&) = delete;
    AbstractFileManager& operator=(const AbstractFileManager&) = delete;

    // Copy progress in percent, 0..100.
    virtual uint8_t GetProgressPercentage();
    // Lists the names (without extension) of the files of pPath whose
    // extension is pConditions; the number of names.
    virtual uint8_t SearchForFiles(const char* pPath, const char* pConditions) = 0;
    virtual bool DeleteFiles(const char* pPath) = 0;
    // Records the paths and starts a copy; false while a transfer runs.
    virtual bool StartCopyFile(const char* pInputFile, const char* pOutputFile);
    // Lists the task names of a CUP file; the number of names.
    virtual uint8_t SearchForTSK(const char* pFilePath);
    virtual bool SearchForFlarmInfo(uint32_t uiId, sFlarmNet& rec);
    virtual bool SearchForFlarmCustomInfo(uint32_t uiId, sFlarmNet& rec);
    virtual bool UpdateFlarmCustomInfo(uint32_t uiId, sFlarmNet& rec);
    // Starts unpacking an update package.
    virtual bool Update(const char* pFileName);
    // Starts copying a recorded flight to the external volume.
    virtual bool CopyFlight(const char* pIGC);
    // Deletes the BIN files of the internal volume; false when one may be left.
    virtual bool DeleteAllBin();
    // Files of this size or more are left out of searches; -1 = no limit.
    virtual void SetFileSizeLimit(int32_t iLimit);
    // One copy step.
    virtual void CopyNextBatch();
    // One step of a running KML export.
    virtual void CopyNextBatchKML();

    // The service step of each model update: one copy batch in mode tmCopy,
    // one export step in mode tmCopyKML, nothing otherwise.
    void Process();
    void InitializeFileSearch();
    void InitializeTranfer();

    TransferMode GetTransferMode() const { return m_TransferMode; }
    bool IsTransfer() const { return m_bTransfer; }
    // The last transfer ended by an error; cleared when the next one starts.
    bool HasTransferFailed() const { return m_bTransferFailed; }
    uint8_t GetNumberOfFiles() const { return m_uiNumberOfFiles; }
    // Name i of the last search; "" beyond the list.
    const char* GetFileName(uint8_t i) const;
    int32_t GetFileSizeLimit() const { return m_iFileSizeLimit; }

protected:
    bool m_bTransfer;
    char m_acListFiles[c_uiMaxFiles][c_uiFileNameSize];
    uint8_t m_uiNumberOfFiles;
    uint32_t m_uiSizeOfOriginal;
    int32_t m_iFileSizeLimit;
    uint32_t m_uiAlreadyCopied;
    char m_acInputFile[c_uiPathSize];
    char m_acOutputFile[c_uiPathSize];
    TransferMode m_TransferMode;
    bool m_bTransferFailed;
};

}  // namespace core
