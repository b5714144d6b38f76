// Helpers for the volume tests: host files seen directly, beside the code under test.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace volumetest {

inline void WriteHost(const std::filesystem::path& p, const std::string& sData) {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream os(p, std::ios::binary | std::ios::trunc);
    os << sData;
}

inline std::string ReadHost(const std::filesystem::path& p) {
    std::ifstream is(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(is), std::istreambuf_iterator<char>());
}

inline bool HostExists(const std::filesystem::path& p) {
    std::error_code ec;
    return std::filesystem::exists(std::filesystem::symlink_status(p, ec));
}

// Number of entries below a folder, at any depth.
inline size_t CountEntries(const std::filesystem::path& p) {
    size_t n = 0;
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(p, ec); it != std::filesystem::recursive_directory_iterator();
         it.increment(ec)) {
        ++n;
    }
    return n;
}

inline std::string Pattern(size_t n) {
    std::string s(n, '\0');
    for (size_t i = 0; i < n; ++i) {
        s[i] = char((i * 37 + 11) & 0xFF);
    }
    return s;
}

}  // namespace volumetest
