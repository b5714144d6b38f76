// The menus with lists, and those that store at an edit, opened while their record cannot be
// read: what the pilot chose or set there is a value set, kept at the late read of the record
// and stored; what he only saw, or a list left by Escape, leaves the file's value.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Common/Application/Settings.h"
#include "Common/Gui/dialog/DialogPolar.h"
#include "Common/Gui/dialog/DialogUnits.h"
#include "Common/Gui/dialog/DialogUserPort.h"
#include "Common/Gui/dialog/DialogVarioSC.h"
#include "gui/src/dialog/DialogSetup.h"
#include "gui/support/FrontEndTest.h"
#include "gui/support/LateRead.h"
#include "support/OtherUserPolar.h"

namespace {

using dialog::DialogPolar;
using dialog::DialogSetup;
using dialog::DialogVarioSC;
using frontendtest::Device;
using frontendtest::FrontEndHarness;
using frontendtest::SharedDialog;

const char* const c_pcSystem = "internal/SYSTEM/system.set";
const char* const c_pcGlider = "internal/SYSTEM/glider.set";
const char* const c_pcProfile = "internal/USERS/0.user";
// The thermal assistant page's options instead of a setup row.
const int c_iTAOptions = -1;

struct Walk {
    const char* pcWhat;
    int iSetupRow;
    const char* pcFile;  // unreadable until the menus are left
    int iRow;            // of the menu
    const char* pcKeys;  // on it
    void (*pfnStore)(set::Settings&);
    bool (*pfnExpect)(const set::AbstractSettings&);  // in memory after the late read, and stored
    const char* pcAgain = nullptr;  // keys on the row at a second visit of the menu
};

bool IsGlider(const set::AbstractSettings& s, int32_t iIndex, float fEmpty) {
    return s.GetGlider().GetPolarIndex() == iIndex && s.GetGlider().GetUserEmpty() == fEmpty;
}

// Antares 18S, the type memory shows before the read, with the table's empty mass.
bool Is18S(const set::AbstractSettings& s) {
    return IsGlider(s, 0, dialog::SelectBoxPolar::GetGliderSimpleDataCon().GetData(0)->GetEmptyMass());
}

// The file: Antares 23T with 300 kg.
void Store23T(set::Settings& s) {
    s.GetGlider().SetPolarIndex(3);
    s.GetGlider().SetUserEmpty(300.0f);
}

// The file: a user polar other than memory's defaults in every value.
void StoreOtherUserPolar(set::Settings& s) {
    testsupport::ChooseOtherUserPolar(s.GetGlider());
}

// The user polar chosen with memory's defaults but for A, and flown.
bool IsDefaultUserPolarWithA(const set::AbstractSettings& s, float fA) {
    const settings::Glider& g = s.GetGlider();
    const glider::GliderSimple& p = s.GetPolar();
    return g.GetPolarIndex() == -1 && g.GetUserA() == fA && g.GetUserB() == -2.43f && g.GetUserC() == 1.46f &&
           g.GetUserEmpty() == 300.0f && g.GetUserRef() == 380.0f && g.GetUserMax() == 450.0f &&
           g.GetUserWing() == 11.0f && std::fabs(p.GetNormalizedA() - fA) < 1e-4f &&
           std::fabs(p.GetNormalizedB() + 2.43f) < 1e-4f && p.GetReferenceMass() == 380.0f;
}

class SetupLateChoiceFrontEndTest : public frontendtest::FrontEndTest {
protected:
    static void Run(const Walk& c) {
        SCOPED_TRACE(c.pcWhat);
        frontendtest::LeaveSettingsUnread();
        ASSERT_FALSE(Device().GetSettings()->IsRead());  // in the working folder of the run
        frontendtest::StoreWith(c.pfnStore);
        if (HasFatalFailure()) {
            return;
        }
        const std::string sFile = frontendtest::MakeUnreadable(c.pcFile);
        frontendtest::ClockAndLanguage restore;
        {
            FrontEndHarness h;
            ASSERT_TRUE(h.RunUntilMain());
            const bool bTA = c.iSetupRow == c_iTAOptions;
            Device().SetPages(bTA, false, false, false);
            Open(h, c.iSetupRow);
            menu::AbstractMenu* pMenu = SharedDialog().GetDialog();
            ASSERT_NE(nullptr, pMenu);
            const touchgfx::TypedTextId uiTitle = pMenu->GetItem(0)->GetTextID();
            frontendtest::GoTo(h, *pMenu, c.iRow);
            // The keys come without a model update between them.
            Device().Hold(true);
            Press(h, c.pcKeys);
            if (c.pcAgain != nullptr) {
                frontendtest::LeaveMenu(h);
                ASSERT_NE(nullptr, dynamic_cast<DialogSetup*>(SharedDialog().GetDialog()));
                h.Press(testsupport::KEY_OK);  // the setup menu stays on the menu's row
                pMenu = SharedDialog().GetDialog();
                ASSERT_EQ(uiTitle, pMenu->GetItem(0)->GetTextID());
                frontendtest::GoTo(h, *pMenu, c.iRow);
                Press(h, c.pcAgain);
            }
            // The menu, and the setup menu; a long OK has left them.
            for (int i = 0; i < 2 && Device().IsMenuMode(); ++i) {
                frontendtest::LeaveMenu(h);
            }
            Device().Hold(false);
            EXPECT_FALSE(Device().IsMenuMode());
            ASSERT_FALSE(Device().GetSettings()->IsRead());

            frontendtest::PutBack(c.pcFile, sFile);
            frontendtest::ReadLate(h);
            EXPECT_TRUE(c.pfnExpect(*Device().GetSettings())) << "in memory";
            EXPECT_TRUE(Device().GetSettings()->SaveSettings(false, false));
        }
        set::Settings stored;
        ASSERT_TRUE(stored.ReadSystem(true));
        stored.ReadUser(0, false, nullptr, true);
        EXPECT_TRUE(c.pfnExpect(stored)) << "stored";
    }

    static void Press(FrontEndHarness& h, const char* pcKeys) {
        for (const char* pc = pcKeys; *pc != '\0'; ++pc) {
            h.Press(static_cast<uint8_t>(*pc));
        }
    }

    // The menu of setup row iSetupRow, or the thermal assistant's options.
    static void Open(FrontEndHarness& h, int iSetupRow) {
        if (iSetupRow == c_iTAOptions) {
            h.Press(testsupport::KEY_CW);
            ASSERT_TRUE(h.Shows<MiniPageThermalAssistantView>());
            h.Press(testsupport::KEY_OK);
            return;
        }
        h.Press(testsupport::KEY_CCW);
        ASSERT_TRUE(h.Shows<MiniPageSetupView>());
        h.Press(testsupport::KEY_OK);  // the setup menu
        menu::AbstractMenu* pSetup = SharedDialog().GetDialog();
        ASSERT_NE(nullptr, pSetup);
        frontendtest::GoTo(h, *pSetup, iSetupRow);
        h.Press(testsupport::KEY_OK);
        ASSERT_NE(pSetup, SharedDialog().GetDialog());
    }
};

// OK on the entry a list opens on is a choice; a list left without OK on an entry chooses
// nothing.
TEST_F(SetupLateChoiceFrontEndTest, TheEntryShownConfirmedIsKeptAndALeftListIsNot) {
    const Walk aWalks[] = {
        {"data port: 38400 confirmed", DialogSetup::itDataPort, c_pcSystem, dialog::DialogUserPort::itUserBaud, "CC",
         [](set::Settings& s) { s.GetSystem().GetNmea().SetUserBaudrate(19200); },
         [](const set::AbstractSettings& s) { return s.GetSystem().GetNmea().GetUserBaudrate() == 38400u; }},
        {"data port: the list left by a long OK", DialogSetup::itDataPort, c_pcSystem, dialog::DialogUserPort::itUserBaud, "CSV",
         [](set::Settings& s) { s.GetSystem().GetNmea().SetUserBaudrate(19200); },
         [](const set::AbstractSettings& s) { return s.GetSystem().GetNmea().GetUserBaudrate() == 19200u; }},
        {"units: m confirmed", DialogSetup::itUnits, c_pcSystem, dialog::DialogUnits::itAltitude, "CC",
         [](set::Settings& s) { s.GetSystem().GetUnits().SetAltitude(1); },
         [](const set::AbstractSettings& s) { return s.GetSystem().GetUnits().GetAltitude() == 0; }},
        {"vario: SC switch On confirmed", DialogSetup::itVarioSC, c_pcSystem, DialogVarioSC::itSCSwitch, "CC",
         [](set::Settings& s) { s.GetSystem().SetScSwitch(2); },
         [](const set::AbstractSettings& s) { return s.GetSystem().GetScSwitch() == 1; }},
        {"vario: SC mode Manual confirmed", DialogSetup::itVarioSC, c_pcProfile, DialogVarioSC::itSCMode, "CC",
         [](set::Settings& s) { s.GetUser().GetVarioSc().SetScMode(1); },
         [](const set::AbstractSettings& s) { return s.GetUser().GetVarioSc().GetScMode() == 0; }},
        {"vario: range 5 m/s confirmed", DialogSetup::itVarioSC, c_pcProfile, DialogVarioSC::itRange, "CC",
         [](set::Settings& s) { s.GetUser().GetVarioSc().SetRange(10.0f); },
         [](const set::AbstractSettings& s) { return s.GetUser().GetVarioSc().GetRange() == 5.0f; }},
        {"vario: altitude sensor TE/ST confirmed", DialogSetup::itVarioSC, c_pcProfile, DialogVarioSC::itAltitudeRange, "CC",
         [](set::Settings& s) { s.GetUser().GetVarioSc().SetAltitudeSensor(settings::VarioSc::asIGC); },
         [](const set::AbstractSettings& s) { return s.GetUser().GetVarioSc().GetAltitudeSensor() == settings::VarioSc::asPTE; }},
        {"glider: Antares 18S confirmed", DialogSetup::itGlider, c_pcGlider, DialogPolar::itPolar, "CC", Store23T, Is18S},
        {"glider: Antares 18T chosen, then 18S", DialogSetup::itGlider, c_pcGlider, DialogPolar::itPolar, "CSCCWC", Store23T,
         Is18S},
        {"glider: the list left by a long OK", DialogSetup::itGlider, c_pcGlider, DialogPolar::itPolar, "CSV", Store23T,
         [](const set::AbstractSettings& s) { return IsGlider(s, 3, 300.0f); }},
    };
    for (const Walk& c : aWalks) {
        Run(c);
    }
}

// A row set beside rows left alone: the late read keeps the one and brings the others.
TEST_F(SetupLateChoiceFrontEndTest, ARowSetIsKeptBesideTheFilesOthers) {
    const Walk aWalks[] = {
        // In the same word of flags: memory holds both on and off before the read.
        {"TA options: MacCready colours switched beside the automatic page", c_iTAOptions, c_pcProfile, 2, "SC",
         [](set::Settings& s) {
             s.GetUser().GetThermalAssistant().SetAutoTA(0);
             s.GetUser().GetThermalAssistant().SetMCColor(0);
         },
         [](const set::AbstractSettings& s) {
             return !s.GetUser().GetThermalAssistant().IsAutoTA() && s.GetUser().GetThermalAssistant().IsMCColor();
         }},
        // A menu that stores at an edit: 20 s, 21 s and back to 20 s.
        {"vario: integration time changed and changed back", DialogSetup::itVarioSC, c_pcProfile, DialogVarioSC::itIntTime, "CSWC",
         [](set::Settings& s) { s.GetUser().GetVarioSc().SetIntTime(25); },
         [](const set::AbstractSettings& s) { return s.GetUser().GetVarioSc().GetIntTime() == 20; }},
    };
    for (const Walk& c : aWalks) {
        Run(c);
    }
}

// The user polar set while the glider record cannot be read is one value at its late read:
// memory's whole polar is kept and flown, never a row of it beside the file's others.
TEST_F(SetupLateChoiceFrontEndTest, TheUserPolarSetIsKeptWhole) {
    const Walk aWalks[] = {
        {"A stepped up by 1.00", DialogSetup::itGlider, c_pcGlider, DialogPolar::itPolar, "CWC" "SCSCC",
         StoreOtherUserPolar, [](const set::AbstractSettings& s) { return IsDefaultUserPolarWithA(s, 2.71f); }},
        {"A stepped up and back", DialogSetup::itGlider, c_pcGlider, DialogPolar::itPolar, "CWC" "SCSWCC",
         StoreOtherUserPolar, [](const set::AbstractSettings& s) { return IsDefaultUserPolarWithA(s, 1.71f); }},
        // At the second visit the rows show memory's polar again.
        {"A stepped up, then the user polar confirmed at a second visit", DialogSetup::itGlider, c_pcGlider,
         DialogPolar::itPolar, "CWC" "SCSCC", StoreOtherUserPolar,
         [](const set::AbstractSettings& s) { return IsDefaultUserPolarWithA(s, 2.71f); }, "CC"},
    };
    for (const Walk& c : aWalks) {
        Run(c);
    }
}

}  // namespace
