// Airfield databases: the first byte picks the form of the rest, the binary
// database (even) or a comma-separated airfield list (odd, a ".qka" file),
// which the airfield container loads in its steps.
#include <cstddef>
#include <cstdint>

#include "Common/Application/AirfieldContainer.h"
#include "tests/fuzz/FuzzVolumes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t uiSize) {
    fuzzsupport::FreshVolumes();
    fuzzsupport::InputCursor cursor(pData, uiSize);
    const bool bText = (cursor.Byte() & 1) != 0;
    fuzzsupport::PutFile(bText ? "internal/APT/fuzz.qka" : "internal/APT/fuzz.dat", cursor.Rest(), cursor.RestSize());

    // One container for the run, emptied for each input.
    static data::AirfieldContainer* s_pContainer = new data::AirfieldContainer();
    data::AirfieldContainer& container = *s_pContainer;
    container.Clear();
    container.Load(bText ? "0:/APT/fuzz.qka" : "0:/APT/fuzz.dat", data::aiftQKA, nullptr);
    if (container.GetCount() > 0) {
        container.GetAirfieldIndex(container.GetAirfield(container.GetCount() - 1).GetCode());
    }
    fuzzsupport::CheckNothingOutsideVolumes();
    return 0;
}
