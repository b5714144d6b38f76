/*
 * Maps unit categories to a table of titles and unit names, which both the shared select box and
 * the row items read. GetItem points the shared box at a row before handing that row out. Init
 * selects each row's stored option, and UpdateOnExit writes the edited categories back in one
 * system-settings update.
 */
#include "Common/Gui/dialog/DialogUnits.h"

#include <cassert>

#include <images/BitmapDatabase.hpp>
#include <texts/TextKeysAndLanguages.hpp>

#include "Common/Application/AbstractSettings.h"
#include "Common/Gui/dialog/SetupValue.h"

namespace dialog {

namespace {

// One table entry: the category title, how many unit names are valid, and the names in
// stored-option order.
struct CategoryUnits {
    touchgfx::TypedTextId uiText;
    int16_t iCount;
    const char* apcUnit[4];
};

// Indexed by unit category 0..9 (0 unused). The degree sign is the single byte 0xB0.
const CategoryUnits c_aUnits[model::ucLast] = {
    {T_D_SETUP_EMPTY, 0, {nullptr, nullptr, nullptr, nullptr}},
    {T_S_UNITS_ALTITUDE, 2, {"m", "ft", nullptr, nullptr}},
    {T_S_UNITS_CLIMB_RATE, 2, {"m/s", "kts", nullptr, nullptr}},
    {T_S_UNITS_DISTANCE, 3, {"km", "nm", "mi", nullptr}},
    {T_S_UNITS_SPEED, 3, {"km/h", "mph", "kts", nullptr}},
    {T_S_UNITS_WIND_SPEED, 4, {"km/h", "mph", "kts", "m/s"}},
    {T_S_UNITS_PRESSURE, 2, {"hPa", "inHg", nullptr, nullptr}},
    {T_S_UNITS_TEMPERATURE, 2, {"\xB0" "C", "\xB0" "F", nullptr, nullptr}},
    {T_S_UNITS_MASS, 2, {"kg", "lb", nullptr, nullptr}},
    {T_S_UNITS_AREA, 2, {"m2", "ft2", nullptr, nullptr}},
};

// Altitude through area, the categories whose table entry has units.
bool IsListed(model::UnitCategory eUC) {
    return eUC >= model::ucAltitude && eUC <= model::ucArea;
}

// Writes one option through the setter of its category; mass is stored through the weight setter.
// An unlisted category trips the assert, and it writes nothing when asserts are compiled out.
void SetUnit(settings::Units& rUnits, model::UnitCategory eUC, uint8_t uiOption) {
    switch (eUC) {
        case model::ucAltitude:
            rUnits.SetAltitude(uiOption);
            break;
        case model::ucVario:
            rUnits.SetVario(uiOption);
            break;
        case model::ucDistance:
            rUnits.SetDistance(uiOption);
            break;
        case model::ucSpeed:
            rUnits.SetSpeed(uiOption);
            break;
        case model::ucWindSpeed:
            rUnits.SetWindSpeed(uiOption);
            break;
        case model::ucPressure:
            rUnits.SetPressure(uiOption);
            break;
        case model::ucTemperature:
            rUnits.SetTemperature(uiOption);
            break;
        case model::ucMass:
            rUnits.SetWeight(uiOption);
            break;
        case model::ucArea:
            rUnits.SetArea(uiOption);
            break;
        default:
            assert(1 == 0);
            break;
    }
}

}  // namespace

// ---------------------------------------------------------------------------
// SelectBoxUnits

SelectBoxUnits::SelectBoxUnits() : m_eUC(model::ucLast) {}

// A rejected category leaves the previous one in place, so the box keeps listing the entry it had.
void SelectBoxUnits::SetCategory(model::UnitCategory eUC) {
    if (!IsListed(eUC)) {
        assert(1 == 0);
        return;
    }
    m_eUC = eUC;
    SetTitle(c_aUnits[eUC].uiText, BITMAP_D_ICON_UNITS_21_ID);
}

// Before any accepted SetCategory the box holds ucLast and lists nothing.
int16_t SelectBoxUnits::GetEntryCount() const {
    if (!IsListed(m_eUC)) {
        assert(1 == 0);
        return 0;
    }
    return c_aUnits[m_eUC].iCount;
}

// i must lie below GetEntryCount(), because the unused slots of apcUnit are null.
const char* SelectBoxUnits::GetEntryText(int16_t i) const {
    return c_aUnits[m_eUC].apcUnit[i];
}

// ---------------------------------------------------------------------------
// DialogUnits

DialogUnits::DialogUnits() : m_aSB(), m_sbUnits() {
    m_itemTitle.Set(T_D_SETUP_UNITS, BITMAP_D_ICON_UNITS_21_ID);
    m_itemExit.Set(T_D_SETUP_EXIT, BITMAP_D_ICON_CANCEL_32_ID);
    // Each listed category, area included, gets its row item titled from the table.
    for (int i = model::ucAltitude; i <= model::ucArea; ++i) {
        m_aSB[i].Set(c_aUnits[i].uiText, -1);
    }
    m_sbUnits.SetParent(this);
    // Gives the shared box a listed category before the first GetItem call.
    m_sbUnits.SetCategory(model::ucAltitude);
    Reset();
}

DialogUnits::~DialogUnits() = default;

int16_t DialogUnits::GetCount() const {
    return itLast;
}

menu::AbstractItem* DialogUnits::GetItem(int16_t iIndex) {
    if (iIndex == itTitle) {
        return &m_itemTitle;
    }
    if (iIndex >= itAltitude && iIndex <= itMass) {
        // For example, row itDistance, which is 4, takes category 3, the table entry with km, nm
        // and mi.
        const int iCategory = iIndex - 1;
        m_sbUnits.SetCategory(static_cast<model::UnitCategory>(iCategory));
        // Attaching the shared box here is what makes its list show this row's units when the row
        // is opened.
        m_aSB[iCategory].SetMenu(&m_sbUnits);
        return &m_aSB[iCategory];
    }
    if (iIndex == itExit) {
        return &m_itemExit;
    }
    return &m_itemEmpty;
}

void DialogUnits::Init() {
    const settings::Units& rUnits = SetupSettings().GetSystem().GetUnits();
    // Each stored option is used directly as the select index; area is loaded as well, although no
    // row shows it.
    m_aSB[model::ucAltitude].SetCurrentItem(rUnits.GetAltitude());
    m_aSB[model::ucVario].SetCurrentItem(rUnits.GetVario());
    m_aSB[model::ucDistance].SetCurrentItem(rUnits.GetDistance());
    m_aSB[model::ucSpeed].SetCurrentItem(rUnits.GetSpeed());
    m_aSB[model::ucWindSpeed].SetCurrentItem(rUnits.GetWindSpeed());
    m_aSB[model::ucPressure].SetCurrentItem(rUnits.GetPressure());
    m_aSB[model::ucTemperature].SetCurrentItem(rUnits.GetTemperature());
    m_aSB[model::ucMass].SetCurrentItem(rUnits.GetWeight());
    m_aSB[model::ucArea].SetCurrentItem(rUnits.GetArea());
}

void DialogUnits::UpdateOnExit() {
    set::AbstractSettings& rSettings = SetupSettings();
    // All edited categories are written within a single Set call on the system record.
    rSettings.Set(rSettings.GetSystem(), [this](set::System& r) {
        // Row k is unit category k - 1.
        for (int16_t iRow = itAltitude; iRow <= itMass; ++iRow) {
            if (IsEdited(iRow)) {
                const int iCategory = iRow - 1;
                SetUnit(r.GetUnits(), static_cast<model::UnitCategory>(iCategory),
                        static_cast<uint8_t>(m_aSB[iCategory].GetCurrentItem()));
            }
        }
    });
    // Edit marks are cleared so that a later visit writes only what that visit changes.
    ClearEdited();
}

}  // namespace dialog
