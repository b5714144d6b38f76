/*
 * Builds a detail menu for one tracked FLARM aircraft, with its id shown read-only and its
 * callsign, type, registration and radio frequency. Init picks the aircraft by list index, or with
 * a negative index by the model's selected id. It fills the rows from the aircraft's custom
 * record, else from the general database, else with "N/A", and leaves the rows editable only when
 * the general database did not supply the data. KeepShownValues copies the shown values into the
 * *Old items as a baseline. UpdateOnExit compares against that baseline and writes a custom record
 * only when something differs; if the write fails, it restores the baseline.
 */
#include "Common/Gui/dialog/DialogFlarmCostumEdit.h"

#include <cstdio>
#include <cstring>

#include <images/BitmapDatabase.hpp>
#include <texts/TextKeysAndLanguages.hpp>

#include "Common/Application/AbstractFlarmNet.h"
#include "Common/Application/AbstractModel.h"
#include "Common/Application/UnitCategory.h"
#include "gui/src/common/ApplicationObjects.h"

namespace dialog {

namespace {

const float c_fMinFrequency = 108.0f;
const float c_fMaxFrequency = 137.0f;
const char* const c_pcNotAvailable = "N/A";

// Bounded copy that always terminates (iLen characters at most).
void CopyText(char* pcDest, const char* pcSrc, size_t uiLen) {
    // strnlen stops at uiLen, so pcDest needs uiLen + 1 bytes; the memset zeroes the rest
    // including the terminator, e.g. uiLen 7 and "ABC" copy 3 bytes and zero bytes 3 to 7.
    const size_t uiCopy = strnlen(pcSrc, uiLen);
    std::memcpy(pcDest, pcSrc, uiCopy);
    std::memset(pcDest + uiCopy, 0, uiLen + 1 - uiCopy);
}

bool TextChanged(const menu::EditTextItem& rItem, const menu::EditTextItem& rOld) {
    // Only the first GetMaxLen() characters count, so differences beyond the item's limit are not
    // seen as changes.
    return std::strncmp(rItem.GetValue(), rOld.GetValue(), static_cast<size_t>(rItem.GetMaxLen())) != 0;
}

}  // namespace

DialogFlarmCostumEdit::DialogFlarmCostumEdit()
    : m_itemSelect(),
      m_itemType(),
      m_itemTypeOld(),
      m_itemReg(),
      m_itemRegOld(),
      m_itemCallSign(),
      m_itemCallSignOld(),
      m_itemFrequency(),
      m_itemFrequencyOld(),
      m_itemFlarmID(),
      m_acPilot(),
      m_uiFlarmId(0),
      m_bIsObjInList(false),
      m_bHasObject(false) {
    m_itemTitle.Set(T_D_FLARM_TITLE_INFO, BITMAP_D_ICON_DETAILS_21_ID);
    m_itemExit.Set(T_D_SETUP_EXIT, BITMAP_D_ICON_CANCEL_32_ID);

    m_itemType.Set(T_D_FLARM_TYPE, -1);
    m_itemType.SetMaxLen(c_iTypeLen);
    m_itemTypeOld.SetMaxLen(c_iTypeLen);
    m_itemReg.Set(T_D_FLARM_REGISTRATION, -1);
    m_itemReg.SetMaxLen(c_iRegLen);
    m_itemRegOld.SetMaxLen(c_iRegLen);
    m_itemCallSign.Set(T_D_FLARM_CALLSIGN, -1);
    m_itemCallSign.SetMaxLen(c_iCallSignLen);
    m_itemCallSignOld.SetMaxLen(c_iCallSignLen);
    m_itemFrequency.Set(T_D_FLARM_FREQUENCY, -1);
    m_itemFlarmID.Set(T_D_FLARM_ID, -1);

    // The current and baseline items get the same range and format, so a copied value is stored
    // the same way in both and the exit comparison stays exact.
    for (menu::EditFloatItem* pItem : {&m_itemFrequency, &m_itemFrequencyOld}) {
        pItem->SetRange(c_fMinFrequency, c_fMaxFrequency);
        // SetDecimals also sets the second step, so it comes first.
        pItem->SetDecimals(3);
        // Each digit group has its own step: the first moves by 1, the second by 0.1, the third by
        // 0.005.
        pItem->SetStep(0, 1.0f);
        pItem->SetStep(1, 0.1f);
        pItem->SetStep(2, 0.005f);
        pItem->SetLevels(3);
        pItem->SetDelimiter(0, '.');
        pItem->SetDelimiter(1, 1);
        pItem->SetDelimiter(2, 2);
        pItem->SetUnitCategory(model::ucFrequency);
    }
    // Until Init finds an aircraft, every text is empty, the frequency is 0 and all rows are
    // disabled.
    Clear();
    Reset();
}

DialogFlarmCostumEdit::~DialogFlarmCostumEdit() = default;

void DialogFlarmCostumEdit::Init() {
    // -1 makes Init use the model's selected aircraft.
    Init(-1);
}

void DialogFlarmCostumEdit::Clear() {
    std::memset(m_acPilot, 0, sizeof m_acPilot);
    m_uiFlarmId = 0;
    m_bIsObjInList = false;
    m_bHasObject = false;
    for (menu::EditTextItem* pItem :
         {&m_itemType, &m_itemTypeOld, &m_itemReg, &m_itemRegOld, &m_itemCallSign, &m_itemCallSignOld, &m_itemFlarmID}) {
        pItem->SetValue("");
    }
    SetFrequency(m_itemFrequency, 0.0f);
    SetFrequency(m_itemFrequencyOld, 0.0f);
    m_itemFlarmID.SetEnabled(false);
    EnableRows(false);
}

void DialogFlarmCostumEdit::SetFrequency(menu::EditFloatItem& rItem, float fFrequency) {
    if (fFrequency == 0.0f) {
        // 0 stands for an unknown frequency and is kept as it is; the first knob step
        // moves it into the band.
        rItem.SetRange(0.0f, c_fMaxFrequency);
        rItem.SetValue(0.0f);
        rItem.SetRange(c_fMinFrequency, c_fMaxFrequency);
    } else {
        rItem.SetValue(fFrequency);
    }
}

void DialogFlarmCostumEdit::EnableRows(bool bEnable) {
    m_itemCallSign.SetEnabled(bEnable);
    m_itemType.SetEnabled(bEnable);
    m_itemReg.SetEnabled(bEnable);
    m_itemFrequency.SetEnabled(bEnable);
}

void DialogFlarmCostumEdit::Init(short iIndex) {
    Clear();
    model::AbstractModel* pModel = core::ApplicationObjects::GetInstance().GetModel();
    // With no model or no aircraft the menu stays cleared and m_bHasObject stays false, so
    // UpdateOnExit writes nothing.
    if (pModel == nullptr || pModel->GetFlarmObjectsCount() <= 0) {
        return;
    }

    uint32_t uiId = 0;
    if (iIndex < 0) {
        const uint32_t uiSelected = pModel->GetSelectedFlarmId();
        // The table answers slot 0 for an id it no longer holds: that is another aircraft.
        const model::AbstractModel::PFLAA& rObj = pModel->GetFlarmObjectFromID(uiSelected);
        if (rObj.m_uiId != uiSelected) {
            return;
        }
        uiId = rObj.m_uiId;
    } else {
        // An index past the list end leaves the menu cleared like an unknown id.
        if (iIndex >= pModel->GetFlarmObjectsCount()) {
            return;
        }
        uiId = pModel->GetFlarmObject(iIndex).m_uiId;
    }
    // Id 0 is treated as no aircraft.
    if (uiId == 0) {
        return;
    }

    m_uiFlarmId = uiId;
    m_bHasObject = true;

    sFlarmNet rec;
    rec.Clear();
    // A custom record wins over the general database; its pilot text is not shown but kept so
    // UpdateOnExit can write it back unchanged.
    if (pModel->SearchForFlarmCustomInfo(uiId, rec)) {
        m_bIsObjInList = false;
        CopyText(m_acPilot, rec.m_acPilot, sizeof m_acPilot - 1);
    } else {
        rec.Clear();
        // A database hit counts only when its callsign is not "N/A"; such an aircraft gets
        // read-only rows.
        if (pModel->SearchForFlarmInfo(uiId, rec) && std::strcmp(rec.m_acCallsign, c_pcNotAvailable) != 0) {
            m_bIsObjInList = true;
        } else {
            rec.Clear();
            // With no record at all the texts read "N/A" and the frequency is unknown, but the
            // rows stay editable so a custom record can be made.
            CopyText(rec.m_acCallsign, c_pcNotAvailable, sizeof rec.m_acCallsign - 1);
            CopyText(rec.m_acType, c_pcNotAvailable, sizeof rec.m_acType - 1);
            CopyText(rec.m_acRegistration, c_pcNotAvailable, sizeof rec.m_acRegistration - 1);
            rec.m_fFrequency = 0.0f;
            m_bIsObjInList = false;
        }
    }
    // The record's texts end at their last byte at the latest.
    rec.m_acCallsign[sizeof rec.m_acCallsign - 1] = '\0';
    rec.m_acType[sizeof rec.m_acType - 1] = '\0';
    rec.m_acRegistration[sizeof rec.m_acRegistration - 1] = '\0';

    m_itemCallSign.SetValue(rec.m_acCallsign);
    m_itemType.SetValue(rec.m_acType);
    m_itemReg.SetValue(rec.m_acRegistration);
    SetFrequency(m_itemFrequency, rec.m_fFrequency);

    char acId[16];
    // The id is printed as six lowercase hex digits, zero padded, e.g. 0x3f2a1 gives "03f2a1".
    std::snprintf(acId, sizeof acId, "%06x", static_cast<unsigned>(uiId));
    m_itemFlarmID.SetValue(acId);
    m_itemFlarmID.SetEnabled(false);
    EnableRows(!m_bIsObjInList);

    // The shown values become the baseline against which UpdateOnExit detects edits.
    KeepShownValues();
}

int16_t DialogFlarmCostumEdit::GetCount() const {
    // itLast is the number of rows; any index GetItem does not name yields the empty item.
    return itLast;
}

menu::AbstractItem* DialogFlarmCostumEdit::GetItem(int16_t iIndex) {
    switch (iIndex) {
    case itTitle:
        return &m_itemTitle;
    case itFlarmId:
        return &m_itemFlarmID;
    case itCallsign:
        return &m_itemCallSign;
    case itType:
        return &m_itemType;
    case itRegistration:
        return &m_itemReg;
    case itFrequency:
        return &m_itemFrequency;
    case itExit:
        return &m_itemExit;
    default:
        return &m_itemEmpty;
    }
}

void DialogFlarmCostumEdit::UpdateOnExit() {
    Reset();
    // Read-only rows or a cleared menu never write a record.
    if (!m_bHasObject || m_bIsObjInList) {
        return;
    }
    // Exact float comparison works because both items hold values set through the same format.
    const bool bChanged = TextChanged(m_itemCallSign, m_itemCallSignOld) || TextChanged(m_itemType, m_itemTypeOld) ||
                          TextChanged(m_itemReg, m_itemRegOld) ||
                          m_itemFrequency.GetValue() != m_itemFrequencyOld.GetValue();
    if (!bChanged) {
        return;
    }
    model::AbstractModel* pModel = core::ApplicationObjects::GetInstance().GetModel();
    if (pModel == nullptr) {
        return;
    }
    sFlarmNet rec;
    rec.Clear();
    rec.m_uiId = m_uiFlarmId;
    rec.m_fFrequency = m_itemFrequency.GetValue();
    // Each record text must hold at least its max length plus one terminating byte.
    CopyText(rec.m_acType, m_itemType.GetValue(), c_iTypeLen);
    CopyText(rec.m_acRegistration, m_itemReg.GetValue(), c_iRegLen);
    CopyText(rec.m_acCallsign, m_itemCallSign.GetValue(), c_iCallSignLen);
    // m_acPilot is empty unless Init found a custom record.
    std::memcpy(rec.m_acPilot, m_acPilot, sizeof rec.m_acPilot);
    if (pModel->UpdateFlarmCustomInfo(m_uiFlarmId, rec)) {
        // Moving the baseline means a second exit without new edits writes nothing.
        KeepShownValues();
    } else {
        // The edits are dropped from the rows and the model is told that nothing was saved.
        ShowStoredValues();  // nothing was kept
        pModel->Tell(model::AbstractModel::nNotSaved);
    }
}

void DialogFlarmCostumEdit::KeepShownValues() {
    m_itemCallSignOld.SetValue(m_itemCallSign.GetValue());
    m_itemTypeOld.SetValue(m_itemType.GetValue());
    m_itemRegOld.SetValue(m_itemReg.GetValue());
    SetFrequency(m_itemFrequencyOld, m_itemFrequency.GetValue());
}

void DialogFlarmCostumEdit::ShowStoredValues() {
    m_itemCallSign.SetValue(m_itemCallSignOld.GetValue());
    m_itemType.SetValue(m_itemTypeOld.GetValue());
    m_itemReg.SetValue(m_itemRegOld.GetValue());
    SetFrequency(m_itemFrequency, m_itemFrequencyOld.GetValue());
}

}  // namespace dialog
