// The character-map XML: the map reads the bytes as its file, answers a few
// look-ups (which add entries) and writes itself back when it was readable;
// what it wrote must read back with every entry.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "Common/Application/Utf8Map.h"
#include "tests/fuzz/FuzzVolumes.h"

namespace {

std::string ReadHost(const char* pcPath) {
    std::ifstream in(pcPath, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t uiSize) {
    fuzzsupport::FreshVolumes();
    fuzzsupport::PutFile("internal/utf8.xml", pData, uiSize);

    size_t uiEntries = 0;
    {
        parse::Utf8Map map("0:/utf8.xml");
        for (auto it = map.GetBegin(); it != map.GetEnd(); ++it) {
            int iLen = 0;
            parse::Utf8Map::GetCode(it->second.m_achMap, &iLen);
            parse::Utf8Map::GetCode(it->second.m_achContext, &iLen);
        }
        map.Find(0xC3A4u, "Fl\xC3\xA4" "che");
        map.Update(0xC3B6u, "oe");
        uiEntries = map.GetCount();
    }  // the map writes itself back here
    fuzzsupport::CheckNothingOutsideVolumes();

    if (ReadHost("internal/utf8.xml") != std::string(reinterpret_cast<const char*>(pData), uiSize)) {
        const parse::Utf8Map again("0:/utf8.xml");
        if (again.GetCount() != uiEntries) {
            std::fprintf(stderr, "%zu entries written, %zu read back\n", uiEntries, again.GetCount());
            std::abort();
        }
    }
    return 0;
}
