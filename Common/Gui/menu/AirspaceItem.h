// A row of the airspace list: one zone near the glider with its type, class and limits.
#pragma once

#include <cstdint>

#include <touchgfx/Unicode.hpp>

#include "Common/Application/CUBTypes.h"
#include "Common/Gui/menu/AbstractItem.h"

namespace menu {

class AirspaceItem : public AbstractItem {
public:
    AirspaceItem();
    ~AirspaceItem() override;

    bool IsDoubleSize() const override;
    bool HasLineEditor() const override;

    // Text of one airspace limit into pach, a buffer of uiLen units (terminator
    // included): "FL" and the raw value for a flight level, else the value in the
    // user's altitude unit with the unit text, and " AGL" above ground. Null pach: nothing.
    void GetLimit(touchgfx::Unicode::UnicodeChar* pach, uint16_t uiLen, cub::AltAttr eAttr, uint16_t uiValue) const;
};

}  // namespace menu
