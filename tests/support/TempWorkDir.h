// Test fixture helper: runs a test inside a fresh temporary working directory,
// so the storage volumes (./internal, ./external) land there.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace testsupport {

class TempWorkDir {
public:
    TempWorkDir() : m_old(std::filesystem::current_path()) {
        std::string tmpl = (std::filesystem::temp_directory_path() / "fs-test-XXXXXX").string();
        char* p = mkdtemp(tmpl.data());
        EXPECT_NE(p, nullptr);
        m_dir = tmpl;
        std::filesystem::current_path(m_dir);
    }
    ~TempWorkDir() {
        std::error_code ec;
        std::filesystem::current_path(m_old, ec);
        std::filesystem::remove_all(m_dir, ec);
    }
    TempWorkDir(const TempWorkDir&) = delete;
    TempWorkDir& operator=(const TempWorkDir&) = delete;

    const std::filesystem::path& Path() const { return m_dir; }

private:
    std::filesystem::path m_old;
    std::filesystem::path m_dir;
};

// Path of a file in the repository's test data (tests/data).
inline std::string TestData(const std::string& rel) {
    return std::string(FS_SOURCE_DIR) + "/tests/data/" + rel;
}

}  // namespace testsupport
