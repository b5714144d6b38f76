// openAIP airfield XML: the airfield container loads the bytes as an XML
// database and indexes the airfields.
#include <cstddef>
#include <cstdint>

#include "Common/Application/AirfieldContainer.h"
#include "tests/fuzz/FuzzVolumes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t uiSize) {
    fuzzsupport::FreshVolumes();
    fuzzsupport::PutFile("internal/APT/fuzz.aip", pData, uiSize);

    // One container for the run, emptied for each input.
    static data::AirfieldContainer* s_pContainer = new data::AirfieldContainer();
    data::AirfieldContainer& container = *s_pContainer;
    container.Clear();
    bool bUnmapped = false;
    container.Load("0:/APT/fuzz.aip", data::aiftAIP, &bUnmapped);
    if (container.GetCount() > 0) {
        container.GetAirfieldIndex(container.GetAirfield(container.GetCount() - 1).GetCode());
    }
    fuzzsupport::CheckNothingOutsideVolumes();
    return 0;
}
