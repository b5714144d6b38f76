// A file on a storage volume.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "Common/Fat/FatTypes.h"
#include "Common/File/AbstractFile.h"

namespace fat {

class File : public file::AbstractFile {
public:
    File();
    ~File() override;

    // One owner per host file: movable, not copyable.
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    File(File&& other) noexcept;
    File& operator=(File&& other) noexcept;

    bool Close() override;
    // Forces the written data to the device (not only out of the buffers).
    bool Sync() override;
    int32_t Read(void* pData, uint32_t uiBytes) override;
    int32_t Write(const void* pData, uint32_t uiBytes) override;
    // Refuses c_uiSaturated: a size or position that reads so may be any beyond it.
    bool Seek(uint32_t uiPos) override;
    uint32_t GetPos() override;
    // One line with its line end as read (at most iBufSize - 1 characters).
    char* ReadLine(char* pLineBuf, int iBufSize) override;

    // aWriteNew makes a new file: a file or link of that name is removed,
    // never written through; a folder or any other object there refuses.
    // aWrite and aReadWrite change a file in place: a link in its place or a
    // file with a second name (hard link) refuses.
    bool Open(const char* pcFileName, file::Access eAccess);
    // Makes a new file for writing where nothing stands: whatever stands at
    // the name (a file, link, folder, FIFO) refuses, and stays as it was.
    bool Create(const char* pcFileName);
    // Cuts the file at the current position.
    bool Truncate();
    // c_uiSaturated for a file of 4 GiB - 1 bytes or more (as GetPos beyond that).
    uint32_t GetSize();
    // Appends the rest of the file to ss (emptied first); true when ss is not empty.
    bool ReadAll(std::string& ss);

    bool IsOpen() const { return m_bOpen; }
    bool IsLastValid() const { return m_fResult == FR_OK; }
    FRESULT GetLastResult() const { return m_fResult; }
    // A write since the file was opened failed (streamed fields are not checked one by one).
    bool HasWriteFailed() const { return m_bWriteFailed; }
    // Forgets failed writes, for a caller that writes the same bytes again at
    // the same place.
    void ClearError();
    // Writes uiBytes at uiPos and forces them to the device; a failed attempt
    // (which may have written part of them) is made again, up to uiAttempts.
    bool WriteForced(uint32_t uiPos, const void* pData, uint32_t uiBytes, uint8_t uiAttempts);

private:
    enum Direction { dNone, dRead, dWrite };

    // Open, or with bExclusive Create.
    bool OpenHost(const char* pcFileName, file::Access eAccess, bool bExclusive);
    bool CheckOpen();
    void SetDirection(Direction eDir);

    FRESULT m_fResult;
    std::FILE* m_file;
    bool m_bOpen;
    bool m_bWritable;     // opened for writing: its flush and close count for the fault hook
    bool m_bWriteFailed;
    Direction m_eLast;  // last transfer; stdio needs a positioning call between read and write
};

}  // namespace fat
