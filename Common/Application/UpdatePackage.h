// Unpacks an update package onto the internal volume in bounded steps.
//
// Every contained file is written under a temporary name in the updater's
// own staging folder and moved into place only when complete, so a damaged or
// hostile package never leaves a working file emptied or half written. The
// staging folder is removed when the unpacking ends and it is empty.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Common/Application/UpdateHelper.h"
#include "Common/Fat/File.h"

namespace update {

class UpdatePackage {
public:
    enum State {
        sIdle,       // nothing started, or the package was refused
        sUnpacking,  // Step() moves the next batch
        sDone,       // every contained file is in place
        sFailed      // ended by an error; files unpacked before it stay
    };

    static constexpr uint32_t c_uiBatchSize = 512;
    // A destination path fits a 50-byte field with its terminator.
    static constexpr size_t c_uiPathSize = 50;
    // Most files one package may hold; the check before unpacking walks them all in one step.
    static constexpr size_t c_uiMaxFiles = 1000;
    // Largest package: one byte below 0xFFFFFFFF, the size a file of 4 GiB or more reads as
    // (fat::File::GetSize), so that such a file is refused.
    static constexpr uint32_t c_uiMaxPackageSize = 0xFFFFFFFEu;

    UpdatePackage();
    ~UpdatePackage();

    UpdatePackage(const UpdatePackage&) = delete;
    UpdatePackage& operator=(const UpdatePackage&) = delete;

    // Opens the package, checks its header and every file header and starts
    // the first contained file. false when refused while unpacking, for a
    // package larger than c_uiMaxPackageSize, a bad package header, a file
    // header with a bad name or a size beyond the package, a package that
    // ends inside a file header, names a file twice, names a folder on the
    // way of another file, names a destination that is not a plain file (a
    // folder, a link, a FIFO) or lies below a file, or holds more than
    // c_uiMaxFiles files (state sIdle, nothing written), or when the first
    // file cannot be started (state sFailed).
    bool Start(const char* pFileName);
    // One bounded step: one batch of at most 512 bytes, or completing one
    // contained file and starting the next.
    State Step();

    State GetState() const { return m_eState; }
    bool IsRunning() const { return m_eState == sUnpacking; }
    // Package bytes processed (file headers and data) in percent, 0..100.
    uint8_t GetProgressPercentage() const;
    const UpdateHeader& GetUpdateHeader() const { return m_updateHeader; }

    // Destination "0:/..." of a contained file; false for a name that is not
    // terminated within its field, empty, too long, or that holds an empty,
    // "." or ".." component, a drive colon, a backslash or a control
    // character, or that lies in the staging folder "0:/UPDSTAGE".
    static bool MakeDestinationPath(const FileHeader& rHeader, char (&acPath)[c_uiPathSize]);

private:
    bool HasSoundEntries();
    bool HasDestinationFolder() const;
    bool OpenNextFile();
    bool FinishFile();
    bool WriteBatch(uint32_t uiBytes);
    void MakeFolders(const char* pcName);
    void Fail();

    State m_eState;
    fat::File m_fileInput;
    fat::File m_fileOutput;  // the staging file of the current destination
    bool m_bOutputOpen;
    UpdateHelper m_updateHelper;
    UpdateHeader m_updateHeader;
    FileHeader m_fileHeader;
    uint32_t m_uiUpdateFileSize;     // bytes of the package
    uint32_t m_uiNextFileIndicator;  // position of the current file's data, then of the next header
    uint32_t m_uiFileCopyTotalCnt;   // package bytes processed
    uint32_t m_uiSizeOfFile;         // data bytes of the current file
    uint32_t m_uiAlreadyCopied;      // of them written
    uint32_t m_uiFileIndex;          // number of the current file, from 1
    char m_acOutputFile[c_uiPathSize];
    char m_acTempFile[c_uiPathSize + 8];
    uint8_t m_dataBuf[c_uiBatchSize];
};

}  // namespace update
