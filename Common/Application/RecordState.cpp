#include "Common/Application/RecordState.h"

#include <algorithm>
#include <type_traits>

#include "Common/Application/AbstractSettings.h"
#include "Common/Application/SettingsImage.h"

namespace set {

RecordState::RecordState(System& rSystem, settings::Glider& rGlider, Navigation& rNavigation, User& rUser)
    : m_rSystem(rSystem), m_rGlider(rGlider), m_rNavigation(rNavigation), m_rUser(rUser) {}

void RecordState::Begin() {
    for (uint8_t e = 0; e < rCount; ++e) {
        ClearMarks(static_cast<eRecord>(e));
    }
}

RecordState::eRecord RecordState::RecordOf(const void* pRecord) const {
    if (pRecord == &m_rSystem) {
        return rSystem;
    }
    if (pRecord == &m_rGlider) {
        return rGlider;
    }
    if (pRecord == &m_rNavigation) {
        return rNavigation;
    }
    assert(pRecord == &m_rUser);
    return rUser;
}

size_t RecordState::ImageSize(eRecord e) const {
    size_t uiSize = 0;
    Visit(e, [&uiSize](const auto& r) { uiSize = std::decay_t<decltype(r)>::c_uiSize; });
    return uiSize;
}

void RecordState::Encode(eRecord e, uint8_t* pImage) const {
    Visit(e, [pImage](const auto& r) { r.Encode(pImage); });
}

void RecordState::Decode(eRecord e, const uint8_t* pImage) {
    Visit(e, [pImage](auto& r) { r.Decode(pImage); });
}

// --- System records -----------------------------------------------------------

void RecordState::StartSystemRead() {
    m_bSystemRead = false;
    m_uiReadNow = 0;
}

void RecordState::HoldSystem(SystemImages& aMine) const {
    for (uint8_t e = 0; e < c_uiSystemRecords; ++e) {
        aMine[e].resize(ImageSize(static_cast<eRecord>(e)));
        Encode(static_cast<eRecord>(e), aMine[e].data());
    }
}

bool RecordState::TakeSystemRead(const SystemImages& aMine) {
    const bool bRead = m_bSystemRead;
    if (bRead) {
        m_uiReadNow = static_cast<uint8_t>((1u << c_uiSystemRecords) - 1u);
    }
    bool bGlider = false;
    for (uint8_t u = 0; u < c_uiSystemRecords; ++u) {
        const eRecord e = static_cast<eRecord>(u);
        if (IsKept(e)) {
            continue;
        }
        if ((m_uiReadNow & Bit(e)) != 0) {
            KeepSet(e, aMine[e].data());
            m_uiKept = static_cast<uint8_t>(m_uiKept | Bit(e));
            ClearMarks(e);
            bGlider = bGlider || e == rGlider;
        } else {
            // Not read: memory stays as it was, whatever the read left; so do its marks.
            Decode(e, aMine[e].data());
        }
    }
    m_uiReadNow = 0;
    if (bRead) {
        m_uiKept = 0;
    }
    if (HasUserSlot()) {
        // The pilot of the profile in memory, or of the one waited for, stays active.
        System before;
        before.Decode(aMine[rSystem].data());
        SetActivePilot(before.GetActiveUserIndex());
    }
    return bGlider;
}

bool RecordState::TakeUserPolarRefused() {
    const bool b = m_bUserPolarRefused;
    m_bUserPolarRefused = false;
    return b;
}

// --- The pilot profile --------------------------------------------------------

bool RecordState::IsUserStored() const {
    if (m_vUserStored.empty()) {
        return false;
    }
    const Image vNow = HoldUser();
    return std::equal(m_vUserStored.begin(), m_vUserStored.end(), vNow.begin());
}

bool RecordState::MayReadUser(uint8_t bySlot) const {
    return !m_bUserRead || m_iUserSlot != bySlot || IsUserStored();
}

void RecordState::NoteUserRead(uint8_t bySlot, bool bStored) {
    m_bUserRead = true;
    m_bUserTaken = true;
    m_iUserSlot = bySlot;
    SetActivePilot(bySlot);
    m_vUserStored.clear();
    if (bStored) {
        NoteUserWritten(bySlot, true);
    }
}

void RecordState::NoteUserWritten(uint8_t bySlot, bool bWhole) {
    if (!m_bUserRead) {
        return;  // the marks wait for the profile of their slot
    }
    if (bWhole) {
        m_iUserSlot = bySlot;
        // The trailer is renewed by every write.
        m_vUserStored = HoldUser();
        m_vUserStored.resize(m_vUserStored.size() - 4);
    } else if (bySlot == m_iUserSlot) {
        // What the slot holds after a write that failed is not known: its files may
        // have gone since it last held memory's image, or the profile may be replaced
        // and its backup not.
        m_vUserStored.clear();
    }
}

void RecordState::NoteUserReplaced(uint8_t bySlot) {
    if (bySlot == m_iUserSlot) {
        m_vUserStored.clear();
    }
}

void RecordState::NoteUserDeleted(uint8_t bySlot) {
    const uint8_t byActive = m_rSystem.GetActiveUserIndex();
    const int iSlot = UserSlot(byActive);
    if (iSlot == bySlot) {
        m_iUserSlot = c_iNoSlot;
        m_vUserStored.clear();
        ClearMarks(rUser);
    } else if (iSlot > bySlot && m_iUserSlot != c_iAnySlot) {
        // Before any read the slot is the active one, which moves down with it.
        m_iUserSlot = iSlot - 1;
    }
    if (bySlot < byActive) {
        SetActivePilot(static_cast<uint8_t>(byActive - 1));
    }
}

void RecordState::NoteUserReset() {
    m_bUserRead = false;
    m_iUserSlot = c_iNoSlot;
    m_vUserStored.clear();
    ClearMarks(rUser);
}

bool RecordState::MarksWaitFor(uint8_t bySlot, uint8_t byActive) const {
    return IsWatched(rUser) && UserSlot(byActive) == bySlot;
}

RecordState::Image RecordState::HoldUser() const {
    Image vImage(ImageSize(rUser));
    Encode(rUser, vImage.data());
    return vImage;
}

void RecordState::SetActivePilot(uint8_t bySlot) {
    m_rSystem.SetActiveUserIndex(bySlot);
}

RecordState::UserRead RecordState::StartUserRead(uint8_t bySlot, bool bImport) {
    NoteChanges();
    m_bUserTaken = false;
    // An import replaces the profile whole.
    const bool bMerge = !bImport && MarksWaitFor(bySlot, m_rSystem.GetActiveUserIndex());
    return UserRead{bySlot, HoldUser(), bMerge, bImport};
}

void RecordState::TakeUserRead(const UserRead& read, bool bRead) {
    // A store reports each profile it takes, also one whose read fails after it.
    assert(m_bUserTaken || !bRead);
    if (m_bUserTaken) {
        if (read.bMerge) {
            KeepSet(rUser, read.vMine.data());
        }
        m_bUserMarksWait = false;
        ClearMarks(rUser);
        return;
    }
    // Not taken: memory stays as it was, whatever the read left; so do its marks, the
    // read state and the active pilot.
    Decode(rUser, read.vMine.data());
    if (read.bImport) {
        return;
    }
    if (read.bySlot == m_iUserSlot) {
        // The read may have written to the slot (the backup restored, the defaults).
        m_vUserStored.clear();
    }
    if (m_iUserSlot == c_iNoSlot) {
        // Memory's profile is nobody's: what is set from now on is set for the one waited for.
        SetActivePilot(read.bySlot);
        m_bUserRead = false;
        m_iUserSlot = read.bySlot;
        m_bUserMarksWait = true;
        ClearMarks(rUser);
    }
}

// --- What was set -------------------------------------------------------------

bool RecordState::IsWatched(eRecord e) const {
    if (e == rUser) {
        return m_bUserMarksWait && !m_bUserRead;
    }
    return !m_bSystemRead && !IsKept(e);
}

void RecordState::ClearMarks(eRecord e) {
    Marks& rMarks = m_aMarks[e];
    rMarks.vSeen.resize(ImageSize(e));
    Encode(e, rMarks.vSeen.data());
    rMarks.vSet.assign(ImageSize(e), 0);
}

void RecordState::NoteChanges() {
    Image vNow;
    for (uint8_t u = 0; u < rCount; ++u) {
        const eRecord e = static_cast<eRecord>(u);
        if (!IsWatched(e)) {
            continue;
        }
        Marks& rMarks = m_aMarks[e];
        vNow.resize(rMarks.vSeen.size());
        Encode(e, vNow.data());
        for (size_t ui = 0; ui < vNow.size(); ++ui) {
            rMarks.vSet[ui] = static_cast<uint8_t>(rMarks.vSet[ui] | (vNow[ui] ^ rMarks.vSeen[ui]));
        }
        rMarks.vSeen.swap(vNow);
    }
}

void RecordState::KeepSet(eRecord e, const uint8_t* pMine) {
    Image vTheirs(ImageSize(e));
    Encode(e, vTheirs.data());
    Image vSet = m_aMarks[e].vSet;
    if (e == rGlider) {
        m_bUserPolarRefused = settings::Glider::MarkUserPolarWhole(pMine, vTheirs.data(), vSet.data(),
                                                                   &AbstractSettings::IsUserPolarUsable);
    }
    bool bTaken = false;
    Visit(e, [&](const auto& r) { bTaken = settings::MergeMarked(r, pMine, vSet.data(), vTheirs.data()); });
    if (bTaken) {
        Decode(e, vTheirs.data());
    }
}

}  // namespace set
