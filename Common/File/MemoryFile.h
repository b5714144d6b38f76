// Byte stream over a block of memory owned by the caller.
#pragma once

#include <cstdint>

#include "Common/File/AbstractFile.h"

namespace file {

// A file counts as closed when its position and valid size are both 0, which Close and the
// constructors set.
class MemoryFile : public AbstractFile {
public:
    MemoryFile();
    MemoryFile(void* pMem, uint32_t uiMemSize);
    ~MemoryFile() override;

    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;

    bool Close() override;
    bool Sync() override;
    int32_t Read(void* pData, uint32_t uiBytes) override;
    int32_t Write(const void* pData, uint32_t uiBytes) override;
    bool Seek(uint32_t uiPos) override;
    uint32_t GetPos() override;

    uint32_t GetMaxPos() const { return m_uiMaxPos; }
    bool IsClosed() const { return m_uiMaxPos == 0 && m_uiPos == 0; }
    char* GetData() { return m_pMem; }
    const char* GetData() const { return m_pMem; }
    uint32_t GetCapacity() const { return m_uiCapacity; }

protected:
    char* m_pMem;
    // This is 0 when no memory was given, so every read, write and seek then moves nothing or
    // fails.
    uint32_t m_uiCapacity;
    uint32_t m_uiMaxPos;  // number of valid bytes
    // Every method keeps this at or below m_uiMaxPos, and Read relies on that.
    uint32_t m_uiPos;
};

}  // namespace file
