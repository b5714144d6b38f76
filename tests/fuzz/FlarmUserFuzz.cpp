// The FLARM user list: the bytes are the list file; the identity of the first
// record and a missing one are searched, then one record is changed and one
// added; once by a reader of the usual size and once by one that holds two
// records at most, which must leave a longer list as it is.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "Common/Application/FlarmCustom.h"
#include "tests/fuzz/FuzzVolumes.h"

namespace {

const char* const c_pcHostFile = "internal/FLARM/USER.net";
const uint32_t c_uiSmallList = 2;

std::string HostBytes() {
    std::ifstream in(c_pcHostFile, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void SearchAndEdit(const uint8_t* pData, size_t uiSize, uint32_t uiMaxRecords) {
    fuzzsupport::FreshVolumes();
    fuzzsupport::PutFile(c_pcHostFile, pData, uiSize);

    sFlarmNet first;
    first.Clear();
    if (uiSize >= sFlarmNet::c_uiSize) {
        first.Decode(pData);
    }
    FlarmCustom custom(uiMaxRecords);
    custom.GetNumberOfItemsInFile();
    sFlarmNet rec;
    custom.Search(first.m_uiId, rec);
    custom.Search(0xABCDEFu, rec);

    sFlarmNet edit;
    edit.Clear();
    edit.m_uiId = first.m_uiId != 0 ? first.m_uiId : 0x123456u;
    std::memcpy(edit.m_acCallsign, "XY", 3);
    const bool bChanged = custom.Update(edit.m_uiId, edit);
    edit.m_uiId = 0xABCDEFu;
    const bool bAdded = custom.Update(edit.m_uiId, edit);
    custom.Search(0xABCDEFu, rec);
    if (uiSize / sFlarmNet::c_uiSize > uiMaxRecords &&
        (bChanged || bAdded || HostBytes() != std::string(reinterpret_cast<const char*>(pData), uiSize))) {
        std::fprintf(stderr, "a list longer than %u records was rewritten\n", unsigned(uiMaxRecords));
        std::abort();
    }
    fuzzsupport::CheckNothingOutsideVolumes();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t uiSize) {
    SearchAndEdit(pData, uiSize, FlarmCustom::c_uiMaxRecords);
    SearchAndEdit(pData, uiSize, c_uiSmallList);
    return 0;
}
