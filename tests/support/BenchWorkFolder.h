// Benchmark helper: a fresh working folder for the whole run of a benchmark
// program, so the storage volumes (./internal, ./external) land there;
// removed at the end.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <system_error>

namespace testsupport {

class BenchWorkFolder {
public:
    // A folder named after pcName below base, holding the given subfolders.
    BenchWorkFolder(const std::filesystem::path& base, const char* pcName, std::initializer_list<const char*> subfolders)
        : m_old(std::filesystem::current_path()) {
        std::string s = (base / (std::string(pcName) + "-XXXXXX")).string();
        if (mkdtemp(s.data()) == nullptr) {
            std::perror("mkdtemp");
            std::exit(1);
        }
        m_dir = s;
        std::filesystem::current_path(m_dir);
        for (const char* pcSub : subfolders) {
            std::filesystem::create_directories(pcSub);
        }
    }
    ~BenchWorkFolder() {
        std::error_code ec;
        std::filesystem::current_path(m_old, ec);
        std::filesystem::remove_all(m_dir, ec);
    }
    BenchWorkFolder(const BenchWorkFolder&) = delete;
    BenchWorkFolder& operator=(const BenchWorkFolder&) = delete;

private:
    std::filesystem::path m_old;
    std::filesystem::path m_dir;
};

}  // namespace testsupport
