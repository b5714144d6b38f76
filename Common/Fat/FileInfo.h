// One directory entry as listed by fat::Dir.
#pragma once

#include <cstdint>

#include "Common/Fat/FatTypes.h"

namespace fat {

class FileInfo {
public:
    FileInfo() : m_info(), m_bNameCut(false) {}

    const char* GetDosName() const { return m_info.fname; }
    // The name was longer than the record holds: GetDosName is only its start.
    bool IsNameCut() const { return m_bNameCut; }
    void SetNameCut(bool bCut) { m_bNameCut = bCut; }
    uint32_t GetSize() const { return m_info.fsize; }
    bool IsNull() const { return m_info.fname[0] == '\0'; }
    FILINFO& GetRaw() { return m_info; }
    const FILINFO& GetRaw() const { return m_info; }

private:
    FILINFO m_info;
    bool m_bNameCut;
};

}  // namespace fat
