// The model hub of the simulator: stands in for the instrument's hardware.
// It owns the settings store, the file manager, the simulated GPS receiver
// and the wind estimator, flies a simple glider that the keyboard pitches,
// rolls and speeds up, detects take-off and landing for its own logbook,
// shows three fixed FLARM targets with an alarm that keys switch on and off,
// and defines the page order of the front end.
//
// Update() is the one model update of the program. Eleven updates make one
// simulated second.
#pragma once

#include <cstdint>

#include "Common/Application/AbstractModel.h"
#include "Common/Application/Airfield.h"
#include "Common/Application/FileManager.h"
#include "Common/Application/GpsNMEA.h"
#include "Common/Application/Settings.h"
#include "Common/Application/SimpleWind.h"
#include "Common/Application/Turnpoint.h"
#include "Common/File/AbstractFile.h"
#include "simulator/SimpleLogger.h"

namespace model {

class DeviceModel : public AbstractModel {
public:
    typedef model::SimpleLogger SimpleLogger;

    // Updates per simulated second.
    static constexpr uint32_t c_uiUpdatesPerSecond = 11;
    // Start position when "0:/Origin.txt" gives none (radians).
    static constexpr float c_fStartLongitude = 0.265722f;
    static constexpr float c_fStartLatitude = 0.807151f;
    // Characters of a line of "0:/Origin.txt" that make its number.
    static constexpr int c_iOriginLineSize = 30;
    // Longest first line of "0:/Origin.txt" (line end included) after which
    // the second line is still read.
    static constexpr int c_iOriginLineMax = 128;
    static const char* const c_pcOriginFile;  // "0:/Origin.txt"

    // Reads the start position and the logbook; the settings files are read
    // by the first updates.
    DeviceModel();
    ~DeviceModel() override;

    void Update() override;
    bool SearchForFlarmInfo(uint32_t uiId, sFlarmNet& pFN) override;
    bool SearchForFlarmCustomInfo(uint32_t uiId, sFlarmNet& pFN) override;
    bool UpdateFlarmCustomInfo(uint32_t uiId, sFlarmNet& pFN) override;
    uint32_t GetCoreTimeInMs() const override;
    void SyncMCBalBugs() override;
    // Main, then the enabled pages among thermal assistant, FLARM, turnpoint
    // and GPS information, then logbook and setup. The airfield, task,
    // g-force and attitude pages are switched off in the user's pages.
    int16_t GetPageCount() override;
    // -1 (and below) gives piInit; a position beyond the last one gives the last page.
    PageIndex GetPageIndex(short i) override;
    // Position of the page kind; 0 when it is not in the order.
    int16_t GetPageIndex(PageIndex ind) override;
    void InitDemo() override;
    // One degree up (bUD) or down, within -60..60 degrees.
    void HandleSimulatorPitch(bool bUD) override;
    // One degree right (bLR) or left, within -70..70 degrees.
    void HandleSimulatorRoll(bool bLR) override;
    // Level flight; the speed stays.
    void ResetSimulatorPosition() override;
    void ToggleSimulatorSc() override;
    // The demo alarms: each switches the alarm on (level 3) or off.
    void ToggleFlarmWarning() override;
    // 5 km/h faster (bInc) or slower, within 0..100 m/s.
    void HandleSimulatorSpeed(bool bInc) override;
    void UpdateGPSPosition() override;
    void UpdateGPSStatus() override;
    bool IsLogbookUnreadable() const override { return m_simpleLogger.IsUnread(); }

    void ToggleFlarmObstacle();
    void ToggleFlarmZone();
    // An update read settings records since the last call (the first read at
    // start, or a late one).
    bool TakeSettingsRead();
    // Take-off and landing, once per simulated second.
    void DetectFlyingState();

protected:
    // Reads "0:/Origin.txt" into the GPS position when it gives one.
    void ReadOrigin();
    // The same from an open file, reading at most the bytes two lines of
    // one number can hold.
    void ReadOrigin(file::AbstractFile& file);
    // The demo alarm with the type and relative vertical of one key.
    void ToggleFlarmAlarm(int8_t iAlarmType, int16_t iVerticalRel);
    // The work of one simulated second; fV and fW are the horizontal and
    // vertical parts of the simulated speed.
    void UpdateSecond(float fV, float fW);
    // Moves the glider by one second at horizontal speed fV and vertical
    // speed fW.
    void MoveGlider(float fV, float fW);
    // Advances the time of day by one second; midnight advances the date.
    void AdvanceTime();
    // The simulated receiver gets the present position, speed, altitude,
    // time and date.
    void SetReceiver();
    // Flight time and the shown take-off time.
    void UpdateFlightTime();
    // Switches the pages this device has not off in the user's pages.
    settings::Pages& GetPagesChecked();

    SimpleLogger m_simpleLogger;
    core::FileManager m_fileManager;
    GpsNMEA* m_pGps;
    GpsNMEA m_Gps;
    SimpleWind m_Wind;
    uint32_t m_uiWarningCnt;
    set::Settings m_settings;
    data::Airfield m_afTemp[12];
    data::Turnpoint m_tpTemp[12];
    float m_fSimPitch;  // rad, -60..60 degrees
    float m_fSimRoll;   // rad, -70..70 degrees, positive to the right
    float m_fSimSpeed;  // m/s, 0..100
    // Updates since the last simulated second.
    uint32_t m_ui1Hz;
    bool m_bSettingsRead = false;
};

}  // namespace model
