/*
 * Stages whole files in one process-wide buffer. A load reads a file straight into the buffer and
 * sets the valid size. SaveMagicSizeCrc writes the header into the buffer's first 16 bytes and
 * then copies the whole image out in one Write. A position and valid size of 0 mark the buffer as
 * free, and loads refuse to run otherwise. A load that fails after the buffer was touched, and
 * every SaveMagicSizeCrc, ends with Close to free the buffer again.
 */
#include "Common/File/SharedMemFile.h"

#include <cassert>
#include <cstring>
#include <new>

#include "Common/CRC/CRC32.h"
#include "Common/Fat/File.h"

namespace file {

namespace {

const uint32_t c_uiHeaderSize = 16;
const uint32_t c_uiMagicSize = 8;

}  // namespace

SharedMemFile* SharedMemFile::s_pInstance = nullptr;

SharedMemFile::SharedMemFile(uint32_t uiMemSize) {
    m_pMem = uiMemSize > 0 ? new (std::nothrow) char[uiMemSize] : nullptr;
    m_uiCapacity = m_pMem != nullptr ? uiMemSize : 0;
}

SharedMemFile::~SharedMemFile() {
    // Clearing the pointer keeps GetInstance from returning a deleted object.
    if (s_pInstance == this) {
        s_pInstance = nullptr;
    }
    delete[] m_pMem;
    m_pMem = nullptr;
    m_uiCapacity = 0;
}

SharedMemFile* SharedMemFile::CreateInstance(uint32_t uiMemSize) {
    if (s_pInstance == nullptr) {
        s_pInstance = new SharedMemFile(uiMemSize);
    }
    return s_pInstance;
}

SharedMemFile* SharedMemFile::GetInstance() { return s_pInstance; }

bool SharedMemFile::Close() {
    m_bCut = false;
    return MemoryFile::Close();
}

int32_t SharedMemFile::Write(const void* pData, uint32_t uiBytes) {
    const int32_t iWritten = MemoryFile::Write(pData, uiBytes);
    if (uint32_t(iWritten) != uiBytes) {
        m_bCut = true;
    }
    return iWritten;
}

bool SharedMemFile::CheckIsClosed() const { return IsClosed(); }

bool SharedMemFile::CheckSize(uint32_t uiSize) const { return uiSize <= m_uiCapacity; }

bool SharedMemFile::CheckRead(AbstractFile& f, uint32_t uiSize) {
    if (!CheckSize(uiSize)) {
        return false;
    }
    // Reads straight into the buffer and bypasses Write, so callers set m_uiMaxPos themselves
    // afterwards.
    return f.Read(m_pMem, uiSize) == int32_t(uiSize);
}

uint32_t SharedMemFile::Load(const char* pcFileName, const char* pcMagic, uint32_t uiMagicSize) {
    if (!CheckIsClosed()) {
        return 0;
    }
    fat::File f;
    if (!f.Open(pcFileName, aRead)) {
        return 0;
    }
    const uint32_t uiSize = f.GetSize();
    if (!CheckSize(uiSize) || !CheckRead(f, uiSize)) {
        Close();
        return 0;
    }
    m_uiMaxPos = uiSize;
    // CheckMagic reads through this file, so the position ends just after the magic; without a
    // magic the position stays at 0.
    if (pcMagic != nullptr && uiMagicSize != 0) {
        if (!Seek(0) || !CheckMagic(pcMagic, uiMagicSize)) {
            Close();
            return 0;
        }
    }
    return uiSize;
}

uint32_t SharedMemFile::Load(AbstractFile& f, uint32_t uiSize) {
    if (!CheckIsClosed()) {
        return 0;  // in use: the data belong to someone else
    }
    if (!CheckSize(uiSize) || !CheckRead(f, uiSize)) {
        Close();
        return 0;
    }
    m_uiMaxPos = uiSize;
    return uiSize;
}

uint32_t SharedMemFile::LoadMagicSizeCrc(AbstractFile& f, const char* pcMagic8) {
    assert(CheckIsClosed() == true);
    if (!f.Seek(0) || !f.CheckMagic(pcMagic8, c_uiMagicSize)) {
        return 0;
    }
    uint32_t uiSize = 0;
    uint32_t uiCrc = 0;
    // Size and CRC follow the 8 magic bytes as little-endian 32-bit fields. After reading them, f
    // is seeked back to 0 so that the buffer receives the whole image, header included.
    f >> uiSize >> uiCrc;
    if (uiSize < c_uiHeaderSize || !CheckSize(uiSize) || !f.Seek(0) || !CheckRead(f, uiSize)) {
        Close();
        return 0;
    }
    m_uiMaxPos = uiSize;
    // The CRC covers only what follows the header: a size of 116 checks 100 bytes.
    if (common::CRC32::Calc(m_pMem + c_uiHeaderSize, int(uiSize - c_uiHeaderSize)) != uiCrc) {
        Close();
        return 0;
    }
    m_uiPos = c_uiHeaderSize;
    return uiSize;
}

bool SharedMemFile::SaveMagicSizeCrc(AbstractFile& f, const char* pcMagic8) {
    // The payload ends where writing stopped: a position of 116 gives an image of 116 bytes, 100
    // of them payload.
    const uint32_t uiSize = GetPos();
    bool bOk = !m_bCut && uiSize >= c_uiHeaderSize;
    if (bOk) {
        const uint32_t uiCrc = common::CRC32::Calc(m_pMem + c_uiHeaderSize, int(uiSize - c_uiHeaderSize));
        char achMagic[c_uiMagicSize] = {};
        if (pcMagic8 != nullptr) {
            // A fixed field: not terminated when the magic fills it.
            std::memcpy(achMagic, pcMagic8, strnlen(pcMagic8, c_uiMagicSize));
        }
        // The header goes into the first 16 bytes the caller left free, then the whole image
        // leaves in one Write to f.
        Seek(0);
        Write(achMagic, c_uiMagicSize);
        *this << uiSize << uiCrc;
        Sync();
        bOk = f.Seek(0) && f.Write(m_pMem, uiSize) == int32_t(uiSize) && f.Sync();
    }
    // The file is closed whether or not the save worked, so the buffer is free for the next load.
    Close();
    return bOk;
}

bool SharedMemFile::SaveCompressed(AbstractFile& /*f*/, const char* /*pcMagic8*/) { return true; }

bool SharedMemFile::SaveCompressed(const char* pcFileName, const char* pcMagic8) {
    fat::File f;
    if (!f.Open(pcFileName, aWrite)) {
        return false;
    }
    return SaveCompressed(f, pcMagic8);
}

uint32_t SharedMemFile::LoadCompressed(AbstractFile& /*f*/, const char* /*pcMagic8*/) { return 0; }

uint32_t SharedMemFile::LoadCompressed(const char* pcFileName, const char* pcMagic8) {
    fat::File f;
    if (!f.Open(pcFileName, aRead)) {
        return 0;
    }
    return LoadCompressed(f, pcMagic8);
}

}  // namespace file
