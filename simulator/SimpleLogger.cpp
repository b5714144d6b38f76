/*
 * Keeps the simulator's logbook record in memory and on the card. ReadData loads it at start, and
 * Takeoff, AddNewFlightToLogbook and DeleteLogbook each change the record and then call Burn. Burn
 * writes the whole encoded image to the temporary file and commits it over the real one. While the
 * file could not be read, m_bNewTakeoff and m_uiNewFlights mark what this run added, so ReadAgain
 * can lay the stored record behind it before any save.
 */
#include "simulator/SimpleLogger.h"

#include <algorithm>
#include <cstring>

#include "Common/CRC/CRC32.h"
#include "Common/Fat/CommitFile.h"
#include "Common/Fat/Fat.h"

namespace model {

const char* const SimpleLogger::c_pcFile = "0:/logData.dat";
const char* const SimpleLogger::c_pcTempFile = "0:/logData.tmp";

SimpleLogger::SimpleLogger() : m_bUnread(false), m_bNewTakeoff(false), m_uiNewFlights(0) { Clear(); }

void SimpleLogger::Clear() {
    fTakeoffLatitude = 0.0f;
    fTakeoffLongitude = 0.0f;
    fTakeoffAltitude = 0.0f;
    iTakeoffJD = 0;
    uiTakeoffTime = 0;
    bIsFlying = 0;
    bIsValid = 0;
    std::memset(byFree, 0, sizeof byFree);
    std::memset(alogbookItem, 0, sizeof alogbookItem);
    uiCrc = 0;
}

uint32_t SimpleLogger::ComputeCrc() const {
    uint8_t abyImage[c_uiSize];
    Encode(abyImage);
    return common::CRC32::Calc(abyImage, int(c_uiCrcOffset));
}

bool SimpleLogger::Load() {
    Clear();
    fat::File file;
    if (!file.Open(c_pcFile, file::aRead)) {
        // No file at all is a good start with an empty record; a name that exists but does not
        // open makes the read fail.
        return fat::NothingAt(c_pcFile);
    }
    uint8_t abyImage[c_uiSize];
    const uint32_t uiWanted = std::min(file.GetSize(), uint32_t(c_uiSize));
    const bool bRead = file.ReadUpTo(abyImage, uiWanted) == uiWanted;
    file.Close();
    if (!bRead || uiWanted < c_uiSize) {
        return bRead;  // a short file is damaged
    }
    Decode(abyImage);
    // A CRC mismatch is treated like no file: the record is cleared and the read counts as done,
    // so the next save replaces the damaged file.
    if (common::CRC32::Calc(abyImage, int(c_uiCrcOffset)) != uiCrc) {
        Clear();
        return true;
    }
    bIsValid = 1;
    return true;
}

bool SimpleLogger::ReadData() {
    fat::Delete(c_pcTempFile);  // what a save cut short by a crash left
    m_bNewTakeoff = false;
    m_uiNewFlights = 0;
    m_bUnread = !Load();
    return !m_bUnread;
}

bool SimpleLogger::ReadAgain() {
    if (!m_bUnread) {
        return true;
    }
    // stored is loaded apart so this run's record stays intact; with m_uiNewFlights = 2, the
    // stored flights 0..47 move to slots 2..49 and the two new ones keep slots 0 and 1.
    SimpleLogger stored;
    if (!stored.Load()) {
        return false;
    }
    // This run's flights stay in front of the stored ones.
    std::copy_backward(stored.alogbookItem, stored.alogbookItem + (c_uiItems - m_uiNewFlights),
                       alogbookItem + c_uiItems);
    if (!m_bNewTakeoff) {
        fTakeoffLatitude = stored.fTakeoffLatitude;
        fTakeoffLongitude = stored.fTakeoffLongitude;
        fTakeoffAltitude = stored.fTakeoffAltitude;
        iTakeoffJD = stored.iTakeoffJD;
        uiTakeoffTime = stored.uiTakeoffTime;
        bIsFlying = stored.bIsFlying;
        std::memcpy(byFree, stored.byFree, sizeof byFree);
    }
    bIsValid = stored.bIsValid;
    m_bUnread = false;
    return true;
}

bool SimpleLogger::ReadAgainAndStore() {
    // A failed re-read still returns true: only a failed store is reported, and the record waits
    // for the next save.
    if (!m_bUnread || !ReadAgain()) {
        return true;
    }
    if (!m_bNewTakeoff && m_uiNewFlights == 0) {
        return true;  // the record is the stored one
    }
    return Burn();
}

bool SimpleLogger::Burn() {
    if (!ReadAgain()) {
        return false;  // never over a logbook that could not be read
    }
    // The CRC covers bytes 0..887 only, so the old uiCrc in the first image does not affect it;
    // the second Encode carries the new value.
    uiCrc = ComputeCrc();
    uint8_t abyImage[c_uiSize];
    Encode(abyImage);
    fat::File file;
    if (!file.Open(c_pcTempFile, file::aWriteNew)) {
        return false;
    }
    const bool bWritten = file.Write(abyImage, sizeof abyImage) == int32_t(sizeof abyImage);
    return core::CommitFile(file, c_pcTempFile, c_pcFile, bWritten);
}

bool SimpleLogger::Takeoff(uint32_t uiJd, uint32_t uiTime, float fAltitude, float fLongitude, float fLatitude) {
    iTakeoffJD = uiJd;
    uiTakeoffTime = uiTime;
    fTakeoffAltitude = fAltitude;
    fTakeoffLongitude = fLongitude;
    fTakeoffLatitude = fLatitude;
    bIsFlying = 1;
    m_bNewTakeoff = true;
    return Burn();
}

bool SimpleLogger::AddNewFlightToLogbook(int iJd, uint32_t uiTakeoff, uint32_t uiDuration) {
    for (size_t ui = c_uiItems - 1; ui > 0; --ui) {
        alogbookItem[ui] = alogbookItem[ui - 1];
    }
    alogbookItem[0].uiFlightIndex = 0;
    alogbookItem[0].iTakeoffDate = iJd;
    alogbookItem[0].uiTakeoffTime = uiTakeoff;
    alogbookItem[0].uiDuration = uiDuration;
    // The cap keeps c_uiItems - m_uiNewFlights in ReadAgain from wrapping below zero after more
    // than 50 flights in one run.
    m_uiNewFlights = std::min(m_uiNewFlights + 1, c_uiItems);
    return Burn();
}

bool SimpleLogger::DeleteLogbook() {
    std::memset(alogbookItem, 0, sizeof alogbookItem);
    m_uiNewFlights = c_uiItems;  // none of the stored flights stays
    return Burn();
}

}  // namespace model
