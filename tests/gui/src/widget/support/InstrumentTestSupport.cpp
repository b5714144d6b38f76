/*
 * Holds the widget tests' shared state: Reset puts the hub and unit settings back before each
 * test, SetUnits picks unit indices, and Now and Advance run a millisecond clock that only moves
 * forward.
 */
#include "gui/src/widget/support/InstrumentTestSupport.h"

namespace instrumenttest {

namespace {

// Reset leaves this clock alone, so time keeps running across tests and widgets' due times stay in
// the past.
uint32_t s_uiNow = 1000;

}  // namespace

void SetUnits(uint8_t byAltitude, uint8_t byVario, uint8_t byWind) {
    settings::Units& rUnits = Settings().GetSystem().GetUnits();
    rUnits.SetAltitude(byAltitude);
    rUnits.SetVario(byVario);
    rUnits.SetWindSpeed(byWind);
}

void Reset() {
    // A default-constructed Units undoes any earlier SetUnits call.
    Settings().GetSystem().GetUnits() = settings::Units();
    TestHub& h = Hub();
    h.SetGpsTrack(0.0f);
    h.SetWindDirection(0.0f);
    h.SetWindSpeed(0.0f);
    h.SetGPSStatus(model::sgNotValid);
    h.m_bBtWiFiAlive = false;
    h.m_bFlarm = false;
    h.SetSpeedCommand(0.0f);
    h.SetVarioScale(5.0f);
    for (int i = 0; i < model::AbstractModel::c_iFlarmSlots; ++i) {
        h.m_aPFLAA[i] = model::AbstractModel::PFLAA();
    }
    h.m_iFlarmCount = 0;
    // A default PFLAU clears any FLARM warning left by an earlier test.
    const model::AbstractModel::PFLAU noAlarm;
    h.SetFlarmWarning(&noAlarm);
}

uint32_t Now() {
    return s_uiNow;
}

uint32_t Advance(uint32_t uiMs) {
    s_uiNow += uiMs;
    return s_uiNow;
}

}  // namespace instrumenttest
