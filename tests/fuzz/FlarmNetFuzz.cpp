// FlarmNet databases: the bytes are the database file; the identity of the
// first record, of the last one and a few fixed ones are searched, each twice,
// by one reader and by a fresh reader for each, which must give the same
// answers; a record found carries the id searched.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Common/Application/FlarmNet.h"
#include "tests/fuzz/FuzzVolumes.h"

namespace {

// The identity at the start of record i (six hex digits), 0 when there is none.
uint32_t RecordId(const uint8_t* pData, size_t uiSize, size_t uiRecord) {
    const size_t uiPos = AbstractFlarmNet::c_uiHeadSize + uiRecord * AbstractFlarmNet::c_uiLineSize;
    if (uiPos + 6 > uiSize) {
        return 0;
    }
    char acId[7] = {};
    std::memcpy(acId, pData + uiPos, 6);
    return static_cast<uint32_t>(std::strtoul(acId, nullptr, 16));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t uiSize) {
    fuzzsupport::FreshVolumes();
    fuzzsupport::PutFile("internal/FLARM/FLARM.FLN", pData, uiSize);

    FlarmNet net;
    const uint32_t uiCount = net.GetNumberOfItems();
    const uint32_t auiIds[] = {RecordId(pData, uiSize, 0), RecordId(pData, uiSize, uiCount > 0 ? uiCount - 1 : 0),
                               1u, 0x3D0B12u, 0xFFFFFFu};
    for (uint32_t uiId : auiIds) {
        for (int iTime = 0; iTime < 2; ++iTime) {
            FlarmNet fresh;
            sFlarmNet rec = {};
            sFlarmNet recFresh = {};
            const bool bFound = net.Search(uiId, rec);
            if (fresh.Search(uiId, recFresh) != bFound || std::memcmp(&rec, &recFresh, sizeof rec) != 0 ||
                (bFound && rec.m_uiId != uiId)) {
                std::fprintf(stderr, "id %06x: the lookup answers otherwise than a fresh one\n", unsigned(uiId));
                std::abort();
            }
        }
    }
    fuzzsupport::CheckNothingOutsideVolumes();
    return 0;
}
