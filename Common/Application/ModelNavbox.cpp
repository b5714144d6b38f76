/*
 * Builds the display text, unit category and title for each navbox value kind. GetNavboxValueUnit
 * resets the category and lets KindValue read the value from the model and format it through
 * FormatFloat, FormatSeconds or GetFormattedValue. It then asks PointTargetOf whether the kind is
 * measured to a turnpoint, airfield or nearest point, and shows "---" when that point is not
 * valid. Numeric and time texts are written into one static buffer and FLARM names into another,
 * so each returned pointer holds only until the next call that writes the same buffer.
 * GetNavBoxTitle is a plain mapping that never reads the model.
 */
#include "Common/Application/ModelNavbox.h"

#include <cassert>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "Common/Application/AbstractFlarmNet.h"
#include "Common/Application/AbstractModel.h"
#include "Common/Application/AbstractSettings.h"
#include "Common/Application/Airfield.h"
#include "Common/Application/Turnpoint.h"
#include "Common/Application/Units.h"
#include "Common/Format.h"
#include "Common/MathEx.h"

namespace data {

namespace {

// Shown in place of any value that cannot be printed, and in place of any value measured to a
// point that is not set.
const char c_acNoValue[] = "---";

// The value converted to int (truncated) is defined and exact.
bool FitsInt(double d) { return d > -2147483649.0 && d < 2147483648.0; }
// The value converted to unsigned (truncated) is defined and exact.
bool FitsUInt(double d) { return d > -1.0 && d < 4294967296.0; }

// The value as text by its type into the static buffer. Values that are not
// finite or do not fit the integer they are printed through show "---".
const char* GetFormattedValue(float fValue, ValueType vt, uint8_t uiDec, float fRound)
{
    // Shared by every call. Twenty bytes hold the longest output here, such as "-2147483648" from
    // %i: 11 characters plus the NUL.
    static char acBuf[20];

    // NaN and infinities would make the integer casts below undefined, so they stop here.
    if (!std::isfinite(fValue)) {
        return c_acNoValue;
    }
    // A zero step skips snapping. The snapped value is tested again, so only finite values reach
    // the range checks.
    if (fRound != 0.0f) {
        fValue = common::Snap(fValue, fRound);
        if (!std::isfinite(fValue)) {
            return c_acNoValue;
        }
    }
    // The range checks run in double because bounds such as -2147483649.0 cannot be held exactly
    // in a float.
    const double dValue = static_cast<double>(fValue);

    int iLen = 0;
    switch (vt) {
    case vtInt:
        // Example: -2147483648.9 passes and truncates to INT_MIN, while 2147483648.0 fails.
        if (!FitsInt(dValue)) {
            return c_acNoValue;
        }
        iLen = std::snprintf(acBuf, sizeof(acBuf), "%i", static_cast<int>(fValue));
        break;
    case vtUInt:
        if (!FitsUInt(dValue)) {
            return c_acNoValue;
        }
        iLen = std::snprintf(acBuf, sizeof(acBuf), "%u", static_cast<unsigned>(fValue));
        break;
    case vtFloat:
    case vtDist: {
        // common::Format goes through int.
        if (!FitsInt(dValue)) {
            return c_acNoValue;
        }
        int iDec = uiDec;
        // A distance of exactly zero counts as no value. Above 10 the decimals are dropped, so
        // 12.3 is formatted with 0 decimals and 8.4 with uiDec.
        if (vt == vtDist) {
            if (fValue == 0.0f) {
                return c_acNoValue;
            }
            if (fValue > 10.0f) {
                iDec = 0;
            }
        }
        iLen = std::snprintf(acBuf, sizeof(acBuf), "%s", common::Format(fValue, iDec));
        break;
    }
    case vtTimeHHhh:
    case vtTotalizer: {
        // The value is in hours, so 1.5 becomes 5400 s and prints as "01:30" (vtTimeHHhh) or
        // "0001:30" (vtTotalizer). Leftover seconds are truncated, not rounded.
        const double dSecs = dValue * 3600.0;
        if (!FitsUInt(dSecs)) {
            return c_acNoValue;
        }
        const unsigned uiS = static_cast<unsigned>(dSecs);
        iLen = std::snprintf(acBuf, sizeof(acBuf), (vt == vtTimeHHhh) ? "%02u:%02u" : "%04u:%02u",
                             uiS / 3600u, (uiS % 3600u) / 60u);
        break;
    }
    case vtTimeHHMM:
    case vtTimeHHMMSS:
        // Here the value is already in seconds; FormatSecs adds the seconds field only for
        // vtTimeHHMMSS.
        if (!FitsUInt(dValue)) {
            return c_acNoValue;
        }
        iLen = std::snprintf(acBuf, sizeof(acBuf), "%s",
                             common::FormatSecs(static_cast<uint32_t>(fValue), vt == vtTimeHHMMSS, true));
        break;
    case vtFlightLevel: {
        // Negative altitudes show as FL000. Adding 0.5 before truncating rounds half up, so 4550
        // ft gives 46.0 and "FL046", while 4549 ft gives "FL045".
        const double dFeet = (dValue < 0.0) ? 0.0 : dValue;
        const double dLevel = dFeet / 100.0 + 0.5;
        if (!FitsUInt(dLevel)) {
            return c_acNoValue;
        }
        iLen = std::snprintf(acBuf, sizeof(acBuf), "FL%03u", static_cast<unsigned>(dLevel));
        break;
    }
    default:
        // Reached by vtUndefined, vtFlapPosition, vtChar, vtDemo1 and vtDemo2, none of which has a
        // case above.
        iLen = std::snprintf(acBuf, sizeof(acBuf), "%s", "Unknown");
        break;
    }
    // snprintf returns a negative count on error, or the full untruncated length. Either case
    // means acBuf does not hold the whole text.
    if (iLen < 0 || iLen >= static_cast<int>(sizeof(acBuf))) {
        return c_acNoValue;
    }
    return acBuf;
}

// fRound for the number of decimals.
float RoundOf(uint8_t uiDec) { return (uiDec == 0) ? 1.0f : 0.1f; }

// Any non-zero uiDec snaps to 0.1 through RoundOf, so a request for two decimals is still snapped
// to tenths.
const char* FormatFloat(float fValue, uint8_t uiDec)
{
    return GetFormattedValue(fValue, vtFloat, uiDec, RoundOf(uiDec));
}

// Seconds shown as HH:MM after snapping to whole seconds; a negative value becomes "---" through
// the unsigned range check.
const char* FormatSeconds(float fSecs) { return GetFormattedValue(fSecs, vtTimeHHMM, 0, 1.0f); }

// Callsign of the selected FLARM target as its lookup answers now (the
// readers keep their last answer while their files stay the same); "N/A"
// when the identity is unknown.
const char* GetFlarmName(model::AbstractModel* pM)
{
    // Static like acBuf, so the returned name holds until the next call of this function.
    static char flarmName[5];

    sFlarmNet rec;
    // Cleared first so that no earlier bytes remain in rec before the search fills it.
    rec.Clear();
    if (pM->SearchForFlarmInfo(pM->GetActiveFlarmObject().m_uiId, rec)) {
        // Zeroed before the copy so that the bytes past a short callsign are NUL.
        std::memset(flarmName, 0, sizeof(flarmName));
        std::memcpy(flarmName, rec.m_acCallsign, sizeof(rec.m_acCallsign));
    } else {
        common::CopyString(flarmName, "N/A", static_cast<int>(sizeof(flarmName)));
    }
    return flarmName;
}

// Converts the parameter copy in place and returns it; the caller's value is untouched.
float MetresToFeet(float f)
{
    ConvertUnits(uM, uFt, &f);
    return f;
}

// The turnpoint, airfield or nearest point a kind is measured to; null for
// every other kind.
const Waypoint* PointTargetOf(eIndVarSCBox eType, const model::AbstractModel* pM)
{
    // Without settings no target is known, so even point kinds are never replaced by "---".
    const set::AbstractSettings* pSettings = pM->GetSettings();
    if (pSettings == nullptr) {
        return nullptr;
    }
    const set::Navigation& nav = pSettings->GetNavigation();
    // The task kinds (indDistTSKPage, indFGTSKPage, indBRGTsk, indE_Tsk) are not listed, so they
    // never get the unset-point check.
    switch (eType) {
    case indDistTPPage:
    case indFGTPPage:
    case indBRGTp:
    case indE_Tp:
        return &nav.GetActiveTp();
    case indDistAPTPage:
    case indFGAPTPage:
    case indBRGApt:
    case indE_Apt:
        return &nav.GetActiveApt();
    case indDistNRSTPage:
    case indFGNRSTPage:
    case indBRGNrst:
    case indE_Nrst:
        return &nav.GetActiveNrst();
    default:
        return nullptr;
    }
}

// eUC is never null here, because GetNavboxValueUnit substitutes a local. Kinds that do not set it
// keep ucNoUnit.
const char* KindValue(eIndVarSCBox eType, model::AbstractModel* pM, model::UnitCategory* eUC)
{
    switch (eType) {
    case indTimeUTC:
        return FormatSeconds(static_cast<float>(pM->GetTimeUTC()));
    case indTimeLocal:
        return FormatSeconds(static_cast<float>(pM->GetTimeLocal()));
    case indFlightTime:
        return FormatSeconds(static_cast<float>(pM->GetFlightTime()));
    case indLegTime:
        return FormatSeconds(static_cast<float>(pM->GetLegTime()));
    case indTaskTimeElapsed:
        return FormatSeconds(static_cast<float>(pM->GetTimeElapsed()));
    case indTaskTimeRemaining: {
        // Elapsed time is cut to whole minutes before subtracting: a task of 7200 with 125 elapsed
        // gives 7200 - 120 = 7080.
        const int64_t iTask = pM->GetSettings()->GetNavigation().GetTaskTime();
        const int64_t iElapsed = pM->GetTimeElapsed();
        return FormatSeconds(static_cast<float>(iTask - iElapsed / 60 * 60));
    }
    case indAltitude:
        *eUC = model::ucAltitude;
        return FormatFloat(pM->GetAltitude(false), 0);
    case indAltQNHft:
        // Always in feet, whatever the user's altitude unit, so no unit category is set.
        return FormatFloat(MetresToFeet(pM->GetAltitude(true)), 0);
    case indFlightLevel:
        return GetFormattedValue(MetresToFeet(pM->GetStandardAltitude(true)), vtFlightLevel, 0, 1.0f);
    case indThermalGain:
        *eUC = model::ucAltitude;
        return FormatFloat(
            pM->Convert(static_cast<float>(pM->GetTA()->GetThermalGain()), model::ucAltitude, true), 0);
    case indFlarmAlt:
        *eUC = model::ucAltitude;
        return FormatFloat(pM->Convert(static_cast<float>(pM->GetActiveFlarmObject().m_iVerticalRel),
                                       model::ucAltitude, true),
                           0);
    case indDistTPPage:
        *eUC = model::ucDistance;
        // Uses vtDist with one decimal and a 0.1 step, so a distance of exactly 0 shows "---".
        return GetFormattedValue(pM->GetDistanceTp(false), vtDist, 1, 0.1f);
    case indDistAPTPage:
        *eUC = model::ucDistance;
        return GetFormattedValue(pM->GetDistanceApt(false), vtDist, 1, 0.1f);
    case indDistTSKPage:
        *eUC = model::ucDistance;
        return GetFormattedValue(pM->GetDistanceTsk(false), vtDist, 1, 0.1f);
    case indDistNRSTPage:
        *eUC = model::ucDistance;
        return GetFormattedValue(pM->GetDistanceNrst(false), vtDist, 1, 0.1f);
    case indFlarmDist:
        *eUC = model::ucDistance;
        // Goes through FormatFloat rather than vtDist, so a zero FLARM distance is printed instead
        // of becoming "---".
        return FormatFloat(
            pM->Convert(pM->GetActiveFlarmObject().GetDistance(), model::ucDistance, true), 1);
    case indFGTPPage:
        *eUC = model::ucAltitude;
        return FormatFloat(pM->GetFGTp(false), 0);
    case indFGAPTPage:
        *eUC = model::ucAltitude;
        return FormatFloat(pM->GetFGApt(false), 0);
    case indFGTSKPage:
        *eUC = model::ucAltitude;
        return FormatFloat(pM->GetFGTsk(false), 0);
    case indFGNRSTPage:
        *eUC = model::ucAltitude;
        return FormatFloat(pM->GetFGNrst(false), 0);
    case indTAS:
        *eUC = model::ucSpeed;
        return FormatFloat(pM->GetTAS(false), 0);
    case indIAS:
        *eUC = model::ucSpeed;
        return FormatFloat(pM->GetIAS(false), 0);
    case indGS:
        *eUC = model::ucSpeed;
        return FormatFloat(pM->GetGpsSpeed(false), 0);
    case indSpeedToFly:
        *eUC = model::ucSpeed;
        return FormatFloat(pM->GetSTF(false), 0);
    case indVario:
        *eUC = model::ucVario;
        return FormatFloat(pM->GetVario(false), 1);
    case indIntegrator:
        *eUC = model::ucVario;
        return FormatFloat(pM->GetVarioAverage(false), 1);
    case indVarioNetto:
        *eUC = model::ucVario;
        return FormatFloat(pM->GetVarioNetto(false), 1);
    case indVarioRelative:
        *eUC = model::ucVario;
        return FormatFloat(pM->GetVarioRelative(false), 1);
    case indThermalAverage:
        *eUC = model::ucVario;
        return FormatFloat(pM->GetThermalAvg(false), 1);
    case indThermalMax:
        *eUC = model::ucVario;
        return FormatFloat(pM->Convert(pM->GetTA()->GetMaxVarioInCircle(), model::ucVario, true), 1);
    case indFlarmClimb:
        *eUC = model::ucVario;
        return FormatFloat(pM->Convert(pM->GetActiveFlarmObject().m_fVario, model::ucVario, true), 1);
    case indTRK:
        *eUC = model::ucAngle;
        return FormatFloat(pM->GetGpsTrack(false), 0);
    case indBRGTp:
        *eUC = model::ucAngle;
        return FormatFloat(pM->GetBRGTp(false), 0);
    case indBRGTsk:
        *eUC = model::ucAngle;
        return FormatFloat(pM->GetBRGTsk(false), 0);
    case indBRGApt:
        *eUC = model::ucAngle;
        return FormatFloat(pM->GetBRGApt(false), 0);
    case indBRGNrst:
        *eUC = model::ucAngle;
        return FormatFloat(pM->GetBRGNrst(false), 0);
    case indOAT:
        *eUC = model::ucTemperature;
        return FormatFloat(pM->GetOAT(false), 1);
    case indENL:
        // ENL and g-force carry no unit category.
        return FormatFloat(pM->GetEnl(), 0);
    case indGforce:
        return FormatFloat(pM->GetGForceVer(), 1);
    case indFlarmId:
        return GetFlarmName(pM);
    case indE:
        // vtInt truncates after snapping to 1; a value outside int range shows "---".
        return GetFormattedValue(pM->GetAverageEfficiency(), vtInt, 0, 1.0f);
    case indE_Tp:
        return GetFormattedValue(pM->GetReqEfficiencyTp(), vtInt, 0, 1.0f);
    case indE_Apt:
        return GetFormattedValue(pM->GetReqEfficiencyApt(), vtInt, 0, 1.0f);
    case indE_Tsk:
        return GetFormattedValue(pM->GetReqEfficiencyTsk(), vtInt, 0, 1.0f);
    case indE_Nrst:
        return GetFormattedValue(pM->GetReqEfficiencyNrst(), vtInt, 0, 1.0f);
    // Unknown kinds return a literal "" rather than acBuf.
    case indEmpty:
    default:
        return "";
    }
}

}  // namespace

const char* GetNavboxValueUnit(eIndVarSCBox eType, model::AbstractModel* pM,
                               model::UnitCategory* eUC)
{
    // Checked only in debug builds; KindValue dereferences pM without a check.
    assert(pM != 0);
    // eUC may be null. Writes then go to this local, so KindValue never has to check it.
    model::UnitCategory eDummy = model::ucNoUnit;
    if (eUC == 0) {
        eUC = &eDummy;
    }
    *eUC = model::ucNoUnit;
    // The value is formatted even when it is discarded below, and *eUC keeps the category set here
    // in either case.
    const char* pcValue = KindValue(eType, pM, eUC);
    // A point that is not set is evaluated as 0°, 0°: nothing to show.
    const Waypoint* pTarget = PointTargetOf(eType, pM);
    // Only turnpoint, airfield and nearest kinds are checked; an unset point replaces any text
    // with "---".
    return (pTarget != nullptr && !pTarget->IsValid()) ? c_acNoValue : pcValue;
}

const char* GetNavBoxTitle(eIndVarSCBox eType)
{
    // Several kinds share a title; indAltitude and indAltQNHft both give "ALT", so the title alone
    // does not identify the kind.
    switch (eType) {
    case indTimeUTC: return "UTC";
    case indTimeLocal: return "Local";
    case indFlightTime: return "FL. T.";
    case indLegTime: return "LEG T.";
    case indTaskTimeElapsed: return "ELAPSED";
    case indTaskTimeRemaining: return "LEFT";
    case indAltitude: return "ALT";
    case indAltQNHft: return "ALT";
    case indFlightLevel: return "FL";
    case indThermalGain: return "GAIN";
    case indFlarmAlt: return "F.ALT";
    case indDistTPPage:
    case indDistAPTPage:
    case indDistTSKPage:
    case indDistNRSTPage: return "DIST";
    case indFlarmDist: return "F.DIST";
    case indFGTPPage:
    case indFGAPTPage:
    case indFGTSKPage:
    case indFGNRSTPage: return "FG";
    case indTAS: return "TAS";
    case indIAS: return "IAS";
    case indGS: return "GS";
    case indSpeedToFly: return "STF";
    case indVario: return "VAR";
    case indIntegrator: return "AVG";
    case indVarioNetto: return "NET";
    case indVarioRelative: return "REL";
    case indThermalAverage: return "T.AVG";
    case indThermalMax: return "T.MAX";
    case indFlarmClimb: return "F.VAR";
    case indTRK: return "TRK";
    case indBRGTp:
    case indBRGTsk:
    case indBRGApt:
    case indBRGNrst: return "BRG";
    case indOAT: return "OAT";
    case indENL: return "ENL";
    case indGforce: return "G FORCE";
    case indFlarmId: return "F.ID";
    case indE: return "E";
    case indE_Tp: return "E TP";
    case indE_Apt: return "E APT";
    case indE_Tsk: return "E TSK";
    case indE_Nrst: return "E NRST";
    case indEmpty:
    default: return "EMPTY";
    }
}

}  // namespace data
