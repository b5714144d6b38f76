// One directory entry as listed by fat::Dir.
#pragma once

#include <cstdint>

#include "Common/Fat/FatTypes.h"

namespace fat {

class FileInfo {
public:
    FileInfo() : m_info() {}

    const char* GetDosName() const { return m_info.fname; }
    uint32_t GetSize() const { return m_info.fsize; }
    bool IsNull() const { return m_info.fname[0] == '\0'; }
    FILINFO& GetRaw() { return m_info; }
    const FILINFO& GetRaw() const { return m_info; }

private:
    FILINFO m_info;
};

}  // namespace fat
