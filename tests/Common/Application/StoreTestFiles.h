// Host-side file helpers for the settings store and file manager tests; paths
// are relative to the temporary working directory.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "support/FileSizeLimit.h"

namespace storetest {

typedef std::vector<uint8_t> Bytes;

inline bool Exists(const std::string& sPath) {
    return std::filesystem::exists(sPath);
}

inline Bytes ReadBytes(const std::string& sPath) {
    std::ifstream in(sPath, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::string& sPath, const Bytes& data) {
    std::filesystem::create_directories(std::filesystem::path(sPath).parent_path());
    std::ofstream out(sPath, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data.data()), std::streamsize(data.size()));
}

inline void WriteText(const std::string& sPath, const std::string& sText) {
    WriteBytes(sPath, Bytes(sText.begin(), sText.end()));
}

// Names of the entries of a folder; empty when it does not exist.
inline std::vector<std::string> ListDir(const std::string& sPath) {
    std::vector<std::string> v;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(sPath, ec)) {
        v.push_back(entry.path().filename().string());
    }
    return v;
}

// Entries of the whole tree below sPath whose name ends in sSuffix.
inline std::vector<std::string> FindSuffix(const std::string& sPath, const std::string& sSuffix) {
    std::vector<std::string> v;
    std::error_code ec;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(sPath, ec)) {
        const std::string sName = entry.path().filename().string();
        if (sName.size() >= sSuffix.size() && sName.compare(sName.size() - sSuffix.size(), sSuffix.size(), sSuffix) == 0) {
            v.push_back(entry.path().string());
        }
    }
    return v;
}

typedef std::map<std::string, Bytes> Tree;

// Every plain file below sPath with its bytes.
inline Tree ReadTree(const std::string& sPath) {
    Tree tree;
    std::error_code ec;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(sPath, ec)) {
        if (entry.is_regular_file()) {
            tree[entry.path().string()] = ReadBytes(entry.path().string());
        }
    }
    return tree;
}

// Replaces the folder sPath by the files of tree.
inline void WriteTree(const std::string& sPath, const Tree& tree) {
    std::filesystem::remove_all(sPath);
    for (const auto& file : tree) {
        WriteBytes(file.first, file.second);
    }
}

using testsupport::FileSizeLimit;

}  // namespace storetest
