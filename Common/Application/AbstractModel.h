// The model hub: holds every current flight value, converts values between SI
// and the user's units, keeps the navigation results, the final-glide
// calculators, the thermal assistant and the FLARM traffic table, and offers
// the hooks that a concrete device overrides.
//
// Getters of physical values take bPure: true returns the stored SI value,
// false the value in the user's unit. Setters SetX(value, bPure) convert a user
// value back to SI unless bPure, then write the settings.
//
// The order of the virtual operations below is part of the interface the
// device classes build on; keep it.
#pragma once

#include <cstdint>

#include "Common/Application/AbstractThermalAssistant.h"
#include "Common/Application/FinalGlideBase.h"
#include "Common/Application/ModelData.h"
#include "Common/Application/NavigationInfo.h"
#include "Common/Application/ParserNMEA.h"
#include "Common/Application/UnitCategory.h"
#include "Common/Application/UnitConverter.h"

struct sFlarmNet;
struct SimpleLogbookItem;
class SimpleWind;
class VoiceAnnouncement;

namespace set {
class AbstractSettings;
}
namespace core {
class AbstractFileManager;
}
namespace igclogger {
class AbstractLogger;
}
namespace data {
struct sTP;
}

namespace model {

// UTF-16 code unit of the unit glyph rows (the display kit's character type).
typedef uint16_t UnicodeChar;

enum PageIndex {
    piInit = 0,
    piMain,
    piTA,
    piFlarm,
    piNearest,
    piTP,
    piAPT,
    piTask,
    piAirspace,
    piGPSInfo,
    piLogbook,
    piSetup,
    piCount
};

enum StatusGPS { sgNotValid = 0, sgLastFix, sg3D };
enum FixStatus { fsUndef = 0, fsLastFix, fs2D, fs3D };
enum FlarmErrType { ftNone = 0, ftInfo, ftWarning, ftFatal };
enum WarningType { wtNone = 0, wtStall, wtVne, wtAltitude, wtGear, wtAirbrakes, wtSdCard, wtBattery };
enum InfoType { itNone = 0, itEvent };
enum PwrOffType { potNone = 0, potShow, potCancel, potPwrOff };
enum CountDownType { cdtNone = 0, cdtEndFlight, cdtShoutDown };
enum AudioTestMode { atmIdle = 0, atmInit, atmDown, atmUp, atmFinish };
enum DeviceType { dtMorla = 0 };

enum GuiRightSideShow {
    grsSymbolOff = 0,
    grsSymbolOn,
    grsSymbolSpin,
    grsSymbolFastSpin,
    grsSymbolZoom,
    grsSymbolFlarm,
    grsEmptyKnob,
    grsEnterKnob,
    grsSelectKnob,
    grsSetKnob,
    grsCancelKnob,
    grsNextKnob,
    grsInfoKnob,
    grsCopyKnob,
    grsSnoozeKnob
};

// Hints for the symbols drawn beside the knobs.
struct GuiRightSideDispalys {
    GuiRightSideShow m_topKnob = grsSymbolOff;
    GuiRightSideShow m_topSymbol = grsSymbolOff;
    GuiRightSideShow m_topSpin = grsSymbolOff;
    GuiRightSideShow m_bigTopKnob = grsSymbolOff;
    GuiRightSideShow m_bigBottomKnob = grsSymbolOff;
    GuiRightSideShow m_bottomSpin = grsSymbolOff;
    GuiRightSideShow m_bottomKnob = grsSymbolOff;
    GuiRightSideShow m_bottomSymbol = grsSymbolOff;
    uint8_t m_bNavboxEnable = 0;
    uint8_t m_bFlarmEnable = 0;
    uint8_t m_bPopUpBackColor = 0;
};

class AbstractModel : public ModelData {
public:
    typedef common::ParserNMEA::PFLAA PFLAA;
    typedef common::ParserNMEA::PFLAU PFLAU;
    // The millisecond clock of the update cycle.
    typedef uint32_t (*ClockFn)();

    enum StateLoadDB {
        sIdle = 0,
        sLoadAll,
        sLoadTurnpoints,
        sLoadTask,
        sLoadAirfields,
        sClearAirspace,
        sLoadAirspace,
        sLoadFlarmNet,
        sFinished,
        sError
    };

    // Traffic slots; the last one always stays empty.
    static constexpr int c_iFlarmSlots = 21;
    static constexpr int c_iMaxFlarmObjects = 20;
    // Life of a traffic entry in ageing steps.
    static constexpr int8_t c_iFlarmLife = 10;

    AbstractModel();
    AbstractModel(const AbstractModel&) = delete;
    AbstractModel& operator=(const AbstractModel&) = delete;

    // ---- Virtual operations, in slot order --------------------------------
    virtual ~AbstractModel();
    // One model update: g-force, thermal assistant, navigation once a second,
    // demo values.
    virtual void Update();
    virtual void DeleteAllFiles();
    // Deletes the device's binary data files; false when one may be left.
    virtual bool DeleteAllBin();
    // False without a recorder, and when the recorder could not empty it.
    virtual bool EmptyLogbook();
    virtual bool IsCalculatingMsgShown();
    virtual void SetCalculatingMsgShown();
    virtual bool IsSecondary() const;
    virtual bool IsAhrsDisabled() const;
    virtual void SetLoadingOfImagesComplete();
    virtual bool AreImagesLoaded() const;
    virtual uint32_t GetSerialNr() const;
    virtual uint32_t GetProductionDate() const;
    virtual bool JumpToSetupPage() const;
    virtual bool JumpToTskPage() const;
    virtual bool SearchForFlarmInfo(uint32_t uiId, sFlarmNet& rOut);
    virtual bool SearchForFlarmCustomInfo(uint32_t uiId, sFlarmNet& rOut);
    virtual bool UpdateFlarmCustomInfo(uint32_t uiId, sFlarmNet& rRec);
    virtual void SendNewFrequency(float fFreq, const char* pcName, bool bActive);
    virtual void SyncIndicators(bool bForce);
    virtual uint32_t GetCoreTimeInMs() const;
    virtual bool IsTimeDifference(uint32_t uiTime, int iDiff) const;
    virtual float GetGpsLongitude() const;
    virtual float GetGpsLatitude() const;
    virtual float GetGpsAltitude(bool bPure) const;
    virtual float GetGpsSpeed(bool bPure) const;
    virtual float GetIAS(bool bPure) const;
    virtual float GetTAS(bool bPure) const;
    virtual float GetDistance(bool bPure) const;
    virtual float GetDistanceTp(bool bPure) const;
    virtual float GetDistanceApt(bool bPure) const;
    virtual float GetDistanceTsk(bool bPure) const;
    virtual float GetDistanceNrst(bool bPure) const;
    virtual float GetDistanceRteTotal(bool bPure) const;
    virtual float GetDistanceRteRemaining(bool bPure) const;
    virtual float GetAverageGS(bool bPure) const;
    virtual float GetFG(bool bPure) const;
    virtual float GetFGTp(bool bPure) const;
    virtual float GetFGApt(bool bPure) const;
    virtual float GetFGTsk(bool bPure) const;
    virtual float GetFGNrst(bool bPure) const;
    virtual float GetStaticStandardAltitude(bool bPure) const;
    virtual float GetIGCAltitude(bool bPure) const;
    virtual float GetSTF(bool bPure) const;
    virtual float GetBRGTsk(bool bPure) const;
    virtual float GetBRGNrst(bool bPure) const;
    virtual float GetBRGTp(bool bPure) const;
    virtual float GetBRGApt(bool bPure) const;
    virtual float GetAverageEfficiency() const;
    virtual float GetGpsTrack(bool bPure) const;
    // Bearing to the target minus the track, -180..180 degrees.
    virtual float GetOffCourseTsk() const;
    virtual float GetOffCourseNrst() const;
    virtual float GetOffCourseTp() const;
    virtual float GetOffCourseApt() const;
    virtual bool IsGpsValid() const;
    virtual StatusGPS GetGPSStatus() const;
    virtual FixStatus GetGPSFixStatus() const;
    virtual uint8_t GetGPSSatellites() const;
    virtual uint8_t GetGnssSatellites() const;
    virtual bool IsWiFiActive() const;
    virtual bool IsBluetoothActive() const;
    // 1..3 for the main supply, -1..-3 for the backup cell below 6 V.
    virtual int16_t GetBatteryLevel() const;
    virtual bool HasFlarm() const;
    virtual float GetFwVersion() const;
    virtual void SetFwVersion(float f);
    virtual float GetHwVersion() const;
    virtual void SetHwVersion(float f);
    virtual bool IsCircling() const;
    virtual float GetVario(bool bPure) const;
    virtual float GetVarioAverage(bool bPure) const;
    virtual float GetVarioNetto(bool bPure) const;
    virtual float GetVarioRelative(bool bPure) const;
    virtual float GetMaximalVario(bool bPure) const;
    virtual float GetWindDirection(bool bPure) const;
    // Track minus wind direction, 0..2pi (degrees unless pure).
    virtual float GetWindDirectionRelative(bool bPure) const;
    virtual float GetWindSpeed(bool bPure) const;
    virtual void SyncMCBalBugs();
    virtual float GetSC(bool bPure) const;
    virtual float GetThermalAvg(bool bPure) const;
    virtual float GetGForceHor() const;
    virtual float GetGForceVer() const;
    virtual float GetGForceZ() const;
    virtual float GetMinGForce() const;
    virtual float GetMaxGForce() const;
    virtual float GetCurrentGForce() const;
    virtual float GetBalance(bool bPure) const;
    virtual float GetPitch(bool bPure) const;
    virtual float GetRoll(bool bPure) const;
    virtual float GetYaw(bool bPure) const;
    virtual float GetAltitude(bool bPure) const;
    virtual float GetStandardAltitude(bool bPure) const;
    virtual float GetDensityAltitude(bool bPure) const;
    virtual float GetOAT(bool bPure) const;
    virtual float GetEnl() const;
    virtual float GetMop() const;
    virtual float GetVoltage() const;
    virtual float GetBackupBatteryVoltage() const;
    virtual float GetBackupBatteryPercentage() const;
    virtual int16_t GetPageCount();
    virtual PageIndex GetPageIndex(short iPosition);
    virtual int16_t GetPageIndex(PageIndex ePage);
    virtual int16_t GetPageView(short iPosition);
    // Local time of day, 0..86399 s.
    virtual uint32_t GetTimeLocal() const;
    virtual int32_t GetTimeUTC() const;
    virtual uint32_t GetDate() const;
    virtual int GetFlightCount() const;
    virtual bool IsInternalSdError() const;
    virtual bool GetChargingStatus() const;
    virtual void SetChargingStatus(bool b);
    virtual void ClearUserDatabase();
    virtual void StartLoadingNewUserDatabase();
    virtual bool IsLoadingNewUserDatabaseInProgress() const;
    virtual bool IsLoadingNewUserDatabaseFinished() const;
    // One step of the loading; true when no loading is in progress.
    virtual bool LoadNewUserDatabase();
    virtual void LoadNewAsDatabase();
    virtual void LoadNewFlarmDatabase();
    virtual const UnicodeChar* GetUnit(UnitCategory eUC) const;
    virtual const char* GetUnitDefault(UnitCategory eUC) const;
    virtual void GetSystemOffset(float* pf1, float* pf2, float* pf3, float* pf4);
    virtual void SetSystemOffset(float f1, float f2, float f3, float f4);
    virtual void BurnToFlash();
    virtual void UpdatePressureOffset();
    virtual bool IsNewPressureOffset();
    virtual bool ShouldShutdown() const;
    virtual NavigationInfo* GetNavigationInfo();
    virtual float GetReqEfficiencyTsk() const;
    virtual float GetReqEfficiencyNrst() const;
    virtual float GetReqEfficiencyTp() const;
    virtual float GetReqEfficiencyApt() const;
    virtual void EraseMagicNumber(bool b);
    virtual void InitDemo();
    virtual void HandleSimulatorPitch(bool bUD);
    virtual void HandleSimulatorRoll(bool bLR);
    virtual void ResetSimulatorPosition();
    virtual void ToggleSimulatorSc();
    virtual void ToggleFlarmWarning();
    virtual void HandleSimulatorSpeed(bool bInc);
    virtual void UpdateGForce();
    virtual void UpdateTA();
    virtual void UpdateGPSPosition();
    virtual void UpdateGPSStatus();

    // ---- Values kept in the settings ------------------------------------
    float GetMacCready(bool bPure) const;
    void SetMacCready(float fMC, bool bPure);
    float GetBallast(bool bPure) const;
    void SetBallast(float fBal, bool bPure);
    // Percent.
    uint8_t GetBugs() const;
    void SetBugs(uint8_t uiBugs);
    float GetQNH(bool bPure) const;
    void SetQNH(float fQNH, bool bPure);
    uint8_t GetBrightness() const;
    void SetBrightness(uint8_t uiBrightness);
    uint8_t GetVarioVolume() const;
    void SetVarioVolume(uint8_t uiVolume);
    uint8_t GetScVolume() const;
    void SetScVolume(uint8_t uiVolume);
    // True once after MacCready, ballast or bugs changed.
    bool IsMcBalBugsChange();

    // ---- Other flight values --------------------------------------------
    float GetAgl(bool bPure) const;
    float GetCurrentElevation(bool bPure) const;
    void SetCurrentElevation(float f) { m_fCurrentElevation = f; }
    int32_t GetFlightTime() const { return m_iFlightTime; }
    uint32_t GetTakeoffTime() const { return m_uiTakeOffTime; }
    uint32_t GetLegTime() { return m_uiLegTime; }
    uint32_t GetLegTime() const { return 0; }
    uint32_t GetTimeElapsed() const { return 0; }
    void SetGPSStatus(StatusGPS e) { m_eGPS = e; }
    void SetGPSFixStatus(FixStatus e) { m_eGpsFixStatus = e; }

    // ---- Objects (not owned) --------------------------------------------
    set::AbstractSettings* GetSettings() const { return m_pSettings; }
    core::AbstractFileManager* GetFileManager() const { return m_pFileManager; }
    igclogger::AbstractLogger* GetLogger() const { return m_pLogger; }
    AbstractThermalAssistant* GetTA() { return &m_TA; }
    const AbstractThermalAssistant* GetTA() const { return &m_TA; }
    VoiceAnnouncement* GetVoice() const { return m_pVoice; }
    void SetWind(SimpleWind* pWind) { m_pWind = pWind; }
    SimpleLogbookItem* GetSimpleLogbookItem() const { return m_pSimpleLogbookItem; }
    void SetSimpleLogbookItem(SimpleLogbookItem* pItem) { m_pSimpleLogbookItem = pItem; }
    // The logbook stands on the volume but could not be read (yet): of its flights only
    // those of this run are known.
    virtual bool IsLogbookUnreadable() const { return false; }

    // ---- FLARM traffic table --------------------------------------------
    // Slot of the id; else, unless bSearchSpecific, a newly taken free slot;
    // else -1.
    int FindFlarmIndex(uint32_t uiID, bool bSearchSpecific);
    // Inserts or updates one aircraft; id 0 and a full table are ignored.
    void SetFlarmObject(const PFLAA* p);
    void SetFlarmWarning(const PFLAU* p);
    // One ageing step; expired entries leave the table.
    void UpdateFlarmItemAge();
    int GetFlarmObjectsCount() const { return m_iFlarmCount; }
    const PFLAA& GetFlarmObject(int i) const;
    // The live entry of the id, else slot 0 (compare the id).
    const PFLAA& GetFlarmObjectFromID(uint32_t uiId) const;
    const PFLAA& GetActiveFlarmObject() const;
    const PFLAU& GetFlarmWarning() const { return m_aPFLAU; }
    uint32_t GetSelectedFlarmId() const { return m_uiSelectedFlarmID; }
    void SetSelectedFlarmId(uint32_t uiId) { m_uiSelectedFlarmID = uiId; }
    void SayFlarm(uint8_t uiType, uint8_t uiClock, uint32_t uiHorizontal, int iVertical);

    // ---- Units ----------------------------------------------------------
    // bDefToUser true converts SI to the user's unit, false back to SI.
    float Convert(float fVal, UnitCategory eUC, bool bDefToUser) const;
    const UnicodeChar* GetUnit(uint8_t byRow) const;
    const char* GetUnitString(UnitCategory eUC) const;
    uint16_t GetUnitLen(UnitCategory eUC) const;

    // ---- Flags and modes ------------------------------------------------
    void SetDemoMode(bool b) { m_bIsDemoMode = b; }
    bool GetDemoMode() const { return m_bIsDemoMode; }
    void SetDemoFlarmWarning(bool b) { m_bIsDemoFlarmWarning = b; }
    bool GetDemoFlarmWarning() const { return m_bIsDemoFlarmWarning; }
    void SetMenuMode(bool b) { m_bGuiInMenuMode = b; }
    bool IsMenuMode() const { return m_bGuiInMenuMode; }
    void SetFlying(bool b) { m_bFlying = b; }
    bool IsFlying() const { return m_bFlying; }
    void SetNavBoxEdit(bool b) { m_bNavBoxEdit = b; }
    bool IsNavBoxEdit() const { return m_bNavBoxEdit; }
    void SetSelectedNavbox(int8_t i) { m_iSelectedNavbox = i; }
    int8_t GetSelectedNavbox() const { return m_iSelectedNavbox; }
    // Adds the step and wraps into 0..3 (a negative result first becomes 3).
    void IncreaseSelectedNavbox(int8_t iStep);
    void SetInitialSetupFinished(bool b) { m_bInitialSetup = b; }
    bool IsInitialSetupFinished() const { return m_bInitialSetup; }
    void SetIntroFinished(bool b) { m_bIsIntroFinished = b; }
    bool IsIntroFinished() const { return m_bIsIntroFinished; }
    void SetAutoSwitchToTAPage(bool b) { m_bSwitchToTAPage = b; }
    bool ShouldAutoSwitchToTAPage() const { return m_bSwitchToTAPage; }
    void SetAudioTestMode(AudioTestMode e) { m_eAudioTest = e; }
    AudioTestMode GetAudioTestMode() const { return m_eAudioTest; }
    void EnableVoiceTest(bool b) { m_bVoiceTest = b; }
    // The voice test request, cleared by asking.
    bool StartVoiceTest();
    bool IsBtWiFiAlive() const { return m_bBtWiFiAlive; }
    void SetVarioScale(float f) { m_fVarioMaxScale = f; }

    // The requested beep.
    void Beep(uint8_t byVolume, uint8_t byRepetitions, uint16_t uiPeriod);
    uint8_t GetBeepVolume() const { return m_byBeepVolume; }
    uint8_t GetBeepRepetitions() const { return m_byBeepRepetitions; }
    uint16_t GetBeepPeriod() const { return m_uiBeepPeriod; }
    bool ShouldBeep() const { return m_bBeep; }

    // Sets or clears bit (input modulo 32) of the input status.
    void SetInputStatus(uint8_t byInput, bool bOn);
    uint8_t GetInputsStatus() const { return m_byInputsStatus; }

    // ---- Notices --------------------------------------------------------
    // What the pilot is told once; the front end takes them one at a time.
    enum Notice : uint8_t { nNone, nNotSaved, nLogbookNotSaved, nPolarCannotFly, nLast };
    void Tell(Notice e) { m_uiNotices = static_cast<uint8_t>(m_uiNotices | (1u << e)); }
    // The first notice told and not yet taken, else nNone.
    Notice TakeNotice();
    // Saves the settings files (bForce as the store's SaveSettings); a failed
    // save is told. False without a settings store.
    bool SaveSettings(bool bForce);

    // ---- Map zoom -------------------------------------------------------
    uint32_t GetZoom() const { return 2000; }
    void SetZoom(uint32_t uiZoom, bool bForce);
    void SetZoomToMinMax();

    // ---- Navigation targets (evaluated once a second by Update) --------
    void CalculateTPNavigation();
    void CalculateNRSTNavigation();
    void CalculateAPTNavigation();
    void CalculateTSKNavigation();

    // ---- CUP line routines ----------------------------------------------
    bool ParseCupLine(char* pcLine, data::sTP* pTp, bool bCode, char* pName);
    void CheckString(char* pCh, int16_t cnt);
    float GetFloatEx(const char* pS, char& chLast);
    float GetRadius(char* pStr);

protected:
    // ---- Demo data ------------------------------------------------------
    void UpdateTime();
    void UpdateDemoFlarm();
    void UpdateDemoFlarmPosition(PFLAA* p);
    // The synthetic flight values of one demo update.
    void UpdateDemoData();

    // Replaces the clock of the update cycle (tests).
    void SetClock(ClockFn pfnClock) { m_pfnClock = pfnClock; }

    const settings::Units& GetUnits() const;

    GuiRightSideDispalys m_sGuiRightDispaly;
    uint16_t m_auiNavigationTree[6] = {};
    bool m_bChargingStatus = false;
    bool m_bProductionPageActive = false;
    bool m_bVoiceTest = false;
    bool m_bAllVoiceTest = false;
    bool m_bFlarmPortStatus = false;
    bool m_bUserPortStatus = false;
    bool m_bShutdown = false;
    bool m_bFlying = false;
    bool m_bBtWiFiAlive = false;
    bool m_bFlarm = false;
    uint16_t m_uiBeepPeriod = 100;
    uint8_t m_byBeepVolume = 100;
    uint8_t m_byBeepRepetitions = 6;
    bool m_bBeep = false;
    float m_fHwVersion = 0.0f;
    float m_fFwVersion = 0.0f;
    uint8_t m_byInputsStatus = 0;
    char m_acASP[11] = {};
    float m_fGMin = 1.0f;
    float m_fGMax = 1.0f;
    float m_fGCur = 1.0f;
    StatusGPS m_eGPS = sgNotValid;
    FixStatus m_eGpsFixStatus = fsUndef;
    const common::ParserNMEA::GSV* m_pGpsSatellite = nullptr;
    const common::ParserNMEA::GSV* m_pGlonassSatellite = nullptr;
    const common::ParserNMEA::GSV* m_pGalileoSatellite = nullptr;
    AbstractThermalAssistant m_TA;
    UnitConverter m_unitConverter;  // the unit glyph rows and the conversions
    bool m_bInitialSetup = false;
    float m_fStartElevation = 0.0f;
    set::AbstractSettings* m_pSettings = nullptr;
    core::AbstractFileManager* m_pFileManager = nullptr;
    igclogger::AbstractLogger* m_pLogger = nullptr;
    SimpleLogbookItem* m_pSimpleLogbookItem = nullptr;
    SimpleWind* m_pWind = nullptr;
    VoiceAnnouncement* m_pVoice = nullptr;
    float m_fVarioMaxScale = 5.0f;
    NavigationInfo m_navigationInfo;
    StateLoadDB m_eState = sIdle;
    bool m_bLoadAllDataBase = false;
    int32_t m_iCount = 0;
    int8_t m_iLoadPercent = -1;
    bool m_bNewMcBalBug = false;
    bool m_bGuiInMenuMode = false;
    DeviceType m_eDeviceType = dtMorla;
    int m_iFlarmCount = 0;
    uint32_t m_uiSelectedFlarmID = 0;
    PFLAA m_aPFLAA[c_iFlarmSlots];
    PFLAU m_aPFLAU;
    uint8_t m_byLastPressedKey = 0;
    uint8_t m_byFlarmErrType = ftNone;
    uint16_t m_uiFlarmErrCode = 0;
    char m_acFlarmErrMsg[40] = {};
    uint8_t m_byWarningType = wtNone;
    uint8_t m_byInfoType = itNone;
    bool m_bUpdateBT = false;
    uint8_t m_byCountDownType = cdtNone;
    PwrOffType m_ePowerOffType = potNone;
    bool m_bAirspeedWasAlive = false;
    bool m_bVarioWasAlive = false;
    int16_t m_iShoutDownCnt = 0;
    bool m_bSwitchToTAPage = false;
    bool m_bOldCircling = false;
    bool m_bSwitchToSimulatorMode = false;
    AudioTestMode m_eAudioTest = atmIdle;
    bool m_bEnableScreenShot = false;
    bool m_bEnableUserPort = false;
    bool m_bEnableAudioRecording = false;
    bool m_bAsWarningEnabled = false;
    bool m_bProgressEnabled = false;
    bool m_bLoaidingMaps = false;
    uint16_t m_uiLoadingProgress = 0;
    bool m_bIsIntroFinished = false;
    uint8_t m_byProgressBarValue = 0;
    float m_fCurrentElevation = 0.0f;
    uint16_t m_uiLastMenuID = 0;
    int16_t m_iLastMenuPosition = 0;
    bool m_bIsDemoMode = false;
    bool m_bIsDemoFlarmWarning = false;
    float m_fDemoLongitude = 0.0f;
    float m_fDemoLatitude = 0.0f;
    int32_t m_iCounter = 0;
    int16_t m_iDBFileTransferProgress = -1;
    uint16_t m_uiDBFileTransferFileType = 0;
    int16_t m_iSendMailProgress = -1;
    bool m_bRefreshPanel = false;
    float m_fAoA = 0.0f;
    uint32_t m_uiShowPopupTextId = 0;
    bool m_bIsPopupDoubleLine = false;
    uint8_t m_uiCageAHRS = 0;
    int8_t m_iLoadFileIndex = 0;
    FinalGlideBase m_finalGlideTp;
    FinalGlideBase m_finalGlideTsk;
    FinalGlideBase m_finalGlideApt;
    FinalGlideBase m_finalGlideNrst;
    bool m_bNavBoxEdit = false;
    int8_t m_iSelectedNavbox = 0;
    uint8_t m_uiNotices = 0;  // bit n: notice n told and not yet taken

    // Time stamp of the last navigation run (clock of the update cycle).
    uint32_t m_uiNavigationTime = 0;
    ClockFn m_pfnClock;
};

}  // namespace model
