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
// f rounded to iDecimals decimals (halves away from zero).
float ToDecimals(float f, int8_t iDecimals);

class SetupValue {
public:
    SetupValue();

    // Shows fSI (SI) in the row in the user's unit of eUC (ucNoUnit: as it is), rounded
    // (or truncated when bRound is false); not a number shows as 0, both within the row's
    // range.
    void Load(menu::EditIntItem& rItem, float fSI, model::UnitCategory eUC, bool bRound = true);
    // With bToDecimals the row holds the value rounded to its decimals, as it shows it.
    void Load(menu::EditFloatItem& rItem, float fSI, model::UnitCategory eUC, bool bToDecimals = false);

    // The SI value to store. While the row shows what Load gave it, the stored value comes
    // back unchanged when the row had to clamp it or when bKeepUnchanged is set; otherwise
    // the row's value converted back to SI.
    float Store(const menu::EditIntItem& rItem, bool bKeepUnchanged) const;
    float Store(const menu::EditFloatItem& rItem, bool bKeepUnchanged) const;
    // The SI value the row stands for: the value Load was given, exactly, while the row
    // shows it unclamped; otherwise the row's value in SI (a clamped value as shown).
    float Shown(const menu::EditIntItem& rItem) const;
    float Shown(const menu::EditFloatItem& rItem) const;

    // The SI value Load was given.
    float GetLoaded() const { return m_fLoaded; }
    // The row still shows what Load gave it.
    bool IsUnchanged(const menu::EditIntItem& rItem) const { return rItem.GetValue() == m_iShown; }
    bool IsUnchanged(const menu::EditFloatItem& rItem) const { return rItem.GetValue() == m_fShown; }

private:
    float m_fLoaded;
    model::UnitCategory m_eUC;
    int32_t m_iShown;
    float m_fShown;
    bool m_bClamped;
};

}  // namespace dialog
