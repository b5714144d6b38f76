// Listing of a folder on a storage volume.
#pragma once

#include "Common/Fat/FatTypes.h"
#include "Common/Fat/FileInfo.h"

namespace fat {

class Dir {
public:
    Dir();
    explicit Dir(const char* pcPath);
    ~Dir();

    Dir(const Dir&) = delete;
    Dir& operator=(const Dir&) = delete;
    Dir(Dir&& other) noexcept;
    Dir& operator=(Dir&& other) noexcept;

    bool Open(const char* pcPath);
    // Next entry ("." and ".." included); false after the last one (result 6)
    // and when the listing cannot be read on (result 1).
    bool GetNextInfo(FileInfo& i);
    // The last GetNextInfo found the end of the listing.
    bool IsAtEnd() const { return m_fResult == FR_INVALID_NAME; }
    bool Rewind();

    FRESULT GetLastResult() const { return m_fResult; }

private:
    void CloseDir();

    FRESULT m_fResult;
    void* m_dir;  // host directory handle
};

}  // namespace fat
