// Demo mode of the hub: synthetic flight values, a slowly moving GPS position
// with its clock and date, and animated FLARM traffic with occasional alarms.
// Every curve is a function of the demo counter m_iCounter.
#include <cmath>
#include <cstdint>

#include "Common/Application/AbstractModel.h"
#include "Common/Application/Turnpoint.h"
#include "Common/Format.h"
#include "Common/JulianDay.h"
#include "Common/Map/FlatEarth.h"
#include "Common/MathEx.h"

namespace model {

namespace {

// Demo start position (46.2452 N, 15.2305 E).
constexpr float c_fDemoLatitude = 0.807131f;
constexpr float c_fDemoLongitude = 0.265822f;
// Name of the demo airspace.
const char c_acDemoAirspace[] = "CELJE";
// Fastest demo traffic: 200 km/h.
constexpr float c_fMaxTrafficSpeed = 55.555557f;
// Relative altitude bound in m for demo traffic; reaching it reverses the target's climb.
constexpr int c_iMaxTrafficAltitude = 400;

// Ids of the first four demo targets; the others count up from 0x34AC23.
const uint32_t c_auiDemoIds[4] = {0xDD9D0F, 0xAB187D, 0x48478C, 0x3EE2DD};

// An int16 field after adding iStep, wrapping like the 16-bit field does.
int16_t AddWrapped(int16_t iField, int iStep)
{
    // The sum is cut to 16 bits, so 32767 plus 1 gives -32768.
    return static_cast<int16_t>(static_cast<uint16_t>(static_cast<uint32_t>(iField + iStep) & 0xFFFFu));
}

// Truncated toward zero, saturating at +-1e6 (NaN gives 0), so that a damaged
// record never converts out of range.
int TruncSat(float f)
{
    // Only NaN compares unequal to itself.
    if (!(f == f)) {
        return 0;
    }
    return static_cast<int>(common::GetMinMax(f, -1.0e6f, 1.0e6f));
}

// A signed step from the generator: (Random(seed) mod iMod) - iOffset.
int RandomStep(uint32_t uiSeed, uint32_t uiMod, int iOffset)
{
    // With a modulus of 20 and an offset of 10, the step lies in -10 to 9.
    return static_cast<int>(common::Random(uiSeed) % uiMod) - iOffset;
}

// One low-pass step toward the target.
float LowPass(float fOld, float fTarget) { return (40.0f * fOld + fTarget) / 41.0f; }

}  // namespace

void AbstractModel::InitDemo()
{
    m_fDemoLatitude = c_fDemoLatitude;
    m_fDemoLongitude = c_fDemoLongitude;
    SetGpsLongitudeLatitude(m_fDemoLongitude, m_fDemoLatitude);

    // The takeoff turnpoint is stored only when settings exist; a failed store is reported as not
    // saved.
    if (m_pSettings != 0) {
        data::Turnpoint tp;
        tp.SetName("Takeoff");
        tp.SetPosition(m_fDemoLongitude, m_fDemoLatitude);
        tp.SetElevation(m_fAltitude);
        if (!m_navigationInfo.SetTurnpoint(&tp)) {
            Tell(nNotSaved);
        }
    }

    // Each target is seeded from Random(i), so every demo start shows the same ten targets, each
    // field taken from one draw with different moduli.
    for (uint32_t i = 0; i < 10; ++i) {
        const uint32_t r = common::Random(i);
        PFLAA p;
        p.m_iAlarmLevel = 0;
        p.m_iIdType = 2;
        p.m_iNorthRel = static_cast<int16_t>(r % 4300u);
        p.m_iEastRel = static_cast<int16_t>(r % 5500u);
        p.m_iVerticalRel = static_cast<int16_t>(r % 600u);
        // Track 1 to 360, turn rate -20.0 to 19.9, ground speed up to 149 km/h in m/s, and climb
        // -5.0 to 3.9.
        p.m_iTrack = static_cast<int16_t>(r % 360u + 1u);
        p.m_fTurnRate = static_cast<float>(static_cast<int>(r % 400u) - 200) / 10.0f;
        p.m_fGS = static_cast<float>(r % 150u) / 3.6f;
        p.m_fVario = static_cast<float>(static_cast<int>(r % 90u) - 50) / 10.0f;
        p.m_iAircraftType = static_cast<int8_t>((r & 7u) + 1u);
        // Past the fourth target the ids count up from 0x34AC23 plus the index.
        p.m_uiId = (i < 4) ? c_auiDemoIds[i] : 0x34AC23u + i;
        SetFlarmObject(&p);
    }
}

void AbstractModel::UpdateGPSPosition()
{
    const int32_t c = m_iCounter;
    // The position drifts 1.5e-6 rad in both axes per counter step.
    SetGpsLongitudeLatitude(static_cast<float>(c) * 1.5e-6f + m_fDemoLongitude,
                            static_cast<float>(c) * 1.5e-6f + m_fDemoLatitude);
    m_fGpsTrack = common::Rad(static_cast<float>((c / 5) % 360));
    m_fFG = static_cast<float>(546 - c / 10);
}

void AbstractModel::UpdateGPSStatus()
{
    const int32_t p = m_iCounter % 2000;
    // In each 2000-count cycle, counts 101 to 200 show only the last fix, matching the two
    // satellites set for that range in UpdateDemoData.
    m_eGPS = (p >= 101 && p <= 200) ? sgLastFix : sg3D;
    UpdateTime();
}

void AbstractModel::UpdateTime()
{
    m_uiGpsDate = common::JulianDay::Create(2021, 9, 17);
    // The time of day starts at 45131 s and advances one second per 5 counts, wrapping at 86400.
    m_fTimeUTC = static_cast<float>((m_iCounter / 5 + 45131) % 86400);
}

void AbstractModel::UpdateDemoData()
{
    const int32_t c = m_iCounter;
    const float fc = static_cast<float>(c);

    common::CopyString(m_acASP, c_acDemoAirspace, static_cast<int>(sizeof(m_acASP)));
    m_fGpsAltitude = 1000.0f + 200.0f * std::sin(fc * 0.01f);

    m_fTAS = 49.0f + 10.0f * std::sin(fc / 40.0f);
    m_fIAS = 47.0f + 10.0f * std::sin(fc / 40.0f);
    m_fGpsGroundSpeed = m_fTAS;

    m_fAltitudeIGC = 510.0f + 200.0f * std::sin(fc / 67.0f);
    m_fAltitude = 500.0f + 200.0f * std::sin(fc / 67.0f);

    const int32_t p = c % 2000;
    // Satellites: 0 to 2 up to count 100, then 2, then rising from 3 to 9 up to 1400 (count 1000
    // gives 7), then 9.
    if (p <= 100) {
        m_byGpsSatellites = static_cast<uint8_t>(p / 50);
    } else if (p <= 200) {
        m_byGpsSatellites = 2;
    } else if (p <= 1400) {
        m_byGpsSatellites = static_cast<uint8_t>((p - 200) / 200 + 3);
    } else {
        m_byGpsSatellites = 9;
    }

    // FLARM reads present for counts 76 to 149 of every 150.
    m_bFlarm = (c % 150) > 75;
    m_bFlarmPortStatus = m_bFlarm;
    m_fVoltage = 12.3f;

    m_fVario = 5.0f * std::sin(fc / 100.0f);
    m_fGForceX = 3.0f * std::cos(fc / 40.0f);
    m_fGForceY = 2.0f * std::sin(fc / 30.0f);
    m_fOAT = static_cast<float>(common::Round(5.0f * std::sin(fc / 100.0f)) + 17);

    // Each step moves 1/41 of the way from the previous value toward the sine target, smoothing
    // the attitude.
    m_fRoll = LowPass(GetRoll(true), common::c_fPi / 4.0f * std::sin(fc / 133.0f));
    m_fPitch = LowPass(GetPitch(true), common::c_fPi / 8.0f * std::sin(fc / 233.0f));
    m_fYaw = LowPass(GetYaw(true), common::c_fPi + common::c_fPi / 4.0f * std::sin(fc / 333.0f));
    m_fBalance = LowPass(GetBalance(true), common::c_fPi / 40.0f * std::sin(fc / 333.0f));

    const float m = GetMaximalVario(false);
    // The speed command swings between -m and 3m around m.
    m_fSpeedCommand = m + 2.0f * m * std::sin(fc / 100.0f);

    m_fAoA = common::Rad(5.0f + 15.0f * std::sin(fc / 100.0f));

    m_fWindSpeed = std::fabs(30.0f * std::cos(common::Rad(static_cast<float>(c % 50))));
    m_fWindDirection = common::Rad(
        180.0f - static_cast<float>(common::Round(180.0f * std::cos(common::Rad(static_cast<float>(c % 360))))));
}

void AbstractModel::UpdateDemoFlarm()
{
    // Free slots hold id 0 and are left alone.
    for (int i = 0; i < c_iMaxFlarmObjects; ++i) {
        // Free slots hold id 0 and are left alone.
        if (m_aPFLAA[i].m_uiId != 0) {
            UpdateDemoFlarmPosition(&m_aPFLAA[i]);
        }
    }

    const int32_t c = m_iCounter;
    // A warning record is built only on every 30th count.
    if (c % 30 != 0) {
        return;
    }

    const PFLAA& first = m_aPFLAA[0];
    const common::FlatEarth flat;
    float fLon = 0.0f;
    float fLat = 0.0f;
    // The first slot's relative offsets are turned into a bearing and a distance for the warning.
    flat.GetWGSFromFlat(static_cast<float>(first.m_iEastRel), static_cast<float>(first.m_iNorthRel),
                        fLon, fLat);
    float fBearing = 0.0f;
    float fDistance = 0.0f;
    flat.GetBearingDistanceFromWGS(fLon, fLat, fBearing, fDistance, false);

    const uint32_t uiRandom = common::Random(static_cast<uint32_t>(c));
    // An alarm comes on about one draw in 20, and only when demo warnings are on; the low bit
    // picks level 1 or 2.
    const bool bAlarm = (uiRandom % 20u == 0u) && m_bIsDemoFlarmWarning;

    PFLAU rec;
    rec.m_iRxCount = static_cast<int8_t>(m_iFlarmCount);
    rec.m_iTxStatus = 1;
    rec.m_iGPSStatus = 2;
    rec.m_iPowerStatus = 1;
    if (bAlarm) {
        rec.m_iAlarmLevel = static_cast<int8_t>((uiRandom & 1u) + 1u);
        rec.m_iAlarmType = 1;
        // The bearing in radians, truncated (demo only).
        rec.m_iBearingRel = static_cast<int16_t>(fBearing);
        rec.m_iVerticalRel = static_cast<int16_t>(first.m_iVerticalRel / 5);
        rec.m_iDistanceRel = static_cast<int16_t>(fDistance / 20.0f);
        rec.m_uiId = static_cast<int32_t>(first.m_uiId);
    }
    // Sent even without an alarm; the alarm fields then stay as PFLAU constructs them.
    SetFlarmWarning(&rec);
}

void AbstractModel::UpdateDemoFlarmPosition(PFLAA* p)
{
    // Relative altitude, turning back at +-400 m.
    int iVertical = TruncSat(static_cast<float>(p->m_iVerticalRel) + p->m_fVario);
    if (iVertical > c_iMaxTrafficAltitude) {
        iVertical = c_iMaxTrafficAltitude;
        p->m_fVario = -p->m_fVario;
    } else if (iVertical < -c_iMaxTrafficAltitude) {
        iVertical = -c_iMaxTrafficAltitude;
        p->m_fVario = -p->m_fVario;
    }
    p->m_iVerticalRel = static_cast<int16_t>(iVertical);

    // The offsets are 16-bit and wrap once a target drifts far away.
    const float fTrack = common::Rad(static_cast<float>(p->m_iTrack));
    p->m_iNorthRel = AddWrapped(p->m_iNorthRel, TruncSat(p->m_fGS * std::cos(fTrack)));
    p->m_iEastRel = AddWrapped(p->m_iEastRel, TruncSat(p->m_fGS * std::sin(fTrack)));

    // Turn rates stay below 20 per step, so a single wrap is enough; 360 is kept rather than
    // folded to 0.
    int iTrack = TruncSat(static_cast<float>(p->m_iTrack) + p->m_fTurnRate);
    if (iTrack < 0) {
        iTrack += 360;
    } else if (iTrack > 360) {
        iTrack -= 360;
    }
    p->m_iTrack = static_cast<int16_t>(iTrack);

    // The clock value seeds a climb step of -1.0 to 0.9. A step that would leave -5 to 5 is
    // dropped and the climb stays as it was.
    const float fClimbStep = static_cast<float>(RandomStep(m_pfnClock(), 20u, 10)) / 10.0f;
    const float fClimb = p->m_fVario + fClimbStep;
    if (fClimb >= -5.0f && fClimb <= 5.0f) {
        p->m_fVario = fClimb;
    }

    // A speed step of -10 to 9 km/h in m/s, with the result kept between 0 and 200 km/h.
    const float fSpeedStep = static_cast<float>(RandomStep(m_pfnClock(), 20u, 10)) / 3.6f;
    p->m_fGS = common::GetMinMax(p->m_fGS + fSpeedStep, 0.0f, c_fMaxTrafficSpeed);

    // The life counter is refreshed, so demo targets do not expire.
    p->m_iActiveCount = c_iFlarmLife;
}

}  // namespace model
