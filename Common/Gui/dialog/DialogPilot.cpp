/*
 * Edits the active pilot profile and picks which stored profile is active. SelectBoxPilots lists
 * the stored user names, formatting each one into its single buffer m_ach, and shows a single note
 * row when the user list cannot be read. DialogPilot has two layouts, chosen on every call by the
 * model's IsSecondary. Init saves the settings, reloads the active profile and fills the rows
 * through the value helpers. UpdateOnExit writes back only the edited rows, refreshes the name
 * list when a name changed, and saves again.
 */
#include "Common/Gui/dialog/DialogPilot.h"

#include <cstdio>
#include <cstring>

#include <images/BitmapDatabase.hpp>
#include <texts/TextKeysAndLanguages.hpp>

#include "Common/Application/AbstractModel.h"
#include "Common/Application/AbstractSettings.h"
#include "Common/Gui/dialog/SetupValue.h"

namespace dialog {

namespace {

const int8_t c_iNameLen = 12;
const char* const c_pcEmptyName = "EMPTY";

// Copies at most iMax characters of pcSrc to pcDst (which holds iMax + 1).
void CopyBounded(char* pcDst, const char* pcSrc, size_t uiMax) {
    // A null source gives an empty string. With uiMax 13, a 20-character source keeps its first 13
    // characters and gets its terminator at index 13.
    size_t ui = 0;
    if (pcSrc != nullptr) {
        for (; ui < uiMax && pcSrc[ui] != '\0'; ++ui) {
            pcDst[ui] = pcSrc[ui];
        }
    }
    pcDst[ui] = '\0';
}

}  // namespace

// ---------------------------------------------------------------------------
// SelectBoxPilots

SelectBoxPilots::SelectBoxPilots() : m_itemPilot(), m_itemUnreadable(), m_uiCount(0), m_bUnreadable(false), m_ach() {
    m_itemTitle.Set(T_S_PILOT_ACTIVE, BITMAP_D_ICON_PILOT_21_ID);
    m_itemUnreadable.Set(T_D_LIST_UNREADABLE, BITMAP_D_ICON_INFO_32_ID);
}

SelectBoxPilots::~SelectBoxPilots() = default;

void SelectBoxPilots::Init() {
    // The settings are saved before the list is read.
    SetupModel().SaveSettings(true);
    Read();
}

void SelectBoxPilots::Read() {
    Take(SetupSettings().IsUserListUnreadable());
}

void SelectBoxPilots::Take(bool bUnreadable) {
    m_bUnreadable = bUnreadable;
    // An unreadable list gives no pilot rows, only the note row.
    m_uiCount = bUnreadable ? 0 : SetupSettings().GetUsersCount();
}

bool SelectBoxPilots::Follow() {
    set::AbstractSettings& rSettings = SetupSettings();
    const bool bUnreadable = rSettings.IsUserListUnreadable();
    // Nothing changed when the flag is the same and, for a readable list, the count is the same
    // too. Names edited in place do not trigger a recount.
    if (bUnreadable == m_bUnreadable && (bUnreadable || rSettings.GetUsersCount() == m_uiCount)) {
        return false;
    }
    Take(bUnreadable);
    // GetCount minus 3 is the last pilot row, count + 1. With 3 users the pilot rows are 2 to 4,
    // so a current index of 6 is pulled back to 4. With an unreadable list the result is row 2,
    // the note.
    const int16_t iLast = static_cast<int16_t>(GetCount() - 3);
    SetCurrentIndex(m_iCurrent < 2 ? 2 : (m_iCurrent > iLast ? iLast : m_iCurrent));
    return true;
}

int16_t SelectBoxPilots::GetCount() const {
    // Title, blank, the pilot rows or the one note row, then two more rows.
    return static_cast<int16_t>((m_bUnreadable ? 1 : m_uiCount) + 4);
}

bool SelectBoxPilots::IsPilotRow(int16_t iIndex) const {
    // Pilot rows are 2 to count + 1, and there are none when the list cannot be read.
    return !m_bUnreadable && iIndex >= 2 && iIndex < m_uiCount + 2;
}

menu::AbstractItem* SelectBoxPilots::GetItem(int16_t iIndex) {
    if (iIndex == 0) {
        return &m_itemTitle;
    }
    if (m_bUnreadable && iIndex == 2) {
        return &m_itemUnreadable;
    }
    if (IsPilotRow(iIndex)) {
        // One item serves every pilot row. Its text lives in m_ach and is overwritten by the next
        // call.
        m_itemPilot.SetCharText(GetItemText(iIndex));
        return &m_itemPilot;
    }
    return &m_itemEmpty;
}

const char* SelectBoxPilots::GetItemText(int16_t iIndex) {
    m_ach[0] = '\0';
    set::AbstractSettings& rSettings = SetupSettings();
    if (m_bUnreadable && iIndex == rSettings.GetSystem().GetActiveUserIndex() + 2) {
        // The chosen row of a list that cannot be read: the profile's own names.
        const settings::Pilot& rPilot = rSettings.GetUser().GetPilot();
        return Format(rPilot.GetSurname(), rPilot.GetName());
    }
    if (!IsPilotRow(iIndex)) {
        return m_ach;
    }
    // Row 2 is user 0. A missing user gives the empty string set at the top.
    const set::MorlaUserName* pUser = rSettings.GetMorlaUser(static_cast<uint8_t>(iIndex - 2));
    return pUser != nullptr ? Format(pUser->GetSurname(), pUser->GetName()) : m_ach;
}

const char* SelectBoxPilots::Format(const char* pcSurname, const char* pcName) {
    char acSurname[14];
    char acName[14];
    // Each part is cut to 13 characters to fit its 14-byte buffer.
    CopyBounded(acSurname, pcSurname, 13);
    CopyBounded(acName, pcName, 13);
    // The space is added only when there is a surname: "Abc" and "De" give "Abc De", while an
    // empty surname gives "De".
    std::snprintf(m_ach, sizeof m_ach, "%s%s%s", acSurname, acSurname[0] != '\0' ? " " : "", acName);
    // Text longer than c_iListTextLen is cut to that length, with one '.' appended to show it was
    // shortened.
    if (std::strlen(m_ach) > static_cast<size_t>(c_iListTextLen)) {
        m_ach[c_iListTextLen] = '.';
        m_ach[c_iListTextLen + 1] = '\0';
    }
    return m_ach;
}

// ---------------------------------------------------------------------------
// DialogPilot

DialogPilot::DialogPilot()
    : m_itemSelectBox(),
      m_itemEditName(),
      m_itemEditLastName(),
      m_itemWeight(),
      m_itemReserve(),
      m_itemFgMc(),
      m_sbPilots(),
      m_valueMass(),
      m_valueReserve(),
      m_valueFgMc() {
    m_itemTitle.Set(T_D_SETUP_PILOT, BITMAP_D_ICON_PILOT_21_ID);
    m_itemExit.Set(T_D_SETUP_EXIT, BITMAP_D_ICON_CANCEL_32_ID);

    m_itemSelectBox.Set(T_S_PILOT_ACTIVE, BITMAP_D_ICON_PILOT_21_ID);
    m_itemSelectBox.SetMenu(&m_sbPilots);
    m_sbPilots.SetParent(this);

    m_itemEditName[0].Set(T_S_PILOT_NAME, -1);
    m_itemEditName[1].Set(T_S_PILOT_COPILOT_NAME, -1);
    m_itemEditLastName[0].Set(T_S_PILOT_SURNAME, -1);
    m_itemEditLastName[1].Set(T_S_PILOT_COPILOT_SURNAME, -1);
    for (int i = 0; i < 2; ++i) {
        m_itemEditName[i].SetMaxLen(c_iNameLen);
        m_itemEditLastName[i].SetMaxLen(c_iNameLen);
        // Both weight rows show mass units; their ranges are set in Init.
        m_itemWeight[i].SetUnitCategory(model::ucMass);
    }
    m_itemWeight[0].Set(T_S_PILOT_WEIGHT, -1);
    m_itemWeight[1].Set(T_S_PILOT_COPILOT_WEIGHT, -1);

    m_itemReserve.Set(T_S_PILOT_RESERVE, -1);
    m_itemReserve.SetUnitCategory(model::ucAltitude);

    m_itemFgMc.Set(T_S_PILOT_FG_MC, -1);
    m_itemFgMc.SetDecimals(1);
    m_itemFgMc.SetStep(0, 1.0f);
    // Two step sizes, whole units and tenths, matching the one decimal shown.
    m_itemFgMc.SetStep(1, 0.1f);
    m_itemFgMc.SetUnitCategory(model::ucVario);

    Reset();
}

DialogPilot::~DialogPilot() = default;

bool DialogPilot::IsSecondary() const {
    return SetupModel().IsSecondary();
}

int16_t DialogPilot::GetCount() const {
    // The two layouts have their own row enums and so their own lengths.
    return static_cast<int16_t>(IsSecondary() ? static_cast<int>(it2Last) : static_cast<int>(itLast));
}

menu::AbstractItem* DialogPilot::GetItem(int16_t iIndex) {
    if (IsSecondary()) {
        switch (iIndex) {
            case it2Title:
                return &m_itemTitle;
            case it2ActivePilot:
                return &m_itemSelectBox;
            case it2LastName:
                return &m_itemEditLastName[0];
            case it2Name:
                return &m_itemEditName[0];
            case it2Weight:
                return &m_itemWeight[0];
            case it2Reserve:
                return &m_itemReserve;
            case it2Exit:
                return &m_itemExit;
            default:
                return &m_itemEmpty;
        }
    }
    switch (iIndex) {
        case itTitle:
            return &m_itemTitle;
        case itWeight:
            return &m_itemWeight[0];
        case itReserve:
            return &m_itemReserve;
        case itExit:
            return &m_itemExit;
        default:
            return &m_itemEmpty;
    }
}

void DialogPilot::Init() {
    const settings::FloatRange& rMass = settings::Pilot::c_rPilotMass;
    for (int i = 0; i < 2; ++i) {
        // The limits are converted in Init rather than in the constructor, so they follow the unit
        // settings in force when the menu opens.
        m_itemWeight[i].SetRange(UserLimit(rMass.fLow, model::ucMass), UserLimit(rMass.fHigh, model::ucMass));
    }
    const settings::FloatRange& rReserve = set::User::c_rReserve;
    m_itemReserve.SetRange(UserLimit(rReserve.fLow, model::ucAltitude), UserLimit(rReserve.fHigh, model::ucAltitude));
    const settings::FloatRange& rFgMc = set::User::c_rFgMc;
    // The MacCready limits go through the model's Convert instead of UserLimit.
    m_itemFgMc.SetRange(SetupModel().Convert(rFgMc.fLow, model::ucVario, true),
                        SetupModel().Convert(rFgMc.fHigh, model::ucVario, true));

    // Saved first, so that the profile loaded again holds what the other setup menus
    // changed in memory; after a failed save LoadUser keeps memory as it is.
    set::AbstractSettings& rSettings = SetupSettings();
    SetupModel().SaveSettings(true);
    const uint8_t uiActive = rSettings.GetSystem().GetActiveUserIndex();
    rSettings.LoadUser(uiActive);

    UpdatePilotData();

    m_sbPilots.Read();
    m_sbPilots.SetCurrentIndex(static_cast<int16_t>(uiActive + 1));
    m_itemSelectBox.SetCurrentItem(uiActive);
}

void DialogPilot::UpdateOnEdited() {
    // A pick that is not a pilot row, such as the title, the note or a blank row, falls back to
    // the active user.
    if (!m_sbPilots.IsPilotRow(m_itemSelectBox.GetSelectedIndex())) {
        m_itemSelectBox.SetCurrentItem(SetupSettings().GetSystem().GetActiveUserIndex());
    }
}

void DialogPilot::UpdatePilotData() {
    set::AbstractSettings& rSettings = SetupSettings();
    set::User& rUser = rSettings.GetUser();
    const settings::Pilot& rPilot = rUser.GetPilot();
    const uint8_t uiActive = rSettings.GetSystem().GetActiveUserIndex();

    m_itemEditName[1].SetValue(rPilot.Get2ndName());
    m_itemEditLastName[1].SetValue(rPilot.Get2ndSurname());

    // The names are written back on exit: a list that cannot be read gives
    // the profile's own.
    const set::MorlaUserName* pUser = rSettings.GetMorlaUser(uiActive);
    // Without a list entry for the active user, the profile's own names are shown instead.
    m_itemEditName[0].SetValue(pUser != nullptr ? pUser->GetName() : rPilot.GetName());
    m_itemEditLastName[0].SetValue(pUser != nullptr ? pUser->GetSurname() : rPilot.GetSurname());

    // Each value helper keeps what it loaded, so Store can work against it on exit.
    m_valueMass[0].Load(m_itemWeight[0], rPilot.GetMass().GetPilot(), model::ucMass);
    m_valueMass[1].Load(m_itemWeight[1], rPilot.GetMass().GetSecondPilot(), model::ucMass);
    m_valueReserve.Load(m_itemReserve, rUser.GetReserve(), model::ucAltitude);
    m_valueFgMc.Load(m_itemFgMc, rUser.GetFgMc(), model::ucVario);

    if (IsSecondary()) {
        // A second-seat unit shows the record's own names.
        m_itemEditName[0].SetValue(rPilot.GetName());
        m_itemEditLastName[0].SetValue(rPilot.GetSurname());
    } else {
        m_itemEditName[1].SetValue(rPilot.Get2ndName());
        m_itemEditLastName[1].SetValue(rPilot.Get2ndSurname());
    }
}

void DialogPilot::UpdateFullName() {
    set::AbstractSettings& rSettings = SetupSettings();
    settings::Pilot& rPilot = rSettings.GetUser().GetPilot();
    const char* pcName = m_itemEditName[0].GetValue();
    const char* pcSurname = m_itemEditLastName[0].GetValue();
    rSettings.Set(rSettings.GetUser(), [&](set::User& r) {
        if (IsItemEdited(m_itemEditName[0])) {
            // An emptied name is stored as the placeholder "EMPTY", while an emptied surname is
            // stored as empty.
            r.GetPilot().SetName(pcName[0] != '\0' ? pcName : c_pcEmptyName);
        }
        if (IsItemEdited(m_itemEditLastName[0])) {
            r.GetPilot().SetSurname(pcSurname);
        }
    });

    const uint8_t uiActive = rSettings.GetSystem().GetActiveUserIndex();
    // The edited profile is copied into the user list at the active index, then the list is
    // refreshed and read again so the select box shows the new name.
    rSettings.UpdateUser(&rPilot, uiActive);
    rSettings.RefreshUserList();
    m_sbPilots.Read();
    m_itemSelectBox.SetCurrentItem(m_itemSelectBox.GetCurrentItem());
}

void DialogPilot::UpdateOnExit() {
    set::AbstractSettings& rSettings = SetupSettings();

    // Only the rows edited, each a value set whatever it is: the others may show what
    // memory held before a late read, or the placeholders of a pilots list that cannot be
    // read. The copilot and the final glide MacCready are never rows. Whole units of a row;
    // a stored value the row could not show stays until the row is changed.
    const float fWeight = m_valueMass[0].Store(m_itemWeight[0], false);
    const float fReserve = m_valueReserve.Store(m_itemReserve, false);
    rSettings.Set(rSettings.GetUser(), [&](set::User& r) {
        if (IsItemEdited(m_itemWeight[0])) {
            r.GetPilot().GetMass().SetPilot(fWeight);
        }
        if (IsItemEdited(m_itemReserve)) {
            r.SetReserve(fReserve);
        }
    });
    // UpdateFullName checks the edited marks itself, so it has to run before ClearEdited.
    if (IsItemEdited(m_itemEditName[0]) || IsItemEdited(m_itemEditLastName[0])) {
        UpdateFullName();
    }
    ClearEdited();

    // Saved after every exit, whether or not anything was written.
    SetupModel().SaveSettings(true);
}

}  // namespace dialog
