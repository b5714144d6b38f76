/*
 * Drives the vario and speed-command setup menu, where each edit is written at once.
 * UpdateOnEdited re-limits the three tone frequencies and stores the current row through StoreRow
 * into either the pilot's vario record or the system record. It then reads the settings back to
 * enable the SC speed row, set the model's vario scale and reload the unit-dependent rows. Init
 * must run first on each visit, because it loads every row through its SetupValue helper and sets
 * m_iRange and m_fSCSpeedStored, which StoreRange and StoreRow compare against. A range change is
 * also passed to the m_pfScale callback when one is set.
 */
#include "Common/Gui/dialog/DialogVarioSC.h"

#include <cmath>

#include <images/BitmapDatabase.hpp>
#include <texts/TextKeysAndLanguages.hpp>

#include "Common/Application/AbstractModel.h"
#include "Common/Application/AbstractSettings.h"
#include "Common/Application/Units.h"
#include "Common/MathEx.h"

namespace dialog {

namespace {

const char* const c_apcAltitudeSensor[] = {"IGC", "TE/ST"};
const char* const c_apcRangeMps[] = {"2.5 m/s", "5.0 m/s", "10.0 m/s"};
const char* const c_apcRangeKts[] = {"5.0 kts", "10.0 kts", "20.0 kts"};
const char* const c_apcSCMode[] = {"Manual", "Circling", "Speed"};
const char* const c_apcSCSwitch[] = {"Off", "On", "Toggle"};
const float c_afRange[] = {2.5f, 5.0f, 10.0f};

// Tone frequencies are edited in Hz between these bounds, and the zero tone must stay at least
// c_iFreqGap Hz from both the positive and the negative tone.
const int32_t c_iFreqMin = 200;
const int32_t c_iFreqMax = 2000;
const int32_t c_iFreqGap = 50;
// The SC mode option whose row text is "Speed"; the SC speed row is enabled only in that mode.
const uint8_t c_uiSCModeSpeed = 2;

// A value of the pilot's vario settings, or of the system record, set through fnSet: a value
// set whatever it is, kept at a late read of its record.
template <class F>
void SetVario(F fnSet) {
    set::AbstractSettings& rSettings = SetupSettings();
    rSettings.Set(rSettings.GetUser(), [&fnSet](set::User& r) { fnSet(r.GetVarioSc()); });
}

template <class F>
void SetSystem(F fnSet) {
    set::AbstractSettings& rSettings = SetupSettings();
    // Here fnSet itself is passed on, and it receives the whole system record.
    rSettings.Set(rSettings.GetSystem(), fnSet);
}

// Vario unit options: m/s, knots, feet per minute. Speed options: km/h, mph, knots.
const uint8_t c_uiVarioKts = 1;
const uint8_t c_uiVarioFpm = 2;
const uint8_t c_uiSpeedMph = 1;
const uint8_t c_uiSpeedKts = 2;

const settings::Units& UserUnits() {
    return SetupSettings().GetSystem().GetUnits();
}

// The unit of the SC speed row: km/h unless the speed unit is mph or knots.
data::Units SCSpeedUnit() {
    switch (UserUnits().GetSpeed()) {
        case c_uiSpeedMph:
            return data::uMph;
        case c_uiSpeedKts:
            return data::uKts;
        default:
            return data::uKmh;
    }
}

// Converts a copy in place and returns it, so the caller's value is untouched.
float FromMps(float f, data::Units eTo) {
    data::ConvertUnits(data::uMps, eTo, &f);
    return f;
}

float ToMps(float f, data::Units eFrom) {
    data::ConvertUnits(eFrom, data::uMps, &f);
    return f;
}

// Rounds through common::Round, then clamps to 0..65535, so 70000 gives 65535 and any negative
// result gives 0.
uint16_t ToHz(float f) {
    const int i = common::Round(f);
    return static_cast<uint16_t>(i < 0 ? 0 : (i > 0xFFFF ? 0xFFFF : i));
}

}  // namespace

// ---------------------------------------------------------------------------
// Select boxes

SelectBoxAltitudeSensor::SelectBoxAltitudeSensor() {
    SetTitle(T_S_VARIO_ALT_SENSOR, BITMAP_D_ICON_VARIOSC_21_ID);
}

int16_t SelectBoxAltitudeSensor::GetEntryCount() const {
    return 2;
}

const char* SelectBoxAltitudeSensor::GetEntryText(int16_t i) const {
    return c_apcAltitudeSensor[i];
}

SelectBoxVarioRange::SelectBoxVarioRange() {
    SetTitle(T_S_VARIO_RANGE, BITMAP_D_ICON_VARIOSC_21_ID);
}

int16_t SelectBoxVarioRange::GetEntryCount() const {
    return 3;
}

const char* SelectBoxVarioRange::GetEntryText(int16_t i) const {
    // Any vario unit other than option 0 picks the knot labels.
    return UserUnits().GetVario() != 0 ? c_apcRangeKts[i] : c_apcRangeMps[i];
}

SelectBoxSCMode::SelectBoxSCMode() {
    SetTitle(T_S_VARIO_SC_MODE, BITMAP_D_ICON_VARIOSC_21_ID);
}

int16_t SelectBoxSCMode::GetEntryCount() const {
    return 3;
}

const char* SelectBoxSCMode::GetEntryText(int16_t i) const {
    return c_apcSCMode[i];
}

SelectBoxSCSwitch::SelectBoxSCSwitch() {
    SetTitle(T_S_VARIO_SC_SWITCH, BITMAP_D_ICON_VARIOSC_21_ID);
}

int16_t SelectBoxSCSwitch::GetEntryCount() const {
    return 3;
}

const char* SelectBoxSCSwitch::GetEntryText(int16_t i) const {
    return c_apcSCSwitch[i];
}

// ---------------------------------------------------------------------------
// DialogVarioSC

DialogVarioSC::DialogVarioSC()
    : m_itemAltitudeSensor(),
      m_itemFreqZero(),
      m_itemFreqPos(),
      m_itemFreqNeg(),
      m_itemAudioTest(),
      m_itemRange(),
      m_itemFilter(),
      m_itemTELevel(),
      m_itemIntTime(),
      m_itemSCMode(),
      m_itemSCSwitch(),
      m_itemSCSpeed(),
      m_itemSCSilence(),
      m_itemVarioSilence(),
      m_itemMaxScSpeed(),
      m_sbAltitudeSensor(),
      m_sbRange(),
      m_sbMode(),
      m_sbSwitch(),
      m_iRange(0),
      m_pfScale(nullptr),
      m_fSCSpeedStored(0.0f) {
    m_itemTitle.Set(T_D_SETUP_VARIO_SC, BITMAP_D_ICON_VARIOSC_21_ID);
    m_itemExit.Set(T_D_SETUP_EXIT, BITMAP_D_ICON_CANCEL_32_ID);

    m_itemAltitudeSensor.Set(T_S_VARIO_ALT_SENSOR, -1);
    m_itemAltitudeSensor.SetMenu(&m_sbAltitudeSensor);
    m_itemRange.Set(T_S_VARIO_RANGE, -1);
    m_itemRange.SetMenu(&m_sbRange);
    m_itemSCMode.Set(T_S_VARIO_SC_MODE, -1);
    m_itemSCMode.SetMenu(&m_sbMode);
    m_itemSCSwitch.Set(T_S_VARIO_SC_SWITCH, -1);
    m_itemSCSwitch.SetMenu(&m_sbSwitch);
    m_sbAltitudeSensor.SetParent(this);
    m_sbRange.SetParent(this);
    m_sbMode.SetParent(this);
    m_sbSwitch.SetParent(this);

    // The three tone rows share the bounds, a 10 Hz step and the Hz unit; Init and
    // ApplyFrequencyLimits narrow the ranges later.
    menu::EditIntItem* apFreq[] = {&m_itemFreqZero, &m_itemFreqPos, &m_itemFreqNeg};
    const touchgfx::TypedTextId auiFreq[] = {T_S_VARIO_ZERO_FREQ, T_S_VARIO_POS_FREQ, T_S_VARIO_NEG_FREQ};
    for (int i = 0; i < 3; ++i) {
        apFreq[i]->Set(auiFreq[i], -1);
        apFreq[i]->SetRange(c_iFreqMin, c_iFreqMax);
        apFreq[i]->SetStep(10);
        apFreq[i]->SetUnitCategory(model::ucFrequencyHz);
    }

    m_itemAudioTest.SetCharText("Test audio");

    m_itemFilter.Set(T_S_VARIO_FILTER, -1);
    m_itemFilter.SetRange(settings::VarioSc::c_rFilter.fLow, settings::VarioSc::c_rFilter.fHigh);
    m_itemFilter.SetDecimals(1);
    m_itemFilter.SetUnitCategory(model::ucTime);

    m_itemTELevel.Set(T_S_VARIO_TE_LEVEL, -1);
    // The TE level limits are floats in the system record, and the cast to int32_t truncates them
    // toward zero.
    m_itemTELevel.SetRange(static_cast<int32_t>(set::System::c_rTeLevel.fLow),
                           static_cast<int32_t>(set::System::c_rTeLevel.fHigh));
    m_itemTELevel.SetUnitCategory(model::ucPercent);

    m_itemIntTime.Set(T_S_VARIO_INT_TIME, -1);
    m_itemIntTime.SetRange(5, 30);
    m_itemIntTime.SetUnitCategory(model::ucTime);

    m_itemVarioSilence.Set(T_S_VARIO_VARIO_SILENCE, -1);
    m_itemVarioSilence.SetDecimals(1);
    m_itemVarioSilence.AllowOffVal();
    m_itemVarioSilence.SetUnitCategory(model::ucVario);

    m_itemMaxScSpeed.Set(T_S_VARIO_MAX_SC_SPEED, -1);
    m_itemMaxScSpeed.SetStep(5);
    m_itemMaxScSpeed.AllowOffVal();
    m_itemMaxScSpeed.SetUnitCategory(model::ucSpeed);

    // Its range depends on the speed unit and is set in Init.
    m_itemSCSpeed.Set(T_S_VARIO_SC_SPEED, -1);
    m_itemSCSpeed.SetUnitCategory(model::ucSpeed);

    m_itemSCSilence.Set(T_S_VARIO_SC_SILENCE, -1);
    m_itemSCSilence.SetDecimals(1);
    m_itemSCSilence.AllowOffVal();
    m_itemSCSilence.SetUnitCategory(model::ucVario);

    EnableAllItems(true);
    Reset();
}

DialogVarioSC::~DialogVarioSC() = default;

int16_t DialogVarioSC::GetCount() const {
    return CountEnabledItems(itLast);
}

menu::AbstractItem* DialogVarioSC::GetItem(int16_t iIndex) {
    // Maps the visible row to its ItemType id; a negative id means there is no row, and it gives
    // null.
    const int iId = EnabledItemId(iIndex, itLast);
    return iId >= 0 ? GetLogicalItem(iId) : nullptr;
}

// Takes an ItemType id, not a visible index; ids not listed give the empty item.
menu::AbstractItem* DialogVarioSC::GetLogicalItem(int iId) {
    switch (iId) {
        case itTitle:
            return &m_itemTitle;
        case itAltitudeRange:
            return &m_itemAltitudeSensor;
        case itZeroFreq:
            return &m_itemFreqZero;
        case itPosFreq:
            return &m_itemFreqPos;
        case itNegFreq:
            return &m_itemFreqNeg;
        case itAudioTest:
            return &m_itemAudioTest;
        case itRange:
            return &m_itemRange;
        case itFilter:
            return &m_itemFilter;
        case itTELevel:
            return &m_itemTELevel;
        case itIntTime:
            return &m_itemIntTime;
        case itVarioSilence:
            return &m_itemVarioSilence;
        case itMaxScSpeed:
            return &m_itemMaxScSpeed;
        case itSCMode:
            return &m_itemSCMode;
        case itSCSwitch:
            return &m_itemSCSwitch;
        case itSCSpeed:
            return &m_itemSCSpeed;
        case itSCSilence:
            return &m_itemSCSilence;
        case itExit:
            return &m_itemExit;
        default:
            return &m_itemEmpty;
    }
}

void DialogVarioSC::Init() {
    set::AbstractSettings& rSettings = SetupSettings();
    const settings::VarioSc& rVario = rSettings.GetUser().GetVarioSc();
    const set::System& rSystem = rSettings.GetSystem();

    // Full ranges first, so that the stored frequencies are shown as they are.
    m_itemFreqZero.SetRange(c_iFreqMin, c_iFreqMax);
    m_itemFreqPos.SetRange(c_iFreqMin, c_iFreqMax);
    m_itemFreqNeg.SetRange(c_iFreqMin, c_iFreqMax);
    // Frequencies load without unit conversion, since they are whole Hz both as stored and as
    // shown.
    m_valueFreqZero.Load(m_itemFreqZero, rVario.GetZeroVarioFrequency(), model::ucNoUnit);
    m_valueFreqPos.Load(m_itemFreqPos, rVario.GetPositiveVarioFrequency(), model::ucNoUnit);
    m_valueFreqNeg.Load(m_itemFreqNeg, rVario.GetNegativeVarioFrequency(), model::ucNoUnit);

    // 2.5 truncates to 2; a range outside the table selects no entry.
    const float fStoredRange = rVario.GetRange();
    const int iRange = std::isfinite(fStoredRange) ? static_cast<int>(fStoredRange) : 0;
    // For example, a stored 5.0 gives 5 and entry 1, 10.0 gives entry 2, and 7.5 gives 7 and -1. A
    // NaN or infinite value becomes 0 and so also -1.
    m_iRange = iRange == 2 ? 0 : (iRange == 5 ? 1 : (iRange == 10 ? 2 : -1));
    m_itemRange.SetCurrentItem(static_cast<int16_t>(m_iRange));

    m_valueFilter.Load(m_itemFilter, rVario.GetFilter(), model::ucNoUnit);
    m_valueTELevel.Load(m_itemTELevel, rSystem.GetTeLevel(), model::ucNoUnit, false);
    m_valueIntTime.Load(m_itemIntTime, rVario.GetIntTime(), model::ucNoUnit);
    m_itemSCMode.SetCurrentItem(rVario.GetScMode());
    m_itemSCSwitch.SetCurrentItem(rSystem.GetScSwitch());
    m_itemAltitudeSensor.SetCurrentItem(static_cast<int16_t>(rVario.GetAltitudeSensor()));
    // The SC silence bounds are converted into the shown vario unit, starting just above zero at
    // 0.001 m/s.
    m_itemSCSilence.SetRange(SetupModel().Convert(0.001f, model::ucVario, true),
                             SetupModel().Convert(settings::VarioSc::c_rScSilence.fHigh, model::ucVario, true));
    m_valueSCSilence.Load(m_itemSCSilence, rVario.GetScSilence(), model::ucVario);

    // The SC speed row edits whole km/h, mph or knots.
    const data::Units eUnit = SCSpeedUnit();
    // Knots use 50 to 80 and km/h uses 100 to 160; in mph the km/h bounds come to about 62.1 and
    // 99.4, which round to 62 and 99.
    if (eUnit == data::uKts) {
        m_itemSCSpeed.SetRange(50, 80);
    } else if (eUnit == data::uMph) {
        // The km/h range in mph, so that no speed valid in km/h is clamped.
        m_itemSCSpeed.SetRange(common::Round(FromMps(ToMps(100.0f, data::uKmh), data::uMph)),
                               common::Round(FromMps(ToMps(160.0f, data::uKmh), data::uMph)));
    } else {
        m_itemSCSpeed.SetRange(100, 160);
    }
    // The exact stored m/s value is kept, so that an untouched row is written back without the
    // rounding of the whole-unit display.
    m_fSCSpeedStored = rVario.GetScSpeed();
    m_valueSCSpeed.Load(m_itemSCSpeed, FromMps(m_fSCSpeedStored, eUnit), model::ucNoUnit);
    m_itemSCSpeed.SetEnabled(rVario.GetScMode() == c_uiSCModeSpeed);

    RefreshValues();
    // Limits are narrowed only after all three frequencies are loaded, because each range depends
    // on the other rows' values.
    ApplyFrequencyLimits();
}

void DialogVarioSC::RefreshValues() {
    const settings::VarioSc& rVario = SetupSettings().GetUser().GetVarioSc();
    const settings::Units& rUnits = UserUnits();

    // Vario silence limits for knots, for feet per minute, and otherwise for m/s.
    switch (rUnits.GetVario()) {
        case c_uiVarioKts:
            m_itemVarioSilence.SetRange(-0.01f, -4.0f);
            break;
        case c_uiVarioFpm:
            m_itemVarioSilence.SetRange(-0.01f, -800.0f);
            break;
        default:
            m_itemVarioSilence.SetRange(-0.01f, -2.0f);
            break;
    }
    // The max SC speed span is 100 to 300 km/h expressed in each unit: about 54 to 162 knots or 62
    // to 186 mph.
    switch (rUnits.GetSpeed()) {
        case c_uiSpeedKts:
            m_itemMaxScSpeed.SetRange(54, 162);
            break;
        case c_uiSpeedMph:
            m_itemMaxScSpeed.SetRange(62, 186);
            break;
        default:
            m_itemMaxScSpeed.SetRange(100, 300);
            break;
    }
    // Called from Init and after every edit, so these two rows are loaded from the stored values
    // with the limits of the current units.
    m_valueVarioSilence.Load(m_itemVarioSilence, rVario.GetVarioSilence(), model::ucVario);
    m_valueMaxScSpeed.Load(m_itemMaxScSpeed, rVario.GetMaxScSpeed(), model::ucSpeed);
}

void DialogVarioSC::ApplyFrequencyLimits() {
    // The zero value is read before its own range changes, so the positive and negative limits are
    // based on it as shown.
    const int32_t iZero = m_itemFreqZero.GetValue();
    // For example, negative 600, zero 900 and positive 1400 give a zero range of 650..1350, a
    // positive range of 950..2000 and a negative range of 200..850.
    m_itemFreqZero.SetRange(m_itemFreqNeg.GetValue() + c_iFreqGap, m_itemFreqPos.GetValue() - c_iFreqGap);
    m_itemFreqPos.SetRange(iZero + c_iFreqGap, c_iFreqMax);
    m_itemFreqNeg.SetRange(c_iFreqMin, iZero - c_iFreqGap);
}

void DialogVarioSC::UpdateOnEdited() {
    ApplyFrequencyLimits();
    // The row is stored before the settings are read back, so the SC speed enable, the scale and
    // the refreshed rows all see the new value.
    StoreRow(EnabledItemId(GetCurrentIndex(), itLast));
    const settings::VarioSc& rVario = SetupSettings().GetUser().GetVarioSc();
    m_itemSCSpeed.SetEnabled(rVario.GetScMode() == c_uiSCModeSpeed);
    // The model's vario scale follows the stored range whether or not this edit changed it.
    SetupModel().SetVarioScale(rVario.GetRange());
    RefreshValues();
}

void DialogVarioSC::StoreRow(int iId) {
    switch (iId) {
        case itZeroFreq: {
            // The stored-form value from Store is rounded and clamped by ToHz before it is
            // written.
            const uint16_t uiHz = ToHz(m_valueFreqZero.Store(m_itemFreqZero, true));
            SetVario([uiHz](settings::VarioSc& r) { r.SetZeroVarioFrequency(uiHz); });
            break;
        }
        case itPosFreq: {
            const uint16_t uiHz = ToHz(m_valueFreqPos.Store(m_itemFreqPos, true));
            SetVario([uiHz](settings::VarioSc& r) { r.SetPositiveVarioFrequency(uiHz); });
            break;
        }
        case itNegFreq: {
            const uint16_t uiHz = ToHz(m_valueFreqNeg.Store(m_itemFreqNeg, true));
            SetVario([uiHz](settings::VarioSc& r) { r.SetNegativeVarioFrequency(uiHz); });
            break;
        }
        case itFilter: {
            const float f = m_valueFilter.Store(m_itemFilter, true);
            SetVario([f](settings::VarioSc& r) { r.SetFilter(f); });
            break;
        }
        case itTELevel: {
            const float f = m_valueTELevel.Store(m_itemTELevel, true);
            SetSystem([f](set::System& r) { r.SetTelevel(f); });
            break;
        }
        case itIntTime: {
            // The integration time is rounded to a whole number before it is stored.
            const uint16_t ui = static_cast<uint16_t>(common::Round(m_valueIntTime.Store(m_itemIntTime, true)));
            SetVario([ui](settings::VarioSc& r) { r.SetIntTime(ui); });
            break;
        }
        case itSCMode: {
            // Select indices are stored as the option value itself.
            const uint8_t ui = static_cast<uint8_t>(m_itemSCMode.GetCurrentItem());
            SetVario([ui](settings::VarioSc& r) { r.SetScMode(ui); });
            break;
        }
        case itSCSwitch: {
            const uint8_t ui = static_cast<uint8_t>(m_itemSCSwitch.GetCurrentItem());
            SetSystem([ui](set::System& r) { r.SetScSwitch(ui); });
            break;
        }
        case itAltitudeRange: {
            const auto e = static_cast<settings::VarioSc::AltitudeSensor>(m_itemAltitudeSensor.GetCurrentItem());
            SetVario([e](settings::VarioSc& r) { r.SetAltitudeSensor(e); });
            break;
        }
        case itSCSilence: {
            const float f = m_valueSCSilence.Store(m_itemSCSilence, true);
            SetVario([f](settings::VarioSc& r) { r.SetScSilence(f); });
            break;
        }
        case itRange:
            StoreRange();
            break;
        case itSCSpeed: {
            // If the shown number was not changed, the exact stored value is written back.
            // Otherwise the whole km/h, mph or knots value is converted to m/s, so 110 km/h, for
            // example, stores about 30.56 m/s.
            const float f = m_valueSCSpeed.IsUnchanged(m_itemSCSpeed)
                                ? m_fSCSpeedStored
                                : ToMps(static_cast<float>(m_itemSCSpeed.GetValue()), SCSpeedUnit());
            SetVario([f](settings::VarioSc& r) { r.SetScSpeed(f); });
            break;
        }
        case itVarioSilence: {
            const float f = m_valueVarioSilence.Store(m_itemVarioSilence, true);
            SetVario([f](settings::VarioSc& r) { r.SetVarioSilence(f); });
            break;
        }
        case itMaxScSpeed: {
            const float f = m_valueMaxScSpeed.Store(m_itemMaxScSpeed, true);
            SetVario([f](settings::VarioSc& r) { r.SetMaxScSpeed(f); });
            break;
        }
        // Rows without a stored value, such as the title, audio test and exit rows, store nothing.
        default:
            break;
    }
}

void DialogVarioSC::StoreRange() {
    const int iRange = m_itemRange.GetCurrentItem();
    // An index outside 0..2 stores 5.0.
    const float fRange = (iRange >= 0 && iRange < 3) ? c_afRange[iRange] : 5.0f;
    // The dial hears of a range other than the one it shows.
    if (iRange != m_iRange && m_pfScale != nullptr && m_pfScale->isValid()) {
        m_pfScale->execute(fRange);
    }
    // Updated after the check, so the next call compares against the range just stored.
    m_iRange = iRange;
    SetVario([fRange](settings::VarioSc& r) { r.SetRange(fRange); });
}

void DialogVarioSC::UpdateOnSelected() {
    model::AbstractModel& rModel = SetupModel();
    // The test starts only from idle, so selecting the row again during a test does not restart
    // it.
    if (GetCurrentIndex() == itAudioTest && rModel.GetAudioTestMode() == model::atmIdle) {
        rModel.SetAudioTestMode(model::atmInit);
    }
}

}  // namespace dialog
