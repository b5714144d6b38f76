// What was read and what was set of the settings records held in memory: which
// records hold what their files hold, whose profile memory holds and whether it
// is stored, and, for a record not read yet, the marks of what the run set in it,
// which the record's late read keeps.
#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace settings {
class Glider;
}

namespace set {

class System;
class Navigation;
class User;

class RecordState {
public:
    // The records of the files.
    enum eRecord : uint8_t { rSystem = 0, rGlider, rNavigation, rUser, rCount };
    static constexpr uint8_t c_uiSystemRecords = rUser;
    typedef std::vector<uint8_t> Image;
    // Memory's images of the system records.
    typedef Image SystemImages[c_uiSystemRecords];

    // The records as memory holds them; nothing is read yet.
    RecordState(System& rSystem, settings::Glider& rGlider, Navigation& rNavigation, User& rUser);

    RecordState(const RecordState&) = delete;
    RecordState& operator=(const RecordState&) = delete;

    // fnVisit(memory's record e), which fnVisit may change: the records are memory's.
    template <class F>
    void Visit(eRecord e, F fnVisit) const {
        switch (e) {
            case rSystem:
                fnVisit(m_rSystem);
                break;
            case rGlider:
                fnVisit(m_rGlider);
                break;
            case rNavigation:
                fnVisit(m_rNavigation);
                break;
            case rUser:
            case rCount:
                assert(e == rUser);
                fnVisit(m_rUser);
                break;
        }
    }

    // Memory's records as they are now are where the run begins: nothing in them is set.
    void Begin();

    // ---- The system records (system, glider, navigation) ----------------
    // All three hold what their files hold.
    bool IsSystemRead() const { return m_bSystemRead; }
    // A store's read of the system records begins: they count as not read.
    void StartSystemRead();
    // A store's read of record e: fnRead() reads it into memory, true when soundly.
    // A record read soundly in an earlier pass, while another was not, is never
    // read over memory again: fnRead is then not called.
    template <class F>
    bool ReadOnce(eRecord e, F fnRead) {
        assert(e < c_uiSystemRecords);
        if (IsKept(e)) {
            return true;
        }
        if (!fnRead()) {
            return false;
        }
        m_uiReadNow = static_cast<uint8_t>(m_uiReadNow | Bit(e));
        return true;
    }
    // What the store reports: the three hold what their files hold (read, or
    // written as they are).
    void NoteSystemRead() { m_bSystemRead = true; }
    void HoldSystem(SystemImages& aMine) const;
    // After a pass's read of the system records (all three read when the store
    // reported it), with memory's images from before it: a record read in it keeps
    // what the run set in aMine while it could not be read, and is not read again;
    // one not read gets memory back with its marks. The pilot of memory's profile
    // stays the active one. true when the glider record was read.
    bool TakeSystemRead(const SystemImages& aMine);
    // The glider record's read did not keep the user polar chosen while it could not be
    // read: the polar it would fly with the file's cannot fly. Asking forgets it.
    bool TakeUserPolarRefused();

    // ---- The pilot profile ----------------------------------------------
    bool IsUserRead() const { return m_bUserRead; }
    // Memory's profile names its pilot: one was read, or is waited for since the
    // profile memory held was deleted or reset.
    bool HasUserSlot() const { return m_bUserRead || m_iUserSlot != c_iAnySlot; }
    // The profile of bySlot may be read into memory: none is read, memory's is
    // another pilot's, or memory's is stored as its slot holds it. A profile read
    // soundly is never read over what was set in it since.
    bool MayReadUser(uint8_t bySlot) const;
    // The one read of a profile: that of bySlot, whose pilot then is the active one.
    // fnRead() is the store's read, true when sound; the store reports a profile it
    // took with NoteUserRead. Memory that may not be read over is kept (fnRead is not
    // called; true). A profile taken keeps what the run set while none was read for
    // its pilot. One not taken changes nothing: memory, its marks, the read state and
    // the active pilot stay as they were; only memory's own profile is no longer
    // counted stored, as the read may have written its slot. When memory's profile
    // is nobody's (its pilot deleted, or a reset), the pilot of bySlot is the active
    // one all the same and what is set from now on waits for his profile.
    template <class F>
    bool ReadUser(uint8_t bySlot, F fnRead) {
        if (!MayReadUser(bySlot)) {
            SetActivePilot(bySlot);  // memory's profile, not read over, is his
            return true;
        }
        return Read(StartUserRead(bySlot, false), fnRead);
    }
    // An import into the slot bySlot: fnRead() reads the file, always; a profile taken
    // replaces memory's whole, counted read and not stored. One not taken changes nothing.
    template <class F>
    bool ImportUser(uint8_t bySlot, F fnRead) {
        return Read(StartUserRead(bySlot, true), fnRead);
    }
    // What the store reports of the profile. Memory took the profile of bySlot, read
    // soundly, and his is the active pilot; bStored: as his slot holds it (not imported).
    void NoteUserRead(uint8_t bySlot, bool bStored);
    // Memory's profile was written to the slot bySlot; bWhole: the profile and its
    // backup, else the write failed on the way.
    void NoteUserWritten(uint8_t bySlot, bool bWhole);
    // The slot bySlot was given another profile than memory's (a free slot's defaults).
    void NoteUserReplaced(uint8_t bySlot);
    // The pilot of bySlot was deleted and the later slots moved down: memory's profile,
    // its marks and the active pilot move with their pilot, or belong to nobody when his
    // was deleted (the store then reads the one to be active).
    void NoteUserDeleted(uint8_t bySlot);
    // Memory's profile was set to the defaults by a reset: nobody's, not read.
    void NoteUserReset();
    // What was set while no profile was read waits for the profile of bySlot.
    bool MarksWaitFor(uint8_t bySlot, uint8_t byActive) const;
    Image HoldUser() const;

    // ---- What was set in a record not read yet --------------------------
    // Marks what memory changed in those records since the last look.
    void NoteChanges();
    // Marks the bits fnSet writes in r (a record held here), whatever the value:
    // the one memory holds is set too.
    template <class R, class F>
    void MarkSet(const R& r, F& fnSet) {
        const eRecord e = RecordOf(&r);
        if (IsWatched(e)) {
            MarkWritten(r, m_aMarks[e], fnSet);
        }
    }
    // Memory's r as it is now is no value set: the program keeps it consistent.
    template <class R>
    void Overlook(const R& r) {
        const eRecord e = RecordOf(&r);
        if (IsWatched(e)) {
            r.Encode(m_aMarks[e].vSeen.data());
        }
    }

    // The process has tried to read: what is not read since could not be read.
    bool IsReadTried() const { return m_bReadTried; }
    void NoteReadTried() { m_bReadTried = true; }

private:
    // What the run set in a record that is not read yet.
    struct Marks {
        Image vSeen;               // the image memory held at the last look
        std::vector<uint8_t> vSet;  // a bit for each bit of the image set since
    };
    // Memory before a read of the profile.
    struct UserRead {
        uint8_t bySlot;
        Image vMine;   // memory's image
        bool bMerge;   // what the run set waits for this profile
        bool bImport;  // a file of the card, not the slot's
    };
    // The slot before any profile was read or tried: the active one.
    static constexpr int c_iAnySlot = -1;
    // The pilot of memory's profile was deleted.
    static constexpr int c_iNoSlot = -2;

    static uint8_t Bit(eRecord e) { return static_cast<uint8_t>(1u << e); }
    bool IsKept(eRecord e) const { return (m_uiKept & Bit(e)) != 0; }
    eRecord RecordOf(const void* pRecord) const;
    size_t ImageSize(eRecord e) const;
    void Encode(eRecord e, uint8_t* pImage) const;
    void Decode(eRecord e, const uint8_t* pImage);
    // Its marks are kept: it is not read yet.
    bool IsWatched(eRecord e) const;
    void ClearMarks(eRecord e);
    // Takes what the run set in pMine into the record as memory holds it now (the glider's
    // user polar whole, see settings::Glider::MarkUserPolarWhole).
    void KeepSet(eRecord e, const uint8_t* pMine);
    // The one place that sets the active pilot.
    void SetActivePilot(uint8_t bySlot);
    // Memory as the read begins, what was set in it noted.
    UserRead StartUserRead(uint8_t bySlot, bool bImport);
    template <class F>
    bool Read(const UserRead& read, F& fnRead) {
        const bool bRead = fnRead();
        TakeUserRead(read, bRead);
        return bRead;
    }
    // After the store's read (bRead: sound) that began with read.
    void TakeUserRead(const UserRead& read, bool bRead);
    int UserSlot(uint8_t byActive) const { return m_iUserSlot != c_iAnySlot ? m_iUserSlot : byActive; }
    bool IsUserStored() const;
    // Marks the bits fnSet writes, found on a copy of r whose every bit differs
    // from memory's: so a value set equal to memory's is marked too.
    template <class R, class F>
    static void MarkWritten(const R& r, Marks& rMarks, F& fnSet) {
        std::vector<uint8_t> vImage(R::c_uiSize);
        r.Encode(vImage.data());
        for (uint8_t& by : vImage) {
            by = static_cast<uint8_t>(~by);
        }
        R copy;
        copy.Decode(vImage.data());
        std::vector<uint8_t> vBefore(R::c_uiSize);
        copy.Encode(vBefore.data());
        fnSet(copy);
        copy.Encode(vImage.data());
        for (size_t ui = 0; ui < R::c_uiSize; ++ui) {
            rMarks.vSet[ui] = static_cast<uint8_t>(rMarks.vSet[ui] | (vBefore[ui] ^ vImage[ui]));
        }
    }

    System& m_rSystem;
    settings::Glider& m_rGlider;
    Navigation& m_rNavigation;
    User& m_rUser;
    Marks m_aMarks[rCount];
    bool m_bReadTried = false;
    bool m_bSystemRead = false;
    // System records read soundly in an earlier pass while not all were (bits by eRecord).
    uint8_t m_uiKept = 0;
    // Those read in the current read.
    uint8_t m_uiReadNow = 0;
    // See TakeUserPolarRefused.
    bool m_bUserPolarRefused = false;
    bool m_bUserRead = false;
    // The slot whose profile memory holds, or waits for while none is read.
    int m_iUserSlot = c_iAnySlot;
    // No profile was read since the start or the last failed read: the marks wait for one.
    bool m_bUserMarksWait = true;
    // The store took a profile in the read under way.
    bool m_bUserTaken = false;
    // The image of memory's profile as its slot holds it (without its trailer);
    // empty when that is not known.
    Image m_vUserStored;
};

}  // namespace set
