// The recorder's files on the internal volume: the logbook of recorded
// flights (FlightInfo records, oldest first, no header) and the recorder
// state file (one LoggerInfo record).
#pragma once

#include <cstdint>

#include "Common/Application/AbstractLogger.h"
#include "Common/Fat/File.h"

namespace igclogger {

class Logbook {
public:
    static const char* const c_pcLoggerFolder;  // "0:/LOGGER"
    static const char* const c_pcFlightsFolder;  // "0:/FLIGHTS"
    static const char* const c_pcLogbookFile;   // "0:/LOGGER/logbookList.qkb"
    static const char* const c_pcStateFile;     // "0:/LOGGER/logger.qkb"
    static const char* const c_pcTempFile;      // "0:/LOGGER/tmpLB.qkb"

    Logbook();

    Logbook(const Logbook&) = delete;
    Logbook& operator=(const Logbook&) = delete;

    // Entries in the logbook; 0 when it does not open.
    uint16_t GetNumberOfFlights();

    // Keeps the logbook open, read only, for a series of reads.
    bool OpenInfoFile();
    void CloseInfoFile();
    bool IsInfoFileOpen() const { return m_bInfoOpen; }
    // Reads entry uiID on the open info file or, with bOpenCloseFile, on a
    // file opened and closed for this read; false when nothing was read.
    bool GetFlightInfo(uint16_t uiID, bool bOpenCloseFile, FlightInfo& rInfo);

    // Appends rInfo with uiFlightID set to the current number of entries;
    // makes the folder. A failed append leaves the logbook as it was.
    bool AddFlight(FlightInfo& rInfo);
    // Completes the last entry with the landing time and the maxima of
    // rFlight, only when that entry is this flight (same IGC file name, date
    // and take-off time). The logbook is stored anew through a temporary
    // file; on failure it stays as it was.
    bool EndFlight(const FlightInfo& rFlight);
    // What RemoveFlight did.
    enum Removal {
        rKept,      // the entry stays, so the same index names the same flight
                    // again (its IGC file may be gone already)
        rRemoved,   // the entry and its IGC file are gone
        rUnforced   // the entry and its IGC file are gone, but the new logbook
                    // could not be forced to the device: do not remove again
    };

    // Removes the IGC file "0:/FLIGHTS/<name>.IGC" of entry uiFlightId (a
    // missing one counts as removed), then the entry. The logbook is replaced
    // only when every other entry was copied. Later entries keep their stored
    // uiFlightID.
    Removal RemoveFlight(uint16_t uiFlightId);
    // Deletes the logbook, the state file and every IGC file (any case);
    // false when one may be left.
    bool EmptyLogbook();

    // What a read of the state file found.
    enum StateRead {
        srRead,     // a sound state
        srNone,     // nothing at its name
        srDamaged,  // read, but short or with a CRC-16 that does not match
        srFailed    // something at its name that cannot be opened or read
    };
    // Reads the state file; rInfo is cleared unless the state is sound.
    StateRead ReadLoggerInfo(LoggerInfo& rInfo);
    // Sets the CRC-16 and writes the record as the whole file. The record goes
    // to a temporary file first that then replaces the state file; on failure
    // the state file stays as it was. Makes the folder.
    bool WriteLoggerInfo(LoggerInfo& rInfo);

private:
    static bool ReadEntry(fat::File& rFile, uint16_t uiID, FlightInfo& rInfo);

    fat::File m_infoFile;
    bool m_bInfoOpen;
};

}  // namespace igclogger
