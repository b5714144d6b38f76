/*
 * Moves one cursor through a buffer the caller owns. Reads stop at the highest position reached so
 * far, writes stop at the capacity, and each call returns the count actually moved, which may be
 * less than was asked for.
 */
#include "Common/File/MemoryFile.h"

#include <cassert>
#include <cstring>

namespace file {

MemoryFile::MemoryFile() : m_pMem(nullptr), m_uiCapacity(0), m_uiMaxPos(0), m_uiPos(0) {}

MemoryFile::MemoryFile(void* pMem, uint32_t uiMemSize)
    : m_pMem(static_cast<char*>(pMem)), m_uiCapacity(pMem != nullptr ? uiMemSize : 0), m_uiMaxPos(0), m_uiPos(0) {}

// The buffer is not freed: it belongs to whoever passed it in.
MemoryFile::~MemoryFile() { m_uiMaxPos = m_uiPos = 0; }

bool MemoryFile::Close() {
    m_uiPos = 0;
    m_uiMaxPos = 0;
    return true;
}

bool MemoryFile::Sync() { return true; }

int32_t MemoryFile::Read(void* pData, uint32_t uiBytes) {
    assert(m_uiPos <= m_uiMaxPos && m_uiMaxPos <= m_uiCapacity);
    uint32_t uiCount = m_uiMaxPos - m_uiPos;
    if (uiBytes < uiCount) {
        uiCount = uiBytes;
    }
    // The count is capped so that it fits the int32_t result.
    if (uiCount > 0x7FFFFFFFu) {
        uiCount = 0x7FFFFFFFu;
    }
    if (uiCount > 0) {
        assert(pData != nullptr);
        std::memcpy(pData, m_pMem + m_uiPos, uiCount);
        m_uiPos += uiCount;
    }
    return int32_t(uiCount);
}

int32_t MemoryFile::Write(const void* pData, uint32_t uiBytes) {
    assert(m_uiPos <= m_uiCapacity);
    uint32_t uiCount = m_uiCapacity - m_uiPos;
    if (uiBytes < uiCount) {
        uiCount = uiBytes;
    }
    if (uiCount > 0x7FFFFFFFu) {
        uiCount = 0x7FFFFFFFu;
    }
    if (uiCount > 0) {
        assert(pData != nullptr);
        // memmove is used so that pData may point into this same buffer.
        std::memmove(m_pMem + m_uiPos, pData, uiCount);
        m_uiPos += uiCount;
        if (m_uiPos > m_uiMaxPos) {
            m_uiMaxPos = m_uiPos;
        }
    }
    return int32_t(uiCount);
}

bool MemoryFile::Seek(uint32_t uiPos) {
    // uiPos must lie below the capacity; a seek beyond the valid bytes widens the valid range up
    // to uiPos.
    if (uiPos >= m_uiCapacity) {
        return false;
    }
    m_uiPos = uiPos;
    if (m_uiPos > m_uiMaxPos) {
        m_uiMaxPos = m_uiPos;
    }
    return true;
}

uint32_t MemoryFile::GetPos() { return m_uiPos; }

}  // namespace file
