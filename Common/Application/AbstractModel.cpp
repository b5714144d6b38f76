/*
 * Keeps the flight values the instrument shows and drives the work done on each update cycle.
 * Update refreshes the g-force extremes and the thermal assistant on every call, recalculates the
 * four navigation targets at most about once a second, and feeds demo data when demo mode is on.
 * Getters return values in internal units when bPure is set, or pass them through Convert with the
 * user's unit settings. MacCready, ballast, bugs and QNH are read from and written to the settings
 * object. A FLARM traffic table is filled by SetFlarmObject and aged by UpdateFlarmItemAge, and
 * several request flags are cleared when they are read, so each request is reported once.
 */
#include "Common/Application/AbstractModel.h"

#include <cassert>
#include <cmath>
#include <cstdint>

#include "Common/Application/AbstractLogger.h"
#include "Common/Application/AbstractSettings.h"
#include "Common/Application/CommonSettings.h"
#include "Common/Application/SimpleWind.h"
#include "Common/Application/VoiceAnnouncement.h"
#include "Common/MathEx.h"

namespace model {

namespace {

// Local time is wrapped into 0..86399 with this value.
constexpr int32_t c_iSecondsPerDay = 86400;

}  // namespace

// The clock goes through a function pointer, so Update's one-second navigation timing can run on a
// clock other than common::GetTime.
AbstractModel::AbstractModel() : m_pfnClock(common::GetTime)
{
    m_pVoice = VoiceAnnouncement::GetInstance();
}

AbstractModel::~AbstractModel() {}

// ---------------------------------------------------------------------------
// Update cycle.

void AbstractModel::Update()
{
    // G-force and the thermal assistant run on every call, while the navigation block below runs
    // only on some calls.
    UpdateGForce();
    UpdateTA();

    const uint32_t uiNow = m_pfnClock();
    // The navigation results are recalculated only when more than 999 clock units have passed
    // since the last run. The stamp is taken first, so a slow calculation does not shift the next
    // run.
    if (common::GetTimeDifference(m_uiNavigationTime, uiNow) > 999) {
        m_uiNavigationTime = uiNow;
        CalculateTPNavigation();
        CalculateNRSTNavigation();
        CalculateAPTNavigation();
        CalculateTSKNavigation();
    }

    if (GetDemoMode()) {
        // The counter only advances in demo mode. FLARM demo data comes on every fifth demo call,
        // for example at counts 5, 10 and 15.
        ++m_iCounter;
        UpdateGPSPosition();
        UpdateGPSStatus();
        UpdateDemoData();
        if (m_iCounter % 5 == 0) {
            UpdateDemoFlarm();
        }
    }
}

void AbstractModel::UpdateGForce()
{
    const float fH = GetGForceHor();
    const float fV = GetGForceVer();
    const float fZ = GetGForceZ();
    // A set of all-zero readings is taken as no data and changes nothing, so the extremes are not
    // pulled toward zero.
    if (fH == 0.0f && fV == 0.0f && fZ == 0.0f) {
        return;
    }
    // The magnitude uses only the horizontal and vertical axes, and its sign follows the vertical
    // axis. For example, fV = -0.6 and fH = 0.8 give 1.0, which is then negated to -1.0. The Z
    // axis only takes part in the all-zero check above.
    float fG = std::sqrt(fV * fV + fH * fH);
    if (fV < 0.0f) {
        fG = -fG;
    }
    m_fGCur = fG;
    // A sample that sets a new minimum is not checked against the maximum in the same call.
    if (fG < m_fGMin) {
        m_fGMin = fG;
    } else if (fG > m_fGMax) {
        m_fGMax = fG;
    }
}

void AbstractModel::UpdateTA()
{
    // Without a wind calculator there is no flying direction or circling state, so the thermal
    // assistant is not updated at all.
    if (m_pWind == nullptr) {
        return;
    }
    const set::User& user = m_pSettings->GetUser();
    const settings::ThermalAssistant& ta = user.GetThermalAssistant();
    m_TA.EnableMcColor(ta.IsMCColor());
    m_TA.Update(GetGpsTrack(true), GetAltitude(true), GetVario(true),
                static_cast<int32_t>(GetTimeLocal()), m_pWind->GetFlyingDir());
    if (ta.IsTABeep() && m_TA.ShouldBeep(GetGpsTrack(true), ta.GetBeepOffset())) {
        Beep(100, 4, 100);
    }
    const bool bCircling = m_pWind->IsCircling();
    // The page switch is requested only on the change from not circling to circling, and only when
    // auto-TA and the TA page are both enabled. Continued circling does not request it again.
    if (!m_bOldCircling && bCircling && ta.IsAutoTA() && user.GetPages().IsTA()) {
        SetAutoSwitchToTAPage(true);
    }
    m_bOldCircling = bCircling;
}

// ---------------------------------------------------------------------------
// Device hooks with their base behaviour.

void AbstractModel::DeleteAllFiles() {}

// Base answers for device-specific hooks. Each reports success, absence or a neutral value, and a
// derived model overrides the ones its hardware supports.
bool AbstractModel::DeleteAllBin() { return true; }

bool AbstractModel::EmptyLogbook()
{
    // Without a logger there is no logbook to empty. Otherwise the logger decides, and it refuses
    // while a flight is being recorded.
    if (m_pLogger != nullptr) {
        return m_pLogger->EmptyLogbook();
    }
    return false;
}

bool AbstractModel::IsCalculatingMsgShown() { return true; }

void AbstractModel::SetCalculatingMsgShown() {}

bool AbstractModel::IsSecondary() const { return false; }

bool AbstractModel::IsAhrsDisabled() const { return false; }

void AbstractModel::SetLoadingOfImagesComplete() {}

bool AbstractModel::AreImagesLoaded() const { return true; }

uint32_t AbstractModel::GetSerialNr() const { return 1; }

uint32_t AbstractModel::GetProductionDate() const { return 987654; }

bool AbstractModel::JumpToSetupPage() const { return false; }

bool AbstractModel::JumpToTskPage() const { return false; }

bool AbstractModel::SearchForFlarmInfo(uint32_t, sFlarmNet&) { return false; }

bool AbstractModel::SearchForFlarmCustomInfo(uint32_t, sFlarmNet&) { return false; }

bool AbstractModel::UpdateFlarmCustomInfo(uint32_t, sFlarmNet&) { return false; }

void AbstractModel::SendNewFrequency(float, const char*, bool) {}

void AbstractModel::SyncIndicators(bool) {}

uint32_t AbstractModel::GetCoreTimeInMs() const { return 0; }

bool AbstractModel::IsTimeDifference(uint32_t, int) const { return true; }

// ---------------------------------------------------------------------------
// Flight values.

float AbstractModel::GetGpsLongitude() const { return m_fGpsLongitude; }

float AbstractModel::GetGpsLatitude() const { return m_fGpsLatitude; }

float AbstractModel::GetGpsAltitude(bool bPure) const
{
    // This pattern holds for every getter with bPure: true returns the stored value in internal
    // units, false converts it to the user's unit for that category.
    return bPure ? m_fGpsAltitude : Convert(m_fGpsAltitude, ucAltitude, true);
}

float AbstractModel::GetGpsSpeed(bool bPure) const
{
    return bPure ? m_fGpsGroundSpeed : Convert(m_fGpsGroundSpeed, ucSpeed, true);
}

float AbstractModel::GetIAS(bool bPure) const
{
    return bPure ? m_fIAS : Convert(m_fIAS, ucSpeed, true);
}

float AbstractModel::GetTAS(bool bPure) const
{
    return bPure ? m_fTAS : Convert(m_fTAS, ucSpeed, true);
}

float AbstractModel::GetDistance(bool bPure) const
{
    return bPure ? m_fDistance : Convert(m_fDistance, ucDistance, true);
}

float AbstractModel::GetDistanceTp(bool bPure) const
{
    const float f = m_finalGlideTp.GetResult().GetDistance();
    return bPure ? f : Convert(f, ucDistance, true);
}

float AbstractModel::GetDistanceApt(bool bPure) const
{
    const float f = m_finalGlideApt.GetResult().GetDistance();
    return bPure ? f : Convert(f, ucDistance, true);
}

float AbstractModel::GetDistanceTsk(bool bPure) const
{
    const float f = m_finalGlideTsk.GetResult().GetDistance();
    return bPure ? f : Convert(f, ucDistance, true);
}

float AbstractModel::GetDistanceNrst(bool bPure) const
{
    const float f = m_finalGlideNrst.GetResult().GetDistance();
    return bPure ? f : Convert(f, ucDistance, true);
}

float AbstractModel::GetDistanceRteTotal(bool bPure) const
{
    return bPure ? m_fDistanceRteTotal : Convert(m_fDistanceRteTotal, ucDistance, true);
}

float AbstractModel::GetDistanceRteRemaining(bool bPure) const
{
    return bPure ? m_fDistanceRteRemaining : Convert(m_fDistanceRteRemaining, ucDistance, true);
}

float AbstractModel::GetAverageGS(bool bPure) const
{
    return bPure ? m_fAverageGS : Convert(m_fAverageGS, ucSpeed, true);
}

float AbstractModel::GetFG(bool bPure) const
{
    return bPure ? m_fFG : Convert(m_fFG, ucAltitude, true);
}

namespace {

// Height above the glide slope less the pilot's safety reserve.
float AboveReserve(const FinalGlideBase& fg, const set::AbstractSettings* pSettings)
{
    // The reserve comes from the user settings, so m_pSettings must be set before any of the FG
    // getters below are called.
    return fg.GetResult().GetMC().m_fAltAboveSlope - pSettings->GetUser().GetReserve();
}

}  // namespace

float AbstractModel::GetFGTp(bool bPure) const
{
    const float f = AboveReserve(m_finalGlideTp, m_pSettings);
    return bPure ? f : Convert(f, ucAltitude, true);
}

float AbstractModel::GetFGApt(bool bPure) const
{
    const float f = AboveReserve(m_finalGlideApt, m_pSettings);
    return bPure ? f : Convert(f, ucAltitude, true);
}

float AbstractModel::GetFGTsk(bool bPure) const
{
    const float f = AboveReserve(m_finalGlideTsk, m_pSettings);
    return bPure ? f : Convert(f, ucAltitude, true);
}

float AbstractModel::GetFGNrst(bool bPure) const
{
    const float f = AboveReserve(m_finalGlideNrst, m_pSettings);
    return bPure ? f : Convert(f, ucAltitude, true);
}

float AbstractModel::GetStaticStandardAltitude(bool bPure) const
{
    return bPure ? m_fAltitudeStaticStandard : Convert(m_fAltitudeStaticStandard, ucAltitude, true);
}

float AbstractModel::GetIGCAltitude(bool bPure) const
{
    return bPure ? m_fAltitudeIGC : Convert(m_fAltitudeIGC, ucAltitude, true);
}

float AbstractModel::GetSTF(bool bPure) const
{
    return bPure ? m_fSpeedToFly : Convert(m_fSpeedToFly, ucSpeed, true);
}

float AbstractModel::GetBRGTsk(bool bPure) const
{
    const float f = m_finalGlideTsk.GetResult().GetBearing();
    return bPure ? f : Convert(f, ucAngle, true);
}

float AbstractModel::GetBRGNrst(bool bPure) const
{
    const float f = m_finalGlideNrst.GetResult().GetBearing();
    return bPure ? f : Convert(f, ucAngle, true);
}

float AbstractModel::GetBRGTp(bool bPure) const
{
    const float f = m_finalGlideTp.GetResult().GetBearing();
    return bPure ? f : Convert(f, ucAngle, true);
}

float AbstractModel::GetBRGApt(bool bPure) const
{
    const float f = m_finalGlideApt.GetResult().GetBearing();
    return bPure ? f : Convert(f, ucAngle, true);
}

float AbstractModel::GetAverageEfficiency() const { return m_fEfficiencyAverage; }

float AbstractModel::GetGpsTrack(bool bPure) const
{
    return bPure ? m_fGpsTrack : Convert(m_fGpsTrack, ucAngle, true);
}

float AbstractModel::GetOffCourseTsk() const
{
    // Bearing and track are passed in internal units and only the difference is converted, so the
    // angle helper always works on raw radians.
    return Convert(common::AngleDifferencePiPi(GetBRGTsk(true), GetGpsTrack(true)), ucAngle, true);
}

float AbstractModel::GetOffCourseNrst() const
{
    return Convert(common::AngleDifferencePiPi(GetBRGNrst(true), GetGpsTrack(true)), ucAngle, true);
}

float AbstractModel::GetOffCourseTp() const
{
    return Convert(common::AngleDifferencePiPi(GetBRGTp(true), GetGpsTrack(true)), ucAngle, true);
}

float AbstractModel::GetOffCourseApt() const
{
    return Convert(common::AngleDifferencePiPi(GetBRGApt(true), GetGpsTrack(true)), ucAngle, true);
}

bool AbstractModel::IsGpsValid() const { return m_eGPS == sg3D; }

StatusGPS AbstractModel::GetGPSStatus() const { return m_eGPS; }

FixStatus AbstractModel::GetGPSFixStatus() const { return m_eGpsFixStatus; }

uint8_t AbstractModel::GetGPSSatellites() const { return m_byGpsSatellites; }

uint8_t AbstractModel::GetGnssSatellites() const { return m_byGnssSatellites; }

bool AbstractModel::IsWiFiActive() const { return false; }

bool AbstractModel::IsBluetoothActive() const { return false; }

int16_t AbstractModel::GetBatteryLevel() const
{
    // A supply of 6 V or more counts as the main battery and gives a positive level. For example,
    // 11.5 V gives 2 and 12.4 V gives 3.
    if (m_fVoltage >= 6.0f) {
        if (m_fVoltage <= 10.85f) {
            return 1;
        }
        if (m_fVoltage <= 12.0f) {
            return 2;
        }
        return 3;
    }
    // Below 6 V the backup battery is rated instead, with negative levels. For example, 3.8 V
    // gives -2.
    if (m_fBackupBatteryVoltage <= 3.7f) {
        return -1;
    }
    if (m_fBackupBatteryVoltage <= 3.9f) {
        return -2;
    }
    return -3;
}

bool AbstractModel::HasFlarm() const { return m_bFlarm; }

float AbstractModel::GetFwVersion() const { return m_fFwVersion; }

void AbstractModel::SetFwVersion(float f) { m_fFwVersion = f; }

float AbstractModel::GetHwVersion() const { return m_fHwVersion; }

void AbstractModel::SetHwVersion(float f) { m_fHwVersion = f; }

bool AbstractModel::IsCircling() const { return m_TA.GetCircling() != 0; }

float AbstractModel::GetVario(bool bPure) const
{
    return bPure ? m_fVario : Convert(m_fVario, ucVario, true);
}

float AbstractModel::GetVarioAverage(bool bPure) const
{
    return bPure ? m_fVarioAverage : Convert(m_fVarioAverage, ucVario, true);
}

float AbstractModel::GetVarioNetto(bool bPure) const
{
    return bPure ? m_fVarioNet : Convert(m_fVarioNet, ucVario, true);
}

float AbstractModel::GetVarioRelative(bool bPure) const
{
    return bPure ? m_fVarioRelative : Convert(m_fVarioRelative, ucVario, true);
}

float AbstractModel::GetMaximalVario(bool bPure) const
{
    return bPure ? m_fVarioMaxScale : Convert(m_fVarioMaxScale, ucVario, true);
}

float AbstractModel::GetWindDirection(bool bPure) const
{
    const float f = common::AngleTo2Pi(m_fWindDirection);
    return bPure ? f : Convert(f, ucAngle, true);
}

float AbstractModel::GetWindDirectionRelative(bool bPure) const
{
    const float f = common::AngleTo2Pi(m_fGpsTrack - m_fWindDirection);
    return bPure ? f : Convert(f, ucAngle, true);
}

float AbstractModel::GetWindSpeed(bool bPure) const
{
    return bPure ? m_fWindSpeed : Convert(m_fWindSpeed, ucWindSpeed, true);
}

void AbstractModel::SyncMCBalBugs() {}

float AbstractModel::GetSC(bool bPure) const
{
    return bPure ? m_fSpeedCommand : Convert(m_fSpeedCommand, ucVario, true);
}

float AbstractModel::GetThermalAvg(bool bPure) const
{
    return bPure ? 0.0f : Convert(0.0f, ucVario, true);
}

float AbstractModel::GetGForceHor() const { return m_fGForceY; }

float AbstractModel::GetGForceVer() const { return m_fGForceX; }

float AbstractModel::GetGForceZ() const { return m_fGForceZ; }

float AbstractModel::GetMinGForce() const { return m_fGMin; }

float AbstractModel::GetMaxGForce() const { return m_fGMax; }

float AbstractModel::GetCurrentGForce() const { return m_fGCur; }

float AbstractModel::GetBalance(bool bPure) const
{
    return bPure ? m_fBalance : Convert(m_fBalance, ucAngle, true);
}

float AbstractModel::GetPitch(bool bPure) const
{
    return bPure ? m_fPitch : Convert(m_fPitch, ucAngle, true);
}

float AbstractModel::GetRoll(bool bPure) const
{
    return bPure ? m_fRoll : Convert(m_fRoll, ucAngle, true);
}

float AbstractModel::GetYaw(bool bPure) const
{
    return bPure ? m_fYaw : Convert(m_fYaw, ucAngle, true);
}

float AbstractModel::GetAltitude(bool bPure) const
{
    return bPure ? m_fAltitude : Convert(m_fAltitude, ucAltitude, true);
}

float AbstractModel::GetStandardAltitude(bool bPure) const
{
    return bPure ? m_fStandardAltitude : Convert(m_fStandardAltitude, ucAltitude, true);
}

float AbstractModel::GetDensityAltitude(bool bPure) const
{
    return bPure ? m_fDensityAltitude : Convert(m_fDensityAltitude, ucAltitude, true);
}

float AbstractModel::GetOAT(bool bPure) const
{
    return bPure ? m_fOAT : Convert(m_fOAT, ucTemperature, true);
}

float AbstractModel::GetEnl() const { return m_fEnl; }

float AbstractModel::GetMop() const { return m_fMop; }

float AbstractModel::GetVoltage() const { return m_fVoltage; }

float AbstractModel::GetBackupBatteryVoltage() const { return m_fBackupBatteryVoltage; }

float AbstractModel::GetBackupBatteryPercentage() const
{
    const float fV = m_fBackupBatteryVoltage;
    // The backup battery voltage maps to a percentage in two linear pieces: 3.5..4.15 V gives
    // 10..100 %, and 3.2..3.5 V gives 0..10 %. For example, 3.85 V gives 0.35 * 138.46 + 10 = 58.5
    // %.
    if (fV > 4.15f) {
        return 100.0f;
    }
    if (fV > 3.5f) {
        return (fV - 3.5f) * 138.46152f + 10.0f;
    }
    if (fV > 3.2f) {
        return (fV - 3.2f) * 33.33334f;
    }
    return 0.0f;
}

// ---------------------------------------------------------------------------
// Pages, time and device state.

int16_t AbstractModel::GetPageCount() { return 0; }

PageIndex AbstractModel::GetPageIndex(short) { return piInit; }

int16_t AbstractModel::GetPageIndex(PageIndex) { return -1; }

int16_t AbstractModel::GetPageView(short) { return 0; }

uint32_t AbstractModel::GetTimeLocal() const
{
    const settings::Locale& locale = m_pSettings->GetSystem().GetLocale();
    // The sum is done in 64 bits so a large offset cannot overflow. DST adds one hour. For
    // example, UTC 82800 (23:00) plus offset 7200 plus DST gives 93600, which wraps to 7200.
    int64_t iT = static_cast<int64_t>(GetTimeUTC()) + locale.GetUTCOffset();
    if (locale.IsDST()) {
        iT += 3600;
    }
    iT %= c_iSecondsPerDay;
    // The C++ % operator keeps the sign of a negative sum, so one day is added back. For example,
    // UTC 1800 with offset -3600 gives -1800, which becomes 84600.
    if (iT < 0) {
        iT += c_iSecondsPerDay;
    }
    return static_cast<uint32_t>(iT);
}

int32_t AbstractModel::GetTimeUTC() const
{
    // Whole seconds; a value outside the day (never delivered) is not converted.
    if (!(m_fTimeUTC > -2147483648.0f && m_fTimeUTC < 2147483648.0f)) {
        // A NaN fails both comparisons and also gives 0.
        return 0;
    }
    return static_cast<int32_t>(m_fTimeUTC);
}

uint32_t AbstractModel::GetDate() const { return m_uiGpsDate; }

int AbstractModel::GetFlightCount() const { return 0; }

bool AbstractModel::IsInternalSdError() const { return false; }

bool AbstractModel::GetChargingStatus() const { return m_bChargingStatus; }

void AbstractModel::SetChargingStatus(bool b) { m_bChargingStatus = b; }

void AbstractModel::ClearUserDatabase() {}

void AbstractModel::StartLoadingNewUserDatabase() { m_eState = sLoadAll; }

bool AbstractModel::IsLoadingNewUserDatabaseInProgress() const
{
    // This range check depends on the loading states from sLoadAll to sLoadFlarmNet being
    // contiguous in the enum.
    return m_eState >= sLoadAll && m_eState <= sLoadFlarmNet;
}

bool AbstractModel::IsLoadingNewUserDatabaseFinished() const { return m_eState == sFinished; }

bool AbstractModel::LoadNewUserDatabase()
{
    // Each call takes one step and returns false while loading goes on. For example, from
    // sClearAirspace the calls go to sLoadFlarmNet, then to sFinished, and the next call returns
    // true with a load percent of -1.
    switch (m_eState) {
    case sLoadAll:
        m_bLoadAllDataBase = true;
        m_eState = sLoadTurnpoints;
        // Starting at sLoadAll sets m_bLoadAllDataBase, and that flag is cleared again when the
        // FlarmNet step finishes.
        return false;
    case sLoadTurnpoints:
    case sLoadTask:
    case sLoadAirfields:
    case sLoadAirspace:
        // Loaded by a device that has these databases; the hub has no step.
        return false;
    case sClearAirspace:
        m_iLoadPercent = 0;
        m_iLoadFileIndex = 0;
        m_eState = sLoadFlarmNet;
        return false;
    case sLoadFlarmNet:
        m_eState = sFinished;
        m_bLoadAllDataBase = false;
        return false;
    default:
        m_iLoadPercent = -1;
        return true;
    }
}

void AbstractModel::LoadNewAsDatabase() { m_eState = sClearAirspace; }

void AbstractModel::LoadNewFlarmDatabase() { m_eState = sLoadFlarmNet; }

const UnicodeChar* AbstractModel::GetUnit(UnitCategory eUC) const
{
    return m_unitConverter.GetUnit(eUC, GetUnits());
}

const char* AbstractModel::GetUnitDefault(UnitCategory eUC) const
{
    return m_unitConverter.GetUnitDefault(eUC);
}

void AbstractModel::GetSystemOffset(float* pf1, float* pf2, float* pf3, float* pf4)
{
    float* apf[] = {pf1, pf2, pf3, pf4};
    for (float* pf : apf) {
        if (pf != nullptr) {
            *pf = 0.0f;
        }
    }
}

void AbstractModel::SetSystemOffset(float, float, float, float) {}

void AbstractModel::BurnToFlash() {}

void AbstractModel::UpdatePressureOffset() {}

bool AbstractModel::IsNewPressureOffset() { return false; }

bool AbstractModel::ShouldShutdown() const { return m_bShutdown; }

AbstractModel::Notice AbstractModel::TakeNotice() {
    // Each notice is one bit of the 8-bit m_uiNotices, so at most eight kinds fit.
    static_assert(nLast <= 8, "one bit per notice");
    // Only the lowest pending notice is cleared and returned on each call, so two pending notices
    // need two calls. nNone is returned only when no bit from nNotSaved upward is set.
    for (uint8_t ui = nNotSaved; ui < nLast; ++ui) {
        if ((m_uiNotices & (1u << ui)) != 0) {
            m_uiNotices = static_cast<uint8_t>(m_uiNotices & ~(1u << ui));
            return static_cast<Notice>(ui);
        }
    }
    return nNone;
}

bool AbstractModel::SaveSettings(bool bForce) {
    if (m_pSettings == nullptr) {
        return false;
    }
    // When the settings refuse to save, nNotSaved is passed to Tell so the failure can be
    // reported. The result is also returned to the caller.
    const bool bSaved = m_pSettings->SaveSettings(bForce, false);
    if (!bSaved) {
        Tell(nNotSaved);
    }
    return bSaved;
}

NavigationInfo* AbstractModel::GetNavigationInfo() { return &m_navigationInfo; }

float AbstractModel::GetReqEfficiencyTsk() const
{
    return m_finalGlideTsk.GetResult().GetRequiredEfficiency();
}

float AbstractModel::GetReqEfficiencyNrst() const
{
    return m_finalGlideNrst.GetResult().GetRequiredEfficiency();
}

float AbstractModel::GetReqEfficiencyTp() const
{
    return m_finalGlideTp.GetResult().GetRequiredEfficiency();
}

float AbstractModel::GetReqEfficiencyApt() const
{
    return m_finalGlideApt.GetResult().GetRequiredEfficiency();
}

void AbstractModel::EraseMagicNumber(bool) {}

void AbstractModel::HandleSimulatorPitch(bool) {}

void AbstractModel::HandleSimulatorRoll(bool) {}

void AbstractModel::ResetSimulatorPosition() {}

void AbstractModel::ToggleSimulatorSc() {}

void AbstractModel::ToggleFlarmWarning() {}

void AbstractModel::HandleSimulatorSpeed(bool) {}

// ---------------------------------------------------------------------------
// Values kept in the settings.

float AbstractModel::GetMacCready(bool bPure) const
{
    const float f = m_pSettings->GetSystem().GetMc();
    return bPure ? f : Convert(f, ucVario, true);
}

void AbstractModel::SetMacCready(float fMC, bool bPure)
{
    if (!bPure) {
        fMC = Convert(fMC, ucVario, false);
    }
    m_TA.SetMC(fMC);
    // The thermal assistant gets the new MacCready value at once, and the settings are then
    // updated through the Set callback. Both setters raise m_bNewMcBalBug, which IsMcBalBugsChange
    // reports once.
    m_pSettings->Set(m_pSettings->GetSystem(), [fMC](set::System& r) { r.SetMc(fMC); });
    m_bNewMcBalBug = true;
}

float AbstractModel::GetBallast(bool bPure) const
{
    const float f = m_pSettings->GetBallast();
    return bPure ? f : Convert(f, ucMass, true);
}

void AbstractModel::SetBallast(float fBal, bool bPure)
{
    if (!bPure) {
        fBal = Convert(fBal, ucMass, false);
    }
    m_pSettings->SetBallast(fBal);
    m_bNewMcBalBug = true;
}

uint8_t AbstractModel::GetBugs() const
{
    // Bugs are stored as a fraction and shown as a whole percent, clamped to 0..255. For example,
    // 0.15 becomes 15, and SetBugs(15) stores 0.15 again.
    const int i = common::Round(m_pSettings->GetSystem().GetBugs() * 100.0f);
    return static_cast<uint8_t>(common::GetMinMax(i, 0, 255));
}

void AbstractModel::SetBugs(uint8_t uiBugs)
{
    const float fBugs = static_cast<float>(uiBugs) / 100.0f;
    m_pSettings->Set(m_pSettings->GetSystem(), [fBugs](set::System& r) { r.SetBugs(fBugs); });
    m_bNewMcBalBug = true;
}

float AbstractModel::GetQNH(bool bPure) const
{
    const float f = m_pSettings->GetSystem().GetQnh();
    return bPure ? f : Convert(f, ucPressure, true);
}

void AbstractModel::SetQNH(float fQNH, bool bPure)
{
    if (!bPure) {
        fQNH = Convert(fQNH, ucPressure, false);
    }
    m_pSettings->Set(m_pSettings->GetSystem(), [fQNH](set::System& r) { r.SetQnh(fQNH); });
}

uint8_t AbstractModel::GetBrightness() const { return m_pSettings->GetSystem().GetBrightness(); }

void AbstractModel::SetBrightness(uint8_t uiBrightness)
{
    m_pSettings->Set(m_pSettings->GetSystem(), [uiBrightness](set::System& r) { r.SetBrightness(uiBrightness); });
}

uint8_t AbstractModel::GetVarioVolume() const { return m_pSettings->GetVarioVolume(); }

void AbstractModel::SetVarioVolume(uint8_t uiVolume) { m_pSettings->SetVarioVolume(uiVolume); }

uint8_t AbstractModel::GetScVolume() const { return m_pSettings->GetScVolume(); }

void AbstractModel::SetScVolume(uint8_t uiVolume) { m_pSettings->SetScVolume(uiVolume); }

bool AbstractModel::IsMcBalBugsChange()
{
    // Reading the flag also clears it, so a change is reported to one caller only once.
    const bool b = m_bNewMcBalBug;
    m_bNewMcBalBug = false;
    return b;
}

float AbstractModel::GetAgl(bool bPure) const
{
    // Height above ground is the current altitude minus the terrain elevation under the aircraft.
    // Both are in internal units before any conversion.
    const float f = m_fAltitude - m_fCurrentElevation;
    return bPure ? f : Convert(f, ucAltitude, true);
}

float AbstractModel::GetCurrentElevation(bool bPure) const
{
    return bPure ? m_fCurrentElevation : Convert(m_fCurrentElevation, ucAltitude, true);
}

// ---------------------------------------------------------------------------
// FLARM traffic table.

int AbstractModel::FindFlarmIndex(uint32_t uiID, bool bSearchSpecific)
{
    // A known id keeps its slot. Only when the id is not found and bSearchSpecific is false is the
    // first free slot (id 0) taken. That slot is counted in m_iFlarmCount right away, and -1 is
    // returned when the table is full.
    for (int i = 0; i < c_iMaxFlarmObjects; ++i) {
        if (m_aPFLAA[i].m_uiId == uiID) {
            return i;
        }
    }
    if (bSearchSpecific) {
        return -1;
    }
    for (int i = 0; i < c_iMaxFlarmObjects; ++i) {
        if (m_aPFLAA[i].m_uiId == 0) {
            ++m_iFlarmCount;
            return i;
        }
    }
    return -1;
}

void AbstractModel::SetFlarmObject(const PFLAA* p)
{
    // Id 0 marks a free slot; such a record would take one without counting.
    if (p == nullptr || p->m_uiId == 0) {
        return;
    }
    const int i = FindFlarmIndex(p->m_uiId, false);
    if (i < 0 || i >= c_iMaxFlarmObjects) {
        return;
    }
    // The fields are copied one by one into the slot. The activity count is reset to c_iFlarmLife,
    // so the object survives that many ageing calls unless it is reported again.
    PFLAA& slot = m_aPFLAA[i];
    slot.m_fGS = p->m_fGS;
    slot.m_fTurnRate = p->m_fTurnRate;
    slot.m_fVario = p->m_fVario;
    slot.m_iAircraftType = p->m_iAircraftType;
    slot.m_iAlarmLevel = p->m_iAlarmLevel;
    slot.m_iEastRel = p->m_iEastRel;
    slot.m_iIdType = p->m_iIdType;
    slot.m_iNorthRel = p->m_iNorthRel;
    slot.m_iTrack = p->m_iTrack;
    slot.m_iVerticalRel = p->m_iVerticalRel;
    slot.m_uiId = p->m_uiId;
    slot.m_iActiveCount = c_iFlarmLife;
}

void AbstractModel::SetFlarmWarning(const PFLAU* p)
{
    if (p != nullptr) {
        // Only the latest warning is kept, and a null pointer leaves it unchanged.
        m_aPFLAU = *p;
    }
}

void AbstractModel::UpdateFlarmItemAge()
{
    for (int i = 0; i < c_iMaxFlarmObjects; ++i) {
        if (m_aPFLAA[i].m_iActiveCount == 0) {
            continue;
        }
        // Each call takes one tick off every active record. On reaching zero, the record leaves
        // the count and the later slots move down one place, which keeps the active records at the
        // front of the table.
        --m_aPFLAA[i].m_iActiveCount;
        if (m_aPFLAA[i].m_iActiveCount == 0) {
            --m_iFlarmCount;
            for (int j = i; j < c_iFlarmSlots - 1; ++j) {
                m_aPFLAA[j] = m_aPFLAA[j + 1];
            }
            // The record moved into slot i is aged from the next call on.
        }
    }
}

const AbstractModel::PFLAA& AbstractModel::GetFlarmObject(int i) const
{
    assert(i >= 0);
    // Only indices below the current count are valid, because active records are kept at the front
    // of the table.
    assert(i < m_iFlarmCount);
    return m_aPFLAA[i];
}

const AbstractModel::PFLAA& AbstractModel::GetFlarmObjectFromID(uint32_t uiId) const
{
    // Only counted slots are searched. An unknown id returns slot 0, so the caller always gets a
    // reference but must check its id.
    for (int i = 0; i < m_iFlarmCount && i < c_iMaxFlarmObjects; ++i) {
        if (m_aPFLAA[i].m_uiId == uiId) {
            return m_aPFLAA[i];
        }
    }
    return m_aPFLAA[0];
}

const AbstractModel::PFLAA& AbstractModel::GetActiveFlarmObject() const
{
    return GetFlarmObjectFromID(m_uiSelectedFlarmID);
}

void AbstractModel::SayFlarm(uint8_t uiType, uint8_t uiClock, uint32_t uiHorizontal, int iVertical)
{
    m_pVoice->SayFlarm(uiType, uiClock, uiHorizontal, iVertical);
}

// ---------------------------------------------------------------------------
// Units.

const settings::Units& AbstractModel::GetUnits() const
{
    assert(m_pSettings != 0);
    return m_pSettings->GetSystem().GetUnits();
}

float AbstractModel::Convert(float fVal, UnitCategory eUC, bool bDefToUser) const
{
    return m_unitConverter.Convert(fVal, eUC, bDefToUser, GetUnits());
}

const UnicodeChar* AbstractModel::GetUnit(uint8_t byRow) const
{
    return m_unitConverter.GetUnit(byRow);
}

const char* AbstractModel::GetUnitString(UnitCategory eUC) const
{
    return m_unitConverter.GetUnitString(eUC, GetUnits());
}

uint16_t AbstractModel::GetUnitLen(UnitCategory eUC) const
{
    return m_unitConverter.GetUnitLen(eUC, GetUnits());
}

// ---------------------------------------------------------------------------
// Flags, requests and zoom.

void AbstractModel::IncreaseSelectedNavbox(int8_t iStep)
{
    // The index wraps over 0..3. For example, 0 + -1 gives 3 and 3 + 1 gives 0. Any negative sum
    // becomes 3.
    int i = m_iSelectedNavbox + iStep;
    if (i < 0) {
        i = 3;
    }
    m_iSelectedNavbox = static_cast<int8_t>(i % 4);
}

bool AbstractModel::StartVoiceTest()
{
    // Read-and-clear: a voice test request is handed out once.
    const bool b = m_bVoiceTest;
    m_bVoiceTest = false;
    return b;
}

void AbstractModel::Beep(uint8_t byVolume, uint8_t byRepetitions, uint16_t uiPeriod)
{
    // The beep settings are only stored here and m_bBeep is raised. A second Beep before the first
    // is used overwrites the first one's settings.
    m_byBeepVolume = byVolume;
    m_byBeepRepetitions = byRepetitions;
    m_uiBeepPeriod = uiPeriod;
    m_bBeep = true;
}

void AbstractModel::SetInputStatus(uint8_t byInput, bool bOn)
{
    // The status holds eight inputs; higher bits fall outside it.
    const uint32_t uiMask = 1u << (byInput % 32u);
    // The bit is computed in 32 bits and then truncated. For example, input 3 sets the value 8,
    // while input 40 gives mask 256, which is lost when stored, so the status does not change.
    uint32_t ui = m_byInputsStatus;
    if (bOn) {
        ui |= uiMask;
    } else {
        ui &= ~uiMask;
    }
    m_byInputsStatus = static_cast<uint8_t>(ui);
}

void AbstractModel::SetZoom(uint32_t, bool) {}

void AbstractModel::SetZoomToMinMax()
{
    const uint32_t uiMin = m_pSettings->GetUser().GetMapGraphics().GetMinZoom();
    // Each call switches between the user's minimum zoom and 500000. Any zoom other than the
    // minimum goes to the minimum first.
    if (GetZoom() != uiMin) {
        SetZoom(uiMin, false);
    } else {
        SetZoom(500000, false);
    }
}

}  // namespace model
