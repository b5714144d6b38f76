/*
 * Simulates the device model on the host. The constructor takes the clock from host UTC, places
 * three fixed FLARM targets and a switched-off alarm, reads a start position from an origin file,
 * wires the wind, GPS receiver and logbook, and fills the receiver. Update runs every tick: it
 * takes horizontal and vertical speed from the simulated pitch and speed, runs the base update,
 * voice and settings, and writes fixed sensor values. Every c_uiUpdatesPerSecond ticks
 * UpdateSecond advances the simulation: flight detection, clock, wind, glider movement and
 * receiver. Simulator keys change pitch, roll, speed and the demo alarm, and a fixed page order
 * maps page positions to page kinds.
 */
#include "simulator/DemoModel.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "Common/Application/AbstractSettings.h"
#include "Common/Application/CommonSettings.h"
#include "Common/Application/VoiceAnnouncement.h"
#include "Common/Fat/File.h"
#include "Common/File/SharedMemFile.h"
#include "Common/JulianDay.h"
#include "Common/Map/FlatEarth.h"
#include "Common/MathEx.h"

namespace model {

namespace {

constexpr int32_t c_iSecondsPerDay = 86400;
// Host UTC is taken 35 s ahead.
constexpr int32_t c_iClockLead = 35;
// Size handed to SharedMemFile::CreateInstance in the constructor.
constexpr uint32_t c_uiSharedMemSize = 2097152;

// Clamp limits of the pitch and roll keys, converted to radians when used.
constexpr float c_fMaxPitchDeg = 60.0f;
constexpr float c_fMaxRollDeg = 70.0f;
constexpr float c_fMaxSpeed = 100.0f;      // m/s
constexpr float c_fSpeedStepKmh = 5.0f;
constexpr float c_fMinMoveSpeed = 3.0f;    // m/s; slower gives no horizontal step
constexpr float c_fStraightBank = 0.035f;  // rad; up to this the glider flies straight
constexpr float c_fMinAltitude = 30.0f;
constexpr float c_fMaxAltitude = 10000.0f;

// Take-off and landing limits.
constexpr float c_fTakeoffVario = 1.0f;   // m/s
// Take-off needs the vario or the speed above its limit; landing needs both at or under theirs,
// and the vario band from 0.25 to 1 m/s keeps the state from flickering.
constexpr float c_fTakeoffSpeed = 10.0f;  // m/s
constexpr float c_fFlyingVario = 0.25f;   // m/s
constexpr float c_fFlyingSpeed = 10.0f;   // user's speed unit

// A voice test queues clips 1 to 18 in order.
constexpr uint8_t c_uiVoiceTestClips = 18;

// The demo alarm shown by the alarm keys.
constexpr int8_t c_iAlarmOn = 3;
// Shared by the constructor and ToggleFlarmAlarm, so the demo alarm keeps one distance and id.
constexpr int16_t c_iAlarmDistance = 245;
constexpr int32_t c_iAlarmId = 12345;

int32_t WrapDay(int64_t iSeconds) {
    // Maps any second count, negative ones too, into 0..86399: -3600 gives 82800, 90000 gives
    // 3600.
    return static_cast<int32_t>(((iSeconds % c_iSecondsPerDay) + c_iSecondsPerDay) % c_iSecondsPerDay);
}

// The number at the start of one coordinate line of the origin file (at most
// c_iOriginLineSize characters of it count), in degrees. A value that is not
// a usable number of at most fLimit degrees reads as 0.
float LineDegrees(const char* pcLine, size_t uiLen, float fLimit) {
    // strtod needs a terminator, so the line is copied and closed first; text with no number
    // yields 0, "200" with limit 180 yields 0, and "nan" fails the finiteness test and yields 0.
    char acLine[DeviceModel::c_iOriginLineSize + 1];
    const size_t uiUsed = std::min(uiLen, sizeof acLine - 1);
    std::memcpy(acLine, pcLine, uiUsed);
    acLine[uiUsed] = '\0';
    const double d = std::strtod(acLine, nullptr);
    return (std::isfinite(d) && std::fabs(d) <= static_cast<double>(fLimit)) ? static_cast<float>(d) : 0.0f;
}

void SetFlarmTarget(common::ParserNMEA::PFLAA& r, int8_t iIdType, int8_t iAircraftType, int16_t iNorth,
                    int16_t iEast, int16_t iVertical, int16_t iTrack, uint32_t uiId, float fGS, float fVario) {
    // Every target gets alarm level 1, active count 100 and turn rate 0; only position, identity,
    // track, speed and vario differ.
    r.m_iAlarmLevel = 1;
    r.m_iIdType = iIdType;
    r.m_iAircraftType = iAircraftType;
    r.m_iActiveCount = 100;
    r.m_iNorthRel = iNorth;
    r.m_iEastRel = iEast;
    r.m_iVerticalRel = iVertical;
    r.m_iTrack = iTrack;
    r.m_uiId = uiId;
    r.m_fTurnRate = 0.0f;
    r.m_fGS = fGS;
    r.m_fVario = fVario;
}

}  // namespace

const char* const DeviceModel::c_pcOriginFile = "0:/Origin.txt";

DeviceModel::DeviceModel()
    : AbstractModel(),
      m_pGps(nullptr),
      m_uiWarningCnt(0),
      m_fSimPitch(0.0f),
      m_fSimRoll(0.0f),
      m_fSimSpeed(0.0f),
      m_ui1Hz(0) {
    m_pSettings = &m_settings;
    m_navigationInfo.SetSettings(&m_settings);
    m_pFileManager = &m_fileManager;
    // The announcer reads its language and voice options from these settings.
    if (m_pVoice != nullptr) {
        m_pVoice->SetSettings(&m_settings);
    }

    // Clock: host UTC, taken 35 s ahead.
    const std::time_t tNow = std::time(nullptr);
    std::tm tmUtc;
    std::memset(&tmUtc, 0, sizeof tmUtc);
    if (gmtime_r(&tNow, &tmUtc) == nullptr) {
        // tm_year counts from 1900, so 100 is 2000.
        tmUtc.tm_year = 100;  // 1 January 2000
        tmUtc.tm_mday = 1;
    }
    // At 23:59:50 this gives 86390 + 35 = 86425, which passes a day: 25 s on the next date.
    int32_t iSeconds = tmUtc.tm_hour * 3600 + tmUtc.tm_min * 60 + tmUtc.tm_sec + c_iClockLead;
    common::JulianDay jd;
    jd.Set(tmUtc.tm_year + 1900, tmUtc.tm_mon + 1, tmUtc.tm_mday);
    m_uiGpsDate = jd.GetInternal();
    if (iSeconds >= c_iSecondsPerDay) {
        iSeconds -= c_iSecondsPerDay;
        ++m_uiGpsDate;
    }
    m_fTimeUTC = static_cast<float>(iSeconds);
    m_iCounter = 0;

    m_fFwVersion = 1.3f;
    m_fHwVersion = 1.0f;
    m_fBackupBatteryVoltage = 4.12f;

    // Three fixed FLARM targets.
    SetFlarmTarget(m_aPFLAA[0], 1, 5, 200, 1300, 130, 252, 1111, 45.4f, 0.6f);
    SetFlarmTarget(m_aPFLAA[1], 2, 7, -600, -700, -253, 46, 1410, 51.4f, -1.7f);
    SetFlarmTarget(m_aPFLAA[2], 3, 8, 80, 233, 5, 56, 1588, 46.2f, 1.5f);
    m_iFlarmCount = 3;

    // The demo alarm, off.
    m_aPFLAU.m_iAlarmLevel = 0;
    m_aPFLAU.m_iAlarmType = 1;
    m_aPFLAU.m_iBearingRel = 45;
    m_aPFLAU.m_iVerticalRel = 43;
    m_aPFLAU.m_iDistanceRel = c_iAlarmDistance;
    m_aPFLAU.m_iRxCount = 1;
    m_aPFLAU.m_iTxStatus = 1;
    m_aPFLAU.m_iGPSStatus = 1;
    m_aPFLAU.m_iPowerStatus = 1;
    m_aPFLAU.m_uiId = c_iAlarmId;

    file::SharedMemFile::CreateInstance(c_uiSharedMemSize);

    // The start position comes first; ReadOrigin then overrides the latitude, and the longitude
    // too when the file has a second line.
    SetGpsLongitudeLatitude(c_fStartLongitude, c_fStartLatitude);
    ReadOrigin();

    m_uiWarningCnt = common::GetTime();
    SetWind(&m_Wind);
    // m_pGps must be set before SetReceiver dereferences it below.
    m_pGps = &m_Gps;
    SetSimpleLogbookItem(&m_simpleLogger.alogbookItem[0]);

    m_fAltitude = 244.0f;
    m_bFlarm = true;

    // The receiver holds the start state until the first simulated second.
    SetReceiver();

    // A logbook that is there but cannot be read is kept: it cannot be saved.
    if (!m_simpleLogger.ReadData()) {
        Tell(nLogbookNotSaved);
    }
}

DeviceModel::~DeviceModel() {
    // Detaches the announcer from m_settings, which is destroyed with this model.
    if (m_pVoice != nullptr) {
        m_pVoice->SetSettings(nullptr);
    }
}

void DeviceModel::ReadOrigin() {
    fat::File file;
    // A file that cannot be opened leaves the start position unchanged.
    if (file.Open(c_pcOriginFile, file::aRead)) {
        ReadOrigin(file);
        file.Close();
    }
}

void DeviceModel::ReadOrigin(file::AbstractFile& file) {
    // Both lines lie within the first bytes; nothing beyond them is read.
    char acText[c_iOriginLineMax + c_iOriginLineSize];
    // With no bytes read both coordinates keep their values.
    const size_t uiLen = file.ReadUpTo(acText, sizeof acText);
    if (uiLen == 0) {
        return;
    }
    const char* pcEnd = static_cast<const char*>(std::memchr(acText, '\n', uiLen));
    const size_t uiFirst = pcEnd != nullptr ? static_cast<size_t>(pcEnd - acText) : uiLen;
    // The latitude is taken even when the text holds no newline; "47.1\n8.5" gives uiFirst 4, and
    // the longitude is read from the three characters after the newline.
    m_fGpsLatitude = common::Rad(LineDegrees(acText, uiFirst, 90.0f));
    // A longer first line is no coordinate line: the longitude stays.
    if (pcEnd == nullptr || uiFirst >= static_cast<size_t>(c_iOriginLineMax) || uiFirst + 1 >= uiLen) {
        return;
    }
    m_fGpsLongitude = common::Rad(LineDegrees(pcEnd + 1, uiLen - uiFirst - 1, 180.0f));
}

// ---------------------------------------------------------------------------
// Update.

void DeviceModel::Update() {
    // Pitch 0 gives fV equal to the speed and fW 0; pitch 30° at 20 m/s gives fV 17.3 and fW 10.
    // Both go to UpdateSecond.
    const float fV = std::cos(m_fSimPitch) * m_fSimSpeed;
    const float fW = std::sin(m_fSimPitch) * m_fSimSpeed;

    AbstractModel::Update();

    // Counts ticks; the counter restarts at 0 each time a simulated second runs.
    if (++m_ui1Hz >= c_uiUpdatesPerSecond) {
        m_ui1Hz = 0;
        UpdateSecond(fV, fW);
    }

    if (m_pVoice != nullptr) {
        m_pVoice->Process();
    }
    if (m_settings.Process(true)) {
        // What a late read brings is flown at once: the dial takes the profile's range.
        if (IsInitialSetupFinished()) {
            SetVarioScale(m_settings.GetUser().GetVarioSc().GetRange());
        }
        // Latched until TakeSettingsRead clears it.
        m_bSettingsRead = true;
    }
    // A glider record read with a user polar that cannot fly is not flown, and told as the
    // glider menu tells it.
    if (m_settings.TakePolarCannotFly()) {
        Tell(nPolarCannotFly);
    }

    // Fixed simulated values.
    const float fCounter = static_cast<float>(m_iCounter);
    // Oscillates between 800 and 1200 m.
    m_fGpsAltitude = 1000.0f + 200.0f * std::sin(0.01f * fCounter);
    m_fGpsGroundSpeed = m_fSimSpeed;
    m_fTAS = m_fSimSpeed;
    m_fIAS = m_fSimSpeed;
    m_byGpsSatellites = 8;
    m_fVoltage = 12.31f;
    m_fGForceX = 1.0f;
    m_fGForceY = 1.0f;
    m_fOAT = 22.0f;
    m_fYaw = 0.0f;
    m_fPitch = m_fSimPitch;
    m_fRoll = m_fSimRoll;
    const float fMax = GetMaximalVario(false);
    // Swings between -fMax and 3 × fMax.
    m_fSpeedCommand = fMax + 2.0f * fMax * std::sin(fCounter / 100.0f);
    // Wind stays zero, so wind displays read 0.
    m_fWindDirection = 0.0f;
    m_fWindSpeed = 0.0f;

    m_fileManager.Process();
}

bool DeviceModel::TakeSettingsRead() {
    // Reports each settings read once: the second call returns false until the next read.
    const bool b = m_bSettingsRead;
    m_bSettingsRead = false;
    return b;
}

void DeviceModel::UpdateSecond(float fV, float fW) {
    // Bearing turns one degree per second, 359 wrapping to 0.
    m_aPFLAU.m_iBearingRel = static_cast<int16_t>((m_aPFLAU.m_iBearingRel + 1) % 360);

    // A logbook the start could not read; what this run recorded meanwhile
    // is stored with it once it reads.
    if (!m_simpleLogger.ReadAgainAndStore()) {
        Tell(nLogbookNotSaved);
    }
    DetectFlyingState();
    AdvanceTime();

    // Ground speed and airspeed are both the simulated speed here.
    m_Wind.Update(m_fGpsGroundSpeed, m_fGpsTrack, m_fIAS, m_fTAS, static_cast<uint32_t>(m_fTimeUTC));

    // At 3 m/s or less the glider stays put and vario, average and altitude keep their last
    // values.
    if (fV > c_fMinMoveSpeed) {
        MoveGlider(fV, fW);
    }

    UpdateGPSStatus();
    SetReceiver();
    UpdateFlightTime();

    if (StartVoiceTest() && m_pVoice != nullptr) {
        for (uint8_t ui = 1; ui <= c_uiVoiceTestClips; ++ui) {
            m_pVoice->AddFileToPlay(ui);
        }
    }
}

void DeviceModel::MoveGlider(float fV, float fW) {
    const common::FlatEarth flat(m_fGpsLongitude, m_fGpsLatitude);
    m_fGpsGroundSpeed = fV;
    // fW 10 gives vario 5, average 4, and the altitude rises 5 m per second within 30..10000 m.
    m_fVario = fW * 0.5f;
    m_fVarioAverage = m_fVario * 0.8f;
    m_fAltitude = common::GetMinMax(m_fAltitude + m_fVario, c_fMinAltitude, c_fMaxAltitude);

    float fS = 0.0f;
    float fC = 0.0f;
    common::SinCos(m_fGpsTrack, &fS, &fC);
    float fLon = m_fGpsLongitude;
    float fLat = m_fGpsLatitude;
    // Banks up to 0.035 rad fly straight; a negative roll gives a negative radius and turns the
    // other way.
    if (std::fabs(m_fSimRoll) > c_fStraightBank) {
        // v²/(g·tan φ) with g taken as 10: 20 m/s at 30° gives 69.3 m, fA 0.289 rad, fL 5.78 m and
        // fF 19.2 m.
        const float fR = fV * fV / (10.0f * std::tan(m_fSimRoll));  // turn radius
        const float fA = fV / fR;                                   // turn per second
        const float fL = fA * fA * fR;                              // lateral offset
        const float fF = fA * fR - (fL * fA) / 2.0f;                // forward offset
        // Sine and cosine of the track split the offsets into east and north steps.
        flat.GetWGSFromFlat(fS * fF + fC * fL, fC * fF - fS * fL, fLon, fLat);
        // The track advances by the turn of this second and stays within 0..2π.
        m_fGpsTrack = common::AngleTo2Pi(m_fGpsTrack + fA);
    } else {
        flat.GetWGSFromFlat(fS * fV, fC * fV, fLon, fLat);
    }
    SetGpsLongitudeLatitude(fLon, fLat);
}

void DeviceModel::AdvanceTime() {
    m_fTimeUTC += 1.0f;
    // Passing midnight starts the next date.
    if (m_fTimeUTC >= static_cast<float>(c_iSecondsPerDay)) {
        m_fTimeUTC -= static_cast<float>(c_iSecondsPerDay);
        ++m_uiGpsDate;
    }
}

void DeviceModel::SetReceiver() {
    m_pGps->SetLatitude(m_fGpsLatitude);
    m_pGps->SetLongitude(m_fGpsLongitude);
    m_pGps->SetVelocity(m_fGpsGroundSpeed);
    m_pGps->SetAltitude(m_fAltitude);
    m_pGps->SetDaySeconds(m_fTimeUTC);
    m_pGps->SetJulianDay(m_uiGpsDate);
}

void DeviceModel::UpdateFlightTime() {
    // Seconds since take-off; a flight over midnight adds a day: take-off 86000, now 400 gives
    // 800.
    int64_t iT = static_cast<int64_t>(m_pGps->GetDaySeconds()) - m_simpleLogger.uiTakeoffTime;
    if (iT < 0) {
        iT += c_iSecondsPerDay;
    }
    if (!IsFlying()) {
        iT = 0;
    }
    SetFlightTime(static_cast<int32_t>(iT));
    const int64_t iOffset = m_settings.GetSystem().GetLocale().GetUTCOffset();
    // The take-off time is shown in local time, the UTC offset added and wrapped into the day.
    SetTakeOff(static_cast<uint32_t>(WrapDay(static_cast<int64_t>(m_simpleLogger.uiTakeoffTime) + iOffset)));
}

void DeviceModel::DetectFlyingState() {
    if (!IsFlying()) {
        // Take-off is not detected while an audio test runs.
        if (GetAudioTestMode() != atmIdle ||
            !(std::fabs(m_fVario) > c_fTakeoffVario || GetGpsSpeed(true) > c_fTakeoffSpeed)) {
            return;
        }
        SetFlying(true);
        // Take-off records the receiver's date, time, altitude and position, and a "Takeoff"
        // turnpoint at the same place.
        if (!m_simpleLogger.Takeoff(m_pGps->GetJulianDay(), static_cast<uint32_t>(m_pGps->GetDaySeconds()),
                                    GetAltitude(true), m_pGps->GetLongitude(), m_pGps->GetLatitude())) {
            Tell(nLogbookNotSaved);
        }

        // The elevation of a turnpoint is in metres.
        data::Turnpoint tp;
        tp.Set("Takeoff", m_pGps->GetLongitude(), m_pGps->GetLatitude(), GetAltitude(true));
        if (!GetNavigationInfo()->SetTurnpoint(&tp)) {
            Tell(nNotSaved);
        }
        return;
    }

    if (std::fabs(m_fVario) > c_fFlyingVario || GetGpsSpeed(false) > c_fFlyingSpeed) {
        return;
    }
    SetFlying(false);
    m_simpleLogger.bIsFlying = 0;
    // Same midnight wrap as UpdateFlightTime.
    int64_t iDuration = static_cast<int64_t>(m_pGps->GetDaySeconds()) - m_simpleLogger.uiTakeoffTime;
    if (iDuration < 0) {
        iDuration += c_iSecondsPerDay;
    }
    if (!m_simpleLogger.AddNewFlightToLogbook(static_cast<int>(m_simpleLogger.iTakeoffJD),
                                              m_simpleLogger.uiTakeoffTime, static_cast<uint32_t>(iDuration))) {
        Tell(nLogbookNotSaved);
    }
}

// ---------------------------------------------------------------------------
// FLARM identities.

bool DeviceModel::SearchForFlarmInfo(uint32_t uiId, sFlarmNet& pFN) {
    // FLARM identity lookups and updates all go to the file manager.
    return m_fileManager.SearchForFlarmInfo(uiId, pFN);
}

bool DeviceModel::SearchForFlarmCustomInfo(uint32_t uiId, sFlarmNet& pFN) {
    return m_fileManager.SearchForFlarmCustomInfo(uiId, pFN);
}

bool DeviceModel::UpdateFlarmCustomInfo(uint32_t uiId, sFlarmNet& pFN) {
    return m_fileManager.UpdateFlarmCustomInfo(uiId, pFN);
}

// ---------------------------------------------------------------------------
// Device hooks.

uint32_t DeviceModel::GetCoreTimeInMs() const { return common::GetTime(); }

void DeviceModel::SyncMCBalBugs() {}

void DeviceModel::InitDemo() {}

// A fixed position in radians, the unit m_fGpsLongitude and m_fGpsLatitude use.
void DeviceModel::UpdateGPSPosition() { SetGpsLongitudeLatitude(0.265722f, 0.807031f); }

// The simulated receiver always reports a 3D fix.
void DeviceModel::UpdateGPSStatus() { m_eGPS = sg3D; }

// ---------------------------------------------------------------------------
// Page order.

// The device's fixed page set, kept in the profile: not a setting of the pilot's.
settings::Pages& DeviceModel::GetPagesChecked() {
    // Airport and task pages are switched off on every call, whatever the profile holds.
    m_settings.Correct(m_settings.GetUser(), [](set::User& r) {
        settings::Pages& pages = r.GetPages();
        pages.SetAPT(0);
        pages.SetTSK(0);
    });
    return m_settings.GetUser().GetPages();
}

int16_t DeviceModel::GetPageCount() {
    GetPagesChecked();
    m_settings.Correct(m_settings.GetUser(), [](set::User& r) {
        r.GetPages().SetGForce(0);
        r.GetPages().SetAHRS(0);
    });
    const settings::Pages& pages = m_settings.GetUser().GetPages();
    // Main, logbook and setup always count; with TA and TP on the count is 5. GForce and AHRS are
    // forced off above, so they add nothing.
    int16_t iCount = 3;
    const bool abEnabled[] = {pages.IsTA(),     pages.IsFlarm(),  pages.IsTP(),   pages.IsAPT(),
                              pages.IsTSK(),    pages.IsGForce(), pages.IsAHRS(), pages.IsGpsInfo()};
    for (bool b : abEnabled) {
        if (b) {
            ++iCount;
        }
    }
    return iCount;
}

namespace {

// The page kinds in their order; returns their number.
int16_t ListPages(const settings::Pages& pages, PageIndex (&aeOrder)[piCount]) {
    int16_t iInd = 0;
    // Main comes first and logbook and setup last; the enabled pages lie between in this order.
    aeOrder[iInd++] = piMain;
    if (pages.IsTA()) {
        aeOrder[iInd++] = piTA;
    }
    if (pages.IsFlarm()) {
        aeOrder[iInd++] = piFlarm;
    }
    if (pages.IsTP()) {
        aeOrder[iInd++] = piTP;
    }
    if (pages.IsGpsInfo()) {
        aeOrder[iInd++] = piGPSInfo;
    }
    aeOrder[iInd++] = piLogbook;
    aeOrder[iInd++] = piSetup;
    return iInd;
}

}  // namespace

PageIndex DeviceModel::GetPageIndex(short i) {
    const settings::Pages& pages = GetPagesChecked();
    // Any negative position gives the init page.
    if (i <= -1) {
        return piInit;
    }
    if (i == 0) {
        return piMain;
    }
    PageIndex aeOrder[piCount];
    const int16_t iInd = ListPages(pages, aeOrder);
    // A position beyond the order is its last page (the setup page).
    return aeOrder[i < iInd ? i : iInd - 1];
}

int16_t DeviceModel::GetPageIndex(PageIndex ind) {
    const settings::Pages& pages = GetPagesChecked();
    PageIndex aeOrder[piCount];
    const int16_t iInd = ListPages(pages, aeOrder);
    for (int16_t i = 0; i < iInd; ++i) {
        if (aeOrder[i] == ind) {
            return i;
        }
    }
    // A kind not in the order gives position 0, the main page.
    return 0;
}

// ---------------------------------------------------------------------------
// Simulator keys.

void DeviceModel::HandleSimulatorPitch(bool bUD) {
    const float fStep = common::Rad(1.0f);
    // One degree per key press, clamped to ±60°.
    m_fSimPitch = common::GetMinMax(m_fSimPitch + (bUD ? fStep : -fStep), -common::Rad(c_fMaxPitchDeg),
                                    common::Rad(c_fMaxPitchDeg));
}

void DeviceModel::HandleSimulatorRoll(bool bLR) {
    const float fStep = common::Rad(1.0f);
    m_fSimRoll = common::GetMinMax(m_fSimRoll + (bLR ? fStep : -fStep), -common::Rad(c_fMaxRollDeg),
                                   common::Rad(c_fMaxRollDeg));
}

void DeviceModel::HandleSimulatorSpeed(bool bInc) {
    const float fStep = common::km_h_To_m_s(c_fSpeedStepKmh);
    // Steps of 5 km/h, clamped to 0..100 m/s.
    m_fSimSpeed = common::GetMinMax(m_fSimSpeed + (bInc ? fStep : -fStep), 0.0f, c_fMaxSpeed);
}

void DeviceModel::ResetSimulatorPosition() {
    // The speed is left as it is.
    m_fSimPitch = 0.0f;
    m_fSimRoll = 0.0f;
}

void DeviceModel::ToggleSimulatorSc() { m_bSC = !m_bSC; }

void DeviceModel::ToggleFlarmAlarm(int8_t iAlarmType, int16_t iVerticalRel) {
    // Each press toggles between off and level 3; bearing restarts at 0 and then turns one degree
    // per second in UpdateSecond.
    m_aPFLAU.m_iAlarmLevel = m_aPFLAU.m_iAlarmLevel == 0 ? c_iAlarmOn : 0;
    m_aPFLAU.m_iAlarmType = iAlarmType;
    m_aPFLAU.m_iBearingRel = 0;
    m_aPFLAU.m_iVerticalRel = iVerticalRel;
    m_aPFLAU.m_iDistanceRel = c_iAlarmDistance;
    m_aPFLAU.m_iRxCount = 1;
    m_aPFLAU.m_iTxStatus = 1;
    m_aPFLAU.m_iGPSStatus = 1;
    m_aPFLAU.m_iPowerStatus = 1;
    m_aPFLAU.m_uiId = c_iAlarmId;
}

// Warning, obstacle and zone presses share the one demo alarm, differing only in type and vertical
// offset.
void DeviceModel::ToggleFlarmWarning() { ToggleFlarmAlarm(2, -85); }

void DeviceModel::ToggleFlarmObstacle() { ToggleFlarmAlarm(3, 25); }

void DeviceModel::ToggleFlarmZone() { ToggleFlarmAlarm(0x45, -185); }

}  // namespace model
