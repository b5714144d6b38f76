/*
 * Keeps the current navigation mode and a settings pointer that is not owned, and writes each
 * newly chosen target into the active slots of the navigation settings, saving at once. GetName
 * and GetNavigationTo read back whichever slot matches the mode. SetSettings must come before any
 * setter or reader does work: with no settings, setters return false, GetName returns "" and
 * GetNavigationTo returns false without touching its outputs.
 */
#include "Common/Application/NavigationInfo.h"

#include <cmath>

#include "Common/Application/AbstractSettings.h"
#include "Common/Application/Airfield.h"
#include "Common/Application/TaskSimple.h"
#include "Common/Application/Turnpoint.h"

namespace model {

NavigationInfo::NavigationInfo()
    : m_eType(ntTP),
      m_eCountryTP(route::cUnknown),
      m_eCountryAPT(route::cUnknown),
      m_pSet(nullptr),
      m_bManualNrst(false)
{
    // The country members are set only by the initialisers above; Initialize leaves them alone.
    Initialize();
}

// Calling this after SetSettings detaches the settings, so every setter returns false until
// SetSettings is called again.
void NavigationInfo::Initialize()
{
    m_eType = ntTP;
    m_pSet = nullptr;
    m_bManualNrst = false;
}

// No null check here; each caller has already returned false when m_pSet is null.
bool NavigationInfo::Save() { return m_pSet->SaveSettings(false, false); }

bool NavigationInfo::SetTurnpoint(const data::Turnpoint* pT)
{
    if (m_pSet == nullptr) {
        return false;
    }
    // A null pT stores a default Turnpoint, clearing the active turnpoint rather than keeping the
    // old one.
    m_pSet->GetNavigation().GetActiveTp() = (pT != nullptr) ? *pT : data::Turnpoint();
    return Save();
}

bool NavigationInfo::SetAirfield(const data::Airfield* pA)
{
    if (m_pSet == nullptr) {
        return false;
    }
    data::Airfield& apt = m_pSet->GetNavigation().GetActiveApt();
    if (pA != nullptr) {
        apt = *pA;
        apt.SetCode(pA->GetCode());
    } else {
        apt = data::Airfield();
    }
    return Save();
}

bool NavigationInfo::SetNearest(const data::Airfield* pA)
{
    if (m_pSet == nullptr) {
        return false;
    }
    m_pSet->GetNavigation().GetActiveNrst() = (pA != nullptr) ? *pA : data::Airfield();
    return Save();
}

bool NavigationInfo::SetNearest(const data::Turnpoint* pT)
{
    if (m_pSet == nullptr) {
        return false;
    }
    // Built field by field from the turnpoint; a null pT stores this default airfield.
    data::Airfield apt;
    if (pT != nullptr) {
        apt.SetName(pT->GetName());
        apt.SetElevation(pT->GetElevation());
        apt.SetLatitude(pT->GetLatitude());
        apt.SetLongitude(pT->GetLongitude());
        apt.SetCountry(pT->GetCountry());
        apt.SetCode(pT->GetCode());
        if (pT->IsAirfield()) {
            apt.SetFrequency(pT->GetFrequency());
            apt.SetRunwayDirection(pT->GetRunwayDirection());
        } else {
            apt.SetFrequency(0.0f);
            apt.SetRunwayDirection(0);
        }
    }
    m_pSet->GetNavigation().GetActiveNrst() = apt;
    return Save();
}

bool NavigationInfo::SetActiveTaskTP(int8_t iTP)
{
    if (m_pSet == nullptr) {
        return false;
    }
    // Stored as given; the readers below convert it to uint8_t, so -1 becomes slot 255 there.
    m_pSet->GetNavigation().GetActiveTsk().SetNavigateTp(iTP);
    return Save();
}

const char* NavigationInfo::GetName() const
{
    if (m_pSet == nullptr) {
        return "";
    }
    const set::Navigation& nav = m_pSet->GetNavigation();
    switch (m_eType) {
    case ntTP:
        return nav.GetActiveTp().GetName();
    case ntAPT:
        return nav.GetActiveApt().GetName();
    case ntTask: {
        const data::TaskSimple& tsk = nav.GetActiveTsk();
        return tsk.GetTp(static_cast<uint8_t>(tsk.GetNavigateTp())).GetName();
    }
    case ntNearest:
        return nav.GetActiveNrst().GetName();
    // ntUndefined, ntMainPage, ntFlarm, ntThermalAssis and ntHome all give "".
    default:
        return "";
    }
}

bool NavigationInfo::GetNavigationTo(float& rfLon, float& rfLat, float& rfElev) const
{
    if (m_pSet == nullptr) {
        return false;
    }
    const set::Navigation& nav = m_pSet->GetNavigation();
    switch (m_eType) {
    case ntAPT:
    case ntNearest:
    case ntTP: {
        const data::Waypoint& wp = (m_eType == ntAPT)       ? static_cast<const data::Waypoint&>(nav.GetActiveApt())
                                   : (m_eType == ntNearest) ? static_cast<const data::Waypoint&>(nav.GetActiveNrst())
                                                            : static_cast<const data::Waypoint&>(nav.GetActiveTp());
        rfLon = wp.GetLongitude();
        rfLat = wp.GetLatitude();
        rfElev = wp.GetElevation();
        break;
    }
    // Every mode other than the three above, ntUndefined and ntHome included, reads the task's
    // navigated slot.
    default: {
        const data::TaskSimple& tsk = nav.GetActiveTsk();
        const data::TurnpointSimple& tp = tsk.GetTp(static_cast<uint8_t>(tsk.GetNavigateTp()));
        rfLon = tp.GetLongitude();
        rfLat = tp.GetLatitude();
        rfElev = tp.GetElevation();
        break;
    }
    }
    // The outputs are written even when false. Only a point with both coordinates within 1e-6 of
    // zero counts as unset: lon 0, lat 0.0000005 gives false; lon 0.00001 gives true.
    return std::fabs(rfLon) >= 1e-6f || std::fabs(rfLat) >= 1e-6f;
}

}  // namespace model
