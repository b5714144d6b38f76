// The file manager of the device: searches, batch copies, flight copies and
// KML exports, task lists of CUP files, FLARM identity look-ups and the
// unpacking of update packages. Long work advances one bounded step per call.
#pragma once

#include <cstdint>

#include "Common/Application/AbstractFileManager.h"
#include "Common/Application/FlarmCustom.h"
#include "Common/Application/FlarmNet.h"
#include "Common/Application/KmlExport.h"
#include "Common/Application/UpdatePackage.h"
#include "Common/Fat/File.h"

namespace core {

class FileManager : public AbstractFileManager {
public:
    // Consecutive failed reads or writes of one batch that end a copy.
    static constexpr uint8_t c_uiAttempts = 3;
    // Longest line of a CUP file read by the task search.
    static constexpr int c_iTaskLineSize = 512;

    FileManager();
    ~FileManager() override;

    // Unpacking progress while an update runs, export progress while a KML
    // export runs, else the copy progress.
    uint8_t GetProgressPercentage() override;
    uint8_t SearchForFiles(const char* pPath, const char* pConditions) override;
    bool DeleteFiles(const char* pPath) override;
    bool StartCopyFile(const char* pInputFile, const char* pOutputFile) override;
    uint8_t SearchForTSK(const char* pFilePath) override;
    // The user list first, then the FlarmNet database.
    bool SearchForFlarmInfo(uint32_t uiId, sFlarmNet& rec) override;
    bool SearchForFlarmCustomInfo(uint32_t uiId, sFlarmNet& rec) override;
    bool UpdateFlarmCustomInfo(uint32_t uiId, sFlarmNet& rec) override;
    bool Update(const char* pFileName) override;
    bool CopyFlight(const char* pIGC) override;
    bool DeleteAllBin() override;
    void CopyNextBatch() override;

    // Starts the KML export of a recorded flight (mode tmCopyKML); the
    // values are those of its logbook entry.
    bool CopyKML(const char* pIGC, uint32_t uiDate, uint32_t uiTime, uint32_t uiLanding, char* acPilot,
                 char* acRegNr, int8_t iMaxGforce, int8_t iMinGforce, uint16_t uiMaxIAS, uint16_t uiMaxALT);
    bool StartCopyKML(const char* pInputFile, const char* pOutputFile);
    // One export step; called once per model update while the mode is tmCopyKML.
    void CopyNextBatchKML() override;

    // Cleans iLen bytes in place for display: 0x20..0x7A upper-cased, a few
    // Latin-1 letters to ASCII, every other byte '?'.
    static void CheckString(char* pcString, int16_t iLen);
    // Hook for a hardware watchdog during long scans.
    void ResetWdt() {}

private:
    // What the current or last transfer is, for its progress.
    enum Kind { kCopy, kKml, kUpdate };

    void FailCopy();
    void EndTransfer(bool bFailed);
    void StepUpdate();
    void TakeKmlResult(bool bStarted);

    bool m_bUpdate;
    uint8_t m_uiReadFailures;
    Kind m_eKind;
    fat::File m_FileInput;
    fat::File m_FileOutput;
    FlarmNet m_flarmNet;
    FlarmCustom m_flarmCustom;
    update::UpdatePackage m_updatePackage;
    KmlExport m_kmlExport;
    uint8_t m_dataBuf[c_uiBatchSize];
};

}  // namespace core
