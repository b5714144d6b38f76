/*
 * Backs the glider setup menu. A select box lists "User polar" and the built-in types, and
 * DialogPolar fills the coefficient, mass and wing-area rows from the chosen entry through
 * SetupValue objects that remember the value they loaded. Choosing a type reloads every row
 * through Init(true). A step on a user polar row goes through RefuseUnflyableStep, which tests the
 * shown polar against the stored settings and undoes a step that makes it unusable. On exit,
 * GetStoredPolar merges the rows with the record in memory, and only a flyable result with an
 * edited row is written and followed by UpdatePolar.
 */
#include "Common/Gui/dialog/DialogPolar.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstring>
#include <limits>

#include <images/BitmapDatabase.hpp>
#include <texts/TextKeysAndLanguages.hpp>

#include "Common/Application/AbstractModel.h"
#include "Common/Application/AbstractSettings.h"
#include "Common/MathEx.h"

namespace dialog {

namespace {

const char* const c_pcUserPolar = "User polar";
// Select box row of polar index 0: row 2 is the user polar, so row = index + 3 and index -1 lands
// on row 2.
const int16_t c_iFirstTypeRow = 3;

// A mass of the user polar as a table entry holds it: whole kilograms, saturated (never
// wrapped); not a number is not given (0).
int16_t EntryMass(float f) {
    // Rounds first, then clamps in 32-bit, so 40000.4 kg becomes 40000 and then saturates to 32767
    // instead of wrapping negative.
    const int32_t i = common::Round(f);
    return static_cast<int16_t>(std::min<int32_t>(std::max<int32_t>(i, std::numeric_limits<int16_t>::min()),
                                                  std::numeric_limits<int16_t>::max()));
}

// The lowest whole number of the user's mass unit that is a mass a glider can have (the
// limit truncated in pounds, 220 lb, lies below it).
int32_t LowestMass() {
    // If the user-unit limit, converted back to kilograms, falls below the low mass limit, the
    // next whole unit is taken, so the row's minimum never allows an out-of-range mass.
    int32_t iMin = UserLimit(set::AbstractSettings::c_fMassLow, model::ucMass);
    if (SetupModel().Convert(static_cast<float>(iMin), model::ucMass, false) < set::AbstractSettings::c_fMassLow) {
        ++iMin;
    }
    return iMin;
}

void TellCannotFly() {
    SetupModel().Tell(model::AbstractModel::nPolarCannotFly);
}

}  // namespace

// ---------------------------------------------------------------------------
// SelectBoxPolar

const glider::GliderSimpleDataCon SelectBoxPolar::s_conGSD;

// Every caller reads the one static list, so indices from the dialog and the select box always
// name the same entry.
const glider::GliderSimpleDataCon& SelectBoxPolar::GetGliderSimpleDataCon() {
    return s_conGSD;
}

SelectBoxPolar::SelectBoxPolar() : m_itemPolar(), m_ach() {
    m_itemTitle.Set(T_S_POLAR_SELECT_GLIDER, BITMAP_D_ICON_POLAR_21_ID);
    Reset();
}

SelectBoxPolar::~SelectBoxPolar() = default;

int16_t SelectBoxPolar::GetCount() const {
    // Adds 5 to the type count: title, empty row, user polar and two more rows. GetItem answers
    // nullptr for the last two.
    return static_cast<int16_t>(s_conGSD.GetCount() + 5);
}

menu::AbstractItem* SelectBoxPolar::GetItem(int16_t iIndex) {
    if (iIndex == 0) {
        return &m_itemTitle;
    }
    if (iIndex == 1) {
        return &m_itemEmpty;
    }
    if (iIndex >= 2 && iIndex < s_conGSD.GetCount() + c_iFirstTypeRow) {
        // One item is refilled with the row's text on each call, so the returned pointer shows
        // only the row last asked for.
        m_itemPolar.SetCharText(GetItemText(iIndex));
        return &m_itemPolar;
    }
    return nullptr;
}

const char* SelectBoxPolar::GetItemText(int16_t iIndex) {
    // Starts empty, so rows 0 and 1, and an index the list has no data for, give "".
    m_ach[0] = '\0';
    if (iIndex == 2) {
        std::strncpy(m_ach, c_pcUserPolar, sizeof m_ach - 1);
    } else if (iIndex >= c_iFirstTypeRow) {
        const glider::GliderSimpleData* pData = s_conGSD.GetData(iIndex - c_iFirstTypeRow);
        if (pData != nullptr) {
            std::strncpy(m_ach, pData->GetName(), sizeof m_ach - 1);
        }
    }
    // strncpy does not terminate a name that fills the buffer, so the last byte is forced to zero.
    m_ach[sizeof m_ach - 1] = '\0';
    return m_ach;
}

// ---------------------------------------------------------------------------
// DialogPolar

DialogPolar::DialogPolar()
    : m_itemSBPolar(),
      m_itemCoef(),
      m_itemEmptyMass(),
      m_itemReference(),
      m_itemMax(),
      m_itemWingArea(),
      m_sbPolars(),
      m_itemBallastDumpRate(),
      m_gliderUser(),
      m_bUserPolar(false),
      m_bIsNewPolar(false),
      m_iStoredIndex(-1),
      m_afAccepted(),
      m_bAcceptedFlyable(false) {
    m_itemTitle.Set(T_D_SETUP_GLIDER, BITMAP_D_ICON_POLAR_21_ID);
    m_itemExit.Set(T_D_SETUP_EXIT, BITMAP_D_ICON_CANCEL_32_ID);

    m_itemSBPolar.Set(T_S_POLAR_SELECT_GLIDER, -1);
    // The select item opens m_sbPolars, and the box reports back to this menu through SetParent. A
    // choice in it then reaches UpdateOnEdited with the current row on itPolar.
    m_itemSBPolar.SetMenu(&m_sbPolars);
    m_sbPolars.SetParent(this);

    const touchgfx::TypedTextId auiCoef[3] = {T_S_POLAR_POLAR_A, T_S_POLAR_POLAR_B, T_S_POLAR_POLAR_C};
    for (int i = 0; i < 3; ++i) {
        m_itemCoef[i].Set(auiCoef[i], -1);
        // Coefficients show two decimals. RefuseUnflyableStep rounds stepped values to the same
        // precision.
        m_itemCoef[i].SetDecimals(2);
        m_itemCoef[i].SetUnitCategory(model::ucNoUnit);
    }
    m_itemEmptyMass.Set(T_S_POLAR_EMPTY_MASS, -1);
    m_itemReference.Set(T_S_POLAR_REF_MASS, -1);
    m_itemMax.Set(T_S_POLAR_MAX_MASS, -1);
    m_itemEmptyMass.SetUnitCategory(model::ucMass);
    m_itemReference.SetUnitCategory(model::ucMass);
    m_itemMax.SetUnitCategory(model::ucMass);
    m_itemWingArea.Set(T_S_POLAR_WING_AREA, -1);
    m_itemWingArea.SetDecimals(2);
    m_itemWingArea.SetUnitCategory(model::ucArea);
    m_itemBallastDumpRate.Set(T_S_POLAR_DUMP_RATE, -1);
    // The flow range is truncated to whole numbers because the dump rate item edits integers.
    m_itemBallastDumpRate.SetRange(static_cast<int32_t>(set::System::c_rBallastDumpFlow.fLow),
                                   static_cast<int32_t>(set::System::c_rBallastDumpFlow.fHigh));
    m_itemBallastDumpRate.SetUnitCategory(model::ucBallastDumpRate);

    m_gliderUser.Init();
    // The select item must sit on the stored polar before Reset and before any Init, since Init
    // reads the chosen entry from it.
    SelectStoredPolar();
    Reset();
}

DialogPolar::~DialogPolar() = default;

int16_t DialogPolar::GetCount() const {
    return itLast;
}

menu::AbstractItem* DialogPolar::GetItem(int16_t iIndex) {
    switch (iIndex) {
        case itTitle:
            return &m_itemTitle;
        case itPolar:
            return &m_itemSBPolar;
        case itA:
        case itB:
        case itC:
            // Rows itA, itB and itC map to m_itemCoef[0..2]. The ballast dump rate item has no
            // row, and every unnamed index gets the empty item.
            return &m_itemCoef[iIndex - itA];
        case itEmpty:
            return &m_itemEmptyMass;
        case itReference:
            return &m_itemReference;
        case itMax:
            return &m_itemMax;
        case itWing:
            return &m_itemWingArea;
        case itExit:
            return &m_itemExit;
        default:
            return &m_itemEmpty;
    }
}

void DialogPolar::SelectStoredPolar() {
    const set::AbstractSettings& rSettings = SetupSettings();
    // Kept as read. Only the positions below are corrected.
    m_iStoredIndex = rSettings.GetGlider().GetPolarIndex();
    // Any negative index is the user polar; one beyond the list the first type, as the
    // active polar takes it.
    int32_t iIndex = m_iStoredIndex;
    if (iIndex < 0) {
        iIndex = -1;
    } else if (iIndex >= SelectBoxPolar::GetGliderSimpleDataCon().GetCount()) {
        iIndex = 0;
    }
    // Example: stored index -1 puts the box on row 2 and the select item on 0. Stored index 5 puts
    // them on rows 8 and 6. An index past the list's end is treated as 0, so rows 3 and 1.
    m_sbPolars.SetCurrentIndex(static_cast<int16_t>(iIndex + c_iFirstTypeRow));
    m_itemSBPolar.SetCurrentItem(static_cast<int16_t>(iIndex + 1));
}

int32_t DialogPolar::GetChosenIndex() const {
    // Undoes the +3 offset: row 2 gives -1 (user polar), row 3 gives type 0.
    return m_itemSBPolar.GetSelectedIndex() - c_iFirstTypeRow;
}

void DialogPolar::Init() {
    SelectStoredPolar();
    m_bIsNewPolar = false;
    Init(false);
}

void DialogPolar::Init(bool bNewPolar) {
    for (int i = 0; i < 3; ++i) {
        m_itemCoef[i].SetRange(settings::Glider::c_rCoefficient.fLow, settings::Glider::c_rCoefficient.fHigh);
    }
    // Ranges are set again on every Init, so a change of the user's units since construction is
    // picked up.
    const int32_t iMassMin = LowestMass();
    const int32_t iMassMax = UserLimit(set::AbstractSettings::c_fMassHigh, model::ucMass);
    m_itemEmptyMass.SetRange(iMassMin, iMassMax);
    m_itemReference.SetRange(iMassMin, iMassMax);
    m_itemMax.SetRange(iMassMin, iMassMax);
    const settings::FloatRange& rWing = settings::Glider::c_rWingArea;
    m_itemWingArea.SetRange(SetupModel().Convert(rWing.fLow, model::ucArea, true),
                            SetupModel().Convert(rWing.fHigh, model::ucArea, true));

    const set::AbstractSettings& rSettings = SetupSettings();
    const settings::Glider& rGlider = rSettings.GetGlider();
    const int32_t iIndex = GetChosenIndex();
    const glider::GliderSimpleData* pEntry = nullptr;
    if (iIndex < 0) {
        m_gliderUser.Init();
        m_gliderUser.m_pcName = rGlider.GetName();
        // The entry holds coefficients times 100 as integers. For example, a stored A of 1.234
        // becomes 123.
        m_gliderUser.m_iA = common::Round(100.0f * rGlider.GetUserA());
        m_gliderUser.m_iB = common::Round(100.0f * rGlider.GetUserB());
        m_gliderUser.m_iC = common::Round(100.0f * rGlider.GetUserC());
        m_gliderUser.m_iEmptyMass = EntryMass(rGlider.GetUserEmpty());
        m_gliderUser.m_iRefMass = EntryMass(rGlider.GetUserRef());
        m_gliderUser.m_iMaxMass = EntryMass(rGlider.GetUserMax());
        m_gliderUser.m_fWingArea = std::isnan(rGlider.GetUserWing()) ? 0.0f : rGlider.GetUserWing();
        m_bUserPolar = true;
        pEntry = &m_gliderUser;
    } else {
        pEntry = SelectBoxPolar::GetGliderSimpleDataCon().GetData(iIndex);
        if (pEntry == nullptr) {
            // An index the list does not give falls back to the first type, matching
            // SelectStoredPolar's handling of an index beyond the list.
            pEntry = SelectBoxPolar::GetGliderSimpleDataCon().GetData(0);
        }
        m_bUserPolar = false;
    }
    // Both branches leave an entry: m_gliderUser, a listed type or type 0.
    assert(pEntry != nullptr);

    const glider::GliderSimple& rPolar = pEntry->GetAsGliderSimple();
    float afCoef[3] = {rPolar.GetNormalizedA(), rPolar.GetNormalizedB(), rPolar.GetNormalizedC()};
    float fEntryEmpty = pEntry->GetEmptyMass();
    float fRef = pEntry->GetReferenceMass();
    float fMax = pEntry->GetMaxMass();
    if (m_bUserPolar) {
        // The rows show the stored values themselves, so that a row left alone keeps its
        // value exactly; what the entry does not give shows its default.
        afCoef[0] = rGlider.GetUserA();
        afCoef[1] = rGlider.GetUserB();
        afCoef[2] = rGlider.GetUserC();
        // A stored mass that rounded to entry value 0 (not given) shows the entry's default
        // instead.
        fEntryEmpty = m_gliderUser.m_iEmptyMass != 0 ? rGlider.GetUserEmpty() : fEntryEmpty;
        fRef = m_gliderUser.m_iRefMass != 0 ? rGlider.GetUserRef() : fRef;
        fMax = m_gliderUser.m_iMaxMass != 0 ? rGlider.GetUserMax() : fMax;
    }
    for (int i = 0; i < 3; ++i) {
        m_valueCoef[i].Load(m_itemCoef[i], afCoef[i], model::ucNoUnit, true);
    }
    // The empty mass row shows the stored empty mass unless a glider was just chosen. Then it
    // shows the chosen entry's own value.
    m_valueEmpty.Load(m_itemEmptyMass, bNewPolar ? fEntryEmpty : rGlider.GetUserEmpty(), model::ucMass);
    m_valueReference.Load(m_itemReference, fRef, model::ucMass);
    m_valueMax.Load(m_itemMax, fMax, model::ucMass);
    m_valueWing.Load(m_itemWingArea, pEntry->GetWingArea(), model::ucArea, true);

    for (int i = 0; i < 3; ++i) {
        // Only the user polar's coefficients, masses and wing area can be edited. The empty mass
        // row is open for every glider.
        m_itemCoef[i].SetEnabled(m_bUserPolar);
    }
    m_itemReference.SetEnabled(m_bUserPolar);
    m_itemMax.SetEnabled(m_bUserPolar);
    m_itemWingArea.SetEnabled(m_bUserPolar);
    m_itemEmptyMass.SetEnabled(true);

    m_valueDumpRate.Load(m_itemBallastDumpRate, rSettings.GetSystem().GetBallastDumpFlow(), model::ucNoUnit);
    // The freshly loaded rows become the state a refused step returns to.
    AcceptShownRows();
}

void DialogPolar::UpdateOnEdited() {
    if (GetCurrentIndex() == itPolar) {
        // A glider chosen, the one shown included: the rows show its own values, and what
        // was edited before is gone.
        m_bIsNewPolar = true;
        // Clears every edit mark before marking the polar row, so UpdateOnExit sees the choice and
        // nothing typed for the previous glider.
        ClearEdited();
        MarkEdited(itPolar);
        Init(true);
        Reset();
        return;
    }
    // Any other edit means the rows no longer match the chosen glider's own values, which decides
    // the argument of UpdatePolar on exit.
    m_bIsNewPolar = false;
    RefuseUnflyableStep();
}

float DialogPolar::GetRowValue(int16_t iRow) const {
    switch (iRow) {
        case itEmpty:
            // Mass rows edit integers in the user's unit. Conversion to stored values happens in
            // SetupValue::Shown.
            return static_cast<float>(m_itemEmptyMass.GetValue());
        case itReference:
            return static_cast<float>(m_itemReference.GetValue());
        case itMax:
            return static_cast<float>(m_itemMax.GetValue());
        case itWing:
            return m_itemWingArea.GetValue();
        default:
            assert(iRow >= itA && iRow <= itC);
            return m_itemCoef[iRow - itA].GetValue();
    }
}

void DialogPolar::SetRowValue(int16_t iRow, float fValue) {
    switch (iRow) {
        case itEmpty:
            // Mass rows round to whole units. For example, 72.6 shows as 73.
            m_itemEmptyMass.SetValue(common::Round(fValue), false);
            break;
        case itReference:
            m_itemReference.SetValue(common::Round(fValue), false);
            break;
        case itMax:
            m_itemMax.SetValue(common::Round(fValue), false);
            break;
        case itWing:
            m_itemWingArea.SetValue(fValue);
            break;
        default:
            assert(iRow >= itA && iRow <= itC);
            m_itemCoef[iRow - itA].SetValue(fValue);
            break;
    }
}

void DialogPolar::AcceptShownRows() {
    // Relies on rows itA..itWing being consecutive in ItemType. Index iRow - itA runs 0..6 over
    // m_afAccepted.
    for (int16_t iRow = itA; iRow <= itWing; ++iRow) {
        m_afAccepted[iRow - itA] = GetRowValue(iRow);
    }
    m_bAcceptedFlyable = IsShownPolarFlyable();
}

void DialogPolar::RefuseUnflyableStep() {
    const int16_t iRow = GetCurrentIndex();
    // The select row, the exit row and the empty rows hold no polar value, so they are not
    // checked.
    if (iRow < itA || iRow > itWing) {
        return;
    }
    if (iRow != itEmpty && iRow != itReference && iRow != itMax) {
        // Two decimals, as the row shows them: steps add up float errors (0.00 as 1e-9).
        SetRowValue(iRow, ToDecimals(GetRowValue(iRow), 2));
    }
    // Only a step that turns a flyable polar unflyable is undone. A type's rows are disabled, so
    // the check applies only to the user polar.
    if (m_bUserPolar && m_bAcceptedFlyable && !IsShownPolarFlyable()) {
        SetRowValue(iRow, m_afAccepted[iRow - itA]);
        TellCannotFly();
    }
    // Whether the step was kept or undone, the rows now shown become the new accepted state.
    AcceptShownRows();
}

void DialogPolar::GetShownPolar(settings::Glider& rGlider) const {
    rGlider.SetUserA(m_valueCoef[0].Shown(m_itemCoef[0]));
    rGlider.SetUserB(m_valueCoef[1].Shown(m_itemCoef[1]));
    rGlider.SetUserC(m_valueCoef[2].Shown(m_itemCoef[2]));
    rGlider.SetUserEmpty(m_valueEmpty.Shown(m_itemEmptyMass));
    rGlider.SetUserRef(m_valueReference.Shown(m_itemReference));
    rGlider.SetUserMax(m_valueMax.Shown(m_itemMax));
    rGlider.SetUserWing(m_valueWing.Shown(m_itemWingArea));
}

bool DialogPolar::IsShownPolarFlyable() const {
    // A copy of the stored glider settings with only the seven user polar fields replaced, so the
    // check sees the other settings as stored.
    settings::Glider shown = SetupSettings().GetGlider();
    GetShownPolar(shown);
    return set::AbstractSettings::IsUserPolarUsable(shown);
}

namespace {

bool IsSame(float f1, float f2) {
    // NaN compares unequal to itself. Treating two NaNs as equal keeps an unset value from
    // counting as changed.
    return f1 == f2 || (std::isnan(f1) && std::isnan(f2));
}

}  // namespace

void DialogPolar::GetPolarRows(PolarRow (&aRows)[c_iPolarRows]) const {
    using G = settings::Glider;
    // One table drives both GetStoredPolar and UpdateOnExit, so the same seven fields are read and
    // written in the same order.
    const PolarRow aAll[c_iPolarRows] = {
        {itA, &m_valueCoef[0], &G::GetUserA, &G::SetUserA},
        {itB, &m_valueCoef[1], &G::GetUserB, &G::SetUserB},
        {itC, &m_valueCoef[2], &G::GetUserC, &G::SetUserC},
        {itEmpty, &m_valueEmpty, &G::GetUserEmpty, &G::SetUserEmpty},
        {itReference, &m_valueReference, &G::GetUserRef, &G::SetUserRef},
        {itMax, &m_valueMax, &G::GetUserMax, &G::SetUserMax},
        {itWing, &m_valueWing, &G::GetUserWing, &G::SetUserWing},
    };
    std::copy(std::begin(aAll), std::end(aAll), aRows);
}

void DialogPolar::GetStoredPolar(settings::Glider& rGlider) const {
    settings::Glider shown = rGlider;
    GetShownPolar(shown);
    PolarRow aRows[c_iPolarRows];
    GetPolarRows(aRows);
    for (const PolarRow& r : aRows) {
        // A row left alone is copied only if memory still holds what was loaded. A value memory
        // took from elsewhere since then keeps memory's.
        if (IsEdited(r.iRow) || IsSame((rGlider.*r.pfGet)(), r.pValue->GetLoaded())) {
            (rGlider.*r.pfSet)((shown.*r.pfGet)());
        }
    }
}

void DialogPolar::UpdateOnExit() {
    set::AbstractSettings& rSettings = SetupSettings();
    // The dump rate is never a row: it stays as memory holds it.
    const int32_t iIndex = GetChosenIndex();
    // Set only by UpdateOnEdited after a glider was chosen, including the one already shown.
    const bool bChosen = IsEdited(itPolar);
    settings::Glider& rGlider = rSettings.GetGlider();
    settings::Glider stored = rGlider;
    GetStoredPolar(stored);
    // Built-in types always pass. Only the merged user polar is tested, the same record that would
    // be stored.
    const bool bFlyable = iIndex >= 0 || set::AbstractSettings::IsUserPolarUsable(stored);
    if (!bFlyable) {
        // Left with user polar rows that cannot fly: neither they nor the choice are stored,
        // and the glider settings keep what they held.
        TellCannotFly();
    }
    // A visit changes nothing by itself: the glider settings stay as stored, whatever they hold.
    if (!bFlyable || !IsAnyEdited()) {
        ClearEdited();
        return;
    }

    const float fEmpty = m_valueEmpty.Shown(m_itemEmptyMass);
    PolarRow aRows[c_iPolarRows];
    GetPolarRows(aRows);
    // The user polar rows edited, and those left alone that show another value than memory
    // holds (clamped to their range): the polar checked is the one stored.
    bool abWritten[c_iPolarRows] = {};
    // The loop condition leaves every flag false for a built-in type, so its rows never overwrite
    // the user polar fields.
    for (int i = 0; i < c_iPolarRows && iIndex < 0; ++i) {
        const PolarRow& row = aRows[i];
        // Compares the merged record with memory, so a row left alone is rewritten only when
        // loading clamped or rounded it to another value.
        abWritten[i] = IsEdited(row.iRow) || !IsSame((rGlider.*row.pfGet)(), (stored.*row.pfGet)());
    }
    // What the pilot chose and edited, each a value set whatever it is: a type chosen brings
    // its index and its own empty mass (unless the row was edited since), the user polar its
    // index and its rows.
    rSettings.Set(rGlider, [&](settings::Glider& r) {
        for (int i = 0; i < c_iPolarRows; ++i) {
            const PolarRow& row = aRows[i];
            if (abWritten[i]) {
                (r.*row.pfSet)((stored.*row.pfGet)());
            }
        }
        // The empty mass row belongs to the type only when the type was just chosen or the row was
        // edited.
        if (iIndex >= 0 && (bChosen || IsEdited(itEmpty))) {
            r.SetUserEmpty(fEmpty);
        }
        if (bChosen) {
            r.SetPolarIndex(iIndex);
        }
    });
    // A user polar brings no empty mass of its own: a type that stays flies with the stored one.
    rSettings.UpdatePolar(iIndex >= 0 && m_bIsNewPolar);
    // Clearing the marks ends the visit: the next visit starts with nothing counted as edited.
    ClearEdited();
}

}  // namespace dialog
