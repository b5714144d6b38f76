// IGC flight files: the bytes are a recorded flight that the KML export
// converts line by line onto the card, once as a plain copy and once with a
// logbook entry whose fields are taken from the first bytes of the input (the
// texts fill their fields, without a terminator, as a full logbook field does).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

#include "Common/Application/AbstractLogger.h"
#include "Common/Application/KmlExport.h"
#include "tests/fuzz/FuzzVolumes.h"

namespace {

void RunExport(core::KmlExport& rKml) {
    while (rKml.IsRunning()) {
        rKml.CopyNextBatchKML();
        rKml.GetProgressPercentage();
    }
}

// Reads the next field of the entry from the input, zero past its end.
class EntryBytes {
public:
    EntryBytes(const uint8_t* pData, size_t uiSize) : m_pData(pData), m_uiSize(uiSize), m_uiPos(0) {}
    void Take(void* pField, size_t uiBytes) {
        std::memset(pField, 0, uiBytes);
        const size_t uiLeft = m_uiPos < m_uiSize ? m_uiSize - m_uiPos : 0;
        std::memcpy(pField, m_pData + m_uiPos, std::min(uiLeft, uiBytes));
        m_uiPos += uiBytes;
    }

private:
    const uint8_t* m_pData;
    size_t m_uiSize;
    size_t m_uiPos;
};

void ExportWithEntry(const uint8_t* pData, size_t uiSize) {
    igclogger::FlightInfo info;
    EntryBytes bytes(pData, uiSize);
    // Heap copies of exactly the field sizes: a read past a field is reported.
    const std::unique_ptr<char[]> apPilot(new char[sizeof info.acName]);
    const std::unique_ptr<char[]> apRegNr(new char[sizeof info.acRegNr]);
    bytes.Take(apPilot.get(), sizeof info.acName);
    bytes.Take(apRegNr.get(), sizeof info.acRegNr);
    bytes.Take(&info.uiDate, sizeof info.uiDate);
    bytes.Take(&info.uiTakeOff, sizeof info.uiTakeOff);
    bytes.Take(&info.uiLanding, sizeof info.uiLanding);
    bytes.Take(&info.iMaxGforce, sizeof info.iMaxGforce);
    bytes.Take(&info.iMinGforce, sizeof info.iMinGforce);
    bytes.Take(&info.uiMaxIAS, sizeof info.uiMaxIAS);
    bytes.Take(&info.uiMaxALT, sizeof info.uiMaxALT);

    core::KmlExport kml;
    if (kml.CopyKML("FUZZ", info.uiDate, info.uiTakeOff, info.uiLanding, apPilot.get(), apRegNr.get(),
                    info.iMaxGforce, info.iMinGforce, info.uiMaxIAS, info.uiMaxALT)) {
        RunExport(kml);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t uiSize) {
    fuzzsupport::FreshVolumes();
    fuzzsupport::PutFile("internal/FLIGHTS/FUZZ.IGC", pData, uiSize);

    {
        core::KmlExport kml;
        if (kml.StartCopyKML("0:/FLIGHTS/FUZZ.IGC", "1:/FUZZ.KML")) {
            RunExport(kml);
        }
    }
    ExportWithEntry(pData, uiSize);
    fuzzsupport::CheckNothingOutsideVolumes();
    return 0;
}
