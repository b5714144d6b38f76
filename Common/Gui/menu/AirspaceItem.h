// A row of the airspace list: one zone near the glider with its type, class and limits.
#pragma once

#include <cstdint>

#include <touchgfx/Unicode.hpp>

#include "Common/Application/ActiveAirspace.h"
#include "Common/Application/CUBTypes.h"
#include "Common/Gui/menu/AbstractItem.h"

namespace menu {

class AirspaceItem : public AbstractItem {
public:
    AirspaceItem();
    ~AirspaceItem() override;

    bool IsDoubleSize() const override;
    bool HasLineEditor() const override;

    // The zone entry shown; not owned, may be null.
    void SetAirspaceItem(const data::ActiveAirspace::Item* pAsItem) { m_pAsItem = pAsItem; }
    const data::ActiveAirspace::Item* GetAirspaceItem() const { return m_pAsItem; }
    // Text of the zone's type (Other without a zone) and of its class (0 for none).
    touchgfx::TypedTextId GetTypeTextId() const;
    touchgfx::TypedTextId GetClassTextId() const;
    // The zone's floor and ceiling as GetLimit writes them; nothing without a zone.
    void GetFloor(touchgfx::Unicode::UnicodeChar* pach, uint16_t uiLen) const;
    void GetCeiling(touchgfx::Unicode::UnicodeChar* pach, uint16_t uiLen) const;

    // Text of one airspace limit into pach, a buffer of uiLen units (terminator
    // included): "FL" and the raw value for a flight level, else the value in the
    // user's altitude unit with the unit text, and " AGL" above ground. Null pach: nothing.
    void GetLimit(touchgfx::Unicode::UnicodeChar* pach, uint16_t uiLen, cub::AltAttr eAttr, uint16_t uiValue) const;

private:
    const data::ActiveAirspace::Item* m_pAsItem;
};

}  // namespace menu
