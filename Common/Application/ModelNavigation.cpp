// Navigation targets of the hub (turnpoint, nearest point, airfield, task) and
// the reading of single CUP waypoint lines into compact points.
#include <cassert>
#include <cmath>
#include <cstring>

#include "Common/Application/AbstractModel.h"
#include "Common/Application/AbstractSettings.h"
#include "Common/Application/TaskSimple.h"
#include "Common/Application/TurnpointSimple.h"
#include "Common/Application/Units.h"
#include "Common/Application/Waypoint.h"
#include "Common/Format.h"
#include "Common/MathEx.h"

namespace model {

namespace {

// Inputs shared by the four evaluations, read at the time of the call.
struct GlideInputs {
    const glider::AbstractGlider* pPolar;
    float fLon;
    float fLat;
    float fAlt;
    float fMC;
    float fBugs;
    float fWindDir;
    float fWindSpeed;
};

bool IsBlank(char ch) { return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n'; }

// True when the text, without trailing blanks, ends in pSuffix (lower case
// given), compared without regard to case.
bool EndsWithNoCase(const char* pS, const char* pSuffix)
{
    size_t uiLen = std::strlen(pS);
    while (uiLen > 0 && IsBlank(pS[uiLen - 1])) {
        --uiLen;
    }
    const size_t uiSuf = std::strlen(pSuffix);
    if (uiSuf > uiLen) {
        return false;
    }
    const char* p = pS + uiLen - uiSuf;
    for (size_t i = 0; i < uiSuf; ++i) {
        char ch = p[i];
        if (ch >= 'A' && ch <= 'Z') {
            ch = static_cast<char>(ch - 'A' + 'a');
        }
        if (ch != pSuffix[i]) {
            return false;
        }
    }
    return true;
}

// Trailing blanks cut off in place.
void TrimBack(char* pS)
{
    size_t uiLen = std::strlen(pS);
    while (uiLen > 0 && IsBlank(pS[uiLen - 1])) {
        pS[--uiLen] = '\0';
    }
}

}  // namespace

// ---------------------------------------------------------------------------
// Navigation targets.

namespace {

GlideInputs ReadInputs(const AbstractModel& m, const set::AbstractSettings& set, float fWindDir,
                       float fWindSpeed)
{
    GlideInputs in;
    in.pPolar = &set.GetPolar();
    in.fLon = m.GetGpsLongitude();
    in.fLat = m.GetGpsLatitude();
    in.fAlt = m.GetAltitude(true);
    in.fMC = set.GetSystem().GetMc() + set.GetUser().GetFgMc();
    in.fBugs = set.GetSystem().GetBugs();
    in.fWindDir = fWindDir;
    in.fWindSpeed = fWindSpeed;
    return in;
}

void CalcToPoint(FinalGlideBase& fg, const GlideInputs& in, const data::Waypoint& wp)
{
    fg.CalcPoint(in.pPolar, in.fLon, in.fLat, in.fAlt, wp.GetLongitude(), wp.GetLatitude(),
                 wp.GetElevation(), in.fMC, in.fBugs, in.fWindDir, in.fWindSpeed);
}

}  // namespace

void AbstractModel::CalculateTPNavigation()
{
    assert(m_pSettings != 0);
    const GlideInputs in = ReadInputs(*this, *m_pSettings, m_fWindDirection, m_fWindSpeed);
    CalcToPoint(m_finalGlideTp, in, *m_pSettings->GetNavigation().GetActiveTpPtr());
}

void AbstractModel::CalculateNRSTNavigation()
{
    assert(m_pSettings != 0);
    const GlideInputs in = ReadInputs(*this, *m_pSettings, m_fWindDirection, m_fWindSpeed);
    CalcToPoint(m_finalGlideNrst, in, *m_pSettings->GetNavigation().GetActiveNrstPtr());
}

void AbstractModel::CalculateAPTNavigation()
{
    assert(m_pSettings != 0);
    const GlideInputs in = ReadInputs(*this, *m_pSettings, m_fWindDirection, m_fWindSpeed);
    CalcToPoint(m_finalGlideApt, in, *m_pSettings->GetNavigation().GetActiveAptPtr());
}

void AbstractModel::CalculateTSKNavigation()
{
    assert(m_pSettings != 0);
    const data::TaskSimple& tsk = m_pSettings->GetNavigation().GetActiveTsk();
    const int iNav = tsk.GetNavigateTp();
    const int iUsed = tsk.GetNrOfTpUsed();
    // Slot 0 is the take-off, 1 the start, iUsed + 2 the finish. A stored count
    // above the slots would wrap onto unrelated slots: no task then.
    if (iUsed > data::TaskSimple::c_iMaxTurnpoints || iNav < 1 || iNav >= iUsed + 3 ||
        !tsk.GetTp(static_cast<uint8_t>(iNav)).IsTpValid()) {
        m_finalGlideTsk.Reset();
        return;
    }
    const GlideInputs in = ReadInputs(*this, *m_pSettings, m_fWindDirection, m_fWindSpeed);
    const float fAltFinish = tsk.GetTp(static_cast<uint8_t>(iUsed + 2)).GetElevation();
    m_finalGlideTsk.CalcTask(in.pPolar, in.fLon, in.fLat, in.fAlt, &tsk, fAltFinish, in.fMC,
                             in.fBugs, in.fWindDir, in.fWindSpeed);
}

// ---------------------------------------------------------------------------
// CUP line routines.

namespace {

// DDMM.mmm (or DDDMM.mmm) with its hemisphere letter, in radians; false when
// the field is empty or the letter is neither chPositive nor chNegative.
bool ReadCupCoordinate(AbstractModel& m, char* pcField, char chPositive, char chNegative,
                       float& fRad)
{
    TrimBack(pcField);
    char chLast = 0;
    const float fV = m.GetFloatEx(pcField, chLast);
    if ((chLast != chPositive && chLast != chNegative) || !std::isfinite(fV)) {
        return false;
    }
    const float fDeg = std::trunc(fV / 100.0f);
    const float fMin = fV - fDeg * 100.0f;
    float fAngle = fDeg + fMin / 60.0f;
    if (chLast == chNegative) {
        fAngle = -fAngle;
    }
    fRad = common::Rad(fAngle);
    return true;
}

}  // namespace

bool AbstractModel::ParseCupLine(char* pcLine, data::sTP* pTp, bool bCode, char* pName)
{
    assert(pcLine != 0 && pTp != 0);
    char* apcField[20];
    if (common::SplitString(pcLine, ',', apcField, 20, false) < 11) {
        return false;
    }
    if (pName != 0 && std::strncmp(apcField[0], pName, std::strlen(pName)) != 0) {
        return false;
    }

    std::memset(pTp->acName, 0, sizeof(pTp->acName));
    std::strncpy(pTp->acName, bCode ? apcField[1] : apcField[0], sizeof(pTp->acName) - 1);
    CheckString(pTp->acName, static_cast<int16_t>(std::strlen(pTp->acName)));

    float fLat = 0.0f;
    float fLon = 0.0f;
    if (!ReadCupCoordinate(*this, apcField[3], 'N', 'S', fLat) ||
        !ReadCupCoordinate(*this, apcField[4], 'E', 'W', fLon)) {
        return false;
    }
    pTp->fLatitude = fLat;
    pTp->fLongitude = fLon;

    // Metres unless the unit is "ft" (a bare number is metres).
    char* pcElev = apcField[5];
    TrimBack(pcElev);
    char chLast = 0;
    float fElev = GetFloatEx(pcElev, chLast);
    if (EndsWithNoCase(pcElev, "ft")) {
        data::ConvertUnits(data::uFt, data::uM, &fElev);
    }
    pTp->fElevation = fElev;
    return true;
}

void AbstractModel::CheckString(char* pCh, int16_t cnt)
{
    for (int i = 0; i < cnt; ++i) {
        const unsigned char ch = static_cast<unsigned char>(pCh[i]);
        char chNew = '?';
        if (ch >= 0x20 && ch <= 'z') {
            chNew = (ch >= 'a') ? static_cast<char>(ch - 'a' + 'A') : static_cast<char>(ch);
        } else {
            switch (ch) {
            case 0xC4: chNew = 'A'; break;  // A umlaut
            case 0xD6: chNew = 'O'; break;  // O umlaut
            case 0xD8: chNew = 'O'; break;  // O stroke
            case 0xDC: chNew = 'U'; break;  // U umlaut
            case 0xDF: chNew = 's'; break;  // sharp s
            case 0xE4: chNew = 'a'; break;  // a umlaut
            case 0xE6: chNew = 'a'; break;  // ae
            case 0xE9: chNew = 'e'; break;  // e acute
            case 0xF3: chNew = 'o'; break;  // o acute
            case 0xF6: chNew = 'o'; break;  // o umlaut
            case 0xF8: chNew = 'o'; break;  // o stroke
            case 0xFC: chNew = 'u'; break;  // u umlaut
            default: break;
            }
        }
        pCh[i] = chNew;
    }
}

float AbstractModel::GetFloatEx(const char* pS, char& chLast)
{
    chLast = 0;
    if (pS == 0) {
        return 0.0f;
    }
    const size_t uiLen = std::strlen(pS);
    if (uiLen > 0) {
        chLast = pS[uiLen - 1];
    }
    return common::StrToFloat(pS);
}

float AbstractModel::GetRadius(char* pStr)
{
    if (pStr == 0) {
        return 0.0f;
    }
    float f = common::StrToFloat(pStr);
    if (EndsWithNoCase(pStr, "km")) {
        data::ConvertUnits(data::uKm, data::uM, &f);
    } else if (EndsWithNoCase(pStr, "nm")) {
        data::ConvertUnits(data::uNm, data::uM, &f);
    } else if (EndsWithNoCase(pStr, "mi")) {
        data::ConvertUnits(data::uMi, data::uM, &f);
    } else if (EndsWithNoCase(pStr, "ft")) {
        data::ConvertUnits(data::uFt, data::uM, &f);
    }
    return f;
}

}  // namespace model
