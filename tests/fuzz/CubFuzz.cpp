// CUB airspace images: the airspace is built from the bytes in steps, then
// the zones around the image's own centre are fetched.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "Common/Application/Airspace32.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t uiSize) {
    // The reader unscrambles the image in place.
    std::vector<char> vImage(pData, pData + uiSize);
    data::Airspace space;
    const uint32_t uiSteps = 7;
    bool bDone = false;
    while (!bDone && !space.HasCreateFailed()) {
        bDone = space.CreateFromCub(vImage.data(), uint32_t(vImage.size()), uiSteps);
    }
    data::ConPZone vZones;
    const float fLon = space.GetLonC();
    const float fLat = space.GetLatC();
    space.GetZones(fLon, fLat, 0.01f, vZones);
    space.GetZones(fLon - 0.02f, fLat - 0.02f, fLon + 0.02f, fLat + 0.02f, vZones);
    return 0;
}
