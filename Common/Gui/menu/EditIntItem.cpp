/*
 * Holds the value and the limits of the number rows; none of them steps itself. Each SetValue
 * clamps into the range stored at that moment, so SetRange must come before SetValue to bound it.
 * Each item reports through IsDoubleSize, HasLineEditor and HasNumberEditor which editor it asks
 * for.
 */
#include "Common/Gui/menu/EditIntItem.h"

#include <cmath>

namespace menu {

// ---------------------------------------------------------------------------
// EditIntItem

EditIntItem::EditIntItem()
    : TextItem(),
      m_iMin(0),
      m_iMax(c_iMaxDefault),
      m_uiStep(1),
      m_iDigits(0),
      m_uiUnit(0),
      m_iUnitIndex(-1),
      m_iValue(0),
      m_bIsDefaultUnit(false),
      m_bAllowOffVal(false),
      m_bActAsTextEdit(false),
      m_bIsForcedPlusSign(false) {
    SetType(mitEditInt);
}

EditIntItem::~EditIntItem() = default;

bool EditIntItem::IsDoubleSize() const {
    return true;
}

bool EditIntItem::HasLineEditor() const {
    // The two editor answers are always opposite: SetMode(true) switches the row from knob
    // stepping to typing.
    return m_bActAsTextEdit;
}

bool EditIntItem::HasNumberEditor() const {
    return !m_bActAsTextEdit;
}

void EditIntItem::SetRange(int32_t iMin, int32_t iMax) {
    m_iMin = iMin;
    m_iMax = iMax;
}

void EditIntItem::SetValue(int32_t iVal, bool bForce) {
    // With range 10..100: 150 gives 100, 50 stays 50, and 5 gives 10, or 0 after AllowOffVal. With
    // bForce each is stored unchanged, even outside the range.
    if (!bForce && iVal >= m_iMax) {
        m_iValue = m_iMax;
    } else if (bForce || iVal >= m_iMin) {
        m_iValue = iVal;
    } else {
        m_iValue = m_bAllowOffVal ? 0 : m_iMin;
    }
}

// ---------------------------------------------------------------------------
// EditFloatItem

EditFloatItem::EditFloatItem()
    : TextItem(),
      m_fMin(0.0f),
      m_fMax(1000.0f),
      m_fStep{1.0f, 0.01f, 0.0f, 0.0f, 0.0f},
      m_iDecimals(2),
      m_uiUnit(0),
      m_fValue(0.0f),
      m_bSign(false),
      m_bIsEditable(true),
      m_bAllowOffVal(false) {
    SetType(mitEditFloat);
    // Two digit groups are stepped by default, with steps 1 and 0.01 to match the two decimals.
    m_uiLevels = 2;
}

EditFloatItem::~EditFloatItem() = default;

bool EditFloatItem::IsDoubleSize() const {
    // A row that cannot be edited takes one line and offers no number editor.
    return m_bIsEditable;
}

bool EditFloatItem::HasLineEditor() const {
    return false;
}

bool EditFloatItem::HasNumberEditor() const {
    return m_bIsEditable;
}

void EditFloatItem::SetRange(float fMin, float fMax) {
    m_fMin = fMin;
    m_fMax = fMax;
}

void EditFloatItem::SetStep(uint8_t uiLevel, float fStep) {
    if (uiLevel < c_iSteps) {
        m_fStep[uiLevel] = fStep;
    }
}

float EditFloatItem::GetStep(uint8_t uiLevel) const {
    return uiLevel < c_iSteps ? m_fStep[uiLevel] : 0.0f;
}

void EditFloatItem::SetDecimals(int8_t iDecimals) {
    m_iDecimals = iDecimals;
    // The fine step follows the decimals: 3 decimals give a step of 0.001.
    m_fStep[1] = std::pow(10.0f, -static_cast<float>(iDecimals));
}

void EditFloatItem::AllowOffVal() {
    m_fStep[0] = 0.1f;
    m_fStep[1] = 0.1f;
    m_uiLevels = 1;
    m_bAllowOffVal = true;
}

void EditFloatItem::SetValue(float fVal) {
    // A value at or below the minimum becomes the minimum, or 0 when off is allowed. So with a
    // minimum of 0.5 and off allowed, SetValue(0.5) stores 0.
    const float fBelow = m_bAllowOffVal ? 0.0f : m_fMin;
    if (m_fMin < 0.0f && m_fMax < 0.0f) {
        // Both limits negative: they bound the magnitude, m_fMin nearer zero.
        if (std::fabs(fVal) >= std::fabs(m_fMax)) {
            m_fValue = m_fMax;
        } else if (std::fabs(fVal) <= std::fabs(m_fMin)) {
            m_fValue = fBelow;
        } else if (m_fMax <= fVal && fVal <= m_fMin) {
            m_fValue = fVal;
        }
        return;
    }
    if (fVal >= m_fMax) {
        m_fValue = m_fMax;
    } else if (fVal <= m_fMin) {
        m_fValue = fBelow;
    } else if (m_fMin <= fVal && fVal <= m_fMax) {
        m_fValue = fVal;
    }
}

// ---------------------------------------------------------------------------
// EditTimeItem

EditTimeItem::EditTimeItem()
    : TextItem(), m_iMin(0), m_iMax(86400), m_iStep{1, 60, 3600, 0, 0}, m_iValue(0), m_bShowSecs(false) {
    SetType(mitEditTime);
    // Three levels step by a second, a minute and an hour. The default range is 0..86400 seconds.
    m_uiLevels = 3;
}

EditTimeItem::~EditTimeItem() = default;

bool EditTimeItem::IsDoubleSize() const {
    return true;
}

bool EditTimeItem::HasLineEditor() const {
    return false;
}

bool EditTimeItem::HasNumberEditor() const {
    return true;
}

void EditTimeItem::SetRange(int32_t iMin, int32_t iMax) {
    m_iMin = iMin;
    m_iMax = iMax;
}

void EditTimeItem::SetStep(uint8_t uiLevel, int32_t iStep) {
    if (uiLevel < c_iSteps) {
        m_iStep[uiLevel] = iStep;
    }
}

int32_t EditTimeItem::GetStep(uint8_t uiLevel) const {
    return uiLevel < c_iSteps ? m_iStep[uiLevel] : 0;
}

void EditTimeItem::SetValue(int32_t iVal) {
    // Clamps both ends, with no off value: 90000 gives 86400.
    if (iVal >= m_iMax) {
        m_iValue = m_iMax;
    } else if (iVal <= m_iMin) {
        m_iValue = m_iMin;
    } else {
        m_iValue = iVal;
    }
}

}  // namespace menu
