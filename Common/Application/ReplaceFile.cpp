#include "Common/Application/ReplaceFile.h"

#include <sys/stat.h>

#include <cstdio>
#include <string>

#include "Common/Fat/HostPath.h"

namespace core {

FRESULT ReplaceFile(const char* pcSource, const char* pcTarget) {
    std::string sSource;
    std::string sTarget;
    FRESULT fr = fat::host::Map(pcSource, sSource);
    if (fr == FR_OK) {
        fr = fat::host::Map(pcTarget, sTarget);
    }
    if (fr != FR_OK) {
        return fr;
    }
    struct stat st;
    if (::lstat(sSource.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
        return FR_DISK_ERR;
    }
    // A folder in the target's place is never replaced.
    if (::lstat(sTarget.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        return FR_DISK_ERR;
    }
    // POSIX rename replaces an existing target atomically.
    return std::rename(sSource.c_str(), sTarget.c_str()) == 0 ? FR_OK : FR_DISK_ERR;
}

}  // namespace core
