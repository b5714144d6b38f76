/*
 * Keeps the flight logbook as one file of fixed-size FlightInfo records, where an entry's index is
 * its position, and the recorder state as one CRC-checked LoggerInfo record. AddFlight appends in
 * place and cuts back a failed write; EndFlight reads the whole book, changes the last entry and
 * stores it whole again; RemoveFlight deletes the flight file, copies every other entry into a
 * temporary file and commits it over the book. m_infoFile, opened by OpenInfoFile, serves a series
 * of GetFlightInfo reads; RemoveFlight and EmptyLogbook close it first because they replace or
 * delete the file it reads.
 */
#include "Common/Application/Logbook.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "Common/Fat/CommitFile.h"
#include "Common/Fat/Fat.h"
#include "Common/Format.h"

namespace igclogger {

const char* const Logbook::c_pcLoggerFolder = "0:/LOGGER";
const char* const Logbook::c_pcFlightsFolder = "0:/FLIGHTS";
const char* const Logbook::c_pcLogbookFile = "0:/LOGGER/logbookList.qkb";
const char* const Logbook::c_pcStateFile = "0:/LOGGER/logger.qkb";
const char* const Logbook::c_pcTempFile = "0:/LOGGER/tmpLB.qkb";

namespace {

const uint32_t c_uiEntry = FlightInfo::c_uiSize;
// Flight IDs are uint16_t, so the count is capped here and AddFlight refuses a new entry once
// 0xFFFF exist, keeping IDs within 0 to 0xFFFE.
const uint32_t c_uiMaxEntries = 0xFFFFu;

bool WriteEntry(fat::File& rFile, const FlightInfo& rInfo) {
    uint8_t abyImage[FlightInfo::c_uiSize];
    rInfo.Encode(abyImage);
    return rFile.Write(abyImage, sizeof abyImage) == int32_t(sizeof abyImage);
}

// Extension after the last point equals "IGC" in any case.
bool IsIgcName(const char* pcName) {
    const char* pcDot = std::strrchr(pcName, '.');
    // The last point decides: "A.b.igc" matches, "x.IGC.bak" does not, and a name that is only
    // ".IGC" is refused by the pcDot != pcName test.
    return pcDot != nullptr && pcDot != pcName && common::StrCaseCmp(pcDot + 1, "IGC") == 0 && std::strlen(pcDot + 1) == 3;
}

}  // namespace

Logbook::Logbook() : m_bInfoOpen(false) {
    // What a save cut short by a crash left.
    fat::Delete(c_pcTempFile);
    core::RemoveTemporaries(c_pcLoggerFolder, nullptr);
}

uint16_t Logbook::GetNumberOfFlights() {
    fat::File file;
    if (!file.Open(c_pcLogbookFile, file::aRead)) {
        return 0;
    }
    // Integer division ignores a torn trailing partial record: a size of three entries plus 5
    // bytes gives 3.
    const uint32_t uiCount = file.GetSize() / c_uiEntry;
    file.Close();
    return static_cast<uint16_t>(uiCount > c_uiMaxEntries ? c_uiMaxEntries : uiCount);
}

bool Logbook::OpenInfoFile() {
    CloseInfoFile();
    m_bInfoOpen = m_infoFile.Open(c_pcLogbookFile, file::aRead);
    return m_bInfoOpen;
}

void Logbook::CloseInfoFile() {
    if (m_bInfoOpen) {
        m_infoFile.Close();
        m_bInfoOpen = false;
    }
}

bool Logbook::ReadEntry(fat::File& rFile, uint16_t uiID, FlightInfo& rInfo) {
    uint8_t abyImage[FlightInfo::c_uiSize];
    // Entry uiID starts at uiID times the record size; an ID at or past the end reads short and
    // gives false.
    if (!rFile.Seek(uint32_t(uiID) * c_uiEntry) || rFile.Read(abyImage, sizeof abyImage) != int32_t(sizeof abyImage)) {
        return false;
    }
    rInfo.Decode(abyImage);
    return true;
}

bool Logbook::GetFlightInfo(uint16_t uiID, bool bOpenCloseFile, FlightInfo& rInfo) {
    if (!bOpenCloseFile) {
        // Without bOpenCloseFile a prior OpenInfoFile is required; otherwise the read gives false.
        return m_bInfoOpen && ReadEntry(m_infoFile, uiID, rInfo);
    }
    fat::File file;
    if (!file.Open(c_pcLogbookFile, file::aRead)) {
        return false;
    }
    const bool bRead = ReadEntry(file, uiID, rInfo);
    file.Close();
    return bRead;
}

bool Logbook::AddFlight(FlightInfo& rInfo) {
    if (fat::MakePath(c_pcLoggerFolder) != FR_OK) {
        return false;
    }
    fat::File file;
    // Appending mode creates a missing logbook without emptying an existing one.
    if (!file.Open(c_pcLogbookFile, file::aWrite) || !file.Close() || !file.Open(c_pcLogbookFile, file::aReadWrite)) {
        return false;
    }
    const uint32_t uiCount = file.GetSize() / c_uiEntry;
    if (uiCount >= c_uiMaxEntries) {
        file.Close();
        return false;
    }
    // The ID is set before encoding, so the stored record carries its own index.
    rInfo.uiFlightID = static_cast<uint16_t>(uiCount);
    // The entry starts on a record boundary, whatever a torn earlier write left.
    const uint32_t uiPos = uiCount * c_uiEntry;
    // Success needs the Sync as well, so the entry has been forced to the device before true is
    // returned.
    if (file.Seek(uiPos) && WriteEntry(file, rInfo) && file.Sync() && file.Close()) {
        return true;
    }
    // Cut off whatever part of the entry reached the file.
    file.Close();
    // Truncates only when the file grew past the entry's start, cutting it back to the earlier
    // entries.
    if (file.Open(c_pcLogbookFile, file::aReadWrite) && file.GetSize() > uiPos && file.Seek(uiPos)) {
        file.Truncate();
    }
    file.Close();
    return false;
}

bool Logbook::EndFlight(const FlightInfo& rFlight) {
    const uint16_t uiCount = GetNumberOfFlights();
    if (uiCount == 0) {
        return false;
    }
    // The logbook is read whole and stored whole again: a failed write keeps
    // the previous one.
    std::vector<uint8_t> vBook(size_t(uiCount) * c_uiEntry);
    {
        fat::File file;
        if (!file.Open(c_pcLogbookFile, file::aRead) || file.Read(vBook.data(), uint32_t(vBook.size())) != int32_t(vBook.size())) {
            return false;
        }
    }
    uint8_t abyImage[FlightInfo::c_uiSize];
    std::memcpy(abyImage, &vBook[vBook.size() - c_uiEntry], sizeof abyImage);
    FlightInfo entry;
    entry.Decode(abyImage);
    // strncmp is bounded by the field size because the stored name may fill its field without a
    // terminator.
    if (std::strncmp(entry.acIGCFileName, rFlight.acIGCFileName, sizeof entry.acIGCFileName) != 0 ||
        entry.uiDate != rFlight.uiDate || entry.uiTakeOff != rFlight.uiTakeOff) {
        return false;  // the last entry belongs to another flight
    }
    // Only the landing time and the maxima are taken from rFlight; the other fields stay as
    // stored.
    entry.uiLanding = rFlight.uiLanding;
    entry.iMinGforce = rFlight.iMinGforce;
    entry.iMaxGforce = rFlight.iMaxGforce;
    entry.uiMaxALT = rFlight.uiMaxALT;
    entry.uiMaxIAS = rFlight.uiMaxIAS;
    entry.Encode(abyImage);
    std::memcpy(&vBook[vBook.size() - c_uiEntry], abyImage, sizeof abyImage);
    return core::WriteWholeFile(c_pcLogbookFile, vBook.data(), uint32_t(vBook.size()));
}

Logbook::Removal Logbook::RemoveFlight(uint16_t uiFlightId) {
    // Closed first because the logbook file is replaced below.
    CloseInfoFile();  // the logbook is replaced below
    const uint16_t uiCount = GetNumberOfFlights();
    if (uiFlightId >= uiCount) {
        return rKept;
    }
    fat::File source;
    if (!source.Open(c_pcLogbookFile, file::aRead)) {
        return rKept;
    }
    FlightInfo removed;
    // The name is checked before it becomes part of a path.
    if (!ReadEntry(source, uiFlightId, removed) || !IsPlainFileName(removed.acIGCFileName, sizeof removed.acIGCFileName)) {
        return rKept;
    }
    // The flight file goes first: while the entry stays, a retry finds the
    // same flight again (and its file missing already).
    char acIgc[64];
    std::snprintf(acIgc, sizeof acIgc, "%s/%s.IGC", c_pcFlightsFolder, removed.acIGCFileName);
    // An IGC file that is already missing counts as removed.
    if (fat::Delete(acIgc) != FR_OK && !fat::NothingAt(acIgc)) {
        return rKept;
    }
    fat::File temp;
    if (!temp.Open(c_pcTempFile, file::aWriteNew)) {
        return rKept;
    }
    // Copies every entry except uiFlightId; a short read or write stops the loop with bCopied
    // false, so the old logbook is kept.
    bool bCopied = source.Seek(0);
    for (uint16_t ui = 0; bCopied && ui < uiCount; ++ui) {
        uint8_t abyImage[FlightInfo::c_uiSize];
        bCopied = source.Read(abyImage, sizeof abyImage) == int32_t(sizeof abyImage) &&
                  (ui == uiFlightId || temp.Write(abyImage, sizeof abyImage) == int32_t(sizeof abyImage));
    }
    source.Close();
    // Later entries move down one position but keep their stored IDs: removing entry 2 of 5 puts
    // the record with uiFlightID 3 at index 2.
    switch (core::CommitFileResult(temp, c_pcTempFile, c_pcLogbookFile, bCopied)) {
        case core::crDone:
            return rRemoved;
        case core::crUnforced:
            return rUnforced;  // the new logbook is in place, only its folder was not forced
        case core::crKept:
            break;
    }
    return rKept;
}

bool Logbook::EmptyLogbook() {
    CloseInfoFile();
    bool bEmptied = true;
    // A file that is already missing counts as deleted.
    for (const char* pcFile : {c_pcLogbookFile, c_pcStateFile}) {
        if (fat::Delete(pcFile) != FR_OK && !fat::NothingAt(pcFile)) {
            bEmptied = false;
        }
    }
    // A flight that cannot be listed, looked at or removed fails the emptying.
    std::vector<std::string> vNames;
    // A failed listing fails the result, but deleting goes on for any names that were listed.
    if (!fat::ListFiles(c_pcFlightsFolder, false, vNames)) {
        bEmptied = false;
    }
    for (const std::string& sName : vNames) {
        if (!IsIgcName(sName.c_str())) {
            continue;
        }
        char acPath[64];
        // A path that would be cut is not deleted and fails the result; files that are not IGC
        // files stay.
        const int iLen = std::snprintf(acPath, sizeof acPath, "%s/%s", c_pcFlightsFolder, sName.c_str());
        if (iLen <= 0 || size_t(iLen) >= sizeof acPath ||
            (fat::Delete(acPath) != FR_OK && !fat::NothingAt(acPath))) {
            bEmptied = false;
        }
    }
    return bEmptied;
}

Logbook::StateRead Logbook::ReadLoggerInfo(LoggerInfo& rInfo) {
    rInfo.Clear();
    fat::File file;
    if (!file.Open(c_pcStateFile, file::aRead)) {
        // Tells a missing file from one that is there but cannot be opened.
        return fat::NothingAt(c_pcStateFile) ? srNone : srFailed;
    }
    // A file shorter than one record is damaged; a longer one is read only up to its first record.
    if (file.GetSize() < LoggerInfo::c_uiSize) {
        return srDamaged;
    }
    uint8_t abyImage[LoggerInfo::c_uiSize];
    if (file.Read(abyImage, sizeof abyImage) != int32_t(sizeof abyImage)) {
        return srFailed;
    }
    rInfo.Decode(abyImage);
    // A record whose CRC does not match is cleared again, so a damaged state never reaches the
    // caller.
    if (!rInfo.IsCrcValid()) {
        rInfo.Clear();
        return srDamaged;
    }
    return srRead;
}

bool Logbook::WriteLoggerInfo(LoggerInfo& rInfo) {
    // The CRC is set before encoding so the written image carries it.
    rInfo.uiCrc = rInfo.ComputeCrc();
    uint8_t abyImage[LoggerInfo::c_uiSize];
    rInfo.Encode(abyImage);
    return core::WriteWholeFile(c_pcStateFile, abyImage, sizeof abyImage);
}

}  // namespace igclogger
