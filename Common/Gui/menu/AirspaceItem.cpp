#include "Common/Gui/menu/AirspaceItem.h"

#include <cstdio>

#include "Common/Application/AbstractModel.h"
#include "Common/MathEx.h"
#include "gui/src/common/ApplicationObjects.h"

namespace menu {

AirspaceItem::AirspaceItem() : AbstractItem() {
    SetType(mitAirspace);
}

AirspaceItem::~AirspaceItem() = default;

bool AirspaceItem::IsDoubleSize() const {
    return true;
}

bool AirspaceItem::HasLineEditor() const {
    return false;
}

void AirspaceItem::GetLimit(touchgfx::Unicode::UnicodeChar* pach, uint16_t uiLen, cub::AltAttr eAttr, uint16_t uiValue) const {
    if (pach == nullptr || uiLen == 0) {
        return;
    }
    char achValue[16];
    if (eAttr == cub::aaFL) {
        std::snprintf(achValue, sizeof(achValue), "FL%i", static_cast<int>(uiValue));
        touchgfx::Unicode::strncpy(pach, achValue, uiLen);
        return;
    }
    const model::AbstractModel* pModel = core::ApplicationObjects::GetInstance().GetModel();
    float fValue = static_cast<float>(uiValue);
    const char* pchUnit = "";
    if (pModel != nullptr) {
        fValue = pModel->Convert(fValue, model::ucAltitude, true);
        pchUnit = pModel->GetUnitString(model::ucAltitude);
    }
    // At most 9 characters for the number.
    std::snprintf(achValue, 10, "%i", common::Round(fValue));
    uint16_t uiUsed = touchgfx::Unicode::strncpy(pach, achValue, uiLen);
    uiUsed = static_cast<uint16_t>(uiUsed + touchgfx::Unicode::strncpy(pach + uiUsed, pchUnit, static_cast<uint16_t>(uiLen - uiUsed)));
    if (eAttr == cub::aaAGL) {
        touchgfx::Unicode::strncpy(pach + uiUsed, " AGL", static_cast<uint16_t>(uiLen - uiUsed));
    }
}

}  // namespace menu
