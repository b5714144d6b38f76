// A stored value as a setup row shows it: converted to the user's unit, and for whole-number
// rows rounded and clamped to the row's range. The row remembers what it was given, so a
// value the user did not change can be written back exactly as it was stored.
#pragma once

#include <cstdint>

#include "Common/Application/UnitCategory.h"
#include "Common/Gui/menu/EditIntItem.h"

namespace model {
class AbstractModel;
}
namespace set {
class AbstractSettings;
}

namespace dialog {

// The model hub and its settings, from the application objects.
model::AbstractModel& SetupModel();
set::AbstractSettings& SetupSettings();

// A range limit in SI converted to the user's unit and truncated to a whole number.
int32_t UserLimit(float fSI, model::UnitCategory eUC);
// A value in SI converted to the user's unit and rounded to a whole number.
int32_t UserRounded(float fSI, model::UnitCategory eUC);

class SetupValue {
public:
    SetupValue();

    // Shows fSI (SI) in the row in the user's unit of eUC (ucNoUnit: as it is), rounded
    // (or truncated when bRound is false).
    void Load(menu::EditIntItem& rItem, float fSI, model::UnitCategory eUC, bool bRound = true);
    void Load(menu::EditFloatItem& rItem, float fSI, model::UnitCategory eUC);

    // The SI value to store. While the row shows what Load gave it, the stored value comes
    // back unchanged when the row had to clamp it or when bKeepUnchanged is set; otherwise
    // the row's value converted back to SI.
    float Store(const menu::EditIntItem& rItem, bool bKeepUnchanged) const;
    float Store(const menu::EditFloatItem& rItem, bool bKeepUnchanged) const;

    // The row still shows what Load gave it.
    bool IsUnchanged(const menu::EditIntItem& rItem) const { return rItem.GetValue() == m_iShown; }
    bool IsUnchanged(const menu::EditFloatItem& rItem) const { return rItem.GetValue() == m_fShown; }
    // The stored value lay outside the row's range (or was not a number).
    bool WasClamped() const { return m_bClamped; }
    float GetLoaded() const { return m_fLoaded; }

private:
    float m_fLoaded;
    model::UnitCategory m_eUC;
    int32_t m_iShown;
    float m_fShown;
    bool m_bClamped;
};

}  // namespace dialog
