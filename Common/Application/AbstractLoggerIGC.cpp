/*
 * Records a flight as an IGC file on the card, driven by Update once per new GPS second. Update
 * counts down take-off and landing conditions and keeps a ring of pre-take-off fixes. At take-off
 * it picks a free daily file name and writes the header, the task declaration and that backlog,
 * then appends fix, event and comment lines. The recorder state and the logbook entry go through
 * m_logbook: the state is read once a GPS date is known and written at start and at end, and a
 * restart within the resume window reopens the same file. EndProcedure, called from outside once
 * m_bReadyToEndFlight is set, writes the finish line, signs and closes the file and closes the
 * entry. Setup must run first, since Update does nothing without a receiver.
 */
#include "Common/Application/AbstractLoggerIGC.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "Common/Application/GpsNMEA.h"
#include "Common/Application/TaskSimple.h"
#include "Common/Fat/Fat.h"
#include "Common/Format.h"
#include "Common/JulianDay.h"
#include "Common/MathEx.h"

namespace igclogger {

// One backlog for the whole program, shared by every instance; each constructor and each
// EndProcedure clear it through InitBacklog.
IgcBrecord AbstractLoggerIGC::s_aBacklog[AbstractLoggerIGC::c_iBacklogSize];

namespace {

// Indexes 0..35 give one base-36 digit; GetIGCSerial reads the table directly, while OneChar reads
// it only below 36.
const char c_acBase36[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ~";
const uint32_t c_uiDaySeconds = 86400;
// A flight resumes when its last fix is younger than this (s).
const uint32_t c_uiResumeWindow = 301;
// Seconds in a row that starting conditions must hold before take-off is detected; the countdown
// is also reset to this value.
const int16_t c_iStartCountdown = 5;
// Recording seconds between SaveActiveSatLine calls, counted by m_iFrecordCnt.
const int32_t c_iSatLinePeriod = 300;
// Highest daily flight number a file name can carry.
const uint32_t c_uiMaxShortFlightNr = 35;
// Long names print the flight number as two decimal digits, so 99 is the last one.
const uint32_t c_uiMaxLongFlightNr = 99;
// Longest line built here, terminator included; longer formatted text is cut off by snprintf.
const uint32_t c_uiMaxLine = 160;

template <typename T>
T Min(T a, T b) {
    return a < b ? a : b;
}

// 0..9 as digits, 10 upwards as letters from 'A'; '_' beyond 'Z'.
char OneChar(uint32_t uiValue) { return uiValue < 36 ? c_acBase36[uiValue] : '_'; }

// The remainder is never negative: year -1 with iMod 10 gives 9, where % alone would give -1.
uint32_t YearMod(int32_t iYear, int32_t iMod) { return uint32_t(((iYear % iMod) + iMod) % iMod); }

// Degrees and thousandths of minutes of an angle, as the fix records show it.
struct Coordinate {
    long lDeg;
    long lThousandths;
    bool bNegative;
};

// The angle in thousandths of minutes, to the nearest one: a float in
// radians carries noise of about one such unit, so truncation would write a
// round stored coordinate (14 degrees) one unit short (13 59.999').
Coordinate SplitCoordinate(float fRad) {
    // 47.5 degrees gives 2850000 thousandths, which splits into 47 degrees and 30000 and prints as
    // 4730000.
    const double dThousandths = double(fRad) * (180.0 / 3.14159265358979323846) * 60000.0;
    int32_t m = 0;
    if (std::isfinite(dThousandths)) {
        const double dAbs = std::floor(std::fabs(dThousandths) + 0.5);
        // Magnitudes beyond int32 are held at 2e9, and non-finite input leaves m at 0, so the
        // casts stay defined.
        const int32_t iAbs = dAbs < 2.0e9 ? int32_t(dAbs) : int32_t(2000000000);
        m = dThousandths < 0.0 ? -iAbs : iAbs;
    }
    Coordinate c;
    c.lDeg = std::labs(long(m / 60000));
    c.lThousandths = std::labs(long(m % 60000));
    c.bNegative = m < 0;
    return c;
}

// A text from settings or data as one line of a record: bounded, control
// characters as blanks; null gives the empty text.
template <size_t N>
const char* LineText(const char* pcText, char (&acBuf)[N], size_t uiMax = N - 1) {
    size_t i = 0;
    if (pcText != nullptr) {
        // The copy stops at the terminator, at uiMax and at the buffer's last byte, so acBuf
        // always ends in a terminator, even when uiMax is larger than the buffer.
        for (; i < uiMax && i < N - 1 && pcText[i] != '\0'; ++i) {
            const unsigned char uch = static_cast<unsigned char>(pcText[i]);
            acBuf[i] = (uch < 0x20 || uch == 0x7F) ? ' ' : pcText[i];
        }
    }
    acBuf[i] = '\0';
    return acBuf;
}

// Copies a text into a fixed field, character for character.
template <size_t N>
void CopyField(char (&acField)[N], const char* pcText) {
    // Zeroing first leaves the field's tail at 0; strnlen bounds the copy, so a text of N or more
    // characters fills all N bytes with no terminator.
    std::memset(acField, 0, N);
    if (pcText != nullptr) {
        std::memcpy(acField, pcText, strnlen(pcText, N));
    }
}

// Climb filter of the take-off test, one for the whole program.
struct StartVario {
    // Seeds fPrevious with the first altitude seen, so the first gain is 0 rather than the whole
    // altitude.
    bool bHasPrevious = false;
    float fPrevious = 0.0f;
    uint32_t uiStamp = 0;
    // The first 20 samples only move fPrevious; they never reach the average.
    int iIgnore = 20;
};

// Climb filter of the landing test, one for the whole program.
struct EndVario {
    bool bHasPrevious = false;
    float fPrevious = 0.0f;
    float fAverage = 0.0f;
    // The first 5 samples are kept out of the average here.
    int iIgnore = 5;
};

// Nothing shown resets these filters, so their averages carry over from one flight to the next and
// from one instance to another.
StartVario s_startVario;
EndVario s_endVario;

}  // namespace

AbstractLoggerIGC::AbstractLoggerIGC()
    : m_bSimulatorMode(false),
      m_pacPilotName(nullptr),
      m_pacPilotSurname(nullptr),
      m_pac2ndPilotName(nullptr),
      m_pac2ndPilotSurname(nullptr),
      m_pacGliderType(nullptr),
      m_pacGliderReq(nullptr),
      m_pacCompName(nullptr),
      m_pacCompClass(nullptr),
      m_pGps(nullptr),
      m_pTsk(nullptr),
      m_byHwVersion(0),
      m_bySwVersion(0),
      m_bInitialized(false),
      m_fTakeoffAltitude(0.0f),
      m_fTakeoffLatitude(0.0f),
      m_fTakeoffLongitude(0.0f),
      m_fAltitude(0.0f),
      m_fIAS(0.0f),
      m_fEnl(0.0f),
      m_iGForce(0.0f),
      m_fMop(0.0f),
      m_fAvgVarioForTakeoff(0.0f),
      m_byMopEnabledType(0),
      m_iLastLoggerUpdate(common::GetTime()),
      m_iBacklogCnt(0),
      m_iBacklogLast(0),
      m_iStartTimeout(c_iStartCountdown),
      m_iLandingTime(0),
      m_iMaxGForce(1),
      m_iMinGForce(0),
      m_uiMaxALT(0),
      m_uiMaxIAS(0),
      m_bEvent(false),
      m_eEventType(etPEV),
      m_iLogIntervalCnt(0),
      m_uiLastSync(common::GetTime()),
      m_iFrecordCnt(0),
      m_iLogTimeSetting(1),
      m_iEventTimeSetting(2),
      m_uiNrOfEventFix(0),
      m_aSatId(),
      m_bUseLongFileName(false),
      m_uiLastRecordedTime(0),
      m_bInsideOzOld(false),
      m_bIgnoreIasForStart(false),
      m_bStoreFailed(false),
      m_bRecordFailed(false),
      m_bStateUnread(false) {
    // Clears the static backlog shared with any other instance.
    InitBacklog();
}

AbstractLoggerIGC::~AbstractLoggerIGC() = default;

// ---------------------------------------------------------------------------
// Set-up and the per-second step.

void AbstractLoggerIGC::Setup(const char* pPilotName, const char* pPilotSurname, const char* p2ndPilotName,
                              const char* p2ndPilotSurname, const char* pGliderType, const char* pGliderReg,
                              const char* pCompName, const char* pCompClass, const data::TaskSimple* pTsk,
                              const GpsNMEA* pGps, uint8_t bySw, uint8_t byHw, uint32_t uiSerialNr) {
    // The pointers are kept, not copied: the texts and objects must outlive the recorder, since
    // SaveHeader and AddFlightToLogbook read them again at each take-off.
    m_pacPilotName = pPilotName;
    m_pacPilotSurname = pPilotSurname;
    m_pac2ndPilotName = p2ndPilotName;
    m_pac2ndPilotSurname = p2ndPilotSurname;
    m_pacGliderType = pGliderType;
    m_pacGliderReq = pGliderReg;
    m_pacCompName = pCompName;
    m_pacCompClass = pCompClass;
    m_pTsk = pTsk;
    m_pGps = pGps;
    m_bySwVersion = bySw;
    m_byHwVersion = byHw;
    // Held at c_uiMaxSerial, the same bound GetIGCSerial applies when it formats the serial.
    m_uiSerialNr = Min(uiSerialNr, c_uiMaxSerial);
}

void AbstractLoggerIGC::Update(float fAlt, float fIAS, float fENL, bool bInside, bool bCanStart, float fGForce,
                               float fMOP) {
    // Every later step reads the receiver, so without one there is no step at all.
    if (m_pGps == nullptr) {
        return;
    }
    const uint32_t t = GetGpsSeconds();
    // Only one step runs per new GPS second, however often Update is called; every counter below
    // counts these seconds.
    if (t == m_uiLastRecordedTime) {
        return;
    }
    m_uiLastRecordedTime = t;

    const bool bStarting = HasStartingConditions();
    if (!m_bIsStarted && !bStarting) {
        // While on the ground and not starting, the take-off point follows each fix, so it stays
        // at the last position before starting conditions began.
        m_fTakeoffAltitude = fAlt;
        m_fTakeoffLatitude = m_pGps->GetLatitude();
        m_fTakeoffLongitude = m_pGps->GetLongitude();
    }

    // Landing countdown.
    if (!HasEndingConditions()) {
        // Outside landing conditions the countdown is refilled and m_iLandingTime follows the
        // clock, so the landing time is the last second before the conditions set in.
        m_iEndTimeout = GetEndTimeout();
        m_iLandingTime = t;
    } else if (m_iEndTimeout != 0) {
        --m_iEndTimeout;
        // At 0 the countdown stays put while ending conditions hold; reaching 0 also re-arms
        // take-off detection for the next flight.
        if (m_iEndTimeout == 0) {
            m_bTakeoffDetected = false;
            m_iStartTimeout = c_iStartCountdown;
        }
    }

    // Take-off countdown.
    if (bCanStart && bStarting) {
        // The first second of starting conditions sets the take-off time: conditions from t=1000
        // set the take-off time to 1000, and the countdown runs 5 to 0 and detects take-off at
        // t=1004.
        if (m_iStartTimeout == c_iStartCountdown) {
            m_iTakeoffTime = t;
            m_iLandingTime = t;
        }
        if (m_iStartTimeout != 0) {
            --m_iStartTimeout;
            if (m_iStartTimeout == 0) {
                m_bTakeoffDetected = true;
            }
        }
    } else if (!m_bTakeoffDetected) {
        // A gap resets the countdown only before detection; once detected it stays at 0 until a
        // landing countdown or EndProcedure resets it.
        m_iStartTimeout = c_iStartCountdown;
    }

    // A state that cannot be read yet is tried again the next second; this
    // second's fix is kept for the take-off all the same.
    const bool bInitialized = Initialize();
    if (!bInitialized && !HasGpsDateTime()) {
        return;
    }
    TakeValues(fAlt, fIAS, fENL, fGForce, fMOP);
    UpdateBacklog();
    if (!bInitialized) {
        return;
    }

    // Landing conditions held for the whole timeout end the step here; the flag stays set and no
    // fixes are written until EndProcedure clears it.
    if (m_bReadyToEndFlight || m_iEndTimeout == 0) {
        m_bEvent = false;
        m_bReadyToEndFlight = true;
        return;
    }

    if (m_bIsStarted) {
        ++m_iLogIntervalCnt;
        if (m_bEvent) {
            m_bEvent = false;
            SaveEventLine();
        }
        // A fix is written when the log interval is reached, at the event interval while event
        // fixes remain, or on the second bInside turns true.
        if (m_iLogIntervalCnt >= m_iLogTimeSetting || (m_uiNrOfEventFix > 0 && m_iLogIntervalCnt >= m_iEventTimeSetting) ||
            (bInside && !m_bInsideOzOld)) {
            IgcBrecord rec;
            UpdateBRecord(rec);
            SaveBRecordLine(rec);
            m_iLogIntervalCnt = 0;
            // Each fix written uses up one event fix, so SetEvent(n) gives n fixes at the event
            // interval.
            if (m_uiNrOfEventFix > 0) {
                --m_uiNrOfEventFix;
            }
        }
        ++m_iFrecordCnt;
        if (m_iFrecordCnt % c_iSatLinePeriod == 0) {
            SaveActiveSatLine();
        }
        m_bInsideOzOld = bInside;
    } else if (m_iStartTimeout == 0 && StartProcedure()) {
        SaveFormatted("Lstart: alt %lim, speed %ukm/h, sat %u, vario %s\r\n", long(common::TruncSat<int32_t>(m_fAltitude)),
                      unsigned(GetGroundSpeedKmh()), unsigned(GetSatellites()), common::Format(m_fAvgVarioForTakeoff, 2));
    }
}

void AbstractLoggerIGC::UpdateRecords(float fAlt, float fIAS, float fGForce) {
    // Saturating casts keep the maxima in range; g is kept in tenths, so 2.35 g is stored as 23.
    const uint16_t uiAlt = common::TruncSat<uint16_t>(fAlt);
    const uint16_t uiIas = common::TruncSat<uint16_t>(fIAS);
    if (uiAlt > m_uiMaxALT) {
        m_uiMaxALT = uiAlt;
    }
    if (uiIas > m_uiMaxIAS) {
        m_uiMaxIAS = uiIas;
    }
    const int8_t g = common::TruncSat<int8_t>(fGForce * 10.0f);
    if (g > m_iMaxGForce) {
        m_iMaxGForce = g;
    }
    if (g < m_iMinGForce) {
        m_iMinGForce = g;
    }
}

bool AbstractLoggerIGC::SetEvent(uint16_t uiNrOfFix, EventType et) {
    // Events exist only while recording; the next Update writes the E line just before its fix.
    if (!m_bIsStarted) {
        return false;
    }
    m_bEvent = true;
    m_eEventType = et;
    m_uiNrOfEventFix = uiNrOfFix;
    return true;
}

bool AbstractLoggerIGC::SetEvent(uint16_t uiNrOfFix) { return SetEvent(uiNrOfFix, etPEV); }

void AbstractLoggerIGC::SaveCommentLine(const char* pcComment) {
    // Only L records are accepted.
    if (pcComment == nullptr || pcComment[0] != 'L') {
        return;
    }
    char acLine[c_uiMaxLine];
    const size_t uiLen = strcspn(pcComment, "\r\n");
    // The text is cut at the first line break and to 157 characters, which leaves room for CR, LF
    // and the terminator.
    LineText(pcComment, acLine, Min(uiLen, sizeof acLine - 3));
    std::strcat(acLine, "\r\n");
    SaveText(acLine);
}

// ---------------------------------------------------------------------------
// Take-off and landing.

bool AbstractLoggerIGC::HasStartingConditions() {
    // This returns false once the countdown has run out or while recording, so Update's take-off
    // branch does nothing then.
    if (m_iStartTimeout == 0 || m_bIsStarted) {
        return false;
    }
    // Any one test is enough: ground speed above the start value with a valid fix, a sustained
    // climb, or airspeed above twice the start value. The climb filter is fed only on seconds when
    // the speed test fails, because || stops early.
    if (m_pGps->GetVelocity() > GetLoggerStartGroundSpeed() && m_pGps->IsValid()) {
        return true;
    }
    if (HasStartingVarioCondition()) {
        return true;
    }
    const float fIas = m_bIgnoreIasForStart ? 0.0f : m_fIAS;
    return fIas > 2.0f * GetLoggerStartGroundSpeed();
}

bool AbstractLoggerIGC::HasStartingVarioCondition() {
    StartVario& v = s_startVario;
    if (!v.bHasPrevious) {
        v.fPrevious = m_fAltitude;
        v.bHasPrevious = true;
    }
    const uint32_t uiNow = common::GetTime();
    // Samples at most once per 990 ticks of common::GetTime, apart from the GPS step; the unsigned
    // subtraction stays right when the counter wraps.
    if (uiNow - v.uiStamp >= 990u) {
        v.uiStamp = uiNow;
        const float fGain = m_fAltitude - v.fPrevious;
        v.fPrevious = m_fAltitude;
        if (v.iIgnore > 0) {
            --v.iIgnore;
        } else {
            // Exponential average of the gain per sample: a steady gain of 2 from 0 gives 0.6,
            // then 1.02, which passes the threshold on the second sample.
            m_fAvgVarioForTakeoff = 0.7f * m_fAvgVarioForTakeoff + 0.3f * fGain;
        }
    }
    return m_fAvgVarioForTakeoff > 1.0f;
}

bool AbstractLoggerIGC::HasEndingConditions() {
    EndVario& v = s_endVario;
    if (!v.bHasPrevious) {
        v.fPrevious = m_fAltitude;
        v.bHasPrevious = true;
    }
    // Fed once per GPS step, since Update calls this on every step.
    const float fGain = m_fAltitude - v.fPrevious;
    v.fPrevious = m_fAltitude;
    if (v.iIgnore > 0) {
        --v.iIgnore;
    } else {
        v.fAverage = 0.7f * v.fAverage + 0.3f * fGain;
    }
    const float fStop = GetLoggerStopGroundSpeed();
    const float fIas = m_bIgnoreIasForStart ? 0.0f : m_fIAS;
    // All six conditions must hold at once: slow ground speed with a valid fix, below the stop
    // altitude, airspeed under 1.7 times the stop value, recording, and an average climb under
    // 0.8.
    return m_pGps->GetVelocity() < fStop && m_pGps->IsValid() && m_fAltitude < GetLoggerStopAltitude() &&
           fIas < 1.7f * fStop && m_bIsStarted && v.fAverage < 0.8f;
}

// ---------------------------------------------------------------------------
// State, start and end of a flight.

void AbstractLoggerIGC::TakeValues(float fAlt, float fIAS, float fENL, float fGForce, float fMOP) {
    m_fAltitude = fAlt;
    m_fIAS = fIAS;
    m_fEnl = fENL;
    m_fMop = fMOP;
    // G is stored in tenths after a saturating int16 cast, the unit UpdateBRecord reads.
    m_iGForce = static_cast<float>(common::TruncSat<int16_t>(fGForce * 10.0f));
    // The last-fix position moves only with more than 4 satellites, and a coordinate of exactly 0
    // never replaces the stored one.
    if (GetSatellites() > 4) {
        const float fLon = m_pGps->GetLongitude();
        const float fLat = m_pGps->GetLatitude();
        if (fLon != 0.0f) {
            SetLastFixLongitude(fLon);
        }
        if (fLat != 0.0f) {
            SetLastFixLatitude(fLat);
        }
    }
}

bool AbstractLoggerIGC::HasGpsDateTime() const {
    // Both the date and the seconds must be non-zero; a time of exactly 0 seconds counts as not
    // known yet.
    return m_pGps != nullptr && GetGpsDate() != 0 && GetGpsSeconds() != 0;
}

bool AbstractLoggerIGC::Initialize() {
    if (m_bInitialized) {
        return true;
    }
    if (!HasGpsDateTime()) {
        return false;
    }
    // A state that cannot be read or made is tried again the next second until
    // the take-off is due: the flight is then recorded without it.
    if (!LoadLoggerInfoFile() && m_iStartTimeout != 0) {
        return false;
    }
    // m_bIsStarted here comes from the state just read.
    if (m_bIsStarted) {
        // A flight was being recorded when the device stopped.
        RestoreFlightIdentity();
        if (!CanContinue()) {
            // A flight that cannot continue is passed to EndProcedure through this flag, and
            // EndProcedure closes its logbook entry.
            m_bReadyToEndFlight = true;
        }
    }
    m_bInitialized = true;
    return true;
}

bool AbstractLoggerIGC::LoadLoggerInfoFile() {
    // Stays true on any early return, so WriteLoggerInfoFile will not overwrite a state that
    // exists but could not be read.
    m_bStateUnread = true;
    if (fat::MakePath(Logbook::c_pcLoggerFolder) != FR_OK) {
        return false;
    }
    switch (ReadLoggerInfoFile()) {
        case Logbook::srRead:
            break;
        case Logbook::srFailed:
            return false;  // kept as it is, never written over
        case Logbook::srNone:
        case Logbook::srDamaged:
            // Cleared before CreateLoggerInfoFile, whose write would otherwise be refused.
            m_bStateUnread = false;
            return CreateLoggerInfoFile();
    }
    m_bStateUnread = false;
    return true;
}

bool AbstractLoggerIGC::CanContinue() {
    const uint32_t uiNow = GetCompressedDateTime(GetGpsDate(), GetGpsSeconds());
    const uint32_t uiLast = GetLastRecTime();
    // Both times use the same day-number key. With the unsigned subtraction, a clock that went
    // back looks like a huge gap, so such a flight is ended.
    if (uiNow - uiLast >= c_uiResumeWindow) {
        return false;
    }
    // Only an existing file is continued; it is never created afresh here. A
    // size that reads saturated gives no end to write at: such a file is
    // damaged, and the flight is ended instead.
    char acPath[64];
    GetIgcPath(acPath, sizeof acPath);
    if (!m_file.Open(acPath, file::aReadWrite) || m_file.GetSize() == fat::File::c_uiSaturated ||
        !m_file.Seek(m_file.GetSize())) {
        m_file.Close();
        return false;
    }
    // The landing time restarts from the last recorded fix, so GetFlightDuration runs on from
    // there.
    m_iLandingTime = uiLast % c_uiDaySeconds;
    m_bRecordFailed = false;
    SaveText("Llogger will continue\r\n");
    return true;
}

uint32_t AbstractLoggerIGC::GetCompressedDateTime(uint32_t uiJulianDay, uint32_t uiSeconds) {
    int32_t iYear, iMonth, iDay;
    common::JulianDay(uiJulianDay).GetGregorian(iYear, iMonth, iDay);
    // Month times 100 stays below 1300, so each two-digit year, month and day gives its own day
    // number. A year ending in 24, month 3 and day 15 give 24 + 300 + 19500 = 19824 days, times
    // 86400 plus uiSeconds. The largest, 41599 days, still fits in 32 bits.
    return (YearMod(iYear, 100) + uint32_t(iMonth) * 100u + uint32_t(iDay) * 1300u) * c_uiDaySeconds + uiSeconds;
}

bool AbstractLoggerIGC::StartProcedure() {
    // m_file is closed before it is reused for the new flight.
    m_file.Close();
    m_logbook.CloseInfoFile();  // the logbook belongs to the recording now
    if (fat::MakePath(Logbook::c_pcFlightsFolder) != FR_OK) {
        return false;
    }

    // The daily flight number, moved on past every name at which something
    // stands (an earlier flight, or anything that cannot be looked at or
    // opened), so that no earlier flight is ever overwritten and the take-off
    // is still recorded.
    const LoggerInfo previous = m_sLoggerInfo;
    const uint32_t uiDate = GetGpsDate();
    // On the same day the numbering goes on: after flight 3, flight 4 is tried first. A new day
    // starts again at 1.
    uint32_t uiNr = previous.jdLastLogFileDate == uiDate ? uint32_t(previous.byDailyFlightNr) + 1u : 1u;
    const uint32_t uiMaxNr = m_bUseLongFileName ? c_uiMaxLongFlightNr : c_uiMaxShortFlightNr;
    m_sLoggerInfo.jdLastLogFileDate = uiDate;
    // The file is made only where nothing stands at its open either.
    char acPath[64];
    bool bMade = false;
    // uiNr also advances after a success, but byDailyFlightNr was set inside the loop, so the
    // stored number is the one the file was made with.
    for (; !bMade && uiNr <= uiMaxNr; ++uiNr) {
        m_sLoggerInfo.byDailyFlightNr = uint8_t(uiNr);
        GetIgcPath(acPath, sizeof acPath);
        if (!fat::NothingAt(acPath)) {
            continue;
        }
        bMade = m_file.Create(acPath);
        if (!bMade && fat::NothingAt(acPath)) {
            break;  // the card failed: tried again at the next fix
        }
    }
    if (!bMade) {
        m_file.Close();
        // The previous state is put back, so the next try starts from the same number.
        m_sLoggerInfo = previous;
        return false;
    }

    m_sLoggerInfo.byIsFlying = 1;
    m_sLoggerInfo.uiTakeoffTime = m_iTakeoffTime;
    m_iMaxGForce = 1;
    m_iMinGForce = 0;
    m_uiMaxALT = 0;
    m_uiMaxIAS = 0;
    // The flight is recorded even where its state or logbook entry cannot be stored.
    const bool bState = WriteLoggerInfoFile();
    // AddFlightToLogbook runs even when the state write failed; either failure only sets
    // m_bStoreFailed.
    m_bStoreFailed = !AddFlightToLogbook() || !bState;
    m_bRecordFailed = false;
    m_bIsStarted = true;
    m_iLogIntervalCnt = 0;
    m_iFrecordCnt = 0;
    m_bInsideOzOld = false;

    SaveHeader();
    SaveTaskDeclaration();
    PutTakeoffBaseline();
    SaveActiveSatLine();
    return true;
}

void AbstractLoggerIGC::EndProcedure() {
    if (!m_bIsStarted) {
        m_bReadyToEndFlight = false;  // no flight to end
        return;
    }
    // The finish line is written while the file is still open, before signing and closing.
    SaveFormatted("Lfinish: alt %lim, speed %ukm/h, sat %u\r\n", long(common::TruncSat<int32_t>(m_fAltitude)),
                  unsigned(GetGroundSpeedKmh()), unsigned(GetSatellites()));
    // Cleared before EndFlightInLogbook, which refuses to run while recording.
    m_bIsStarted = false;
    m_bReadyToEndFlight = false;
    m_iEndTimeout = GetEndTimeout();
    m_iStartTimeout = c_iStartCountdown;
    m_uiNrOfEventFix = 0;
    m_bEvent = false;
    m_sLoggerInfo.byIsFlying = 0;
    InitBacklog();
    SignFlight();
    CloseFlightFile();
    const bool bEntry = EndFlightInLogbook();
    // A record failure during the flight also shows in m_bStoreFailed here.
    m_bStoreFailed = !WriteLoggerInfoFile() || !bEntry || m_bRecordFailed;
    if (m_bStateUnread) {
        m_bInitialized = false;  // the state is looked for anew from the next second on
    }
}

// ---------------------------------------------------------------------------
// Backlog and fixes.

void AbstractLoggerIGC::InitBacklog() {
    std::memset(s_aBacklog, 0, sizeof s_aBacklog);
    m_iBacklogCnt = 0;
    m_iBacklogLast = 0;
}

void AbstractLoggerIGC::UpdateBacklog() {
    IgcBrecord rec;
    UpdateBRecord(rec);
    // Only fixes taken before take-off, with a time and a non-zero fix status, enter the ring.
    if (!m_bIsStarted && rec.uiTime != 0 && rec.byGpsStatus != 0) {
        s_aBacklog[m_iBacklogLast] = rec;
        // m_iBacklogLast is the next slot to write; once the ring is full it is also the oldest
        // fix.
        m_iBacklogLast = int16_t((m_iBacklogLast + 1) % c_iBacklogSize);
        if (m_iBacklogCnt < c_iBacklogSize) {
            ++m_iBacklogCnt;
        }
    }
}

void AbstractLoggerIGC::PutTakeoffBaseline() {
    // Writes the oldest fix first: slot 0 while the ring is not yet full, m_iBacklogLast once it
    // is.
    const int iOldest = m_iBacklogCnt < c_iBacklogSize ? 0 : m_iBacklogLast;
    for (int i = 0; i < m_iBacklogCnt; ++i) {
        SaveBRecordLine(s_aBacklog[(iOldest + i) % c_iBacklogSize]);
    }
}

void AbstractLoggerIGC::UpdateBRecord(IgcBrecord& rec) {
    // Zeroed first, so without a receiver the record has time 0 and status 0, and UpdateBacklog
    // skips such a record.
    std::memset(&rec, 0, sizeof rec);
    if (m_pGps == nullptr) {
        return;
    }
    const float fSec = m_pGps->GetDaySeconds();
    rec.uiTime = common::TruncSat<uint32_t>(fSec);
    // Milliseconds of the GPS time: 3600.25 s gives time 3600 and subsecond 250.
    rec.uiSubsecond = common::TruncSat<uint16_t>((fSec - static_cast<float>(rec.uiTime)) * 1000.0f);
    const int iFix = m_pGps->GetFix();
    rec.byGpsStatus = uint8_t(iFix < 0 ? 0 : Min(iFix, 255));
    rec.iGpsAlt = common::TruncSat<int16_t>(m_pGps->GetCorrectedAltitude());
    rec.iPresAlt = common::TruncSat<int16_t>(m_fAltitude);
    rec.fLatitude = GetLastFixLatitude();
    rec.fLongitude = GetLastFixLongitude();
    rec.uiGsp = GetGroundSpeedKmh();
    rec.bySiu = uint8_t(Min(GetSatellites(), 255u));
    // FXA is 8 times HDOP, held at 999 for its three columns: HDOP 1.5 gives 12.
    rec.uiFxa = Min<uint16_t>(common::TruncSat<uint16_t>(8.0f * m_pGps->GetHDOP()), 999);
    rec.uiEnl = Min<uint16_t>(common::TruncSat<uint16_t>(m_fEnl), 999);
    const int16_t iG = common::TruncSat<int16_t>(m_iGForce);
    rec.iGForce = iG < -99 ? int16_t(-99) : iG;
    rec.uiMop = Min<uint16_t>(common::TruncSat<uint16_t>(m_fMop), 999);
}

void AbstractLoggerIGC::SaveBRecordLine(const IgcBrecord& rec) {
    const Coordinate lat = SplitCoordinate(rec.fLatitude);
    const Coordinate lon = SplitCoordinate(rec.fLongitude);
    // Every field keeps its columns: values beyond a field's width are held
    // at its limit.
    const int iPres = rec.iPresAlt < -9999 ? -9999 : rec.iPresAlt;
    const int iGps = rec.iGpsAlt < -9999 ? -9999 : rec.iGpsAlt;
    char acLine[c_uiMaxLine];
    int iLen = std::snprintf(acLine, sizeof acLine, "B%02ld%02ld%02ld%02ld%05ld%c%03ld%05ld%c%c%05d%05d%03d%02d%03d%03d",
                             long(rec.uiTime / 3600u % 24u), long(rec.uiTime / 60u % 60u), long(rec.uiTime % 60u),
                             lat.lDeg, lat.lThousandths, lat.bNegative ? 'S' : 'N', lon.lDeg, lon.lThousandths,
                             lon.bNegative ? 'W' : 'E', rec.byGpsStatus != 0 ? 'A' : 'V', iPres, iGps,
                             int(Min<uint16_t>(rec.uiFxa, 999)), int(Min<uint8_t>(rec.bySiu, 99)),
                             int(Min<uint16_t>(rec.uiGsp, 999)), int(Min<uint16_t>(rec.uiEnl, 999)));
    // MOP is appended in 47-49 only when the header announced it with I05.
    if (m_byMopEnabledType != 0 && iLen > 0 && size_t(iLen) < sizeof acLine) {
        iLen += std::snprintf(acLine + iLen, sizeof acLine - size_t(iLen), "%03d", int(Min<uint16_t>(rec.uiMop, 999)));
    }
    if (iLen > 0 && size_t(iLen) < sizeof acLine) {
        std::snprintf(acLine + iLen, sizeof acLine - size_t(iLen), "\r\n");
    }
    SaveText(acLine);
    // The resume time moves only while no landing countdown runs, so after a restart the flight
    // resumes from the last fix before landing conditions began.
    if (m_iEndTimeout == GetEndTimeout()) {
        SetLastRecTime(GetCompressedDateTime(GetGpsDate(), rec.uiTime));
    }
}

void AbstractLoggerIGC::SaveEventLine() {
    static const char* const apcType[] = {"PEV", "STA", "STO", "ARM"};
    const uint32_t t = GetGpsSeconds();
    // A type out of range is written as PEV.
    const unsigned uiType = unsigned(m_eEventType) < 4u ? unsigned(m_eEventType) : 0u;
    SaveFormatted("E%02u%02u%02u%s\r\n", unsigned(t / 3600u % 24u), unsigned(t / 60u % 60u), unsigned(t % 60u),
                  apcType[uiType]);
}

void AbstractLoggerIGC::SaveActiveSatLine() {
    // Copies the receiver's active satellite IDs into m_aSatId, or zeroes them when there is no
    // receiver or no list.
    const uint8_t* pbyIds = m_pGps != nullptr ? m_pGps->GetActiveSatIds() : nullptr;
    if (pbyIds != nullptr) {
        std::memcpy(m_aSatId, pbyIds, sizeof m_aSatId);
    } else {
        std::memset(m_aSatId, 0, sizeof m_aSatId);
    }
}

// ---------------------------------------------------------------------------
// File content.

void AbstractLoggerIGC::SaveText(const char* pcText) {
    if (!m_file.IsOpen() || pcText == nullptr) {
        return;
    }
    // A line refused stays as far as it came: the file is the flight's only record.
    const uint32_t uiLen = uint32_t(std::strlen(pcText));
    // Each line is synced to the card at once. A short write or a failed sync sets both failure
    // flags, but the file stays open for the next line.
    const bool bWritten = m_file.Write(pcText, uiLen) == int32_t(uiLen);
    if (!m_file.Sync() || !bWritten) {
        NoteRecordFailure();
    }
}

void AbstractLoggerIGC::CloseFlightFile() {
    if (m_file.IsOpen() && !m_file.Close()) {
        NoteRecordFailure();
    }
}

void AbstractLoggerIGC::NoteRecordFailure() {
    m_bRecordFailed = true;
    m_bStoreFailed = true;
}

void AbstractLoggerIGC::SaveFormatted(const char* pcFormat, ...) {
    char acLine[c_uiMaxLine];
    va_list args;
    va_start(args, pcFormat);
    // vsnprintf cuts off output longer than c_uiMaxLine - 1 characters.
    std::vsnprintf(acLine, sizeof acLine, pcFormat, args);
    va_end(args);
    SaveText(acLine);
}

void AbstractLoggerIGC::SaveHeader() {
    char acA[64], acB[64];
    SaveFormatted("AQKE%s\r\n", GetIGCSerial());

    int32_t iYear, iMonth, iDay;
    common::JulianDay(GetFlightDate(GetGpsDate())).GetGregorian(iYear, iMonth, iDay);
    // The date comes from GetFlightDate, so simulator mode writes its fixed day; the number after
    // the comma is the daily flight number.
    SaveFormatted("HFDTEDATE:%02d%02d%02u,%02d\r\n", int(iDay), int(iMonth), YearMod(iYear, 100),
                  int(m_sLoggerInfo.byDailyFlightNr));
    if (m_pacPilotName != nullptr) {
        SaveFormatted("HFPLTPILOT:%s %s\r\n", LineText(m_pacPilotName, acA), LineText(m_pacPilotSurname, acB));
    }
    if (m_pac2ndPilotName != nullptr) {
        SaveFormatted("HFCM2CREW2:%s %s\r\n", LineText(m_pac2ndPilotName, acA), LineText(m_pac2ndPilotSurname, acB));
    }
    if (m_pacGliderType != nullptr) {
        SaveFormatted("HFGTYGLIDERTYPE:%s\r\n", LineText(m_pacGliderType, acA));
    }
    if (m_pacGliderReq != nullptr) {
        SaveFormatted("HFGIDGLIDERID:%s\r\n", LineText(m_pacGliderReq, acA));
    }
    SaveText("HFDTMGPSDATUM:WGS84 ELLIPSOID\r\n");
    LineText(common::Format(float(m_bySwVersion) / 10.0f, 1), acA);
    SaveFormatted("HFRFWFIRMWAREVERSION:%s.B%u\r\n", acA, 0u);
    SaveFormatted("HFRHWHARDWAREVERSION:%s\r\n", LineText(common::Format(float(m_byHwVersion) / 10.0f, 2), acA));
    SaveFormatted("HFFTYFRTYPE:%s\r\n", LineText(GetFrType(), acA));
    if (m_bSimulatorMode) {
        SaveText("HFGPSRECEIVER:SIMULATOR\r\n");
        SaveText("HFPRSPRESSALTSENSOR:SIMULATOR\r\n");
    } else {
        SaveFormatted("HFGPSRECEIVER:%s\r\n", LineText(GetGpsType(), acA));
        SaveFormatted("HFPRSPRESSALTSENSOR:%s\r\n", LineText(GetAltSensor(), acA));
    }
    if (m_pacCompName != nullptr) {
        SaveFormatted("HSCIDCOMPETITIONID:%s\r\n", LineText(m_pacCompName, acA));
    }
    if (m_pacCompClass != nullptr) {
        SaveFormatted("HSCCLCOMPETITONCLASS:%s\r\n", LineText(m_pacCompClass, acA));
    }
    if (m_byMopEnabledType != 0) {
        SaveFormatted("HFMOPSENSOR:Quenmark, Acoustic, MOP Type %u\r\n", unsigned(m_byMopEnabledType));
        SaveText("I053638FXA3940SIU4143GSP4446ENL4749MOP\r\n");
    } else {
        SaveText("I043638FXA3940SIU4143GSP4446ENL\r\n");
    }
}

void AbstractLoggerIGC::SaveTaskDeclaration() {
    if (m_pTsk == nullptr) {
        return;
    }
    int32_t iDYear, iDMonth, iDDay;
    m_pTsk->GetDeclaraionDate().GetGregorian(iDYear, iDMonth, iDDay);
    int32_t iFYear, iFMonth, iFDay;
    common::JulianDay(GetFlightDate(GetGpsDate())).GetGregorian(iFYear, iFMonth, iFDay);
    // The used count is held at the task's maximum of turnpoints.
    const int iUsed = Min<int>(m_pTsk->GetNrOfTpUsed(), data::TaskSimple::c_iMaxTurnpoints);
    SaveFormatted("C%02ld%02d%02u%s%02ld%02d%02ld0001%02d\r\n", long(iDDay), int(iDMonth), YearMod(iDYear, 100),
                  common::FormatNmeaTime(m_pTsk->GetDeclaraionTime() % c_uiDaySeconds), long(iFDay), int(iFMonth),
                  long(YearMod(iFYear, 100)), iUsed);
    char acName[sizeof(data::sTP::acName) + 1];
    // In an IGC C record the turnpoint count leaves out take-off, start, finish and landing, so
    // four more point lines follow than the count states.
    for (int i = 0; i < iUsed + 4; ++i) {
        const data::TurnpointSimple& tp = m_pTsk->GetTp(uint8_t(i));
        const Coordinate lat = SplitCoordinate(tp.GetLatitude());
        const Coordinate lon = SplitCoordinate(tp.GetLongitude());
        SaveFormatted("C%02ld%05ld%c%03ld%05ld%c%s\r\n", lat.lDeg, lat.lThousandths, lat.bNegative ? 'S' : 'N',
                      lon.lDeg, lon.lThousandths, lon.bNegative ? 'W' : 'E',
                      LineText(tp.GetName(), acName, sizeof(data::sTP::acName)));
    }
}

// ---------------------------------------------------------------------------
// Names, logbook and state file.

const char* AbstractLoggerIGC::GetIGCSerial() {
    static char acSerial[4];
    // Three base-36 digits, most significant first: serial 1000 gives 1000/1296 = 0, 1000/36 = 27
    // and 1000%36 = 28, that is "0RS". The static buffer is rewritten on every call.
    const uint32_t uiSerial = Min(m_uiSerialNr, c_uiMaxSerial);
    acSerial[0] = c_acBase36[uiSerial / 1296u];
    acSerial[1] = c_acBase36[uiSerial % 1296u / 36u];
    acSerial[2] = c_acBase36[uiSerial % 36u];
    acSerial[3] = '\0';
    return acSerial;
}

const char* AbstractLoggerIGC::GetIGCFileName(uint32_t uiDt) {
    // Static buffer: the next call overwrites the name, so callers copy it at once, as CopyField
    // and snprintf do.
    static char acName[26];
    int32_t iYear, iMonth, iDay;
    common::JulianDay(GetFlightDate(uiDt)).GetGregorian(iYear, iMonth, iDay);
    const unsigned uiNr = m_sLoggerInfo.byDailyFlightNr;
    if (m_bUseLongFileName) {
        std::snprintf(acName, sizeof acName, "%04u-%02u-%02u-QKE-%s-%02u", unsigned(iYear), unsigned(iMonth),
                      unsigned(iDay), GetIGCSerial(), uiNr);
    } else {
        // The short name is the last digit of the year, then the month and the day as one base-36
        // character each, then Q, the serial and the flight number. Month 3, day 15 and flight 2
        // with serial 0RS in a year ending in 4 give 43FQ0RS2.
        std::snprintf(acName, sizeof acName, "%c%c%cQ%s%c", OneChar(YearMod(iYear, 10)), OneChar(uint32_t(iMonth)),
                      OneChar(uint32_t(iDay)), GetIGCSerial(), OneChar(uiNr));
    }
    return acName;
}

void AbstractLoggerIGC::GetIgcPath(char* pcPath, uint32_t uiSize) {
    // The name uses the stored day of the last flight, not today's GPS date, so a resumed flight
    // finds its own file.
    std::snprintf(pcPath, uiSize, "%s/%s.igc", Logbook::c_pcFlightsFolder,
                  GetIGCFileName(m_sLoggerInfo.jdLastLogFileDate));
}

uint32_t AbstractLoggerIGC::GetFlightDate(uint32_t uiGpsDate) const {
    // Simulator mode puts every flight on one fixed day.
    return m_bSimulatorMode ? common::JulianDay::Create(2015, 1, 1) : uiGpsDate;
}

uint16_t AbstractLoggerIGC::GetNumberOfFlights() { return m_bIsStarted ? 0 : m_logbook.GetNumberOfFlights(); }

FlightInfo* AbstractLoggerIGC::GetFlightInfo(uint16_t uiID, bool bOpenCloseFile) {
    // m_sFlightInfo holds the recording flight's entry, so it is not lent out while recording.
    if (m_bIsStarted) {
        return nullptr;
    }
    return m_logbook.GetFlightInfo(uiID, bOpenCloseFile, m_sFlightInfo) ? &m_sFlightInfo : nullptr;
}

bool AbstractLoggerIGC::RemoveFlightFromLogbook(uint16_t uiFlightId) {
    return !m_bIsStarted && m_logbook.RemoveFlight(uiFlightId) != Logbook::rKept;
}

bool AbstractLoggerIGC::OpenInfoFile() { return !m_bIsStarted && m_logbook.OpenInfoFile(); }

void AbstractLoggerIGC::CloseInfoFile() { m_logbook.CloseInfoFile(); }

uint32_t AbstractLoggerIGC::GetFlightDuration() {
    if (!m_bIsStarted) {
        return 0;
    }
    // A take-off at 86000 and a landing at 400 give -85600, plus 86400 makes 800 s for a flight
    // across midnight.
    int64_t iDuration = int64_t(m_iLandingTime) - int64_t(m_iTakeoffTime);
    if (iDuration < 0) {
        iDuration += c_uiDaySeconds;
    }
    return uint32_t(iDuration);
}

bool AbstractLoggerIGC::IsInitialized() { return m_bInitialized; }

// Seconds of landing conditions before a flight ends; SaveBRecordLine also compares against this
// value to tell whether a countdown runs.
int16_t AbstractLoggerIGC::GetEndTimeout() { return 15; }

bool AbstractLoggerIGC::EmptyLogbook() {
    if (m_bIsStarted) {
        return false;
    }
    const bool bEmptied = m_logbook.EmptyLogbook();
    // The state is read or made again from the next second on.
    m_bInitialized = false;
    return bEmptied;
}

float AbstractLoggerIGC::GetLoggerStartGroundSpeed() { return 10.0f; }

float AbstractLoggerIGC::GetLoggerStopGroundSpeed() { return 10.0f; }

float AbstractLoggerIGC::GetLoggerStopAltitude() { return 3000.0f; }

bool AbstractLoggerIGC::AddFlightToLogbook() {
    m_sFlightInfo.Clear();
    // Must run after StartProcedure has set the daily number, because the name comes from
    // m_sLoggerInfo.
    CopyField(m_sFlightInfo.acIGCFileName, GetIGCFileName(m_sLoggerInfo.jdLastLogFileDate));
    CopyField(m_sFlightInfo.acName, m_pacPilotName);
    CopyField(m_sFlightInfo.acSurname, m_pacPilotSurname);
    CopyField(m_sFlightInfo.acCompId, m_pacCompName);
    CopyField(m_sFlightInfo.acRegNr, m_pacGliderReq);
    m_sFlightInfo.uiTakeOff = m_iTakeoffTime;
    m_sFlightInfo.uiDate = GetFlightDate(GetGpsDate());
    // A landing time of 0 marks the entry as still open.
    m_sFlightInfo.uiLanding = 0;
    return m_logbook.AddFlight(m_sFlightInfo);
}

void AbstractLoggerIGC::RestoreFlightIdentity() {
    // Rebuilds the file name, date and take-off time from the state so that the entry closed at
    // the end describes the resumed flight.
    m_sFlightInfo.Clear();
    CopyField(m_sFlightInfo.acIGCFileName, GetIGCFileName(m_sLoggerInfo.jdLastLogFileDate));
    m_sFlightInfo.uiDate = GetFlightDate(m_sLoggerInfo.jdLastLogFileDate);
    m_sFlightInfo.uiTakeOff = m_sLoggerInfo.uiTakeoffTime;
}

bool AbstractLoggerIGC::EndFlightInLogbook() {
    if (m_bIsStarted) {
        return false;
    }
    m_sFlightInfo.uiLanding = m_iLandingTime;
    m_sFlightInfo.iMinGforce = m_iMinGForce;
    m_sFlightInfo.iMaxGforce = m_iMaxGForce;
    m_sFlightInfo.uiMaxALT = m_uiMaxALT;
    m_sFlightInfo.uiMaxIAS = m_uiMaxIAS;
    return m_logbook.EndFlight(m_sFlightInfo);
}

Logbook::StateRead AbstractLoggerIGC::ReadLoggerInfoFile() {
    LoggerInfo info;
    const Logbook::StateRead eRead = m_logbook.ReadLoggerInfo(info);
    if (eRead == Logbook::srRead) {
        m_sLoggerInfo = info;
        // Only a successful read changes the recorder; the flying flag decides whether Initialize
        // resumes a flight.
        m_bIsStarted = m_sLoggerInfo.byIsFlying != 0;
        m_iTakeoffTime = m_sLoggerInfo.uiTakeoffTime;
    }
    return eRead;
}

bool AbstractLoggerIGC::CreateLoggerInfoFile() {
    m_sLoggerInfo.Clear();
    // A fresh state has no last date, so StartProcedure's date test fails and numbering begins at
    // 1.
    m_sLoggerInfo.byDailyFlightNr = 1;
    m_sLoggerInfo.uiTakeoffTime = GetGpsSeconds();
    m_bIsStarted = false;
    m_iTakeoffTime = m_sLoggerInfo.uiTakeoffTime;
    return WriteLoggerInfoFile();
}

bool AbstractLoggerIGC::WriteLoggerInfoFile() {
    // What stands at the name of a state not read is not known: it is never replaced.
    return !m_bStateUnread && m_logbook.WriteLoggerInfo(m_sLoggerInfo);
}

// ---------------------------------------------------------------------------
// GPS values.

uint32_t AbstractLoggerIGC::GetGpsSeconds() const {
    // Whole seconds of the day, cut with a saturating cast; 0 without a receiver.
    return m_pGps != nullptr ? common::TruncSat<uint32_t>(m_pGps->GetDaySeconds()) : 0u;
}

uint32_t AbstractLoggerIGC::GetGpsDate() const { return m_pGps != nullptr ? m_pGps->GetJulianDay() : 0u; }

uint16_t AbstractLoggerIGC::GetGroundSpeedKmh() const {
    return m_pGps != nullptr ? common::TruncSat<uint16_t>(common::m_s_To_km_h(m_pGps->GetVelocity())) : uint16_t(0);
}

uint32_t AbstractLoggerIGC::GetSatellites() const {
    const int iSat = m_pGps != nullptr ? m_pGps->GetSatelliteCount() : 0;
    // Negative counts from the receiver are read as 0.
    return iSat > 0 ? uint32_t(iSat) : 0u;
}

}  // namespace igclogger
