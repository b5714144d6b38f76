// The recorder's logbook: the bytes are the logbook file; every entry is read
// as the logbook page does, then the first entry is removed.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "Common/Application/Logbook.h"
#include "tests/fuzz/FuzzVolumes.h"

namespace {

// The texts are read within their fields, as the pages show them.
size_t TextLengths(const igclogger::FlightInfo& info) {
    return strnlen(info.acIGCFileName, sizeof info.acIGCFileName) + strnlen(info.acName, sizeof info.acName) +
           strnlen(info.acSurname, sizeof info.acSurname) + strnlen(info.acRegNr, sizeof info.acRegNr) +
           strnlen(info.acCompId, sizeof info.acCompId);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t uiSize) {
    fuzzsupport::FreshVolumes();
    fuzzsupport::PutFile("internal/LOGGER/logbookList.qkb", pData, uiSize);
    fuzzsupport::PutFile("internal/FLIGHTS/A.IGC", "AXXX\r\n", 6);

    igclogger::Logbook logbook;
    const uint16_t uiCount = logbook.GetNumberOfFlights();
    size_t uiText = 0;
    if (logbook.OpenInfoFile()) {
        for (uint16_t ui = 0; ui < uiCount; ++ui) {
            igclogger::FlightInfo info;
            if (logbook.GetFlightInfo(ui, false, info)) {
                uiText += TextLengths(info);
            }
        }
        logbook.CloseInfoFile();
    }
    igclogger::FlightInfo last;
    if (uiCount > 0 && logbook.GetFlightInfo(uint16_t(uiCount - 1), true, last)) {
        logbook.EndFlight(last);
    }
    logbook.RemoveFlight(0);
    fuzzsupport::CheckNothingOutsideVolumes();
    // Keeps the reads of the texts.
    return uiText == SIZE_MAX ? -1 : 0;
}
