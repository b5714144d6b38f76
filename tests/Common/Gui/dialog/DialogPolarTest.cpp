#include "Common/Gui/dialog/DialogPolar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <string>

#include <texts/TextKeysAndLanguages.hpp>

#include "gui/src/dialog/DialogSetup.h"
#include "gui/src/dialog/support/SetupTestSupport.h"

namespace {

using dialog::DialogPolar;
using setuptest::Frame;
using setuptest::Hub;
using setuptest::Store;
using Notice = model::AbstractModel::Notice;

class DialogPolarTest : public setuptest::SetupTest {
protected:
    DialogPolarTest() { Told(); }
    // The notices told since the last call (bit n: notice n).
    static unsigned Told() {
        unsigned uiTold = 0;
        for (Notice e = Hub().TakeNotice(); e != model::AbstractModel::nNone; e = Hub().TakeNotice()) {
            uiTold |= 1u << e;
        }
        return uiTold;
    }
    static constexpr unsigned c_uiCannotFly = 1u << model::AbstractModel::nPolarCannotFly;
    settings::Glider& Glider() { return Store().GetGlider(); }
    void SetUserPolar(float fA, float fB, float fC, float fRef, float fMax, float fWing) {
        Glider().SetPolarIndex(-1);
        Glider().SetUserA(fA);
        Glider().SetUserB(fB);
        Glider().SetUserC(fC);
        Glider().SetUserRef(fRef);
        Glider().SetUserMax(fMax);
        Glider().SetUserWing(fWing);
    }
    // The glider settings file as it lies in the internal memory.
    static std::string GliderFile() {
        std::ifstream in("internal/SYSTEM/glider.set", std::ios::binary);
        EXPECT_TRUE(in.good());
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    DialogPolar& OpenPolar() {
        Open(m_setup);
        Keys("SC");
        EXPECT_EQ(T_D_SETUP_GLIDER, Frame().GetDialog()->GetItem(0)->GetTextID());
        return *static_cast<DialogPolar*>(Frame().GetDialog());
    }
    menu::EditFloatItem& Float(DialogPolar& rPolar, int iRow) {
        return *static_cast<menu::EditFloatItem*>(rPolar.GetItem(static_cast<int16_t>(iRow)));
    }
    menu::EditIntItem& Int(DialogPolar& rPolar, int iRow) {
        return *static_cast<menu::EditIntItem*>(rPolar.GetItem(static_cast<int16_t>(iRow)));
    }
    // From any row of the polar menu: its exit row, then the setup menu's.
    void LeaveAll() {
        menu::AbstractMenu* pMenu = Frame().GetDialog();
        for (int i = 0; i < 20 && pMenu->GetCurrentIndex() < DialogPolar::itExit; ++i) {
            Keys("S");
        }
        Keys("C");
        ASSERT_EQ(&m_setup, Frame().GetDialog());
        Keys("10SC");
        ASSERT_EQ(1, ExitCount());
        m_iExits = 0;
    }

    dialog::DialogSetup m_setup;
};

TEST_F(DialogPolarTest, ABuiltInTypeChosenAndLeftAtOnceUsesItsOwnEmptyMass) {
    Glider().SetPolarIndex(0);
    Glider().SetUserEmpty(333.0f);
    WriteAndReload();

    DialogPolar& rPolar = OpenPolar();
    EXPECT_EQ("Antares 18S", RowValue(2));
    Keys("C");  // the list, on the stored type
    EXPECT_EQ(3, Frame().GetDialog()->GetCurrentIndex());
    Save("polar_list");
    Keys("SC");  // the next type
    ASSERT_EQ(&rPolar, Frame().GetDialog());
    EXPECT_EQ("Antares 18T", RowValue(2));
    EXPECT_EQ(345, Int(rPolar, DialogPolar::itEmpty).GetValue());
    EXPECT_FALSE(Float(rPolar, DialogPolar::itA).IsEnabled());
    EXPECT_TRUE(Int(rPolar, DialogPolar::itEmpty).IsEnabled());
    Save("polar_builtin");
    LeaveAll();

    setuptest::StoredSettings stored;
    EXPECT_EQ(1, stored->GetGlider().GetPolarIndex());
    EXPECT_FLOAT_EQ(345.0f, stored->GetGlider().GetUserEmpty());
    EXPECT_FLOAT_EQ(345.0f, Store().GetPolar().GetEmptyMass());
}

TEST_F(DialogPolarTest, AnEmptyMassEditedAfterTheChoiceApplies) {
    Glider().SetPolarIndex(0);
    WriteAndReload();
    DialogPolar& rPolar = OpenPolar();
    Keys("CSC");                 // Antares 18T, empty mass 345 kg
    Keys("4SC5SC");              // empty mass row: 350 kg
    EXPECT_EQ(350, Int(rPolar, DialogPolar::itEmpty).GetValue());
    LeaveAll();
    setuptest::StoredSettings stored;
    EXPECT_EQ(1, stored->GetGlider().GetPolarIndex());
    EXPECT_FLOAT_EQ(350.0f, stored->GetGlider().GetUserEmpty());
    EXPECT_FLOAT_EQ(350.0f, Store().GetPolar().GetEmptyMass());
}

// A visit that keeps the glider and steps only its empty mass: the new empty mass is flown
// and stored, the glider with it.
TEST_F(DialogPolarTest, TheEmptyMassSteppedBesideTheGliderKeptIsStored) {
    const struct {
        const char* pcGlider;
        int32_t iIndex;
        float fEmpty;
    } aCases[] = {{"a type", 2, 444.0f}, {"the user polar", -1, 300.0f}};
    for (const auto& c : aCases) {
        SCOPED_TRACE(c.pcGlider);
        SetUserPolar(1.71f, -2.43f, 1.46f, 380.0f, 450.0f, 11.0f);
        Glider().SetPolarIndex(c.iIndex);
        Glider().SetUserEmpty(c.fEmpty);
        WriteAndReload();
        DialogPolar& rPolar = OpenPolar();
        GoTo(DialogPolar::itEmpty);
        Keys("C5SC");
        EXPECT_EQ(c.fEmpty + 5.0f, static_cast<float>(Int(rPolar, DialogPolar::itEmpty).GetValue()));
        LeaveAll();
        EXPECT_EQ(0u, Told());
        EXPECT_EQ(c.iIndex, Glider().GetPolarIndex());
        EXPECT_EQ(c.fEmpty + 5.0f, Glider().GetUserEmpty());
        EXPECT_EQ(c.fEmpty + 5.0f, Store().GetPolar().GetEmptyMass());
        setuptest::StoredSettings stored;
        EXPECT_EQ(c.iIndex, stored->GetGlider().GetPolarIndex());
        EXPECT_EQ(c.fEmpty + 5.0f, stored->GetGlider().GetUserEmpty());
    }
}

TEST_F(DialogPolarTest, BrowsingTheListWithoutAChoiceChangesNothing) {
    Glider().SetPolarIndex(2);
    Glider().SetUserEmpty(444.0f);
    WriteAndReload();
    for (const char* pcLeave : {"X", "V"}) {
        OpenPolar();
        Keys("C5S");  // browse five types down
        Keys(pcLeave);
        if (Frame().GetDialog() != &m_setup) {
            EXPECT_EQ("Antares 20E", RowValue(2));
            LeaveAll();
        } else {
            Keys("10SC");
            m_iExits = 0;
        }
        setuptest::StoredSettings stored;
        EXPECT_EQ(2, stored->GetGlider().GetPolarIndex()) << pcLeave;
        EXPECT_FLOAT_EQ(444.0f, stored->GetGlider().GetUserEmpty()) << pcLeave;
    }
}

TEST_F(DialogPolarTest, TheUserPolarShowsTwoDecimalsAndKeepsWhatIsNotEdited) {
    SetUserPolar(1.7149f, -2.4349f, 1.4651f, 400.0f, 500.0f, 10.5f);
    WriteAndReload();
    const std::string sStored = GliderFile();
    for (int i = 0; i < 3; ++i) {
        DialogPolar& rPolar = OpenPolar();
        EXPECT_EQ("User polar", RowValue(2));
        EXPECT_TRUE(Float(rPolar, DialogPolar::itA).IsEnabled());
        EXPECT_FLOAT_EQ(1.71f, Float(rPolar, DialogPolar::itA).GetValue());
        Keys("S");
        EXPECT_EQ("1.71", RowValue(2));
        if (i == 0) {
            Save("polar_user");
        }
        LeaveAll();
        EXPECT_EQ(sStored, GliderFile()) << i;
    }

    // C edited: it keeps two decimals from what the row showed, the others stay exact.
    OpenPolar();
    GoTo(DialogPolar::itC);
    Keys("CC1SC");
    LeaveAll();
    setuptest::StoredSettings stored;
    EXPECT_EQ(-1, stored->GetGlider().GetPolarIndex());
    EXPECT_EQ(1.7149f, stored->GetGlider().GetUserA());
    EXPECT_EQ(-2.4349f, stored->GetGlider().GetUserB());
    EXPECT_EQ(1.48f, stored->GetGlider().GetUserC());
    EXPECT_EQ(10.5f, stored->GetGlider().GetUserWing());
    EXPECT_EQ(400.0f, stored->GetGlider().GetUserRef());
}

TEST_F(DialogPolarTest, AUserPolarWithoutMassesShowsTheTableDefaults) {
    SetUserPolar(1.5f, -2.0f, 1.2f, 0.0f, 0.0f, 0.0f);
    WriteAndReload();
    DialogPolar& rPolar = OpenPolar();
    EXPECT_EQ(385, Int(rPolar, DialogPolar::itReference).GetValue());
    EXPECT_EQ(550, Int(rPolar, DialogPolar::itMax).GetValue());
    EXPECT_FLOAT_EQ(11.0f, Float(rPolar, DialogPolar::itWing).GetValue());
}

TEST_F(DialogPolarTest, WingAreaInSquareFeetComesBackUnchanged) {
    Store().GetSystem().GetUnits().SetArea(1);
    SetUserPolar(1.5f, -2.0f, 1.2f, 400.0f, 500.0f, 10.5f);
    WriteAndReload();
    for (int i = 0; i < 2; ++i) {
        DialogPolar& rPolar = OpenPolar();
        EXPECT_NEAR(113.02f, Float(rPolar, DialogPolar::itWing).GetValue(), 0.02f);
        LeaveAll();
        setuptest::StoredSettings stored;
        EXPECT_EQ(10.5f, stored->GetGlider().GetUserWing());
    }

    // A step up and one back down, alone and beside an edit of A.
    for (const char* pcAlso : {"", "C1SCC"}) {
        DialogPolar& rPolar = OpenPolar();
        GoTo(DialogPolar::itWing);
        Keys("CC1SC");
        EXPECT_FLOAT_EQ(113.03f, Float(rPolar, DialogPolar::itWing).GetValue());
        Keys("CC1WC");
        EXPECT_EQ("113.02ft2", RowValue(2));
        GoTo(DialogPolar::itA);
        Keys(pcAlso);
        LeaveAll();
        setuptest::StoredSettings stored;
        EXPECT_EQ(10.5f, stored->GetGlider().GetUserWing()) << pcAlso;
    }
    setuptest::StoredSettings stored;
    EXPECT_FLOAT_EQ(2.5f, stored->GetGlider().GetUserA());
}

TEST_F(DialogPolarTest, APolarUnderWhichTheGliderClimbsIsRefused) {
    struct Case {
        float fA, fB, fC;
        int iRow;
        const char* pcKeys;  // from the row
    };
    const Case aCase[] = {
        {1.71f, -2.43f, 1.46f, DialogPolar::itA, "C1WCC"},   // A 0.71: minimum sink -0.62 m/s
        {0.71f, -0.43f, 1.01f, DialogPolar::itC, "C1WCC"},   // C 0.01: minimum sink -0.055 m/s
    };
    for (const Case& c : aCase) {
        SetUserPolar(c.fA, c.fB, c.fC, 380.0f, 450.0f, 11.0f);
        Glider().SetUserEmpty(300.0f);
        WriteAndReload();
        // The read gives a non-finite coefficient its default: held in memory as it was set.
        SetUserPolar(c.fA, c.fB, c.fC, 380.0f, 450.0f, 11.0f);
        ASSERT_TRUE(set::AbstractSettings::IsUserPolarUsable(Glider()));
        const std::string sStored = GliderFile();
        DialogPolar& rPolar = OpenPolar();
        GoTo(c.iRow);
        EXPECT_EQ(0u, Told());
        Keys(c.pcKeys);
        EXPECT_FLOAT_EQ(c.iRow == DialogPolar::itA ? c.fA : c.fC, Float(rPolar, c.iRow).GetValue()) << c.iRow;
        EXPECT_EQ(c_uiCannotFly, Told()) << c.iRow;
        LeaveAll();
        EXPECT_EQ(0u, Told()) << c.iRow;
        EXPECT_EQ(sStored, GliderFile()) << c.iRow;
        EXPECT_GT(Store().GetPolar().GetSink(Store().GetPolar().GetMinSinkSpeed(), 0.0f), 0.0f) << c.iRow;
    }
}

TEST_F(DialogPolarTest, AVisitWithoutAnEditLeavesTheFileAsItWas) {
    using Setter = void (settings::Glider::*)(float);
    const struct {
        const char* pcWhat;
        Setter pfnSet[3];
        float fValue;
    } aCase[] = {
        {"A infinite", {&settings::Glider::SetUserA, nullptr, nullptr}, INFINITY},
        {"B infinite", {&settings::Glider::SetUserB, nullptr, nullptr}, -INFINITY},
        {"C infinite", {&settings::Glider::SetUserC, nullptr, nullptr}, INFINITY},
        {"empty mass zero", {&settings::Glider::SetUserEmpty, nullptr, nullptr}, 0.0f},
        {"masses and wing area zero",
         {&settings::Glider::SetUserRef, &settings::Glider::SetUserMax, &settings::Glider::SetUserWing},
         0.0f},
        {"maximum mass 70000 kg", {&settings::Glider::SetUserMax, nullptr, nullptr}, 70000.0f},
        {"coefficients of many decimals", {&settings::Glider::SetUserA, nullptr, nullptr}, 1.23456f},
    };
    for (const auto& c : aCase) {
        SetUserPolar(1.71f, -2.43f, 1.46f, 380.0f, 450.0f, 11.0f);
        Glider().SetUserEmpty(300.0f);
        for (Setter pfnSet : c.pfnSet) {
            if (pfnSet != nullptr) {
                (Glider().*pfnSet)(c.fValue);
            }
        }
        WriteAndReload();
        // A stored value that is no finite number or beyond its range is read as its
        // default, which the next save stores: the visit is measured against that file.
        WriteAndReload();
        const std::string sStored = GliderFile();
        DialogPolar& rPolar = OpenPolar();
        if (c.fValue == 70000.0f) {
            // Beyond any glider: read as the default.
            EXPECT_EQ(450, Int(rPolar, DialogPolar::itMax).GetValue());
        }
        LeaveAll();
        EXPECT_EQ(sStored, GliderFile()) << c.pcWhat;
    }
}

TEST_F(DialogPolarTest, EditsBesideAStoredEmptyMassOfZeroStoreWhatIsShown) {
    // The empty mass row shows 100 kg for the stored 0; the pilot edits other rows and
    // expects what the menu shows to be flown.
    SetUserPolar(1.71f, -2.43f, 1.46f, 380.0f, 450.0f, 11.0f);
    Glider().SetUserEmpty(0.0f);
    WriteAndReload();
    DialogPolar& rPolar = OpenPolar();
    EXPECT_EQ(100, Int(rPolar, DialogPolar::itEmpty).GetValue());
    GoTo(DialogPolar::itWing);
    Keys("C1SCC");  // 12 m2
    GoTo(DialogPolar::itA);
    Keys("CC1SC");  // 1.72
    LeaveAll();
    setuptest::StoredSettings stored;
    const settings::Glider& g = stored->GetGlider();
    EXPECT_EQ(-1, g.GetPolarIndex());
    EXPECT_FLOAT_EQ(1.72f, g.GetUserA());
    EXPECT_FLOAT_EQ(12.0f, g.GetUserWing());
    EXPECT_EQ(100.0f, g.GetUserEmpty());
    EXPECT_EQ(380.0f, g.GetUserRef());
    EXPECT_NEAR(1.72f, Store().GetPolar().GetNormalizedA(), 1e-5f);
    EXPECT_EQ(100.0f, Store().GetPolar().GetEmptyMass());
}

TEST_F(DialogPolarTest, ACoefficientEditIsStored) {
    SetUserPolar(1.5f, -2.0f, 1.2f, 400.0f, 500.0f, 10.5f);
    WriteAndReload();
    DialogPolar& rPolar = OpenPolar();
    Keys("SCC3SC");  // A: second digit group, +0.03
    EXPECT_NEAR(1.53f, Float(rPolar, DialogPolar::itA).GetValue(), 1e-4f);
    LeaveAll();
    EXPECT_EQ(0u, Told());
    setuptest::StoredSettings stored;
    EXPECT_FLOAT_EQ(1.53f, stored->GetGlider().GetUserA());
}

TEST_F(DialogPolarTest, ARefusedStepUndoesThatStepOnly) {
    // Wing area and reference mass edited first; then a step that cannot fly, on each row
    // that can give one: that row keeps its last accepted value, the edits stay.
    struct Case {
        int iRow;
        const char* pcKeys;  // from the row, edit mode ended
        float fKept;
    };
    const Case aCase[] = {
        {DialogPolar::itA, "C1WCC", 1.5f},    // 1.5 - 1 = 0.5: climbs
        {DialogPolar::itB, "C3SCC", -1.0f},   // -2 + 1 = -1, then 0 twice
        {DialogPolar::itC, "C2WCC", 1.2f},    // 1.2 - 1 = 0.2: climbs, then -0.8
        {DialogPolar::itWing, "C13WCC", 0.5f},  // 12.5 - 12 = 0.5, then 0
    };
    for (const Case& c : aCase) {
        SetUserPolar(1.5f, -2.0f, 1.2f, 400.0f, 500.0f, 10.5f);
        WriteAndReload();
        DialogPolar& rPolar = OpenPolar();
        GoTo(DialogPolar::itWing);
        Keys("C2SCC");  // 12.5
        GoTo(DialogPolar::itReference);
        Keys("C10SC");  // 410
        GoTo(c.iRow);
        EXPECT_EQ(0u, Told());
        Keys(c.pcKeys);
        EXPECT_EQ(c_uiCannotFly, Told()) << c.iRow;
        EXPECT_EQ(c.iRow, rPolar.GetCurrentIndex()) << c.iRow;
        EXPECT_NEAR(c.fKept, Float(rPolar, c.iRow).GetValue(), 1e-4f) << c.iRow;
        const float fWing = c.iRow == DialogPolar::itWing ? c.fKept : 12.5f;
        EXPECT_NEAR(fWing, Float(rPolar, DialogPolar::itWing).GetValue(), 1e-4f) << c.iRow;
        EXPECT_EQ(410, Int(rPolar, DialogPolar::itReference).GetValue()) << c.iRow;
        LeaveAll();

        setuptest::StoredSettings stored;
        const settings::Glider& g = stored->GetGlider();
        EXPECT_EQ(-1, g.GetPolarIndex());
        const float afStored[] = {g.GetUserA(), g.GetUserB(), g.GetUserC()};
        const float afExpected[] = {c.iRow == DialogPolar::itA ? c.fKept : 1.5f,
                                    c.iRow == DialogPolar::itB ? c.fKept : -2.0f,
                                    c.iRow == DialogPolar::itC ? c.fKept : 1.2f};
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(afExpected[i], afStored[i], 1e-5f) << c.iRow << " coefficient " << i;
        }
        EXPECT_NEAR(fWing, g.GetUserWing(), 1e-5f) << c.iRow;
        EXPECT_FLOAT_EQ(410.0f, g.GetUserRef()) << c.iRow;
        EXPECT_GT(Store().GetPolar().GetMinSinkSpeed(), 0.0f) << c.iRow;
    }
}

TEST_F(DialogPolarTest, AStoredUserPolarThatCannotFlyCanBeMendedStepByStep) {
    SetUserPolar(-0.5f, 0.5f, 1.2f, 400.0f, 500.0f, 10.5f);
    WriteAndReload();
    DialogPolar& rPolar = OpenPolar();
    EXPECT_EQ("User polar", RowValue(2));
    Keys("SCC1SC");  // A: -0.5 + 0.01; nothing that could fly to go back to
    EXPECT_FLOAT_EQ(-0.49f, Float(rPolar, DialogPolar::itA).GetValue());
    Keys("C1SCC");  // + 1.0
    EXPECT_FLOAT_EQ(0.51f, Float(rPolar, DialogPolar::itA).GetValue());
    Keys("SC1WCC");  // B: 0.5 - 1.0, flies now
    EXPECT_FLOAT_EQ(-0.5f, Float(rPolar, DialogPolar::itB).GetValue());
    Keys("C1SCC");  // and back up to 0.5 is refused
    EXPECT_FLOAT_EQ(-0.5f, Float(rPolar, DialogPolar::itB).GetValue());
    LeaveAll();
    setuptest::StoredSettings stored;
    EXPECT_EQ(-1, stored->GetGlider().GetPolarIndex());
    EXPECT_FLOAT_EQ(0.51f, stored->GetGlider().GetUserA());
    EXPECT_FLOAT_EQ(-0.5f, stored->GetGlider().GetUserB());
    EXPECT_STREQ(stored->GetGlider().GetName(), Store().GetPolar().GetName());
    EXPECT_GT(Store().GetPolar().GetMinSinkSpeed(), 0.0f);
}

TEST_F(DialogPolarTest, AUserPolarThatCannotFlyCanAlwaysBeOpenedAndMended) {
    SetUserPolar(-0.5f, -2.0f, 1.2f, 400.0f, 500.0f, 10.5f);
    Glider().SetPolarIndex(1);
    Glider().SetUserEmpty(333.0f);
    WriteAndReload();

    // Chosen and left as it is: nothing of it is stored, the type stays (on the stored
    // empty mass).
    DialogPolar& rPolar = OpenPolar();
    Keys("C2WC");  // the list on the stored type, up to "User polar"
    EXPECT_EQ("User polar", RowValue(2));
    Save("polar_user_unflyable");
    for (int iRow = DialogPolar::itA; iRow <= DialogPolar::itWing; ++iRow) {
        EXPECT_TRUE(rPolar.GetItem(static_cast<int16_t>(iRow))->IsEnabled()) << iRow;
    }
    EXPECT_FLOAT_EQ(-0.5f, Float(rPolar, DialogPolar::itA).GetValue());
    LeaveAll();
    {
        setuptest::StoredSettings stored;
        EXPECT_EQ(1, stored->GetGlider().GetPolarIndex());
        EXPECT_FLOAT_EQ(-0.5f, stored->GetGlider().GetUserA());
    }
    EXPECT_STREQ("Antares 18T", Store().GetPolar().GetName());
    EXPECT_FLOAT_EQ(333.0f, Store().GetPolar().GetEmptyMass());

    // Chosen and mended: stored and flown.
    OpenPolar();
    EXPECT_EQ("Antares 18T", RowValue(2));
    Keys("C2WC");
    Keys("SC2SCC");  // A: -0.5 + 2.0
    EXPECT_FLOAT_EQ(1.5f, Float(rPolar, DialogPolar::itA).GetValue());
    LeaveAll();
    setuptest::StoredSettings stored;
    EXPECT_EQ(-1, stored->GetGlider().GetPolarIndex());
    EXPECT_FLOAT_EQ(1.5f, stored->GetGlider().GetUserA());
    EXPECT_NEAR(1.5f, Store().GetPolar().GetNormalizedA(), 1e-5f);
}

TEST_F(DialogPolarTest, LeavingAStoredPolarThatCannotFlyIsToldAndAMendIsStored) {
    const float fInf = INFINITY;
    struct Case {
        const char* pcWhat;
        float fA, fB, fC;
        const char* pcMend;  // from row A: edits that make it fly
        float fA2, fB2, fC2;  // stored after the mend
    };
    const Case aCase[] = {
        {"minimum sink at 29 km/h", 1.71f, -1.0f, 1.46f, "SC1WCC", 1.71f, -2.0f, 1.46f},
        {"A infinite", fInf, -2.43f, 1.46f, "C8WCC", 2.0f, -2.43f, 1.46f},
        {"A, B and C zero", 0.0f, 0.0f, 0.0f, "C2SCCSC2WCCSC1SCC", 2.0f, -2.0f, 1.0f},
        {"best glide 109", 1.2345f, -2.43f, 1.46f, "SSC1SCC", 1.2345f, -2.43f, 2.46f},
    };
    for (const Case& c : aCase) {
        SetUserPolar(c.fA, c.fB, c.fC, 380.0f, 450.0f, 11.0f);
        Glider().SetUserEmpty(300.0f);
        WriteAndReload();
        // The read gives a non-finite coefficient its default: held in memory as it was set.
        SetUserPolar(c.fA, c.fB, c.fC, 380.0f, 450.0f, 11.0f);
        ASSERT_FALSE(set::AbstractSettings::IsUserPolarUsable(Glider())) << c.pcWhat;
        const std::string sStored = GliderFile();

        // Looked at, then edited where it does not help: the rows show the edit; leaving
        // stores nothing and tells why.
        DialogPolar& rPolar = OpenPolar();
        LeaveAll();
        EXPECT_EQ(c_uiCannotFly, Told()) << c.pcWhat;
        OpenPolar();
        GoTo(DialogPolar::itWing);
        Keys("C1SCC");
        EXPECT_FLOAT_EQ(12.0f, Float(rPolar, DialogPolar::itWing).GetValue()) << c.pcWhat;
        EXPECT_EQ(0u, Told()) << c.pcWhat;
        LeaveAll();
        EXPECT_EQ(c_uiCannotFly, Told()) << c.pcWhat;
        EXPECT_EQ(sStored, GliderFile()) << c.pcWhat;

        // Mended: stored, flown, nothing told.
        OpenPolar();
        GoTo(DialogPolar::itA);
        Keys(c.pcMend);
        LeaveAll();
        EXPECT_EQ(0u, Told()) << c.pcWhat;
        setuptest::StoredSettings stored;
        const settings::Glider& g = stored->GetGlider();
        EXPECT_EQ(-1, g.GetPolarIndex()) << c.pcWhat;
        EXPECT_NEAR(c.fA2, g.GetUserA(), 1e-5f) << c.pcWhat;
        EXPECT_NEAR(c.fB2, g.GetUserB(), 1e-5f) << c.pcWhat;
        EXPECT_NEAR(c.fC2, g.GetUserC(), 1e-5f) << c.pcWhat;
        EXPECT_NEAR(c.fC2, Store().GetPolar().GetNormalizedC(), 1e-5f) << c.pcWhat;
    }
}

TEST_F(DialogPolarTest, AStoredNotANumberShowsTheSameValueOnEveryVisit) {
    for (int iRow : {DialogPolar::itA, DialogPolar::itC}) {
        SetUserPolar(1.71f, -2.43f, 1.46f, 380.0f, 450.0f, 11.0f);
        auto SetNaN = [&] {
            (Glider().*(iRow == DialogPolar::itA ? &settings::Glider::SetUserA : &settings::Glider::SetUserC))(
                std::nanf(""));
        };
        SetNaN();
        WriteAndReload();
        SetNaN();  // the read gives it the default: held in memory as it was set
        const std::string sStored = GliderFile();
        DialogPolar& rPolar = OpenPolar();
        EXPECT_EQ(0.0f, Float(rPolar, iRow).GetValue()) << iRow;
        Keys("CSC");  // the first type of the list: A 1.42, C 1.43
        ASSERT_EQ("Antares 18S", RowValue(2));
        EXPECT_NE(0.0f, Float(rPolar, iRow).GetValue()) << iRow;
        Keys("CWC");  // back to the user polar
        ASSERT_EQ("User polar", RowValue(2));
        EXPECT_EQ(0.0f, Float(rPolar, iRow).GetValue()) << iRow;

        // An edit elsewhere stores no value of another glider.
        GoTo(DialogPolar::itWing);
        Keys("C1SCC");
        LeaveAll();
        EXPECT_EQ(c_uiCannotFly, Told()) << iRow;
        EXPECT_EQ(sStored, GliderFile()) << iRow;
        OpenPolar();
        EXPECT_EQ(0.0f, Float(rPolar, iRow).GetValue()) << iRow;
        LeaveAll();
    }
}

TEST_F(DialogPolarTest, MassStepsOutOfOrderAreRefused) {
    // From 300 / 380 / 450 kg: empty up to the reference, reference up to the maximum,
    // maximum down to the reference; the steps beyond are refused and told.
    const struct {
        int iRow;
        const char* pcKeys;
        int iShown;
    } aCase[] = {
        {DialogPolar::itEmpty, "C300SC", 380},
        {DialogPolar::itReference, "C100SC", 450},
        {DialogPolar::itReference, "C290WC", 300},
        {DialogPolar::itMax, "C250WC", 380},
        {DialogPolar::itMax, "C600SC", 999},
    };
    for (const auto& c : aCase) {
        SetUserPolar(1.71f, -2.43f, 1.46f, 380.0f, 450.0f, 11.0f);
        Glider().SetUserEmpty(300.0f);
        WriteAndReload();
        DialogPolar& rPolar = OpenPolar();
        GoTo(c.iRow);
        Keys(c.pcKeys);
        EXPECT_EQ(c.iShown, Int(rPolar, c.iRow).GetValue()) << c.iRow << c.pcKeys;
        EXPECT_EQ(c.iShown == 999 ? 0u : c_uiCannotFly, Told()) << c.iRow << c.pcKeys;
        LeaveAll();
        setuptest::StoredSettings stored;
        const settings::Glider& g = stored->GetGlider();
        const float afMass[] = {g.GetUserEmpty(), g.GetUserRef(), g.GetUserMax()};
        EXPECT_EQ(static_cast<float>(c.iShown), afMass[c.iRow - DialogPolar::itEmpty]) << c.iRow << c.pcKeys;
        EXPECT_TRUE(set::AbstractSettings::IsUserPolarUsable(g)) << c.iRow << c.pcKeys;
    }
}

TEST_F(DialogPolarTest, InPoundsTheLowestMassShownIsOneAGliderCanHave) {
    Store().GetSystem().GetUnits().SetWeight(1);
    SetUserPolar(1.71f, -2.43f, 1.46f, 380.0f, 450.0f, 11.0f);
    Glider().SetUserEmpty(300.0f);
    WriteAndReload();
    DialogPolar& rPolar = OpenPolar();
    GoTo(DialogPolar::itEmpty);
    Keys("C500WC");
    EXPECT_EQ(221, Int(rPolar, DialogPolar::itEmpty).GetValue());  // 220 lb is 99.9 kg
    EXPECT_EQ(0u, Told());
    LeaveAll();
    setuptest::StoredSettings stored;
    const float fEmpty = stored->GetGlider().GetUserEmpty();
    EXPECT_GE(fEmpty, 100.0f);
    EXPECT_LT(fEmpty, 100.5f);
    EXPECT_EQ(fEmpty, Store().GetPolar().GetEmptyMass());
}

TEST_F(DialogPolarTest, BadStoredIndicesAndMassesOpenWithoutACrash) {
    // A negative index below -1 is the user polar and stays as stored.
    SetUserPolar(1.5f, -2.0f, 1.2f, 400.0f, 500.0f, 10.5f);
    Glider().SetPolarIndex(-5);
    Glider().SetUserEmpty(50.0f);
    WriteAndReload();
    DialogPolar& rPolar = OpenPolar();
    EXPECT_EQ("User polar", RowValue(2));
    // An empty mass no glider has puts the masses out of order: read as the defaults.
    EXPECT_EQ(300, Int(rPolar, DialogPolar::itEmpty).GetValue());
    LeaveAll();
    {
        setuptest::StoredSettings stored;
        EXPECT_EQ(-5, stored->GetGlider().GetPolarIndex());
        EXPECT_FLOAT_EQ(300.0f, stored->GetGlider().GetUserEmpty());
    }

    // An index beyond the list shows the first type.
    Glider().SetPolarIndex(100000);
    WriteAndReload();
    Glider().SetPolarIndex(100000);
    OpenPolar();
    EXPECT_EQ("Antares 18S", RowValue(2));
    Save("polar_bad_index");
    LeaveAll();
}

}  // namespace
