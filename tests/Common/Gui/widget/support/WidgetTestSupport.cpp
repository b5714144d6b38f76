/*
 * Puts the shared settings and hub back to the values each widget test starts from. The tests call
 * it in SetUp because both objects live for the whole test program and keep any changes a test
 * makes.
 */
#include "Common/Gui/widget/support/WidgetTestSupport.h"

namespace widgettest {

void Reset() {
    TestSettings& s = Settings();
    s.GetSystem().GetUnits() = settings::Units();
    s.GetUser().GetVarioSc().SetRange(5.0f);
    s.GetUser().GetIndicators(0).SetNeedle(0, false);
    s.GetUser().GetIndicators(0).SetNeedle(0, true);
    s.GetSystem().SetMc(0.0f);

    TestHub& h = Hub();
    h.SetVario(0.0f);
    h.SetSpeedCommand(0.0f);
    h.SetVarioAverage(0.0f);
    h.SetVarioNet(0.0f);
    h.SetVarioRelative(0.0f);
    h.SetSCMode(false);
    h.SetVarioScale(5.0f);
    h.m_fThermalAvg = 0.0f;
    h.SetVoltage(12.5f);
    h.SetBackupBatteryVoltage(4.0f);
    h.SetAltitude(1000.0f);
    h.SetOAT(15.0f);
}

}  // namespace widgettest
