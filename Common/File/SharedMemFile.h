// The process-wide memory file with its own buffer, used to stage whole files.
#pragma once

#include <cstdint>

#include "Common/File/MemoryFile.h"

namespace file {

class SharedMemFile : public MemoryFile {
public:
    // Allocates the buffer; the capacity stays 0 when that fails.
    explicit SharedMemFile(uint32_t uiMemSize);
    ~SharedMemFile() override;

    // The first call creates the instance; later calls return it whatever their size.
    static SharedMemFile* CreateInstance(uint32_t uiMemSize);
    static SharedMemFile* GetInstance();

    bool Close() override;
    int32_t Write(const void* pData, uint32_t uiBytes) override;

    // Loads a whole volume file; the size, or 0 on failure.
    uint32_t Load(const char* pcFileName, const char* pcMagic = nullptr, uint32_t uiMagicSize = 0);
    // Loads uiSize bytes from the current position of f; uiSize, or 0 on failure.
    uint32_t Load(AbstractFile& f, uint32_t uiSize);

    // Image framed by a 16-byte header: 8 bytes of magic, total size, CRC-32 of
    // the bytes from offset 16. The load leaves the position at the payload.
    uint32_t LoadMagicSizeCrc(AbstractFile& f, const char* pcMagic8);
    // The payload was written from position 16 up to the current position.
    bool SaveMagicSizeCrc(AbstractFile& f, const char* pcMagic8);

    bool SaveCompressed(AbstractFile& f, const char* pcMagic8);
    bool SaveCompressed(const char* pcFileName, const char* pcMagic8);
    uint32_t LoadCompressed(AbstractFile& f, const char* pcMagic8);
    uint32_t LoadCompressed(const char* pcFileName, const char* pcMagic8);

    bool CheckIsClosed() const;
    bool CheckSize(uint32_t uiSize) const;
    bool CheckRead(AbstractFile& f, uint32_t uiSize);

private:
    static SharedMemFile* s_pInstance;

    bool m_bCut = false;  // a Write did not fit since the last Close
};

}  // namespace file
