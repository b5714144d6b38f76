/*
 * Converts setup values between the SI the settings hold and the user units a row shows. Load
 * remembers the SI value, its unit, the value the row took and whether the row had to change it.
 * Store and Shown compare the row against that remembered value, so Load must run first for the
 * same row.
 */
#include "Common/Gui/dialog/SetupValue.h"

#include <cassert>
#include <cmath>

#include "Common/Application/AbstractModel.h"
#include "Common/Application/AbstractSettings.h"
#include "Common/MathEx.h"
#include "gui/src/common/ApplicationObjects.h"

namespace dialog {

// Both lookups assert that the object exists and do no other check.
model::AbstractModel& SetupModel() {
    model::AbstractModel* pModel = core::ApplicationObjects::GetInstance().GetModel();
    assert(pModel != 0);
    return *pModel;
}

set::AbstractSettings& SetupSettings() {
    set::AbstractSettings* pSettings = SetupModel().GetSettings();
    assert(pSettings != 0);
    return *pSettings;
}

namespace {

// ucNoUnit passes the value through; any other category is converted by the model, true meaning SI
// to user.
float ToUser(float fSI, model::UnitCategory eUC) {
    return eUC == model::ucNoUnit ? fSI : SetupModel().Convert(fSI, eUC, true);
}

float ToSI(float fUser, model::UnitCategory eUC) {
    return eUC == model::ucNoUnit ? fUser : SetupModel().Convert(fUser, eUC, false);
}

}  // namespace

// Truncation versus rounding: a user value of 9.7 gives 9 here and 10 from UserRounded.
int32_t UserLimit(float fSI, model::UnitCategory eUC) {
    return static_cast<int32_t>(ToUser(fSI, eUC));
}

int32_t UserRounded(float fSI, model::UnitCategory eUC) {
    return common::Round(ToUser(fSI, eUC));
}

// With iDecimals 1, 2.345 scales to 23.45, rounds to 23 and comes back as 2.3. Zero or negative
// decimals leave the scale at 1.
float ToDecimals(float f, int8_t iDecimals) {
    float fScale = 1.0f;
    for (int8_t i = 0; i < iDecimals; ++i) {
        fScale *= 10.0f;
    }
    return static_cast<float>(common::Round(f * fScale)) / fScale;
}

SetupValue::SetupValue()
    : m_fLoaded(0.0f), m_eUC(model::ucNoUnit), m_iShown(0), m_fShown(0.0f), m_bClamped(false) {}

void SetupValue::Load(menu::EditIntItem& rItem, float fSI, model::UnitCategory eUC, bool bRound) {
    m_fLoaded = fSI;
    m_eUC = eUC;
    const float fUser = ToUser(fSI, eUC);
    const float fLimit = 2.0e9f;
    const int32_t iUser = bRound ? common::Round(fUser)
                                 : (std::isfinite(fUser) && std::fabs(fUser) < fLimit ? static_cast<int32_t>(fUser) : 0);
    rItem.SetValue(iUser, false);
    m_iShown = rItem.GetValue();
    // The row clamps in SetValue. For example, a stored 120 in a 0..100 row shows 100 and marks
    // the value clamped.
    m_bClamped = !std::isfinite(fUser) || m_iShown != iUser;
}

void SetupValue::Load(menu::EditFloatItem& rItem, float fSI, model::UnitCategory eUC, bool bToDecimals) {
    m_fLoaded = fSI;
    m_eUC = eUC;
    const float fUser = ToUser(fSI, eUC);
    // Not a number shows as 0, clamped into the row's range, on every visit.
    rItem.SetValue(std::isnan(fUser) ? 0.0f : fUser);
    // Clamping is judged before the decimals are applied, so rounding to the row's decimals alone
    // does not count as clamping.
    const bool bClamped = !std::isfinite(fUser) || rItem.GetValue() != fUser;
    if (bToDecimals) {
        rItem.SetValue(ToDecimals(rItem.GetValue(), rItem.GetDecimals()));
    }
    m_fShown = rItem.GetValue();
    m_bClamped = bClamped;
}

// For example, a clamped 120 that still shows 100 returns 120, and a changed row returns its own
// value in SI.
float SetupValue::Store(const menu::EditIntItem& rItem, bool bKeepUnchanged) const {
    if (IsUnchanged(rItem) && (m_bClamped || bKeepUnchanged)) {
        return m_fLoaded;
    }
    return ToSI(static_cast<float>(rItem.GetValue()), m_eUC);
}

float SetupValue::Store(const menu::EditFloatItem& rItem, bool bKeepUnchanged) const {
    if (IsUnchanged(rItem) && (m_bClamped || bKeepUnchanged)) {
        return m_fLoaded;
    }
    return ToSI(rItem.GetValue(), m_eUC);
}

// The reverse of Store: an unclamped untouched row gives the exact loaded value, and a clamped one
// gives what it shows.
float SetupValue::Shown(const menu::EditIntItem& rItem) const {
    if (IsUnchanged(rItem) && !m_bClamped) {
        return m_fLoaded;
    }
    return ToSI(static_cast<float>(rItem.GetValue()), m_eUC);
}

float SetupValue::Shown(const menu::EditFloatItem& rItem) const {
    if (IsUnchanged(rItem) && !m_bClamped) {
        return m_fLoaded;
    }
    return ToSI(rItem.GetValue(), m_eUC);
}

}  // namespace dialog
