// Which kind of target the pilot navigates to, and the writing of the chosen
// targets into the navigation settings (saved at once).
#pragma once

#include <cstdint>

#include "Common/Route/Country.h"

namespace set {
class AbstractSettings;
}
namespace data {
class Turnpoint;
class Airfield;
}

namespace model {

enum NavigationType {
    ntUndefined = 0,
    ntMainPage,
    ntTP,
    ntAPT,
    ntTask,
    ntNearest,
    ntFlarm,
    ntThermalAssis,
    ntHome
};

class NavigationInfo {
public:
    NavigationInfo();

    // Turnpoint mode, no settings, automatic nearest point.
    void Initialize();
    // Not owned; null detaches.
    void SetSettings(set::AbstractSettings* pSet) { m_pSet = pSet; }
    void SetNavigationMode(NavigationType e) { m_eType = e; }
    NavigationType GetNavigationMode() const { return m_eType; }

    // The setters below do nothing without settings; null sets a default
    // point. Each saves the settings; true when saved.
    bool SetTurnpoint(const data::Turnpoint* pT);
    bool SetAirfield(const data::Airfield* pA);
    bool SetNearest(const data::Airfield* pA);
    bool SetNearest(const data::Turnpoint* pT);
    bool SetActiveTaskTP(int8_t iTP);

    // Name of the target of the current mode; "" for other modes.
    const char* GetName() const;
    // Position and elevation of the target of the current mode (the task's
    // navigated slot for modes without a target of their own); false when the
    // target lies at 0, 0.
    bool GetNavigationTo(float& rfLon, float& rfLat, float& rfElev) const;

private:
    bool Save();

    NavigationType m_eType;
    [[maybe_unused]] route::Country m_eCountryTP;
    [[maybe_unused]] route::Country m_eCountryAPT;
    set::AbstractSettings* m_pSet;
    bool m_bManualNrst;
};

}  // namespace model
