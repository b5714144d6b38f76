// Flight recorder writing IGC files: detects take-off and landing from GPS
// ground speed, airspeed and climb, keeps the last 60 fixes before take-off
// so that the file starts on the ground, writes the header, the declared
// task, a fix every second, pilot events and comment lines, resumes the same
// file after a restart during a flight, and keeps the logbook.
//
// The owner calls Setup once, then Update and UpdateRecords once per GPS
// second, and EndProcedure when IsReadyToEndFlight() says so.
#pragma once

#include <cstdint>

#include "Common/Application/AbstractLogger.h"
#include "Common/Application/Logbook.h"
#include "Common/Fat/File.h"

class GpsNMEA;

namespace data {
class TaskSimple;
}

namespace igclogger {

// One fix as kept in the pre-take-off backlog.
struct IgcBrecord {
    uint32_t uiTime;       // GPS time of day, whole seconds
    uint16_t uiSubsecond;  // milliseconds of the GPS time
    float fLatitude;       // rad
    float fLongitude;      // rad
    int16_t iGpsAlt;       // m
    int16_t iPresAlt;      // m
    uint16_t uiGsp;        // km/h
    uint16_t uiFxa;        // 8 x HDOP, at most 999
    uint8_t bySiu;         // satellites in use
    uint8_t byGpsStatus;   // non-zero = valid fix
    uint16_t uiEnl;        // engine noise level, at most 999
    uint16_t uiMop;        // means-of-propulsion value, at most 999
    int16_t iGForce;       // tenths of g, at least -99
};
static_assert(sizeof(IgcBrecord) == 32, "a backlog fix is 32 bytes");

class AbstractLoggerIGC : public AbstractLogger {
public:
    enum EventType {
        etPEV = 0,  // pilot event
        etSTA = 1,  // start
        etSTO = 2,  // stop
        etARM = 3   // armed
    };

    static constexpr int c_iBacklogSize = 60;
    static constexpr uint32_t c_uiMaxSerial = 46656;

    AbstractLoggerIGC();
    ~AbstractLoggerIGC() override;

    // --- Recorder interface ---------------------------------------------------
    void EndProcedure() override;
    const char* GetIGCSerial() override;
    // 0 while a flight is recorded.
    uint16_t GetNumberOfFlights() override;
    // Null while a flight is recorded; the entry is read into m_sFlightInfo.
    FlightInfo* GetFlightInfo(uint16_t uiID, bool bOpenCloseFile) override;
    // Refused (false) while a flight is recorded. true when the entry is gone
    // (its logbook perhaps not yet forced to the device): false alone leaves
    // the same index naming the same flight.
    bool RemoveFlightFromLogbook(uint16_t uiFlightId) override;
    // Refused (false) while a flight is recorded.
    bool OpenInfoFile() override;
    void CloseInfoFile() override;
    uint32_t GetFlightDuration() override;
    bool IsInitialized() override;
    int16_t GetEndTimeout() override;
    // Refused (false) while a flight is recorded.
    bool EmptyLogbook() override;
    // A pilot event (PEV); true while a flight is recorded.
    bool SetEvent(uint16_t uiNrOfFix) override;
    // Short form "%c%c%cQ%s%c" or long form "%04u-%02u-%02u-QKE-%s-%02u";
    // static buffer, valid until the next call.
    const char* GetIGCFileName(uint32_t uiDt) override;

    // --- Recorder specifics -----------------------------------------------------
    // Where the time of the last fix (compressed date and time) is kept
    // across restarts.
    virtual void SetLastRecTime(uint32_t uiTime) = 0;
    virtual uint32_t GetLastRecTime() = 0;
    // Ends the IGC file and closes it.
    virtual void SignFlight() = 0;
    virtual const char* GetFrType() = 0;
    virtual const char* GetGpsType() = 0;
    virtual const char* GetAltSensor() = 0;
    // Reads the active satellite ids from the GPS; writes no line.
    virtual void SaveActiveSatLine();
    // m/s
    virtual float GetLoggerStartGroundSpeed();
    virtual float GetLoggerStopGroundSpeed();
    // m
    virtual float GetLoggerStopAltitude();
    virtual void SaveHeader();
    virtual void SaveTaskDeclaration();

    // Texts and pointers are kept, not copied; a null text leaves its header
    // line out. The serial number is limited to 0..46656.
    void Setup(const char* pPilotName, const char* pPilotSurname, const char* p2ndPilotName,
               const char* p2ndPilotSurname, const char* pGliderType, const char* pGliderReg, const char* pCompName,
               const char* pCompClass, const data::TaskSimple* pTsk, const GpsNMEA* pGps, uint8_t bySw, uint8_t byHw,
               uint32_t uiSerialNr);
    // Once per model update: pressure altitude (m), indicated airspeed (m/s),
    // engine noise level, inside the current observation zone, recording may
    // start, g-force (g), MOP value. Acts once per GPS second.
    void Update(float fAlt, float fIAS, float fENL, bool bInside, bool bCanStart, float fGForce, float fMOP);
    // Keeps the flight's maxima: altitude (m), airspeed (km/h, as the
    // logbook stores it), g-force (g).
    void UpdateRecords(float fAlt, float fIAS, float fGForce);
    // Marks an event; true while a flight is recorded.
    bool SetEvent(uint16_t uiNrOfFix, EventType et);
    // Writes a comment line that begins with 'L' as one line: a line end in
    // the text ends it, other control characters become blanks.
    void SaveCommentLine(const char* pcComment);
    // The landing countdown has ended (or an interrupted flight cannot be
    // resumed): the owner is to call EndProcedure.
    bool IsReadyToEndFlight() const { return m_bReadyToEndFlight; }
    // The last take-off or landing could not store the recorder state or the
    // flight's logbook entry (the flight file is recorded all the same, also
    // where the state cannot be read: it is then never written), or a write
    // of the flight's file failed since its take-off or resume (told from that
    // write on; what was written stays).
    bool HasStoreFailed() const { return m_bStoreFailed; }

    // Seconds since midnight as a date-stamped 32-bit count.
    static uint32_t GetCompressedDateTime(uint32_t uiJulianDay, uint32_t uiSeconds);

protected:
    bool Initialize();
    // The GPS gives a date and a time of day.
    bool HasGpsDateTime() const;
    // Keeps the values of one second for its fix.
    void TakeValues(float fAlt, float fIAS, float fENL, float fGForce, float fMOP);
    bool CanContinue();
    // True when a flight was started (its IGC file created).
    bool StartProcedure();
    bool HasStartingConditions();
    bool HasStartingVarioCondition();
    bool HasEndingConditions();

    void InitBacklog();
    void UpdateBacklog();
    void PutTakeoffBaseline();
    void UpdateBRecord(IgcBrecord& rec);
    void SaveBRecordLine(const IgcBrecord& rec);
    void SaveEventLine();
    // The one writer of the IGC file: the text as given, forced to the device;
    // nothing while the file is not open. A refused write or force is noted.
    void SaveText(const char* pcText);
    // Closes the IGC file, noting a refused close.
    void CloseFlightFile();
    // A write of the flight's file failed: told as a store failure.
    void NoteRecordFailure();
    void SaveFormatted(const char* pcFormat, ...) __attribute__((format(printf, 2, 3)));

    bool AddFlightToLogbook();
    bool EndFlightInLogbook();
    // Reads the state file, or makes it where nothing or a damaged one stands;
    // false while the state cannot be read or made.
    bool LoadLoggerInfoFile();
    // Takes the state from the state file only when it was read sound.
    Logbook::StateRead ReadLoggerInfoFile();
    bool CreateLoggerInfoFile();
    bool WriteLoggerInfoFile();
    // The date of files, header and logbook: the GPS date, or 2015-01-01 in
    // simulator mode.
    uint32_t GetFlightDate(uint32_t uiGpsDate) const;
    // The logbook identity of the flight the state file names.
    void RestoreFlightIdentity();
    // Fills "0:/FLIGHTS/<name>.igc" for the daily flight number in the state.
    void GetIgcPath(char* pcPath, uint32_t uiSize);
    uint32_t GetGpsSeconds() const;
    uint32_t GetGpsDate() const;
    uint16_t GetGroundSpeedKmh() const;
    uint32_t GetSatellites() const;

    fat::File m_file;  // the IGC file
    bool m_bSimulatorMode;
    const char* m_pacPilotName;
    const char* m_pacPilotSurname;
    const char* m_pac2ndPilotName;
    const char* m_pac2ndPilotSurname;
    const char* m_pacGliderType;
    const char* m_pacGliderReq;
    const char* m_pacCompName;
    const char* m_pacCompClass;
    const GpsNMEA* m_pGps;
    const data::TaskSimple* m_pTsk;
    uint8_t m_byHwVersion;  // tenths
    uint8_t m_bySwVersion;  // tenths
    bool m_bInitialized;
    float m_fTakeoffAltitude;
    float m_fTakeoffLatitude;
    float m_fTakeoffLongitude;
    float m_fAltitude;
    float m_fIAS;
    float m_fEnl;
    float m_iGForce;  // tenths of g
    float m_fMop;
    float m_fAvgVarioForTakeoff;
    uint8_t m_byMopEnabledType;  // 0 = no MOP sensor
    uint32_t m_iLastLoggerUpdate;
    int16_t m_iBacklogCnt;
    int16_t m_iBacklogLast;
    int16_t m_iStartTimeout;
    uint32_t m_iLandingTime;  // s since midnight
    int8_t m_iMaxGForce;      // tenths of g
    int8_t m_iMinGForce;
    uint16_t m_uiMaxALT;
    uint16_t m_uiMaxIAS;
    bool m_bEvent;
    EventType m_eEventType;
    int32_t m_iLogIntervalCnt;
    uint32_t m_uiLastSync;
    int32_t m_iFrecordCnt;
    int16_t m_iLogTimeSetting;
    int16_t m_iEventTimeSetting;
    uint16_t m_uiNrOfEventFix;
    uint8_t m_aSatId[12];
    bool m_bUseLongFileName;
    uint32_t m_uiLastRecordedTime;
    bool m_bInsideOzOld;
    bool m_bIgnoreIasForStart;
    bool m_bStoreFailed;
    bool m_bRecordFailed;  // a write of the flight's file failed since its take-off or resume
    bool m_bStateUnread;  // the state file was not read: the flight goes on without it

    Logbook m_logbook;

    // Shared by all recorders.
    static IgcBrecord s_aBacklog[c_iBacklogSize];
};

}  // namespace igclogger
