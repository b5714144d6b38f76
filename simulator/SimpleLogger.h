// The simulator's own logbook: the take-off of the current flight and the
// last 50 flights, kept as one 892-byte record with a CRC-32 in
// "0:/logData.dat".
#pragma once

#include <cstddef>
#include <cstdint>

#include "Common/Application/SettingsImage.h"

// One flight of the simulator's logbook (16 bytes stored).
struct SimpleLogbookItem {
    static constexpr size_t c_uiSize = 16;

    uint32_t uiFlightIndex;  // written as 0
    int32_t iTakeoffDate;    // Julian day
    uint32_t uiTakeoffTime;  // UTC seconds of the day
    uint32_t uiDuration;     // seconds

    template <class V, class R>
    static void Fields(V& v, R& r) {
        v.U32(r.uiFlightIndex);
        v.I32(r.iTakeoffDate);
        v.U32(r.uiTakeoffTime, r.uiDuration);
    }
};

namespace model {

class SimpleLogger {
public:
    static constexpr size_t c_uiItems = 50;
    static constexpr size_t c_uiFree = 66;
    static constexpr size_t c_uiItemsOffset = 88;
    static constexpr size_t c_uiCrcOffset = c_uiItemsOffset + c_uiItems * SimpleLogbookItem::c_uiSize;
    static constexpr size_t c_uiSize = c_uiCrcOffset + 4;
    static_assert(c_uiCrcOffset == 888 && c_uiSize == 892, "stored layout of the logbook record");

    static const char* const c_pcFile;      // "0:/logData.dat"
    static const char* const c_pcTempFile;  // written first, then moved over c_pcFile

    SimpleLogger();

    // Loads the record; a missing, short or damaged file gives an all-zero
    // record. bIsValid is 1 after a good read. false when a file stands at
    // the name that cannot be opened or read: the record is all zero, and no
    // save writes over that file until a later read of it succeeds.
    bool ReadData();
    // While the file could not be read: reads it again (ReadAgain); when this
    // run recorded anything since (a take-off, flights, a clearing), the
    // merged record is stored at once. false only when that store fails: the
    // record stays for the next save.
    bool ReadAgainAndStore();
    bool IsUnread() const { return m_bUnread; }
    // Sets the checksum and stores the whole record; on failure the previous
    // file stays. A file not read yet is read first (ReadAgain); while that
    // fails nothing is written.
    bool Burn();
    // Records a take-off (flying) and stores; true when stored.
    bool Takeoff(uint32_t uiJd, uint32_t uiTime, float fAltitude, float fLongitude, float fLatitude);
    // Inserts a flight at the front (the oldest of 50 is dropped) and stores;
    // true when stored.
    bool AddNewFlightToLogbook(int iJd, uint32_t uiTakeoffTime, uint32_t uiDuration);
    // Clears the 50 flights and stores; true when stored.
    bool DeleteLogbook();

    void Clear();
    void Encode(uint8_t (&abyImage)[c_uiSize]) const { settings::WriteFields(*this, abyImage, c_uiSize); }
    void Decode(const uint8_t (&abyImage)[c_uiSize]) { settings::ReadFields(*this, abyImage, c_uiSize); }
    // The image, in order (see SettingsImage.h).
    template <class V, class R>
    static void Fields(V& v, R& r) {
        v.F32(r.fTakeoffLatitude, r.fTakeoffLongitude, r.fTakeoffAltitude);
        v.U32(r.iTakeoffJD, r.uiTakeoffTime);
        v.U8(r.bIsFlying, r.bIsValid);
        v.At(22);
        v.Bytes(r.byFree);
        v.At(c_uiItemsOffset);
        for (auto& item : r.alogbookItem) {
            SimpleLogbookItem::Fields(v, item);
        }
        v.At(c_uiCrcOffset);
        v.U32(r.uiCrc);
    }
    // CRC-32 of the encoded bytes 0..887.
    uint32_t ComputeCrc() const;

    float fTakeoffLatitude;   // rad
    float fTakeoffLongitude;  // rad
    float fTakeoffAltitude;   // m
    uint32_t iTakeoffJD;      // Julian day
    uint32_t uiTakeoffTime;   // UTC seconds of the day
    uint8_t bIsFlying;
    uint8_t bIsValid;
    uint8_t byFree[c_uiFree];
    SimpleLogbookItem alogbookItem[c_uiItems];  // newest first
    uint32_t uiCrc;

private:
    // Reads the file into the record (all zero first); false when a file
    // stands there that cannot be opened or read.
    bool Load();
    // While the file could not be read: reads it again, keeping in front what
    // this run recorded since (its take-off, its flights). true when the
    // record now holds what is stored.
    bool ReadAgain();

    bool m_bUnread;         // a file stands at the name that could not be read
    bool m_bNewTakeoff;     // the take-off fields are this run's
    size_t m_uiNewFlights;  // the first flights are this run's
};

}  // namespace model
