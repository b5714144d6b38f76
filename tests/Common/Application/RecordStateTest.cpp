// What was read and what was set of the settings records, without a store: the
// calls a store and the service make stand for the reads.
#include "Common/Application/RecordState.h"

#include <gtest/gtest.h>

#include <functional>

#include "Common/Application/AbstractSettings.h"
#include "support/OtherUserPolar.h"

namespace {

using set::RecordState;

// The four records with their state, as a freshly started service holds them.
struct Records {
    Records() {
        system.Initialize();
        glider.Initialize();
        navigation.Initialize();
        user.Initialize();
        state.Begin();
    }

    // A read of the profile of bySlot as the service makes it; bRead: sound. One that
    // fails leaves memory half read.
    void ReadUser(uint8_t bySlot, bool bRead) {
        state.ReadUser(bySlot, [&] {
            user.SetReserve(300.0f + bySlot);  // the file's
            if (bRead) {
                state.NoteUserRead(bySlot, true);
            }
            return bRead;
        });
    }
    // A delete of the pilot of bySlot as the store makes it.
    void DeleteUser(uint8_t bySlot) { state.NoteUserDeleted(bySlot); }

    set::System system;
    settings::Glider glider;
    set::Navigation navigation;
    set::User user;
    RecordState state{system, glider, navigation, user};
};

// A record read soundly while another was not is never read over memory again, until a
// read of all three; what was set in it before its read is kept.
TEST(RecordState, ASystemRecordReadIsNotReadAgainUntilAllThreeAre) {
    Records r;
    r.system.SetQnh(1001.0f);  // set while nothing is read
    r.state.NoteChanges();
    int iReads = 0;
    const auto fnRead = [&iReads, &r](bool bSound) {
        return [&iReads, &r, bSound] {
            ++iReads;
            r.system.SetVarioVolume(20);  // the file's
            r.system.SetQnh(1008.0f);
            return bSound;
        };
    };
    RecordState::SystemImages aMine;
    r.state.HoldSystem(aMine);
    r.state.StartSystemRead();
    EXPECT_TRUE(r.state.ReadOnce(RecordState::rSystem, fnRead(true)));
    const int32_t iPolar = r.glider.GetPolarIndex();
    EXPECT_FALSE(r.state.ReadOnce(RecordState::rGlider, [&r] {
        r.glider.SetPolarIndex(9);  // read in part
        return false;
    }));
    EXPECT_FALSE(r.state.TakeSystemRead(aMine));
    EXPECT_FALSE(r.state.IsSystemRead());
    EXPECT_EQ(r.system.GetQnh(), 1001.0f);
    EXPECT_EQ(r.system.GetVarioVolume(), 20);
    EXPECT_EQ(r.glider.GetPolarIndex(), iPolar);  // given back

    r.state.HoldSystem(aMine);
    r.state.StartSystemRead();
    EXPECT_TRUE(r.state.ReadOnce(RecordState::rSystem, fnRead(true)));
    EXPECT_EQ(iReads, 1);
    EXPECT_TRUE(r.state.ReadOnce(RecordState::rGlider, [] { return true; }));
    EXPECT_TRUE(r.state.ReadOnce(RecordState::rNavigation, [] { return true; }));
    r.state.NoteSystemRead();
    EXPECT_TRUE(r.state.TakeSystemRead(aMine));  // the glider was read
    EXPECT_TRUE(r.state.IsSystemRead());
    EXPECT_EQ(r.system.GetQnh(), 1001.0f);

    // All three read: a read reads each again.
    r.state.StartSystemRead();
    EXPECT_TRUE(r.state.ReadOnce(RecordState::rSystem, fnRead(true)));
    EXPECT_EQ(iReads, 2);
}

// Slot 1 read, a value set in it, then the pilot of bySlot deleted.
std::function<void(Records&)> SetThenDelete(uint8_t bySlot) {
    return [bySlot](Records& r) {
        r.ReadUser(1, true);
        r.user.SetReserve(444.0f);
        r.DeleteUser(bySlot);
    };
}

// Memory's profile, read, is read again only when it is stored as its slot holds it;
// another pilot's always; a delete moves memory's profile with its pilot.
TEST(RecordState, MemorysProfileIsReadAgainOnlyWhenStored) {
    const struct {
        const char* pcCase;
        std::function<void(Records&)> fnDo;
        bool abMay[3];  // MayReadUser of slots 0, 1, 2
    } aCases[] = {
        {"nothing read", [](Records&) {}, {true, true, true}},
        {"slot 1 read", [](Records& r) { r.ReadUser(1, true); }, {true, true, true}},
        {"slot 1 read, a value set since",
         [](Records& r) {
             r.ReadUser(1, true);
             r.user.SetReserve(444.0f);
         },
         {true, false, true}},
        {"slot 1 read, a value set and stored",
         [](Records& r) {
             r.ReadUser(1, true);
             r.user.SetReserve(444.0f);
             r.state.NoteUserWritten(1, true);
         },
         {true, true, true}},
        // What the slot holds after a failed write is not known, memory's image or not.
        {"slot 1 read, a write that failed",
         [](Records& r) {
             r.ReadUser(1, true);
             r.state.NoteUserWritten(1, false);
         },
         {true, false, true}},
        {"slot 1 read, a value set, a write that failed",
         [](Records& r) {
             r.ReadUser(1, true);
             r.user.SetReserve(444.0f);
             r.state.NoteUserWritten(1, false);
         },
         {true, false, true}},
        {"slot 1 read, a value set and stored, set back, a write that failed",
         [](Records& r) {
             r.ReadUser(1, true);
             r.user.SetReserve(444.0f);
             r.state.NoteUserWritten(1, true);
             r.user.SetReserve(301.0f);
             r.state.NoteUserWritten(1, false);
             r.user.SetReserve(444.0f);
         },
         {true, false, true}},
        {"slot 1 read, a read of it that failed",
         [](Records& r) {
             r.ReadUser(1, true);
             r.ReadUser(1, false);
         },
         {true, false, true}},
        {"slot 1 imported", [](Records& r) { r.state.NoteUserRead(1, false); }, {true, false, true}},
        {"slot 1 read, a value set, slot 0 deleted", SetThenDelete(0), {false, true, true}},
        {"slot 1 read, a value set, slot 1 deleted", SetThenDelete(1), {true, true, true}},
        {"slot 1 read, a value set, slot 2 deleted", SetThenDelete(2), {true, false, true}},
    };
    for (const auto& c : aCases) {
        SCOPED_TRACE(c.pcCase);
        Records r;
        c.fnDo(r);
        for (uint8_t ui = 0; ui < 3; ++ui) {
            EXPECT_EQ(r.state.MayReadUser(ui), c.abMay[ui]) << "slot " << int(ui);
        }
    }
}

// A profile read keeps what was set while none was read only for the pilot it was set
// for; a read that fails leaves memory as it was. Either way its pilot is the active one.
TEST(RecordState, AReadKeepsWhatWasSetOnlyForItsPilot) {
    const struct {
        const char* pcCase;
        uint8_t bySlot;
        bool bRead;
        float fReserve;
        uint8_t byActive;  // after the read
    } aCases[] = {
        {"his profile read", 2, true, 444.0f, 2},
        {"another pilot's profile read", 1, true, 301.0f, 1},
        // A read that fails changes nothing: he stays active.
        {"another pilot's profile tried", 1, false, 444.0f, 2},
    };
    for (const auto& c : aCases) {
        SCOPED_TRACE(c.pcCase);
        Records r;
        r.system.SetActiveUserIndex(2);
        r.user.SetReserve(444.0f);
        r.ReadUser(c.bySlot, c.bRead);
        EXPECT_EQ(r.user.GetReserve(), c.fReserve);
        EXPECT_EQ(r.state.IsUserRead(), c.bRead);
        EXPECT_EQ(r.system.GetActiveUserIndex(), c.byActive);
    }
}

// What was set while no profile is read waits for the profile of its pilot: it moves
// with him through a delete, and belongs to nobody once he is deleted; another pilot's
// profile tried and not read changes nothing, unless his was deleted.
TEST(RecordState, WhatWasSetWaitsForItsPilot) {
    const struct {
        const char* pcCase;
        std::function<void(Records&)> fnDo;
        int iWaitsFor;  // the slot, -1 for none
    } aCases[] = {
        {"nothing tried, pilot 2 active", [](Records&) {}, 2},
        {"nothing tried, pilot 0 deleted", [](Records& r) { r.DeleteUser(0); }, 1},
        {"nothing tried, pilot 2 deleted", [](Records& r) { r.DeleteUser(2); }, -1},
        {"pilot 2 tried", [](Records& r) { r.ReadUser(2, false); }, 2},
        {"pilot 2 tried, pilot 0 deleted",
         [](Records& r) {
             r.ReadUser(2, false);
             r.DeleteUser(0);
         },
         1},
        {"pilot 2 tried, pilot 3 deleted",
         [](Records& r) {
             r.ReadUser(2, false);
             r.DeleteUser(3);
         },
         2},
        {"pilot 2 tried, pilot 2 deleted",
         [](Records& r) {
             r.ReadUser(2, false);
             r.DeleteUser(2);
         },
         -1},
        {"pilot 2 read", [](Records& r) { r.ReadUser(2, true); }, -1},
        {"pilot 1 tried", [](Records& r) { r.ReadUser(1, false); }, 2},
        {"pilot 2 read, pilot 1 tried",
         [](Records& r) {
             r.ReadUser(2, true);
             r.ReadUser(1, false);
         },
         -1},
        {"pilot 2 deleted, pilot 0 tried",
         [](Records& r) {
             r.DeleteUser(2);
             r.ReadUser(0, false);
         },
         0},
    };
    for (const auto& c : aCases) {
        SCOPED_TRACE(c.pcCase);
        Records r;
        r.system.SetActiveUserIndex(2);
        c.fnDo(r);
        for (uint8_t ui = 0; ui < 4; ++ui) {
            EXPECT_EQ(r.state.MarksWaitFor(ui, r.system.GetActiveUserIndex()), ui == c.iWaitsFor) << "slot " << int(ui);
        }
    }
}

// The file's glider record.
settings::Glider OtherUserPolar() {
    settings::Glider g;
    g.Initialize();
    testsupport::ChooseOtherUserPolar(g);
    return g;
}

// The user polar is one value at the late read of the glider record, whose file chooses it:
// a value set in any of its fields while memory chooses it keeps memory's whole polar, the
// empty mass with it; nothing of it set, or set beside a type, takes the file's whole.
TEST(RecordState, TheUserPolarIsKeptWholeOrNotAtAll) {
    using G = settings::Glider;
    const settings::Glider file = OtherUserPolar();
    const struct {
        const char* pcCase;
        std::function<void(G&)> fnSet;  // on memory's defaults, as the glider menu sets them
        bool bIndexMine;
        bool bPolarMine;  // coefficients, reference and maximum mass, wing area
        bool bEmptyMine;
    } aCases[] = {
        {"the user polar chosen, A set", [](G& g) { g.SetPolarIndex(-1); g.SetUserA(2.71f); }, true, true, true},
        {"the user polar chosen, A set to the default memory holds",
         [](G& g) { g.SetPolarIndex(-1); g.SetUserA(1.71f); }, true, true, true},
        {"the user polar chosen, the empty mass set", [](G& g) { g.SetPolarIndex(-1); g.SetUserEmpty(310.0f); },
         true, true, true},
        {"a type flown, the wing area set", [](G& g) { g.SetUserWing(12.0f); }, false, false, false},
        {"a type flown, the empty mass set", [](G& g) { g.SetUserEmpty(310.0f); }, false, false, false},
        {"the user polar chosen, no row set", [](G& g) { g.SetPolarIndex(-1); }, true, false, false},
    };
    const struct {
        const char* pcRow;
        float (G::*pfGet)() const;
        bool bEmpty;
    } aRows[] = {{"A", &G::GetUserA, false},         {"B", &G::GetUserB, false},
                 {"C", &G::GetUserC, false},         {"empty", &G::GetUserEmpty, true},
                 {"reference", &G::GetUserRef, false}, {"maximum", &G::GetUserMax, false},
                 {"wing", &G::GetUserWing, false}};
    for (const auto& c : aCases) {
        SCOPED_TRACE(c.pcCase);
        Records r;
        r.state.NoteChanges();
        c.fnSet(r.glider);
        r.state.MarkSet(r.glider, c.fnSet);
        r.state.NoteChanges();
        const settings::Glider mine = r.glider;

        RecordState::SystemImages aMine;
        r.state.HoldSystem(aMine);
        r.state.StartSystemRead();
        ASSERT_TRUE(r.state.ReadOnce(RecordState::rGlider, [&r, &file] {
            r.glider = file;
            return true;
        }));
        r.state.NoteSystemRead();
        EXPECT_TRUE(r.state.TakeSystemRead(aMine));
        EXPECT_EQ(r.glider.GetPolarIndex(), (c.bIndexMine ? mine : file).GetPolarIndex());
        for (const auto& row : aRows) {
            const bool bMine = row.bEmpty ? c.bEmptyMine : c.bPolarMine;
            EXPECT_EQ((r.glider.*row.pfGet)(), ((bMine ? mine : file).*row.pfGet)()) << row.pcRow;
        }
    }
}

}  // namespace
