// The device model of the tests: the hub of the system with the given settings (no files,
// no device behind it) and its protected state open to the tests. Suites that count calls
// or fake a value derive their own hub from it.
#pragma once

#include "Common/Application/AbstractModel.h"
#include "Common/Application/AbstractSettings.h"

namespace testsupport {

class TestHub : public model::AbstractModel {
public:
    explicit TestHub(set::AbstractSettings* pSettings) { m_pSettings = pSettings; }

    using model::AbstractModel::m_aPFLAA;
    using model::AbstractModel::m_aPFLAU;
    using model::AbstractModel::m_bBeep;
    using model::AbstractModel::m_bBtWiFiAlive;
    using model::AbstractModel::m_bFlarm;
    using model::AbstractModel::m_bLoadAllDataBase;
    using model::AbstractModel::m_eGPS;
    using model::AbstractModel::m_eState;
    using model::AbstractModel::m_fBackupBatteryVoltage;
    using model::AbstractModel::m_fCurrentElevation;
    using model::AbstractModel::m_finalGlideApt;
    using model::AbstractModel::m_finalGlideNrst;
    using model::AbstractModel::m_finalGlideTp;
    using model::AbstractModel::m_finalGlideTsk;
    using model::AbstractModel::m_iCounter;
    using model::AbstractModel::m_iDBFileTransferProgress;
    using model::AbstractModel::m_iFlarmCount;
    using model::AbstractModel::m_iLoadFileIndex;
    using model::AbstractModel::m_iLoadPercent;
    using model::AbstractModel::m_iSendMailProgress;
    using model::AbstractModel::m_pVoice;
    using model::AbstractModel::m_uiNavigationTime;
};

}  // namespace testsupport
