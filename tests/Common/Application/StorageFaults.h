// Helpers for the persistence tests: failing writes and snapshots of the
// host files around the volumes.
#pragma once

#include <signal.h>
#include <sys/resource.h>

#include <filesystem>
#include <map>
#include <string>

#include "tests/Common/Fat/VolumeFiles.h"

namespace storagetest {

// While alive, writes that would make any file larger than uiBytes fail (as
// on a full volume); works for every user, root included.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t uiBytes) {
        getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldHandler = signal(SIGXFSZ, SIG_IGN);
        rlimit r = m_old;
        r.rlim_cur = uiBytes;
        setrlimit(RLIMIT_FSIZE, &r);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &m_old);
        signal(SIGXFSZ, m_oldHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_old;
    sighandler_t m_oldHandler;
};

// Every regular file below root with its content, keyed by relative path.
inline std::map<std::string, std::string> Snapshot(const std::filesystem::path& root) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.is_regular_file()) {
            files[std::filesystem::relative(entry.path(), root).string()] = volumetest::ReadHost(entry.path());
        }
    }
    return files;
}

// Names of files below root that end in suffix.
inline size_t CountWithSuffix(const std::filesystem::path& root, const std::string& suffix) {
    size_t n = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        const std::string name = entry.path().filename().string();
        if (name.size() >= suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0) {
            ++n;
        }
    }
    return n;
}

}  // namespace storagetest
