// Number items: whole numbers, decimals and times of day. Each clamps what it is given
// to its range; the dialog steps them with the knob, one digit group (level) at a time.
#pragma once

#include <cstdint>

#include "Common/Gui/menu/AbstractItem.h"

namespace menu {

class EditIntItem : public TextItem {
public:
    static constexpr int32_t c_iMaxDefault = 99999;

    EditIntItem();
    ~EditIntItem() override;

    bool IsDoubleSize() const override;
    bool HasLineEditor() const override;
    bool HasNumberEditor() const override;

    void SetRange(int32_t iMin, int32_t iMax);
    void SetStep(uint16_t uiStep) { m_uiStep = uiStep; }
    // Maximum digits of the line editor (and the zero padding of the shown value).
    void SetDigits(int8_t iDigits) { m_iDigits = iDigits; }
    // A model::UnitCategory.
    void SetUnitCategory(uint8_t uiUnit) { m_uiUnit = uiUnit; }
    void SetUnitIndex(int8_t iUnitIndex) { m_iUnitIndex = iUnitIndex; }
    void SetDefaultUnitFlag(bool bDefault) { m_bIsDefaultUnit = bDefault; }
    // Value 0 stands for "off".
    void AllowOffVal() { m_bAllowOffVal = true; }
    // true: typed with the line editor instead of stepped with the knob.
    void SetMode(bool bAsTextEdit) { m_bActAsTextEdit = bAsTextEdit; }
    void SetForcedPlus(bool bForced) { m_bIsForcedPlusSign = bForced; }
    // Clamps to the range (below the minimum: 0 when "off" is allowed); bForce stores
    // iVal as it is.
    void SetValue(int32_t iVal, bool bForce);

    int32_t GetMin() const { return m_iMin; }
    int32_t GetMax() const { return m_iMax; }
    uint16_t GetStep() const { return m_uiStep; }
    int8_t GetDigits() const { return m_iDigits; }
    uint8_t GetUnitCategory() const { return m_uiUnit; }
    int8_t GetUnitIndex() const { return m_iUnitIndex; }
    bool IsDefaultUnit() const { return m_bIsDefaultUnit; }
    bool IsAllowedOffVal() const { return m_bAllowOffVal; }
    bool IsAsTextEdit() const { return m_bActAsTextEdit; }
    bool GetForcedPlus() const { return m_bIsForcedPlusSign; }
    int32_t GetValue() const { return m_iValue; }

private:
    int32_t m_iMin;
    int32_t m_iMax;
    uint16_t m_uiStep;
    int8_t m_iDigits;
    uint8_t m_uiUnit;
    int8_t m_iUnitIndex;
    int32_t m_iValue;
    bool m_bIsDefaultUnit;
    bool m_bAllowOffVal;
    bool m_bActAsTextEdit;
    bool m_bIsForcedPlusSign;
};

class EditFloatItem : public TextItem {
public:
    static constexpr int c_iSteps = 5;

    EditFloatItem();
    ~EditFloatItem() override;

    bool IsDoubleSize() const override;
    bool HasLineEditor() const override;
    bool HasNumberEditor() const override;

    // When both limits are negative they are magnitudes: fMin is the one nearer zero.
    void SetRange(float fMin, float fMax);
    // Step of digit group uiLevel (0..4; others are ignored, and read as 0).
    void SetStep(uint8_t uiLevel, float fStep);
    float GetStep(uint8_t uiLevel) const;
    // Also makes the second step 10^-d.
    void SetDecimals(int8_t iDecimals);
    void SetUnitCategory(uint8_t uiUnit) { m_uiUnit = uiUnit; }
    void SetSign(bool bSign) { m_bSign = bSign; }
    bool GetSign() const { return m_bSign; }
    void SetEditable(bool bEditable) { m_bIsEditable = bEditable; }
    // Value 0 stands for "off"; steps of 0.1 on one level.
    void AllowOffVal();
    // Clamps to the range; a value that is not a number leaves the value unchanged.
    void SetValue(float fVal);

    float GetValue() const { return m_fValue; }
    float GetMin() const { return m_fMin; }
    float GetMax() const { return m_fMax; }
    int8_t GetDecimals() const { return m_iDecimals; }
    uint8_t GetUnitCategory() const { return m_uiUnit; }
    bool IsAllowedOffVal() const { return m_bAllowOffVal; }

private:
    float m_fMin;
    float m_fMax;
    float m_fStep[c_iSteps];
    int8_t m_iDecimals;
    uint8_t m_uiUnit;
    float m_fValue;
    bool m_bSign;
    bool m_bIsEditable;
    bool m_bAllowOffVal;
};

// A time in seconds, stepped by seconds, minutes and hours.
class EditTimeItem : public TextItem {
public:
    static constexpr int c_iSteps = 5;

    EditTimeItem();
    ~EditTimeItem() override;

    bool IsDoubleSize() const override;
    bool HasLineEditor() const override;
    bool HasNumberEditor() const override;

    void SetRange(int32_t iMin, int32_t iMax);
    // Step of digit group uiLevel (0..4; others are ignored, and read as 0).
    void SetStep(uint8_t uiLevel, int32_t iStep);
    int32_t GetStep(uint8_t uiLevel) const;
    // true: the value is shown with seconds.
    void SetFormat(bool bShowSecs) { m_bShowSecs = bShowSecs; }
    bool GetFormat() const { return m_bShowSecs; }
    void SetValue(int32_t iVal);

    int32_t GetValue() const { return m_iValue; }
    int32_t GetMin() const { return m_iMin; }
    int32_t GetMax() const { return m_iMax; }

private:
    int32_t m_iMin;
    int32_t m_iMax;
    int32_t m_iStep[c_iSteps];
    int32_t m_iValue;
    bool m_bShowSecs;
};

}  // namespace menu
