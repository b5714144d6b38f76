// The simulator's logbook record: the first byte, when odd, gives the record
// that follows a valid check sum. The logbook reads the file, then takes a
// new flight and stores itself.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "Common/CRC/CRC32.h"
#include "simulator/SimpleLogger.h"
#include "tests/fuzz/FuzzVolumes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t uiSize) {
    fuzzsupport::FreshVolumes();
    fuzzsupport::InputCursor cursor(pData, uiSize);
    const bool bFixCrc = (cursor.Byte() & 1) != 0;
    const size_t uiRecord = model::SimpleLogger::c_uiSize;
    const size_t uiCrcAt = model::SimpleLogger::c_uiCrcOffset;
    uint8_t abyImage[uiRecord] = {};
    std::memcpy(abyImage, cursor.Rest(), cursor.RestSize() < uiRecord ? cursor.RestSize() : uiRecord);
    if (bFixCrc) {
        const uint32_t uiCrc = common::CRC32::Calc(abyImage, int(uiCrcAt));
        for (int i = 0; i < 4; ++i) {
            abyImage[uiCrcAt + size_t(i)] = uint8_t(uiCrc >> (8 * i));
        }
    }
    fuzzsupport::PutFile("internal/logData.dat", bFixCrc ? abyImage : cursor.Rest(),
                         bFixCrc ? uiRecord : cursor.RestSize());

    model::SimpleLogger logbook;
    logbook.ReadData();
    logbook.AddNewFlightToLogbook(2457382, 36000, 3600);
    fuzzsupport::CheckNothingOutsideVolumes();
    return 0;
}
