// The FLARM user list: the bytes are the list file; the identity of the first
// record and a missing one are searched, then one record is changed and one
// added.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "Common/Application/FlarmCustom.h"
#include "tests/fuzz/FuzzVolumes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t uiSize) {
    fuzzsupport::FreshVolumes();
    fuzzsupport::PutFile("internal/FLARM/USER.net", pData, uiSize);

    sFlarmNet first;
    first.Clear();
    if (uiSize >= sFlarmNet::c_uiSize) {
        first.Decode(pData);
    }
    FlarmCustom custom;
    custom.GetNumberOfItemsInFile();
    sFlarmNet rec;
    custom.Search(first.m_uiId, rec);
    custom.Search(0xABCDEFu, rec);

    sFlarmNet edit;
    edit.Clear();
    edit.m_uiId = first.m_uiId != 0 ? first.m_uiId : 0x123456u;
    std::memcpy(edit.m_acCallsign, "XY", 3);
    custom.Update(edit.m_uiId, edit);
    edit.m_uiId = 0xABCDEFu;
    custom.Update(edit.m_uiId, edit);
    custom.Search(0xABCDEFu, rec);
    fuzzsupport::CheckNothingOutsideVolumes();
    return 0;
}
