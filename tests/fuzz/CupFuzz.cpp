// CUP waypoint files: the turnpoint container loads the bytes as its only
// file, then every point is written back as a CUP line and looked up by name.
#include <cstddef>
#include <cstdint>

#include "Common/Application/TurnpointContainer.h"
#include "tests/fuzz/FuzzVolumes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t uiSize) {
    fuzzsupport::FreshVolumes();
    fuzzsupport::PutFile("internal/TP/fuzz.cup", pData, uiSize);

    // One container for the run: Load starts it afresh, and building one
    // per input would cost more than the reading.
    static data::TurnpointContainer* s_pContainer = new data::TurnpointContainer();
    data::TurnpointContainer& container = *s_pContainer;
    container.SetPath("0:/TP/");
    const char* const apcFiles[] = {"fuzz", nullptr};
    container.Load(apcFiles, true, true);
    container.UpdateSort();
    char acLine[data::Turnpoint::c_iCUPLineSize];
    for (const data::Turnpoint& tp : container.GetTurnpoints()) {
        tp.Write(acLine);
        container.Find(tp.GetName());
    }
    fuzzsupport::CheckNothingOutsideVolumes();
    return 0;
}
