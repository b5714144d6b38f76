// Every setup menu across a change of memory while it is open, as a late read of its record
// makes it: leaving writes only what the pilot edited, never a row he only saw.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "gui/src/dialog/DialogSetup.h"
#include "gui/src/dialog/support/SetupTestSupport.h"

namespace {

using dialog::DialogSetup;
using setuptest::Frame;
using setuptest::Store;

using Change = std::function<void(set::Settings&)>;

struct Case {
    const char* pcWhat;
    int iSetupRow;
    Change fnLate;      // what the late read brings while the menu is open
    const char* pcKeys;  // the pilot's edit after it, from the menu's first row ("" for none)
    Change fnExpect;    // memory as it should be stored: the late values and the edit
};

class SetupLateReadTest : public setuptest::SetupTest {
protected:
    void Run(const Case& c) {
        SCOPED_TRACE(c.pcWhat);
        DialogSetup setup;
        OpenFromSetup(setup, c.iSetupRow);
        set::Settings expected;
        ASSERT_TRUE(expected.ReadSystem(true));
        ASSERT_TRUE(expected.ReadUser(0, false, nullptr, true));
        c.fnLate(Store());
        c.fnLate(expected);
        c.fnExpect(expected);
        Keys(c.pcKeys);
        LeaveToSetupAndExit(setup);

        setuptest::StoredSettings stored;
        // Compared whole, told short.
        EXPECT_TRUE(Image(expected.GetSystem()) == Image(stored->GetSystem())) << "system record";
        EXPECT_TRUE(Image(expected.GetUser()) == Image(stored->GetUser())) << "profile";
        EXPECT_TRUE(Image(expected.GetGlider()) == Image(stored->GetGlider())) << "glider record";
        m_iExits = 0;
    }

    // A record image without its trailer.
    template <class R>
    static std::string Image(const R& r) {
        std::string s(R::c_uiSize, '\0');
        r.Encode(reinterpret_cast<uint8_t*>(&s[0]));
        return s.substr(0, R::c_uiSize - 4);
    }
};

void Nothing(set::Settings&) {}

// The menus that store when they are left, left untouched and with one edit.
TEST_F(SetupLateReadTest, AMenuLeftWritesOnlyWhatThePilotEdited) {
    const Case aCases[] = {
        {"pilot", DialogSetup::itPilot,
         [](set::Settings& s) {
             s.GetUser().GetPilot().GetMass().SetPilot(97.0f);
             s.GetUser().SetReserve(345.0f);
             s.GetUser().GetPilot().GetMass().SetSecondPilot(77.7f);
             s.GetUser().SetFgMc(1.3f);
         },
         "", Nothing},
        {"pilot, weight edited", DialogSetup::itPilot, [](set::Settings& s) { s.GetUser().SetReserve(345.0f); }, "CSC",  // one kilogram more
         [](set::Settings& s) { s.GetUser().GetPilot().GetMass().SetPilot(s.GetUser().GetPilot().GetMass().GetPilot() + 1.0f); }},
        {"glider", DialogSetup::itGlider,
         [](set::Settings& s) {
             s.GetSystem().SetBallastDumpFlow(2.5f);
             s.GetGlider().SetUserEmpty(333.0f);
             s.GetGlider().SetPolarIndex(5);
         },
         "", Nothing},
        {"pages", DialogSetup::itPages,
         [](set::Settings& s) {
             s.GetUser().GetPages().SetGpsInfo(0);
             s.GetUser().GetPages().SetAirspace(1);
         },
         "", Nothing},
        {"pages, flarm switched", DialogSetup::itPages, [](set::Settings& s) { s.GetUser().GetPages().SetGpsInfo(0); }, "SC",
         [](set::Settings& s) { s.GetUser().GetPages().SetFlarm(0); }},
        {"data port", DialogSetup::itDataPort, [](set::Settings& s) { s.GetSystem().GetNmea().SetUserBaudrate(19200); }, "",
         Nothing},
        {"units",
         DialogSetup::itUnits,
         [](set::Settings& s) {
             s.GetSystem().GetUnits().SetAltitude(1);
             s.GetSystem().GetUnits().SetVario(1);
             s.GetSystem().GetUnits().SetSpeed(2);
         },
         "", Nothing},
        {"units, pressure chosen", DialogSetup::itUnits, [](set::Settings& s) { s.GetSystem().GetUnits().SetAltitude(1); },
         "5SCSC", [](set::Settings& s) { s.GetSystem().GetUnits().SetPressure(1); }},
    };
    for (const Case& c : aCases) {
        Run(c);
    }
}

// The menus that store at an edit write the row edited and no other.
TEST_F(SetupLateReadTest, AMenuThatStoresAtAnEditWritesOnlyTheRowEdited) {
    const Case aCases[] = {
        {"vario/SC, integration time", DialogSetup::itVarioSC,
         [](set::Settings& s) {
             s.GetUser().GetVarioSc().SetZeroVarioFrequency(900);
             s.GetUser().GetVarioSc().SetScMode(1);
             s.GetUser().GetVarioSc().SetFilter(3.0f);
             s.GetUser().GetVarioSc().SetRange(10.0f);
             s.GetSystem().SetScSwitch(2);
         },
         "8SCSC",  // one second more
         [](set::Settings& s) { s.GetUser().GetVarioSc().SetIntTime(static_cast<uint16_t>(s.GetUser().GetVarioSc().GetIntTime() + 1)); }},
        {"voice", DialogSetup::itVoice,
         [](set::Settings& s) {
             s.GetUser().GetVoice().SetVolume(30);
             s.GetUser().GetVoice().GetVoiceFlags().Set(settings::Voice::sVoiceFlags::bFlObstacle, true);
         },
         "2SC",  // traffic switched
         [](set::Settings& s) {
             settings::Voice::sVoiceFlags& rFlags = s.GetUser().GetVoice().GetVoiceFlags();
             rFlags.Set(settings::Voice::sVoiceFlags::bFlTrafic, !rFlags.IsSet(settings::Voice::sVoiceFlags::bFlTrafic));
         }},
        {"localisation, language", DialogSetup::itLocalisation, [](set::Settings& s) { s.GetSystem().SetUtcOffset(7200); },
         "CSC", [](set::Settings& s) { s.GetSystem().GetLocale().SetLanguage(settings::Locale::German); }},
    };
    for (const Case& c : aCases) {
        Run(c);
    }
}

}  // namespace
