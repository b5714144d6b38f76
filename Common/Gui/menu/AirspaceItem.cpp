/*
 * Turns one nearby airspace entry into the texts of a double-size, read-only list row. Every
 * getter goes through ZoneOf, so a row with no entry shows the Other type and no class, and leaves
 * the limit buffers untouched. GetFloor and GetCeiling both pass the zone's altitude attribute and
 * raw value to GetLimit, which writes flight-level, converted or above-ground text.
 */
#include "Common/Gui/menu/AirspaceItem.h"

#include <cstdio>

#include <texts/TextKeysAndLanguages.hpp>

#include "Common/Application/AbstractModel.h"
#include "Common/MathEx.h"
#include "gui/src/common/ApplicationObjects.h"

namespace menu {

AirspaceItem::AirspaceItem() : AbstractItem(), m_pAsItem(nullptr) {
    // The entry pointer stays null until SetAirspaceItem is called.
    SetType(mitAirspace);
}

AirspaceItem::~AirspaceItem() = default;

bool AirspaceItem::IsDoubleSize() const {
    return true;
}

bool AirspaceItem::HasLineEditor() const {
    return false;
}

namespace {

// Folds both null cases into one: no item gives null, otherwise whatever zone the item holds.
const data::Zone* ZoneOf(const data::ActiveAirspace::Item* pAsItem) {
    return pAsItem != nullptr ? pAsItem->GetZone() : nullptr;
}

}  // namespace

touchgfx::TypedTextId AirspaceItem::GetTypeTextId() const {
    const data::Zone* pZone = ZoneOf(m_pAsItem);
    // A missing zone becomes atUnknown, which no case matches, so it falls through to the Other
    // text like any type not listed.
    switch (pZone != nullptr ? pZone->GetType() : cub::atUnknown) {
        case cub::atCTR:
            return T_MENUITEM_AS_CTR;
        case cub::atR:
            return T_MENUITEM_AS_R;
        case cub::atP:
            return T_MENUITEM_AS_P;
        case cub::atD:
            return T_MENUITEM_AS_D;
        case cub::atTRA:
            return T_MENUITEM_AS_TRA;
        case cub::atTMA:
            return T_MENUITEM_AS_TMA;
        case cub::atTIZ:
            return T_MENUITEM_AS_TIZ;
        case cub::atAWY:
            return T_MENUITEM_AS_AIRWAY;
        case cub::atCTA:
            return T_MENUITEM_AS_CTA;
        case cub::atGliderSec:
            return T_MENUITEM_AS_GLIDER;
        case cub::atTMZ:
            return T_MENUITEM_AS_TMZ;
        case cub::atMATZ:
            return T_MENUITEM_AS_MILITARY;
        default:
            return T_MENUITEM_AS_OTHER;
    }
}

touchgfx::TypedTextId AirspaceItem::GetClassTextId() const {
    const data::Zone* pZone = ZoneOf(m_pAsItem);
    // Likewise a missing zone, or a class outside A to G, reaches the default and gives text id 0.
    switch (pZone != nullptr ? pZone->GetClass() : cub::acUnknown) {
        case cub::acA:
            return T_MENUITEM_AS_CLASSA;
        case cub::acB:
            return T_MENUITEM_AS_CLASSB;
        case cub::acC:
            return T_MENUITEM_AS_CLASSC;
        case cub::acD:
            return T_MENUITEM_AS_CLASSD;
        case cub::acE:
            return T_MENUITEM_AS_CLASSE;
        case cub::acF:
            return T_MENUITEM_AS_CLASSF;
        case cub::acG:
            return T_MENUITEM_AS_CLASSG;
        default:
            return 0;
    }
}

void AirspaceItem::GetFloor(touchgfx::Unicode::UnicodeChar* pach, uint16_t uiLen) const {
    const data::Zone* pZone = ZoneOf(m_pAsItem);
    if (pZone != nullptr) {
        GetLimit(pach, uiLen, pZone->GetFloorAttr(), pZone->GetFloor());
    }
}

void AirspaceItem::GetCeiling(touchgfx::Unicode::UnicodeChar* pach, uint16_t uiLen) const {
    const data::Zone* pZone = ZoneOf(m_pAsItem);
    if (pZone != nullptr) {
        GetLimit(pach, uiLen, pZone->GetCeilingAttr(), pZone->GetCeiling());
    }
}

void AirspaceItem::GetLimit(touchgfx::Unicode::UnicodeChar* pach, uint16_t uiLen, cub::AltAttr eAttr, uint16_t uiValue) const {
    if (pach == nullptr || uiLen == 0) {
        return;
    }
    char achValue[16];
    // A flight level keeps the stored number without unit conversion: a value of 95 with aaFL
    // writes FL95.
    if (eAttr == cub::aaFL) {
        std::snprintf(achValue, sizeof(achValue), "FL%i", static_cast<int>(uiValue));
        touchgfx::Unicode::strncpy(pach, achValue, uiLen);
        return;
    }
    const model::AbstractModel* pModel = core::ApplicationObjects::GetInstance().GetModel();
    float fValue = static_cast<float>(uiValue);
    const char* pchUnit = "";
    // Without a model the stored value is written as it is, with an empty unit text.
    if (pModel != nullptr) {
        fValue = pModel->Convert(fValue, model::ucAltitude, true);
        pchUnit = pModel->GetUnitString(model::ucAltitude);
    }
    // At most 9 characters for the number.
    std::snprintf(achValue, 10, "%i", common::Round(fValue));
    // uiUsed counts the units already written, so each further piece is copied behind the previous
    // one into the space left, uiLen - uiUsed.
    uint16_t uiUsed = touchgfx::Unicode::strncpy(pach, achValue, uiLen);
    uiUsed = static_cast<uint16_t>(uiUsed + touchgfx::Unicode::strncpy(pach + uiUsed, pchUnit, static_cast<uint16_t>(uiLen - uiUsed)));
    // The AGL suffix follows the unit text; other attributes add nothing after it.
    if (eAttr == cub::aaAGL) {
        touchgfx::Unicode::strncpy(pach + uiUsed, " AGL", static_cast<uint16_t>(uiLen - uiUsed));
    }
}

}  // namespace menu
