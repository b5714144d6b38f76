// IGC flight files: the bytes are a recorded flight that the KML export
// converts line by line onto the card.
#include <cstddef>
#include <cstdint>

#include "Common/Application/KmlExport.h"
#include "tests/fuzz/FuzzVolumes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t uiSize) {
    fuzzsupport::FreshVolumes();
    fuzzsupport::PutFile("internal/FLIGHTS/FUZZ.IGC", pData, uiSize);

    core::KmlExport kml;
    if (kml.StartCopyKML("0:/FLIGHTS/FUZZ.IGC", "1:/FUZZ.KML")) {
        while (kml.IsRunning()) {
            kml.CopyNextBatchKML();
            kml.GetProgressPercentage();
        }
    }
    fuzzsupport::CheckNothingOutsideVolumes();
    return 0;
}
