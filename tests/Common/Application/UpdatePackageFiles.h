// Update packages built for the tests.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "Common/Application/UpdateHelper.h"

namespace updatetest {

// One file to put in a package: its name, its contents and, optionally, a different size to store.
struct Entry {
    std::string sName;  // up to 50 bytes, copied without terminator when full
    std::string sData;
    // A negative value stores the real data size; zero or more stores that number instead, so a
    // package can claim a size that does not match its data.
    int64_t iSizeField = -1;  // the stored size, when it should differ from the data
};

inline update::UpdateHeader MakeHeader() {
    update::UpdateHeader h;
    h.Clear();
    std::strcpy(h.achHeaderName, "TEST PACKAGE");
    h.uiHeaderSize = 144;
    h.uiHeaderVersion = 10;
    h.uiUpdateVersion = 7;
    h.uiRandNr = 12345;
    for (int i = 0; i < 64; ++i) {
        h.abySeed[i] = static_cast<uint8_t>(i * 37 + 11);
    }
    h.ComputeHash(h.abyHash);
    return h;
}

// Builds a package from a 144-byte header written in plain form, then each entry's 56-byte file
// header plus data. Each entry is scrambled in one `EncodeArray` call, so its seed positions start
// again at 0. The helper keeps a pointer to `h`, which stays alive for the whole loop.
inline std::string BuildPackage(const std::vector<Entry>& vEntries, update::UpdateHeader h = MakeHeader()) {
    uint8_t abyHeader[144];
    h.Encode(abyHeader);
    std::string s(reinterpret_cast<const char*>(abyHeader), sizeof abyHeader);
    update::UpdateHelper helper;
    helper.SetUpdateHeader(&h);
    for (const Entry& e : vEntries) {
        update::FileHeader fh;
        fh.Clear();
        fh.uiFileSize = e.iSizeField >= 0 ? uint32_t(e.iSizeField) : uint32_t(e.sData.size());
        // At most 50 bytes of the name are copied; a name of 50 or more bytes fills the field with
        // no terminator.
        std::memcpy(fh.acFileName, e.sName.data(), std::min(e.sName.size(), sizeof fh.acFileName));
        uint8_t abyFile[56];
        fh.Encode(abyFile);
        std::vector<uint8_t> v(abyFile, abyFile + 56);
        v.insert(v.end(), e.sData.begin(), e.sData.end());
        helper.EncodeArray(v.data(), uint32_t(v.size()));
        s.append(reinterpret_cast<const char*>(v.data()), v.size());
    }
    return s;
}

}  // namespace updatetest
