// The settings service as the device model runs it (Process once a second of its
// clock) over records that cannot be read for a while: the pilot flies with what can
// be read, and a late read keeps what he set meanwhile.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <iterator>
#include <string>

#include "Common/Application/Settings.h"
#include "Common/Application/ServiceSettings.h"
#include "Common/Application/StoreTestFiles.h"
#include "support/TempWorkDir.h"

using namespace storetest;

namespace {

const std::string c_sSystem = "internal/SYSTEM/system.set";
const std::string c_sGlider = "internal/SYSTEM/glider.set";
const std::string c_sNav = "internal/SYSTEM/nav.set";
const std::string c_sUserList = "internal/USERS/users.list";

const StoredPilot c_aPilots[] = {
    {"Anna", "Berg", 60.0f, 0.0f}, {"Carl", "Dorn", 97.0f, 50.0f}, {"Eva", "Fink", 70.0f, 0.0f}, {"Gus", "Hahn", 80.0f, 0.0f}};
// The active pilot of the stored system record.
const uint8_t c_uiActive = 1;

// A record image without its trailer, which every save renews.
template <class R>
Bytes Image(const R& r) {
    Bytes b(R::c_uiSize);
    r.Encode(b.data());
    b.resize(R::c_uiSize - 4);
    return b;
}

class LateRead : public ::testing::Test {
protected:
    // Four pilots, the second active, and system records far from the defaults.
    void SetUp() override {
        set::Settings s;
        ASSERT_TRUE(s.ReadSystem(true));
        for (uint8_t ui = 0; ui < 4; ++ui) {
            TakePilot(s, ui, c_aPilots[ui]);
            s.GetUser().GetPages().SetFlarm(0);
            s.GetUser().GetThermalAssistant().SetUpper(7);
            s.GetUser().GetThermalAssistant().SetMCColor(1);
            s.GetUser().GetNavboxes().SetNavBoxItem(settings::ptMain, 4, 1, false);
            ASSERT_TRUE(s.WriteUser(ui, false, false));
        }
        s.RefreshUserList();  // with the free slot 4
        ASSERT_EQ(s.GetUsersCount(), 5);
        set::System& sys = s.GetSystem();
        sys.SetActiveUserIndex(c_uiActive);
        sys.SetQnh(1008.0f);
        sys.SetVarioVolume(20);
        sys.SetMc(1.5f);
        sys.SetBugs(0.15f);
        sys.GetLocale().SetLanguage(settings::Locale::German);
        s.GetGlider().SetPolarIndex(5);
        s.GetGlider().SetUserEmpty(350.0f);
        s.GetNavigation().SetTaskTime(1234);
        s.GetNavigation().SetTaskFinishAltOffset(200.0f);
        ASSERT_TRUE(s.WriteSystem(false, false));
        m_stored = ReadTree("internal");
        g_uiNow = 5000;
    }

    // The stored records as a start that reads them all takes them in (the profile also
    // where the list of pilots cannot be built).
    static void ReadStored(set::Settings& s) {
        ASSERT_TRUE(s.ReadSystem(true));
        s.ReadUser(c_uiActive, false, nullptr, true);
        ASSERT_TRUE(s.IsRead());
    }

    // Ballast 65 set and saved half-way: the active profile is written, its backup not
    // (a folder at the backup's temporary name).
    static void SaveHalfWay(set::Settings& s) {
        const std::string sBackup = UserFile(c_uiActive) + "b";
        s.SetBallast(65.0f);
        std::filesystem::create_directory(sBackup + ".tmp");
        EXPECT_FALSE(s.SaveSettings(true, false));
        std::filesystem::remove(sBackup + ".tmp");
    }

    // Memory's 65 kept by a load of the active profile and stored by the next save.
    static void ExpectLoadKeeps65(set::Settings& s) {
        s.LoadUser(c_uiActive);
        EXPECT_EQ(s.GetBallast(), 65.0f);
        ASSERT_TRUE(s.SaveSettings(true, false));
        set::Settings stored;
        ReadStored(stored);
        EXPECT_EQ(stored.GetBallast(), 65.0f);
    }

    // The stored file in place of what made it unreadable.
    void Restore(const std::string& sFile) {
        std::filesystem::remove(sFile);
        WriteBytes(sFile, m_stored.at(sFile));
    }

    // The stored files as fnChange leaves them on a store that read them with the
    // profile of bySlot; the test's files from now on.
    template <class F>
    void ChangeStored(uint8_t bySlot, F fnChange) {
        WriteTree("internal", m_stored);
        set::Settings s;
        ASSERT_TRUE(s.ReadSystem(true));
        const uint8_t byActive = s.GetSystem().GetActiveUserIndex();
        s.ReadUser(bySlot, false, nullptr, true);
        s.GetSystem().SetActiveUserIndex(byActive);
        fnChange(s);
        ASSERT_TRUE(s.WriteUser(bySlot, false, false));
        ASSERT_TRUE(s.WriteSystem(false, false));
        m_stored = ReadTree("internal");
    }

    testsupport::TempWorkDir m_dir;
    Tree m_stored;
};

// Another pilot's profile or the list of pilots unreadable: the active pilot's own
// profile is read at the first pass and stays what he makes of it; the save stores it.
TEST_F(LateRead, TheActivePilotFliesWithHisOwnProfileWhenTheListCannotBeRead) {
    for (const std::string& sUnreadable : {c_sUserList, UserFile(2)}) {
        SCOPED_TRACE(sUnreadable);
        WriteTree("internal", m_stored);
        MakeFifo(sUnreadable);
        ServiceSettings s;
        s.Pass();
        ASSERT_TRUE(s.IsRead());
        const settings::Pilot& pilot = s.GetUser().GetPilot();
        EXPECT_STREQ(pilot.GetName(), "Carl");
        EXPECT_STREQ(pilot.GetSurname(), "Dorn");
        EXPECT_EQ(pilot.GetMass().GetPilot(), 97.0f);
        EXPECT_EQ(s.GetBallast(), 50.0f);
        EXPECT_EQ(s.GetUser().GetReserve(), 301.0f);

        // Never read again over what the pilot sets.
        s.SetBallast(30.0f);
        s.Pass();
        s.Pass();
        EXPECT_EQ(s.GetBallast(), 30.0f);
        EXPECT_TRUE(s.SaveSettings(false, false));
        set::Settings stored;
        ReadStored(stored);
        EXPECT_EQ(stored.GetBallast(), 30.0f);
        EXPECT_TRUE(std::filesystem::is_fifo(sUnreadable));
    }
}

// A record unreadable at start: the pilot sets a value, which cannot be saved; once
// the record can be read, the value set stays, every other field comes from the
// file, and the save stores both.
TEST_F(LateRead, ALateReadKeepsWhatThePilotSetMeanwhile) {
    const struct {
        const char* pcCase;
        std::string sFile;
        void (*pfnSet)(set::Settings&);
        Bytes (*pfnImage)(const set::Settings&);
    } aCases[] = {
        {"system: QNH", c_sSystem, [](set::Settings& r) { r.GetSystem().SetQnh(1001.0f); },
         [](const set::Settings& r) { return Image(r.GetSystem()); }},
        {"glider: polar", c_sGlider, [](set::Settings& r) { r.GetGlider().SetPolarIndex(7); },
         [](const set::Settings& r) { return Image(r.GetGlider()); }},
        {"navigation: finish offset", c_sNav, [](set::Settings& r) { r.GetNavigation().SetTaskFinishAltOffset(300.0f); },
         [](const set::Settings& r) { return Image(r.GetNavigation()); }},
        {"profile: ballast", UserFile(c_uiActive), [](set::Settings& r) { r.SetBallast(40.0f); },
         [](const set::Settings& r) { return Image(r.GetUser()); }},
    };
    for (const auto& c : aCases) {
        SCOPED_TRACE(c.pcCase);
        WriteTree("internal", m_stored);
        set::Settings expected;
        ReadStored(expected);
        c.pfnSet(expected);

        MakeFifo(c.sFile);
        ServiceSettings s;
        s.Pass();
        EXPECT_FALSE(s.IsRead());
        c.pfnSet(s);
        EXPECT_FALSE(s.SaveSettings(false, false));  // told as not saved
        s.Pass();

        WriteTree("internal", m_stored);
        s.Pass();
        ASSERT_TRUE(s.IsRead());
        EXPECT_EQ(c.pfnImage(s), c.pfnImage(expected));
        EXPECT_STREQ(s.GetUser().GetPilot().GetName(), "Carl");
        EXPECT_EQ(s.GetSystem().GetActiveUserIndex(), c_uiActive);

        ASSERT_TRUE(s.SaveSettings(false, false));
        set::Settings stored;
        ReadStored(stored);
        EXPECT_EQ(c.pfnImage(stored), c.pfnImage(expected));
    }
}

// The values the flight computations take: the QNH, the ballast and the polar after
// the late reads, as the pilot and the files left them.
TEST_F(LateRead, WhatALateReadBringsIsFlownAtOnce) {
    MakeFifo(c_sSystem);
    MakeFifo(UserFile(c_uiActive));
    ServiceSettings s;
    s.Pass();
    s.GetSystem().SetQnh(1001.0f);
    s.SetBallast(40.0f);

    Restore(c_sSystem);
    s.Pass();
    EXPECT_EQ(s.GetSystem().GetQnh(), 1001.0f);
    EXPECT_EQ(s.GetSystem().GetVarioVolume(), 20);
    EXPECT_EQ(s.GetSystem().GetLocale().GetLanguage(), settings::Locale::German);
    EXPECT_EQ(s.GetPolar().GetEmptyMass(), 350.0f);
    EXPECT_FALSE(s.IsRead());  // the profile still cannot be read

    Restore(UserFile(c_uiActive));
    s.Pass();
    ASSERT_TRUE(s.IsRead());
    EXPECT_EQ(s.GetBallast(), 40.0f);
    EXPECT_EQ(s.GetUser().GetPilot().GetMass().GetPilot(), 97.0f);
    // The polar flies with the masses of the profile in memory.
    EXPECT_EQ(s.GetPolar().GetVariableMass(), &s.GetUser().GetPilot().GetMass());
}

// A value set while its record cannot be read stays at the late read whatever it
// is: the default, or the value memory held, included; set through the service or
// step by step as keys set it.
TEST_F(LateRead, AValueSetToTheDefaultIsKept) {
    const struct {
        const char* pcCase;
        void (*pfnSet)(set::Settings&);
    } aCases[] = {
        {"volume 10 then 5 (the default)",
         [](set::Settings& r) {
             r.SetVarioVolume(10);
             r.SetVarioVolume(5);
         }},
        {"volume 10 then 5, key by key",
         [](set::Settings& r) {
             r.GetSystem().SetVarioVolume(10);
             r.NoteChanges();
             r.GetSystem().SetVarioVolume(5);
         }},
        // As the start dialog does on the ground: memory holds these already.
        {"MacCready 0 and bugs 0",
         [](set::Settings& r) {
             r.Set(r.GetSystem(), [](set::System& sys) {
                 sys.SetMc(0.0f);
                 sys.SetBugs(0.0f);
             });
         }},
    };
    for (const auto& c : aCases) {
        SCOPED_TRACE(c.pcCase);
        WriteTree("internal", m_stored);
        MakeFifo(c_sSystem);
        ServiceSettings s;
        s.Pass();
        ASSERT_FALSE(s.IsRead());
        c.pfnSet(s);
        s.Pass();

        Restore(c_sSystem);
        s.Pass();
        ASSERT_TRUE(s.IsRead());
        const bool bVolume = std::string(c.pcCase).find("volume") == 0;
        EXPECT_EQ(s.GetSystem().GetVarioVolume(), bVolume ? 5 : 20);
        EXPECT_EQ(s.GetSystem().GetMc(), bVolume ? 1.5f : 0.0f);
        EXPECT_EQ(s.GetSystem().GetBugs(), bVolume ? 0.15f : 0.0f);
        EXPECT_EQ(s.GetSystem().GetQnh(), 1008.0f);  // the file's

        ASSERT_TRUE(s.SaveSettings(false, false));
        set::Settings stored;
        ReadStored(stored);
        EXPECT_EQ(Image(stored.GetSystem()), Image(s.GetSystem()));
    }
}

// The system record read while the glider or navigation record is not: it is never
// read over memory again, before or after the late read of the other.
TEST_F(LateRead, ARecordReadIsNotReadAgainWhileAnotherCannotBe) {
    for (const std::string& sUnreadable : {c_sGlider, c_sNav}) {
        SCOPED_TRACE(sUnreadable);
        WriteTree("internal", m_stored);
        MakeFifo(sUnreadable);
        ServiceSettings s;
        s.Pass();
        ASSERT_FALSE(s.IsRead());
        ASSERT_EQ(s.GetSystem().GetQnh(), 1008.0f);
        s.GetSystem().SetQnh(1013.25f);  // the standard setting, also the default
        s.Pass();
        s.Pass();
        EXPECT_EQ(s.GetSystem().GetQnh(), 1013.25f);

        Restore(sUnreadable);
        s.Pass();
        ASSERT_TRUE(s.IsRead());
        EXPECT_EQ(s.GetSystem().GetQnh(), 1013.25f);
        EXPECT_EQ(s.GetGlider().GetPolarIndex(), 5);
        EXPECT_EQ(s.GetNavigation().GetTaskTime(), 1234u);
        ASSERT_TRUE(s.SaveSettings(false, false));
        set::Settings stored;
        ReadStored(stored);
        EXPECT_EQ(stored.GetSystem().GetQnh(), 1013.25f);
    }
}

// Words of flags merge part by part: what the program keeps consistent is no
// setting, a flag the pilot toggled is, and the file's other flags stay.
TEST_F(LateRead, WordsOfFlagsMergeFlagByFlag) {
    WriteTree("internal", m_stored);
    MakeFifo(UserFile(c_uiActive));
    ServiceSettings s;
    s.Pass();
    ASSERT_FALSE(s.IsRead());
    // The device's fixed page set, as its page check writes it.
    s.Correct(s.GetUser(), [](set::User& r) {
        r.GetPages().SetAPT(0);
        r.GetPages().SetTSK(0);
        r.GetPages().SetGForce(0);
    });
    s.Set(s.GetUser(), [](set::User& r) { r.GetPages().SetTP(0); });
    s.Set(s.GetUser(), [](set::User& r) { r.GetThermalAssistant().SetAutoTA(0); });
    s.Set(s.GetUser(), [](set::User& r) { r.GetThermalAssistant().SetBeepOffset(3); });
    s.Pass();

    Restore(UserFile(c_uiActive));
    s.Pass();
    ASSERT_TRUE(s.IsRead());
    const settings::Pages& pages = s.GetUser().GetPages();
    EXPECT_FALSE(pages.IsFlarm());  // the file's
    EXPECT_TRUE(pages.IsTA());
    EXPECT_FALSE(pages.IsTP());     // the pilot's
    const settings::ThermalAssistant& ta = s.GetUser().GetThermalAssistant();
    EXPECT_EQ(ta.GetUpper(), 7);    // the file's
    EXPECT_TRUE(ta.IsMCColor());
    EXPECT_FALSE(ta.IsAutoTA());    // the pilot's
    EXPECT_EQ(ta.GetBeepOffset(), 3);
    EXPECT_EQ(ta.GetLower(), 1);
    EXPECT_EQ(s.GetUser().GetPilot().GetMass().GetPilot(), 97.0f);

    ASSERT_TRUE(s.SaveSettings(false, false));
    set::Settings stored;
    ReadStored(stored);
    EXPECT_EQ(Image(stored.GetUser()), Image(s.GetUser()));
}

// An element of an array is a field of its own: one the pilot set stays beside the
// file's other elements.
TEST_F(LateRead, AnArrayElementSetStaysBesideTheFilesOthers) {
    WriteTree("internal", m_stored);
    MakeFifo(UserFile(c_uiActive));
    ServiceSettings s;
    s.Pass();
    s.GetUser().GetNavboxes().SetNavBoxItem(settings::ptMain, 9, 2, false);
    Restore(UserFile(c_uiActive));
    s.Pass();
    ASSERT_TRUE(s.IsRead());
    const settings::NavBoxes& boxes = s.GetUser().GetNavboxes();
    EXPECT_EQ(boxes.GetNavBox(settings::ptMain, 1, false), 4);  // the file's
    EXPECT_EQ(boxes.GetNavBox(settings::ptMain, 2, false), 9);  // the pilot's
}

// The polar flies the merged glider record: the file's glider type with the empty
// mass the pilot set meanwhile.
TEST_F(LateRead, ThePolarFliesTheMergedGliderRecord) {
    WriteTree("internal", m_stored);
    MakeFifo(c_sGlider);
    ServiceSettings s;
    s.Pass();
    s.GetGlider().SetUserEmpty(380.0f);
    Restore(c_sGlider);
    s.Pass();
    ASSERT_TRUE(s.IsRead());
    EXPECT_EQ(s.GetGlider().GetPolarIndex(), 5);
    set::Settings expected;
    ReadStored(expected);
    expected.GetGlider().SetUserEmpty(380.0f);
    expected.UpdatePolar(false);
    EXPECT_STREQ(s.GetPolar().GetName(), expected.GetPolar().GetName());
    EXPECT_EQ(s.GetPolar().GetEmptyMass(), 380.0f);
    EXPECT_EQ(s.GetPolar().GetNormalizedA(), expected.GetPolar().GetNormalizedA());
}

// The glider record a late read leaves is the one the next start reads: where it chooses the
// user polar, all of that polar comes from one side and flies, and nothing of the file's masses
// is lost. Memory shows type 0 with the defaults while the file cannot be read; the pilot sets
// there as the glider menu does. The files: a user polar of 250/300/450 kg chosen, or a type
// beside that polar with an empty mass the polar flies with (280 kg) or not (420 kg).
TEST_F(LateRead, TheMergedGliderRecordIsTheOneTheNextStartReads) {
    using G = settings::Glider;
    const struct {
        const char* pcFile;
        int32_t iIndex;
        float fEmpty;
    } aFiles[] = {{"the user polar", -1, 250.0f}, {"a type, 280 kg", 5, 280.0f}, {"a type, 420 kg", 5, 420.0f}};
    enum Side { mine, file };
    struct Expect {
        Side eIndex;
        Side ePolar;  // coefficients, reference and maximum mass, wing area
        Side eEmpty;
        bool bTold;
    };
    const Expect c_file = {file, file, file, false};
    const Expect c_mine = {mine, mine, mine, false};
    const struct {
        const char* pcSet;
        void (*pfnSet)(G&);
        Expect aExpect[3];  // by file
    } aCases[] = {
        {"the empty mass 400 beside the type shown", [](G& g) { g.SetUserEmpty(400.0f); },
         {c_file, {file, file, mine, false}, {file, file, mine, false}}},
        {"the type shown chosen again, 400", [](G& g) { g.SetPolarIndex(0); g.SetUserEmpty(400.0f); },
         {{mine, file, mine, false}, {mine, file, mine, false}, {mine, file, mine, false}}},
        // Over a type whose empty mass the file's polar cannot fly with, the choice is refused
        // as the glider menu refuses it.
        {"the user polar chosen", [](G& g) { g.SetPolarIndex(-1); },
         {c_file, {mine, file, file, false}, {file, file, file, true}}},
        {"the user polar chosen, A 2.71", [](G& g) { g.SetPolarIndex(-1); g.SetUserA(2.71f); },
         {c_mine, c_mine, c_mine}},
        {"the user polar chosen, the empty mass 350", [](G& g) { g.SetPolarIndex(-1); g.SetUserEmpty(350.0f); },
         {c_mine, c_mine, c_mine}},
        {"nothing", [](G&) {}, {c_file, c_file, c_file}},
    };
    for (size_t uiFile = 0; uiFile < std::size(aFiles); ++uiFile) {
        const auto& f = aFiles[uiFile];
        ChangeStored(c_uiActive, [&f](set::Settings& s) {
            G& g = s.GetGlider();
            g.SetPolarIndex(f.iIndex);
            g.SetUserA(1.60f);
            g.SetUserB(-1.50f);
            g.SetUserC(1.40f);
            g.SetUserEmpty(f.fEmpty);
            g.SetUserRef(300.0f);
            g.SetUserMax(450.0f);
            g.SetUserWing(11.5f);
        });
        set::Settings fileRead;
        ReadStored(fileRead);
        const G theirs = fileRead.GetGlider();
        for (const auto& c : aCases) {
            SCOPED_TRACE(std::string(f.pcFile) + ", " + c.pcSet);
            const Expect& e = c.aExpect[uiFile];
            WriteTree("internal", m_stored);
            MakeFifo(c_sGlider);
            ServiceSettings s;
            s.Pass();
            s.Set(s.GetGlider(), c.pfnSet);
            s.UpdatePolar(false);
            const G ours = s.GetGlider();
            Restore(c_sGlider);
            s.Pass();
            ASSERT_TRUE(s.IsRead());

            G expected = theirs;
            const G& rIndex = e.eIndex == mine ? ours : theirs;
            const G& rPolar = e.ePolar == mine ? ours : theirs;
            expected.SetPolarIndex(rIndex.GetPolarIndex());
            expected.SetUserA(rPolar.GetUserA());
            expected.SetUserB(rPolar.GetUserB());
            expected.SetUserC(rPolar.GetUserC());
            expected.SetUserRef(rPolar.GetUserRef());
            expected.SetUserMax(rPolar.GetUserMax());
            expected.SetUserWing(rPolar.GetUserWing());
            expected.SetUserEmpty((e.eEmpty == mine ? ours : theirs).GetUserEmpty());
            EXPECT_EQ(Image(s.GetGlider()), Image(expected));
            EXPECT_EQ(s.TakePolarCannotFly(), e.bTold);
            // Flown as the record chooses it.
            set::Settings flown;
            flown.GetGlider() = expected;
            flown.UpdatePolar(false);
            EXPECT_STREQ(s.GetPolar().GetName(), flown.GetPolar().GetName());
            EXPECT_EQ(s.GetPolar().GetEmptyMass(), flown.GetPolar().GetEmptyMass());
            EXPECT_EQ(s.GetPolar().GetReferenceMass(), flown.GetPolar().GetReferenceMass());
            EXPECT_EQ(s.GetPolar().GetNormalizedA(), flown.GetPolar().GetNormalizedA());

            // The next start reads it as it is, untold.
            ASSERT_TRUE(s.SaveSettings(false, false));
            set::Settings next;
            ReadStored(next);
            EXPECT_EQ(Image(next.GetGlider()), Image(expected));
            EXPECT_FALSE(next.TakePolarCannotFly());
        }
    }
}

// A glider record whose user polar cannot fly is never flown silently: read at a start or
// late, the active polar stays as it was, the record as the file holds it, and it is told once.
// A user polar set while the file could not be read is kept whole at its late read and flown,
// untold.
TEST_F(LateRead, AUserPolarThatCannotFlyIsToldWhenItIsRead) {
    ChangeStored(c_uiActive, [](set::Settings& s) {
        settings::Glider& g = s.GetGlider();
        g.SetPolarIndex(-1);
        g.SetUserA(2.71f);
        g.SetUserB(-1.50f);
        ASSERT_FALSE(set::AbstractSettings::IsUserPolarUsable(g));
    });
    const struct {
        const char* pcCase;
        bool bLate;
        bool bSet;  // memory's user polar, A stepped, meanwhile
    } aCases[] = {{"at a start", false, false}, {"late", true, false}, {"late, memory's user polar set", true, true}};
    for (const auto& c : aCases) {
        SCOPED_TRACE(c.pcCase);
        WriteTree("internal", m_stored);
        if (c.bLate) {
            MakeFifo(c_sGlider);
        }
        ServiceSettings s;
        glider::GliderSimple before(s.GetPolar());
        s.Pass();
        if (c.bLate) {
            EXPECT_FALSE(s.TakePolarCannotFly());
            if (c.bSet) {
                s.Set(s.GetGlider(), [](settings::Glider& g) {
                    g.SetPolarIndex(-1);
                    g.SetUserA(1.81f);
                });
                s.UpdatePolar(false);
                ASSERT_FALSE(s.TakePolarCannotFly());
                before.Copy(s.GetPolar());
            }
            Restore(c_sGlider);
            s.Pass();
        }
        ASSERT_TRUE(s.IsRead());
        EXPECT_EQ(s.GetGlider().GetUserA(), c.bSet ? 1.81f : 2.71f);
        EXPECT_EQ(s.GetGlider().GetUserB(), c.bSet ? -2.43f : -1.50f);
        EXPECT_STREQ(s.GetPolar().GetName(), before.GetName());
        EXPECT_EQ(s.GetPolar().GetNormalizedA(), before.GetNormalizedA());
        EXPECT_EQ(s.GetPolar().GetNormalizedB(), before.GetNormalizedB());
        EXPECT_EQ(s.TakePolarCannotFly(), !c.bSet);
        EXPECT_FALSE(s.TakePolarCannotFly());
    }
}

// Pilot 0 chosen while the system record cannot be read (it names pilot 1) stays the
// active pilot at its late read, and his profile is the one flown.
TEST_F(LateRead, PilotZeroChosenStaysActiveAtTheLateSystemRead) {
    WriteTree("internal", m_stored);
    MakeFifo(c_sSystem);
    ServiceSettings s;
    s.Pass();
    ASSERT_EQ(s.GetSystem().GetActiveUserIndex(), 0);
    s.LoadUser(0);
    Restore(c_sSystem);
    s.Pass();
    s.Pass();
    ASSERT_TRUE(s.IsRead());
    EXPECT_EQ(s.GetSystem().GetActiveUserIndex(), 0);
    EXPECT_STREQ(s.GetUser().GetPilot().GetName(), "Anna");
}

// LoadUser of the pilot whose profile waits to be read merges as the service does.
TEST_F(LateRead, LoadUserMergesWhatWasSetMeanwhile) {
    WriteTree("internal", m_stored);
    MakeFifo(UserFile(c_uiActive));
    ServiceSettings s;
    s.Pass();
    ASSERT_FALSE(s.IsRead());
    s.SetBallast(0.0f);  // what memory holds already
    s.GetUser().SetReserve(444.0f);
    EXPECT_FALSE(s.LoadUser(c_uiActive));
    EXPECT_EQ(s.GetUser().GetReserve(), 444.0f);
    Restore(UserFile(c_uiActive));
    EXPECT_TRUE(s.LoadUser(c_uiActive));
    EXPECT_EQ(s.GetBallast(), 0.0f);
    EXPECT_EQ(s.GetUser().GetReserve(), 444.0f);
    EXPECT_EQ(s.GetUser().GetPilot().GetMass().GetPilot(), 97.0f);
    EXPECT_STREQ(s.GetUser().GetPilot().GetName(), "Carl");
}

// The pilot menu saves, then loads the active profile again. A save that fails (the
// profile cannot be read: a FIFO at its name; or cannot be written: a folder at its
// temporary's name) leaves memory as the pilot set it: the load reads nothing over it,
// and once the file is back his values are stored. After a save that succeeded the
// load reads the profile again.
TEST_F(LateRead, TheProfileIsReadAgainOnlyOverWhatIsStored) {
    const std::string sProfile = UserFile(c_uiActive);
    const struct {
        const char* pcCase;
        std::string sBlocked;
        bool bFifo;
    } aCases[] = {
        {"profile cannot be read", sProfile, true},
        {"profile cannot be written", sProfile + ".tmp", false},
    };
    for (const auto& c : aCases) {
        SCOPED_TRACE(c.pcCase);
        WriteTree("internal", m_stored);
        ServiceSettings s;
        s.Pass();
        ASSERT_TRUE(s.IsRead());
        s.SetBallast(65.0f);
        s.GetUser().GetThermalAssistant().SetUpper(5);
        const Bytes vSet = Image(s.GetUser());
        if (c.bFifo) {
            MakeFifo(c.sBlocked);
        } else {
            std::filesystem::create_directory(c.sBlocked);
        }
        EXPECT_FALSE(s.SaveSettings(true, false));  // told as not saved
        EXPECT_TRUE(s.LoadUser(c_uiActive));
        EXPECT_EQ(Image(s.GetUser()), vSet);
        EXPECT_TRUE(s.IsRead());

        std::filesystem::remove(c.sBlocked);
        Restore(sProfile);
        s.Pass();
        s.Pass();
        EXPECT_EQ(Image(s.GetUser()), vSet);
        ASSERT_TRUE(s.SaveSettings(true, false));
        set::Settings stored;
        ReadStored(stored);
        EXPECT_EQ(Image(stored.GetUser()), vSet);
        EXPECT_EQ(stored.GetBallast(), 65.0f);
    }

    WriteTree("internal", m_stored);
    ServiceSettings s;
    s.Pass();
    s.SetBallast(65.0f);
    ASSERT_TRUE(s.SaveSettings(true, false));
    {
        set::Settings other;
        ReadStored(other);
        other.GetUser().SetReserve(333.0f);
        ASSERT_TRUE(other.WriteUser(c_uiActive, false, false));
    }
    EXPECT_TRUE(s.LoadUser(c_uiActive));
    EXPECT_EQ(s.GetUser().GetReserve(), 333.0f);
    EXPECT_EQ(s.GetBallast(), 65.0f);
}

// What was set while the active pilot's profile could not be read is his: a delete of
// the pilots list that moves his profile moves it along, one that deletes him drops it.
TEST_F(LateRead, WhatWasSetFollowsItsPilotThroughADelete) {
    const struct {
        const char* pcCase;
        uint8_t byActive;
        uint8_t byDeleted;
        uint8_t byActiveAfter;
        const char* pcName;
        float fBallast;
    } aCases[] = {
        {"Anna deleted, her profile unread", 0, 0, 0, "Carl", 50.0f},
        {"Carl deleted, his profile unread", 1, 1, 0, "Anna", 0.0f},
        {"Anna before Carl deleted", 1, 0, 0, "Carl", 44.0f},
        {"Eva after Carl deleted", 1, 2, 1, "Carl", 44.0f},
    };
    const Tree start = m_stored;
    for (const auto& c : aCases) {
        SCOPED_TRACE(c.pcCase);
        m_stored = start;
        ChangeStored(c.byActive, [&c](set::Settings& r) { r.GetSystem().SetActiveUserIndex(c.byActive); });
        MakeFifo(UserFile(c.byActive));
        ServiceSettings s;
        s.Pass();
        ASSERT_FALSE(s.IsRead());
        s.SetBallast(44.0f);
        s.Pass();
        Restore(UserFile(c.byActive));

        ASSERT_TRUE(s.DeleteUser(c.byDeleted));
        s.Pass();
        ASSERT_TRUE(s.IsRead());
        EXPECT_EQ(s.GetSystem().GetActiveUserIndex(), c.byActiveAfter);
        EXPECT_STREQ(s.GetUser().GetPilot().GetName(), c.pcName);
        EXPECT_EQ(s.GetBallast(), c.fBallast);
        ASSERT_TRUE(s.SaveSettings(true, false));
        set::Settings stored;
        ASSERT_TRUE(stored.ReadSystem(true));
        for (uint8_t ui = 0; ui < 3; ++ui) {
            stored.ReadUser(ui, false, nullptr, true);
            if (ui == c.byActiveAfter) {
                EXPECT_EQ(Image(stored.GetUser()), Image(s.GetUser()));
            } else {
                EXPECT_NE(stored.GetBallast(), 44.0f) << stored.GetUser().GetPilot().GetName();
            }
        }
    }
}

// What was set while no profile was read is set for the pilot whose profile it waits
// for: another pilot's profile read is taken as his file holds it; one that cannot be
// read changes nothing, the pilot waited for stays active and what is set still waits
// for his profile. The profile first waited for is then taken as its file holds it.
TEST_F(LateRead, WhatWasSetStaysWithThePilotItWasSetFor) {
    for (const bool bOtherUnread : {false, true}) {
        SCOPED_TRACE(bOtherUnread ? "Eva's profile unreadable at first" : "Eva's profile read at once");
        WriteTree("internal", m_stored);
        MakeFifo(UserFile(c_uiActive));
        if (bOtherUnread) {
            MakeFifo(UserFile(2));
        }
        ServiceSettings s;
        s.Pass();
        ASSERT_FALSE(s.IsRead());
        s.SetBallast(44.0f);
        s.GetUser().SetReserve(444.0f);
        s.LoadUser(2);  // false while Carl's profile fails the list
        EXPECT_EQ(s.IsRead(), !bOtherUnread);
        if (bOtherUnread) {
            EXPECT_EQ(s.GetSystem().GetActiveUserIndex(), c_uiActive);
            EXPECT_EQ(s.GetBallast(), 44.0f);
            s.Set(s.GetUser(), [](set::User& r) { r.GetPilot().GetMass().SetPilot(71.0f); });
            Restore(UserFile(2));
            s.Pass();  // Carl's profile still cannot be read
            ASSERT_FALSE(s.IsRead());
            s.LoadUser(2);
        }
        ASSERT_TRUE(s.IsRead());
        EXPECT_STREQ(s.GetUser().GetPilot().GetName(), "Eva");
        EXPECT_EQ(s.GetBallast(), 0.0f);
        EXPECT_EQ(s.GetUser().GetReserve(), 302.0f);
        EXPECT_EQ(s.GetUser().GetPilot().GetMass().GetPilot(), 70.0f);

        Restore(UserFile(c_uiActive));
        EXPECT_TRUE(s.LoadUser(c_uiActive));
        EXPECT_STREQ(s.GetUser().GetPilot().GetName(), "Carl");
        EXPECT_EQ(s.GetBallast(), 50.0f);
        EXPECT_EQ(s.GetUser().GetReserve(), 301.0f);
    }
}

// A number inside a word of flags is one value: changed in some of its bits only
// (the thermal assistant's upper bound 7 -> 5 while the file holds 6) it is kept
// whole at the late read, beside the file's other parts of the word.
TEST_F(LateRead, ANumberInAWordOfFlagsChangedInSomeBitsIsKeptWhole) {
    ChangeStored(c_uiActive, [](set::Settings& r) {
        r.GetUser().GetThermalAssistant().SetUpper(6);
        r.GetUser().GetThermalAssistant().SetLower(2);
    });
    MakeFifo(UserFile(c_uiActive));
    ServiceSettings s;
    s.Pass();
    ASSERT_FALSE(s.IsRead());
    // Memory holds 7, the program's; the pilot sets 5.
    s.Correct(s.GetUser(), [](set::User& r) { r.GetThermalAssistant().SetUpper(7); });
    s.GetUser().GetThermalAssistant().SetUpper(5);
    s.NoteChanges();

    Restore(UserFile(c_uiActive));
    s.Pass();
    ASSERT_TRUE(s.IsRead());
    const settings::ThermalAssistant& ta = s.GetUser().GetThermalAssistant();
    EXPECT_EQ(ta.GetUpper(), 5);
    EXPECT_EQ(ta.GetLower(), 2);  // the file's
    EXPECT_TRUE(ta.IsMCColor());
    EXPECT_STREQ(s.GetUser().GetPilot().GetName(), "Carl");
}

// The glider record read while the navigation record cannot be: its polar is flown at
// once, not only once the navigation record comes back.
TEST_F(LateRead, AGliderRecordReadIsFlownBeforeAnUnreadableNavigationRecordComesBack) {
    WriteTree("internal", m_stored);
    MakeFifo(c_sNav);
    ServiceSettings s;
    s.Pass();
    ASSERT_FALSE(s.IsRead());
    set::Settings expected;
    WriteTree("internal", m_stored);
    ReadStored(expected);
    MakeFifo(c_sNav);
    ASSERT_EQ(s.GetGlider().GetPolarIndex(), 5);
    EXPECT_STREQ(s.GetPolar().GetName(), expected.GetPolar().GetName());
    EXPECT_EQ(s.GetPolar().GetEmptyMass(), 350.0f);
    EXPECT_EQ(s.GetPolar().GetNormalizedA(), expected.GetPolar().GetNormalizedA());
    EXPECT_EQ(s.GetPolar().GetVariableMass(), &s.GetUser().GetPilot().GetMass());

    s.Pass();
    EXPECT_EQ(s.GetPolar().GetEmptyMass(), 350.0f);
    Restore(c_sNav);
    s.Pass();
    ASSERT_TRUE(s.IsRead());
    EXPECT_EQ(s.GetPolar().GetEmptyMass(), 350.0f);
    EXPECT_EQ(s.GetNavigation().GetTaskTime(), 1234u);
}

}  // namespace

namespace {

// The active profile gone with its backup and the slot unwritable (a folder at the
// profile's temporary name): the pilot menu's load fails and memory keeps his profile;
// so do the service's passes, also once the slot can be written again. Nothing of the
// defaults is stored, the list keeps every pilot, and the next save stores his profile.
TEST_F(LateRead, AProfileReadThatFailsLeavesMemoryAsItWas) {
    const std::string sProfile = UserFile(c_uiActive);
    const std::string sBlocked = sProfile + ".tmp";
    WriteTree("internal", m_stored);
    ServiceSettings s;
    s.Pass();
    ASSERT_TRUE(s.IsRead());
    s.SetBallast(65.0f);
    ASSERT_TRUE(s.SaveSettings(true, false));
    const Bytes vMine = Image(s.GetUser());
    const Bytes vList = ReadBytes(c_sUserList);
    std::filesystem::remove(sProfile);
    std::filesystem::remove(sProfile + "b");
    std::filesystem::create_directory(sBlocked);

    // The read finds nothing and cannot write the defaults; after the save that
    // failed, memory is kept without a read.
    EXPECT_FALSE(s.LoadUser(c_uiActive));
    EXPECT_EQ(Image(s.GetUser()), vMine);
    EXPECT_FALSE(s.SaveSettings(true, false));
    EXPECT_TRUE(s.LoadUser(c_uiActive));
    EXPECT_EQ(Image(s.GetUser()), vMine);
    EXPECT_TRUE(s.IsRead());
    s.Pass();
    std::filesystem::remove(sBlocked);
    s.Pass();
    s.Pass();
    EXPECT_EQ(Image(s.GetUser()), vMine);
    EXPECT_FALSE(Exists(sProfile));
    EXPECT_EQ(ReadBytes(c_sUserList), vList);

    ASSERT_TRUE(s.SaveSettings(true, false));
    EXPECT_EQ(ReadBytes(c_sUserList), vList);
    set::Settings stored;
    ReadStored(stored);
    EXPECT_EQ(Image(stored.GetUser()), vMine);
    EXPECT_EQ(stored.GetBallast(), 65.0f);
}

// Memory stored, then both its files lost while the program runs, and a save of the
// same memory that fails (at the profile, at its backup): the slot no longer holds
// memory's image, and a load reads nothing over it; the next save stores it.
TEST_F(LateRead, AProfileLostWhileStoredAndASaveThatFailsAreNotReadOver) {
    const std::string sProfile = UserFile(c_uiActive);
    for (const char* pcBlocked : {"", "b"}) {
        SCOPED_TRACE(std::string("a folder at the temporary of the profile") + pcBlocked);
        WriteTree("internal", m_stored);
        ServiceSettings s;
        s.Pass();
        ASSERT_TRUE(s.IsRead());
        s.SetBallast(65.0f);
        ASSERT_TRUE(s.SaveSettings(true, false));
        std::filesystem::remove(sProfile);
        std::filesystem::remove(sProfile + "b");
        const std::string sBlocked = sProfile + pcBlocked + ".tmp";
        std::filesystem::create_directory(sBlocked);
        EXPECT_FALSE(s.SaveSettings(true, false));
        std::filesystem::remove(sBlocked);
        ExpectLoadKeeps65(s);
    }
}

// A save that writes the profile and fails at its backup (a folder at the backup's
// temporary name) leaves the earlier profile in the backup: memory does not count as
// stored, and a load, with the profile gone and the backup restoring it, reads nothing
// over what the pilot set.
TEST_F(LateRead, AProfileSavedWithoutItsBackupIsNotReadOver) {
    const std::string sProfile = UserFile(c_uiActive);
    WriteTree("internal", m_stored);
    ServiceSettings s;
    s.Pass();
    ASSERT_TRUE(s.IsRead());
    SaveHalfWay(s);
    std::filesystem::remove(sProfile);
    ExpectLoadKeeps65(s);
}

// The profile written and its backup not (a save that failed half-way), then a restart:
// the start's read counts the profile stored only while its backup holds the same image,
// and a backup it cannot read or finds missing does not. The profile then lost and a
// save failing once, a load reads nothing over memory, and the next save stores it.
TEST_F(LateRead, AProfileReadBesideAnOlderBackupIsNotReadOver) {
    const std::string sProfile = UserFile(c_uiActive);
    const std::string sBackup = sProfile + "b";
    const struct {
        const char* pcCase;
        void (*pfnAtStart)(const std::string& sBackup);  // the backup as the start finds it
    } aCases[] = {
        {"an older backup", [](const std::string&) {}},
        {"a backup that cannot be read", [](const std::string& sPath) { MakeFifo(sPath); }},
        {"no backup", [](const std::string& sPath) { std::filesystem::remove(sPath); }},
    };
    for (const auto& c : aCases) {
        SCOPED_TRACE(c.pcCase);
        WriteTree("internal", m_stored);
        {
            ServiceSettings s;
            s.Pass();
            ASSERT_TRUE(s.IsRead());
            SaveHalfWay(s);
        }
        const Bytes vOlder = ReadBytes(sBackup);
        c.pfnAtStart(sBackup);

        ServiceSettings s;
        s.Pass();
        ASSERT_TRUE(s.IsRead());
        ASSERT_EQ(s.GetBallast(), 65.0f);
        std::filesystem::remove(sBackup);
        WriteBytes(sBackup, vOlder);
        std::filesystem::remove(sProfile);
        std::filesystem::create_directory(sProfile + ".tmp");
        EXPECT_FALSE(s.SaveSettings(true, false));
        std::filesystem::remove(sProfile + ".tmp");
        ExpectLoadKeeps65(s);
    }
}

// Memory's profile stored, then its files gone: the list's rebuild gives the slot the
// defaults, which it no longer holds as memory does; a load reads nothing over it, and
// the save stores the pilot's own profile again.
TEST_F(LateRead, AProfileWhoseSlotTheListGaveTheDefaultsIsNotReadOver) {
    const std::string sProfile = UserFile(c_uiActive);
    WriteTree("internal", m_stored);
    ServiceSettings s;
    s.Pass();
    ASSERT_TRUE(s.IsRead());
    const Bytes vMine = Image(s.GetUser());
    std::filesystem::remove(sProfile);
    std::filesystem::remove(sProfile + "b");
    EXPECT_FALSE(s.RefreshUserList());
    ASSERT_TRUE(Exists(sProfile));

    s.LoadUser(c_uiActive);
    EXPECT_EQ(Image(s.GetUser()), vMine);
    ASSERT_TRUE(s.SaveSettings(true, false));
    set::Settings stored;
    ReadStored(stored);
    EXPECT_EQ(Image(stored.GetUser()), vMine);
    EXPECT_EQ(stored.GetBallast(), c_aPilots[c_uiActive].fBallast);
}

// A slot beyond the last is refused before anything changes: what the pilot set stays,
// and the next pass reads nothing over it.
TEST_F(LateRead, LoadUserOfASlotBeyondTheLastChangesNothing) {
    WriteTree("internal", m_stored);
    ServiceSettings s;
    s.Pass();
    ASSERT_TRUE(s.IsRead());
    s.SetBallast(30.0f);
    EXPECT_FALSE(s.LoadUser(set::Settings::c_uiMaxUsers));
    s.Pass();
    EXPECT_TRUE(s.IsRead());
    EXPECT_EQ(s.GetSystem().GetActiveUserIndex(), c_uiActive);
    EXPECT_EQ(s.GetBallast(), 30.0f);
    ASSERT_TRUE(s.SaveSettings(true, false));
    set::Settings stored;
    ReadStored(stored);
    EXPECT_EQ(stored.GetBallast(), 30.0f);
}

// Memory's four records.
struct Records {
    explicit Records(const set::Settings& s)
        : vSystem(Image(s.GetSystem())), vGlider(Image(s.GetGlider())), vNav(Image(s.GetNavigation())),
          vUser(Image(s.GetUser())) {}
    bool operator==(const Records& o) const {
        return vSystem == o.vSystem && vGlider == o.vGlider && vNav == o.vNav && vUser == o.vUser;
    }
    Bytes vSystem, vGlider, vNav, vUser;
};

// Every call that takes a profile's slot refuses one beyond the last first: memory, the
// read state and the files stay as they were, with the system record read or not, and
// the next pass reads nothing over what the pilot set.
TEST_F(LateRead, EveryCallRefusesASlotBeyondTheLastWithNothingChanged) {
    const struct {
        const char* pcCall;
        bool (*pfnCall)(set::Settings&);
    } aCalls[] = {
        {"LoadUser(200)", [](set::Settings& r) { return r.LoadUser(200); }},
        {"LoadUser(255)", [](set::Settings& r) { return r.LoadUser(255); }},
        {"LoadUser(200) keeping the pilot", [](set::Settings& r) { return r.LoadUser(200, true, false, false, nullptr); }},
        {"LoadUser(200) importing", [](set::Settings& r) { return r.LoadUser(200, false, false, true, "Dorn_Carl"); }},
        {"ReadUser(200)", [](set::Settings& r) { return r.ReadUser(200, false, nullptr, true); }},
        {"ReadUser(200) importing", [](set::Settings& r) { return r.ReadUser(200, true, "Dorn_Carl", true); }},
        {"WriteUser(200)", [](set::Settings& r) { return r.WriteUser(200, false, false); }},
        {"WriteUser(200) exporting", [](set::Settings& r) { return r.WriteUser(200, true, false); }},
    };
    for (const bool bSystemRead : {true, false}) {
        for (const auto& c : aCalls) {
            SCOPED_TRACE(std::string(c.pcCall) + (bSystemRead ? ", all read" : ", the system record unread"));
            std::filesystem::remove_all("external");
            WriteTree("internal", m_stored);
            {
                set::Settings exporter;
                ReadStored(exporter);
                ASSERT_TRUE(exporter.ExportUser());  // Dorn_Carl.morla
            }
            if (!bSystemRead) {
                MakeFifo(c_sSystem);
            }
            ServiceSettings s;
            s.Pass();
            ASSERT_EQ(s.IsRead(), bSystemRead);
            s.SetBallast(30.0f);
            const Records before(s);
            const Tree internal = ReadTree("internal");
            const Tree external = ReadTree("external");

            EXPECT_FALSE(c.pfnCall(s));
            EXPECT_TRUE(Records(s) == before);
            EXPECT_EQ(s.IsRead(), bSystemRead);
            EXPECT_TRUE(ReadTree("internal") == internal);
            EXPECT_TRUE(ReadTree("external") == external);

            if (!bSystemRead) {
                Restore(c_sSystem);
            }
            s.Pass();
            ASSERT_TRUE(s.IsRead());
            EXPECT_EQ(s.GetSystem().GetActiveUserIndex(), c_uiActive);
            EXPECT_STREQ(s.GetUser().GetPilot().GetName(), "Carl");
            EXPECT_EQ(s.GetBallast(), 30.0f);
        }
    }
}

// The store's own read of a record gone with its backup, whose defaults cannot be
// written (a folder at the temporary name), fails and leaves memory, which holds
// another image than the defaults, as it was, whoever called it.
TEST_F(LateRead, AStoreReadWhoseDefaultsCannotBeWrittenLeavesMemoryAsItWas) {
    const struct {
        std::string sFile;
        bool (*pfnRead)(set::Settings&);
    } aCases[] = {
        {c_sSystem, [](set::Settings& r) { return r.ReadSystem(true); }},
        {c_sGlider, [](set::Settings& r) { return r.ReadSystem(true); }},
        {UserFile(c_uiActive), [](set::Settings& r) { return r.ReadUser(c_uiActive, false, nullptr, true); }},
    };
    for (const auto& c : aCases) {
        SCOPED_TRACE(c.sFile);
        WriteTree("internal", m_stored);
        set::Settings s;
        ReadStored(s);
        std::filesystem::remove(c.sFile);
        std::filesystem::remove(c.sFile + "b");
        std::filesystem::create_directory(c.sFile + ".tmp");
        const Records before(s);
        const Tree files = ReadTree("internal");

        EXPECT_FALSE(c.pfnRead(s));
        EXPECT_TRUE(Records(s) == before);
        EXPECT_TRUE(ReadTree("internal") == files);
    }
}

// In club mode the system file is read, then the administrator's: when the latter cannot
// be read, the pass fails and memory is given back as it was before it, with what the
// pilot set; at the late read that stays, every other field the administrator's.
TEST_F(LateRead, AClubSystemReadThatFailsAtTheAdministratorsFileGivesMemoryBack) {
    const std::string sAdmin = "internal/SYSTEM/admin_system.set";
    ChangeStored(c_uiActive, [](set::Settings& r) { r.GetSystem().SetClubPassword(1234); });
    {
        set::Settings admin;
        ReadStored(admin);
        admin.GetSystem().SetQnh(1020.0f);
        admin.GetSystem().SetVarioVolume(9);
        ASSERT_TRUE(admin.WriteSystem(false, true));
    }
    const Bytes vAdmin = ReadBytes(sAdmin);
    MakeFifo(sAdmin);
    ServiceSettings s;
    const auto fnClubPass = [&s] {
        g_uiNow += 1001;
        s.Process(false);
    };
    s.SetScVolume(8);
    const Records before(s);

    fnClubPass();
    EXPECT_FALSE(s.IsRead());
    EXPECT_TRUE(Records(s) == before);

    std::filesystem::remove(sAdmin);
    WriteBytes(sAdmin, vAdmin);
    fnClubPass();
    ASSERT_TRUE(s.IsRead());
    EXPECT_EQ(s.GetScVolume(), 8);
    EXPECT_EQ(s.GetSystem().GetQnh(), 1020.0f);
    EXPECT_EQ(s.GetVarioVolume(), 9);
    EXPECT_EQ(s.GetSystem().GetClubPassword(), 1234u);
}

// A profile whose slot holds nothing, read while memory holds another pilot's: the slot
// and memory get the record's defaults, nothing of the other pilot's profile with them
// (a field the defaults do not set reads 0).
TEST_F(LateRead, AMissingProfileReadIntoAnotherPilotsMemoryGetsTheRecordsDefaults) {
    ChangeStored(c_uiActive, [](set::Settings& r) {
        r.GetUser().SetThemeColor(7);
        r.GetUser().GetMapGraphics().SetGraphicFlag(set::gfShowAltitude, true);
    });
    ServiceSettings s;
    s.Pass();
    ASSERT_TRUE(s.IsRead());
    ASSERT_EQ(s.GetUser().GetThemeColor(), 7);
    const std::string sProfile = UserFile(2);
    std::filesystem::remove(sProfile);
    std::filesystem::remove(sProfile + "b");

    EXPECT_TRUE(s.LoadUser(2));
    set::User defaults;
    defaults.ZeroFill();
    defaults.Initialize();
    Bytes vStored(set::User::c_uiSize);
    defaults.EncodeWithCrc(vStored.data());
    for (const std::string& sFile : {sProfile, sProfile + "b"}) {
        SCOPED_TRACE(sFile);
        const Bytes vFile = ReadBytes(sFile);
        ASSERT_EQ(vFile.size(), set::User::c_uiSize);
        set::User stored;
        stored.Decode(vFile.data());
        EXPECT_EQ(stored.GetThemeColor(), 0);
        EXPECT_FALSE(stored.GetMapGraphics().GetGraphicFlag(set::gfShowAltitude));
        EXPECT_TRUE(vFile == vStored);
    }
    EXPECT_EQ(s.GetUser().GetThemeColor(), 0);
    EXPECT_TRUE(Image(s.GetUser()) == Image(defaults));
}

// A delete while the system record cannot be read (the active pilot not known) is
// refused with nothing moved; once it is read, what was set stays with the active pilot.
TEST_F(LateRead, ADeleteBeforeTheActivePilotIsKnownIsRefused) {
    const struct {
        uint8_t byActive;
        uint8_t byDeleted;
    } aCases[] = {{2, 1}, {1, 0}};
    const Tree start = m_stored;
    for (const auto& c : aCases) {
        SCOPED_TRACE("pilot " + std::to_string(c.byActive) + " active, pilot " + std::to_string(c.byDeleted) +
                     " deleted");
        m_stored = start;
        ChangeStored(c.byActive, [&c](set::Settings& r) { r.GetSystem().SetActiveUserIndex(c.byActive); });
        MakeFifo(c_sSystem);
        ServiceSettings s;
        s.Pass();
        ASSERT_FALSE(s.IsRead());
        s.SetBallast(44.0f);
        const Tree before = ReadTree("internal");
        EXPECT_FALSE(s.DeleteUser(c.byDeleted));
        EXPECT_TRUE(ReadTree("internal") == before);

        Restore(c_sSystem);
        s.Pass();
        ASSERT_TRUE(s.IsRead());
        EXPECT_EQ(s.GetSystem().GetActiveUserIndex(), c.byActive);
        EXPECT_STREQ(s.GetUser().GetPilot().GetName(), c_aPilots[c.byActive].pcName);
        EXPECT_EQ(s.GetBallast(), 44.0f);
        ASSERT_TRUE(s.SaveSettings(true, false));
        set::Settings stored;
        ASSERT_TRUE(stored.ReadSystem(true));
        for (uint8_t ui = 0; ui < 4; ++ui) {
            stored.ReadUser(ui, false, nullptr, true);
            EXPECT_STREQ(stored.GetUser().GetPilot().GetName(), c_aPilots[ui].pcName);
            EXPECT_EQ(stored.GetBallast() == 44.0f, ui == c.byActive) << c_aPilots[ui].pcName;
        }
    }
}

// A save of the administrator's profile and an import leave the pilot's slot as it was:
// neither counts his profile as stored, so a save that fails then (a folder at the
// profile's temporary name) and the pilot menu's load read nothing over memory.
TEST_F(LateRead, AnAdministratorSaveOrAnImportStoresNothingInTheSlot) {
    const std::string sBlocked = UserFile(c_uiActive) + ".tmp";
    const struct {
        const char* pcCase;
        bool (*pfnSet)(ServiceSettings&);
    } aCases[] = {
        {"administrator save",
         [](ServiceSettings& s) {
             s.SetBallast(65.0f);
             return s.SaveSettings(true, true);
         }},
        {"import",
         [](ServiceSettings& s) {
             s.SetBallast(65.0f);
             const bool bExported = s.ExportUser();
             s.SetBallast(50.0f);  // as the slot holds it
             return bExported && s.SaveSettings(true, false) && s.ImportUser("Dorn_Carl");
         }},
    };
    for (const auto& c : aCases) {
        SCOPED_TRACE(c.pcCase);
        std::filesystem::remove_all("external");
        WriteTree("internal", m_stored);
        ServiceSettings s;
        s.Pass();
        ASSERT_TRUE(s.IsRead());
        ASSERT_TRUE(c.pfnSet(s));
        ASSERT_EQ(s.GetBallast(), 65.0f);
        std::filesystem::create_directory(sBlocked);
        EXPECT_FALSE(s.SaveSettings(true, false));
        s.LoadUser(c_uiActive);
        EXPECT_EQ(s.GetBallast(), 65.0f);

        std::filesystem::remove(sBlocked);
        ASSERT_TRUE(s.SaveSettings(true, false));
        set::Settings stored;
        ReadStored(stored);
        EXPECT_EQ(stored.GetBallast(), 65.0f);
    }
}

}  // namespace
