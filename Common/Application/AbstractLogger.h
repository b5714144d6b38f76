// Flight recorder interface with the logbook entry and the recorder state
// that survives a restart.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Common/Application/SettingsImage.h"

namespace igclogger {

// A file name taken from a stored record: terminated within its uiField
// bytes, not empty, and free of '/', '\\', ':', ".." and control characters,
// so that it names a file inside its folder.
bool IsPlainFileName(const char* pcName, size_t uiField);

// One logbook entry; also the 108-byte record of the logbook file. Texts fill
// their fields character for character: a full field has no terminator.
struct FlightInfo {
    static constexpr size_t c_uiSize = 108;

    uint16_t uiFlightID;      // number of the entry when it was added (0-based)
    char acIGCFileName[30];   // IGC file name without extension
    uint32_t uiDate;          // Julian day
    uint32_t uiTakeOff;       // seconds since midnight UTC
    uint32_t uiLanding;       // seconds since midnight UTC; 0 while open
    char acName[12];
    char acSurname[12];
    char acRegNr[8];
    char acCompId[8];
    int8_t iMinGforce;        // tenths of g
    int8_t iMaxGforce;        // tenths of g
    uint16_t uiMaxALT;        // m
    uint16_t uiMaxIAS;        // km/h
    uint8_t m_abyFree[16];

    void Clear();
    void Encode(uint8_t (&abyImage)[c_uiSize]) const { settings::WriteFields(*this, abyImage, c_uiSize); }
    void Decode(const uint8_t (&abyImage)[c_uiSize]) { settings::ReadFields(*this, abyImage, c_uiSize); }
    // The image, in order (see SettingsImage.h).
    template <class V, class R>
    static void Fields(V& v, R& r) {
        v.U16(r.uiFlightID);
        v.Bytes(r.acIGCFileName);
        v.At(32);
        v.U32(r.uiDate, r.uiTakeOff, r.uiLanding);
        v.At(44);
        v.Bytes(r.acName);
        v.Bytes(r.acSurname);
        v.Bytes(r.acRegNr);
        v.Bytes(r.acCompId);
        v.At(84);
        v.I8(r.iMinGforce, r.iMaxGforce);
        v.U16(r.uiMaxALT, r.uiMaxIAS);
        v.At(90);
        v.Bytes(r.m_abyFree);
        v.At(106);
        v.Pad(2);
    }
};

// Recorder state, one 12-byte record with a CRC-16 of its first 10 bytes.
struct LoggerInfo {
    static constexpr size_t c_uiSize = 12;
    static constexpr size_t c_uiCrcBytes = 10;

    uint32_t jdLastLogFileDate;  // Julian day of the last recorded flight, 0 = none
    uint32_t uiTakeoffTime;      // seconds since midnight
    uint8_t byIsFlying;          // 1 while a flight is being recorded
    uint8_t byDailyFlightNr;     // from 1
    uint16_t uiCrc;

    void Clear();
    void Encode(uint8_t (&abyImage)[c_uiSize]) const { settings::WriteFields(*this, abyImage, c_uiSize); }
    void Decode(const uint8_t (&abyImage)[c_uiSize]) { settings::ReadFields(*this, abyImage, c_uiSize); }
    template <class V, class R>
    static void Fields(V& v, R& r) {
        v.U32(r.jdLastLogFileDate, r.uiTakeoffTime);
        v.U8(r.byIsFlying, r.byDailyFlightNr);
        v.At(c_uiCrcBytes);
        v.U16(r.uiCrc);
    }
    // CRC-16 of the encoded bytes 0..9.
    uint16_t ComputeCrc() const;
    bool IsCrcValid() const { return uiCrc == ComputeCrc(); }
};

class AbstractLogger {
public:
    AbstractLogger();
    virtual ~AbstractLogger();

    AbstractLogger(const AbstractLogger&) = delete;
    AbstractLogger& operator=(const AbstractLogger&) = delete;

    virtual float GetLastFixLongitude() = 0;
    virtual float GetLastFixLatitude() = 0;
    virtual void SetLastFixLongitude(float fLon) = 0;
    virtual void SetLastFixLatitude(float fLat) = 0;
    virtual void EndProcedure() = 0;
    // Serial number as three characters.
    virtual const char* GetIGCSerial() = 0;
    virtual uint16_t GetNumberOfFlights() = 0;
    // Logbook entry uiID, or null.
    virtual FlightInfo* GetFlightInfo(uint16_t uiID, bool bOpenCloseFile) = 0;
    // Deletes an entry and its IGC file.
    virtual bool RemoveFlightFromLogbook(uint16_t uiFlightId);
    // Opens the logbook for a series of GetFlightInfo calls.
    virtual bool OpenInfoFile() = 0;
    virtual void CloseInfoFile() = 0;
    // Seconds since take-off while recording.
    virtual uint32_t GetFlightDuration() = 0;
    virtual bool IsInitialized();
    // Seconds with landing conditions that end a flight.
    virtual int16_t GetEndTimeout() = 0;
    // Deletes the logbook and all flights.
    virtual bool EmptyLogbook();
    // Pilot event.
    virtual bool SetEvent(uint16_t uiNrOfFix);
    // IGC file name for a Julian day.
    virtual const char* GetIGCFileName(uint32_t uiDt) = 0;

    bool IsRunning() const { return m_bIsStarted; }

protected:
    LoggerInfo m_sLoggerInfo;
    FlightInfo m_sFlightInfo;  // the current flight's entry and the buffer GetFlightInfo returns
    uint32_t m_uiSerialNr;
    bool m_bIsStarted;         // a flight is being recorded
    bool m_bTakeoffDetected;
    uint32_t m_iTakeoffTime;   // seconds since midnight
    int16_t m_iEndTimeout;     // countdown of seconds with landing conditions
    bool m_bReadyToEndFlight;  // waits for EndProcedure
};

}  // namespace igclogger
