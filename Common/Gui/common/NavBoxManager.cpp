/*
 * Fills the title, value and unit buffers of a navbox by copying narrow strings into touchgfx wide
 * characters, cut at the sizes below; values and units come from the application model.
 */
#include "Common/Gui/common/NavBoxManager.h"

#include <cassert>

#include "Common/Application/AbstractModel.h"
#include "Common/Application/ModelNavbox.h"
#include "gui/src/common/ApplicationObjects.h"

namespace core {

namespace {
const uint16_t c_uiTitleSize = 8;
const uint16_t c_uiValueSize = 8;
const uint16_t c_uiUnitSize = 5;
}  // namespace

NavBoxManager& NavBoxManager::GetInstance() {
    // Built on the first call and shared afterwards.
    static NavBoxManager s_instance;
    return s_instance;
}

void NavBoxManager::GetTitle(data::eIndVarSCBox eType, touchgfx::Unicode::UnicodeChar* pTitle) {
    touchgfx::Unicode::strncpy(pTitle, data::GetNavBoxTitle(eType), c_uiTitleSize);
}

void NavBoxManager::GetData(data::eIndVarSCBox eType, touchgfx::Unicode::UnicodeChar* pValue,
                            touchgfx::Unicode::UnicodeChar* pUnit) {
    model::AbstractModel* pModel = ApplicationObjects::GetInstance().GetModel();
    assert(pModel != nullptr);
    // Starts with no unit; GetNavboxValueUnit gets its address, and the unit text below is looked
    // up for whatever category it leaves there.
    model::UnitCategory eUC = model::ucNoUnit;
    // Texts are copied as plain characters (Latin-1 bytes widened), never used as a format.
    touchgfx::Unicode::strncpy(pValue, data::GetNavboxValueUnit(eType, pModel, &eUC), c_uiValueSize);
    // The QNH altitude in feet always shows ft, whatever category came back.
    const char* pcUnit = eType == data::indAltQNHft ? "ft" : pModel->GetUnitString(eUC);
    touchgfx::Unicode::strncpy(pUnit, pcUnit, c_uiUnitSize);
}

}  // namespace core
