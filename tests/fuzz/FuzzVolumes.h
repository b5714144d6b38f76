// Storage volumes for the fuzz harnesses: the process works in a temporary
// folder of its own, whose ./internal and ./external are emptied before each
// input, so every input starts from the same fresh storage. The folder is in
// memory (/dev/shm) where the host has one: files are made for every input.
#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace fuzzsupport {

inline std::filesystem::path& WorkFolder() {
    static std::filesystem::path s_path;
    return s_path;
}

inline void RemoveWorkFolder() {
    std::error_code ec;
    if (!WorkFolder().empty()) {
        std::filesystem::current_path(WorkFolder().parent_path(), ec);
        std::filesystem::remove_all(WorkFolder(), ec);
    }
}

// Empties both volumes; the first call moves the process into a fresh
// temporary folder.
inline void FreshVolumes() {
    if (WorkFolder().empty()) {
        std::error_code ecShm;
        const std::filesystem::path base = ::access("/dev/shm", W_OK) == 0 && std::filesystem::is_directory("/dev/shm", ecShm)
                                               ? std::filesystem::path("/dev/shm")
                                               : std::filesystem::temp_directory_path();
        std::string sTemplate = (base / "fs-fuzz-XXXXXX").string();
        if (::mkdtemp(sTemplate.data()) == nullptr) {
            std::perror("mkdtemp");
            std::abort();
        }
        WorkFolder() = sTemplate;
        std::filesystem::current_path(WorkFolder());
        std::atexit(&RemoveWorkFolder);
    }
    std::error_code ec;
    std::filesystem::remove_all("internal", ec);
    std::filesystem::remove_all("external", ec);
    std::filesystem::create_directory("internal");
    std::filesystem::create_directory("external");
}

// Writes the bytes as a host file below the work folder (for example
// "internal/TP/x.cup"), making the folders on the way.
inline void PutFile(const std::string& sHostPath, const void* pData, size_t uiSize) {
    const std::filesystem::path path(sHostPath);
    std::error_code ec;
    if (path.has_parent_path()) {
        std::filesystem::create_directories(path.parent_path(), ec);
    }
    std::FILE* pFile = std::fopen(sHostPath.c_str(), "wb");
    if (pFile == nullptr || (uiSize > 0 && std::fwrite(pData, 1, uiSize, pFile) != uiSize)) {
        std::perror(sHostPath.c_str());
        std::abort();
    }
    std::fclose(pFile);
}

// Stops the run when the reader has left anything in the work folder beside
// the two volume folders.
inline void CheckNothingOutsideVolumes() {
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(".")) {
        const std::string sName = entry.path().filename().string();
        if (sName != "internal" && sName != "external") {
            std::fprintf(stderr, "written outside the volumes: %s\n", sName.c_str());
            std::abort();
        }
    }
}

// Reads fuzz input as a little stream of numbers and byte blocks; past its end
// everything reads as zero.
class InputCursor {
public:
    InputCursor(const uint8_t* pData, size_t uiSize) : m_pData(pData), m_uiSize(uiSize), m_uiPos(0) {}

    uint8_t Byte() { return m_uiPos < m_uiSize ? m_pData[m_uiPos++] : 0; }
    uint32_t U32() {
        uint32_t ui = 0;
        for (int i = 0; i < 4; ++i) {
            ui |= uint32_t(Byte()) << (8 * i);
        }
        return ui;
    }
    const uint8_t* Rest() const { return m_pData + m_uiPos; }
    size_t RestSize() const { return m_uiSize - m_uiPos; }

private:
    const uint8_t* m_pData;
    size_t m_uiSize;
    size_t m_uiPos;
};

}  // namespace fuzzsupport
