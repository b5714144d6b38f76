// The settings aggregates: one pilot profile (User), the unit's own settings
// (System), the navigation state (Navigation), an entry of the selectable
// glider list (GliderExtended) and the settings service base that holds them
// with the active glider and polar (AbstractSettings).
//
// The aggregates are stored as fixed binary images with a CRC-32 trailer in
// their last four bytes. Encode/Decode walk each aggregate's Fields list
// (SettingsImage.h) at the stored offsets; embedded objects with virtual functions occupy a
// four-byte type word in the image, written as 0 and ignored when read.
#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "Common/Application/SettingsImage.h"
#include "Common/Application/Airfield.h"
#include "Common/Application/CommonSettings.h"
#include "Common/Application/GliderSimple.h"
#include "Common/Application/ObsZone.h"
#include "Common/Application/RecordState.h"
#include "Common/Application/TaskSimple.h"
#include "Common/Application/Turnpoint.h"

namespace set {

// CRC-32 of an image's bytes before its four-byte trailer.
uint32_t CalcImageCrc(const uint8_t* pImage, size_t uiSize);

enum eGraphicFlags : uint8_t { gfShowAirspeed = 0, gfShowAltitude = 1 };
enum eGeneralFlags : uint8_t { gfBluetoothOnOff = 0, gfMuteOnOff = 1, gfClubMode = 2 };
enum eNavigationFlags : uint8_t { nfFin1000below = 0, nfSendAPTFreq = 1 };

// Map drawing, inside the pilot profile. Colours are ARGB.
class MapGraphics {
public:
    static constexpr size_t c_uiSize = 100;

    enum MapTextSize : uint8_t { mtsNormal = 0, mtsSmall = 1, mtsLarge = 2, mtsCount = 3 };
    enum TaskColorSet : uint8_t {
        tcsIdActiveLeg = 0,
        tcsIdCoveredLeg,
        tcsIdLegToCover,
        tcsIdCourse,
        tcsIdActiveZoneFill,
        tcsIdActiveZoneBorder,
        tcsIdActiveLine,
        tcsIdInactiveZoneFill,
        tcsIdInactiveZoneBorder,
        tcsIdInactiveLine,
        tcsIdTextColor,
        tcsIdTrkColor,
        tcsIdDestColor,
        tcsIdTailColor = 13
    };

    // The graphic flags and the reserve keep what they hold.
    void Initialize();
    void Encode(uint8_t* pImage) const { settings::WriteFields(*this, pImage, c_uiSize); }
    void Decode(const uint8_t* pImage) { settings::ReadFields(*this, pImage, c_uiSize); }
    template <class V, class R>
    static void Fields(V& v, R& r) {
        v.U32(r.m_uiMinZoom, r.m_uiActiveLegColor, r.m_uiCoveredLegColor, r.m_uiLegToCoverColor,
            r.m_uiCourseColor, r.m_uiActiveLineColor, r.m_uiActiveZoneOutline, r.m_uiActiveZoneFill,
            r.m_uiInactiveLineColor, r.m_uiInactiveZoneOutline, r.m_uiInactiveZoneFill);
        v.At(44);
        v.U8(r.m_uiPalette, r.m_uiMapOrientation, r.m_uiTextSize);
        v.Bytes(r.m_abyGap47);
        v.At(48);
        v.U32(r.m_uiTextColor, r.m_uiDestColor, r.m_uiTrkColor);
        v.At(60);
        v.U8(r.m_uiTailEnabled, r.m_uiShowDirection, r.m_uiSyncBug, r.m_uiTurnCoordinator);
        v.Bits(r.m_uiGraphicFlags);
        v.Bytes(r.m_abyFree);
    }

    uint32_t GetMinZoom() const { return m_uiMinZoom; }
    void SetMinZoom(uint32_t ui) { m_uiMinZoom = ui; }
    uint32_t GetActiveLegColor() const { return m_uiActiveLegColor; }
    void SetActiveLegColor(uint32_t ui) { m_uiActiveLegColor = ui; }
    uint32_t GetCoveredLegColor() const { return m_uiCoveredLegColor; }
    void SetCoveredLegColor(uint32_t ui) { m_uiCoveredLegColor = ui; }
    uint32_t GetLegToCoverColor() const { return m_uiLegToCoverColor; }
    void SetLegToCoverColor(uint32_t ui) { m_uiLegToCoverColor = ui; }
    uint32_t GetCourseColor() const { return m_uiCourseColor; }
    void SetCourseColor(uint32_t ui) { m_uiCourseColor = ui; }
    uint32_t GetActiveLineColor() const { return m_uiActiveLineColor; }
    void SetActiveLineColor(uint32_t ui) { m_uiActiveLineColor = ui; }
    uint32_t GetActiveZoneOutline() const { return m_uiActiveZoneOutline; }
    void SetActiveZoneOutline(uint32_t ui) { m_uiActiveZoneOutline = ui; }
    uint32_t GetActiveZoneFill() const { return m_uiActiveZoneFill; }
    void SetActiveZoneFill(uint32_t ui) { m_uiActiveZoneFill = ui; }
    uint32_t GetInactiveLineColor() const { return m_uiInactiveLineColor; }
    void SetInactiveLineColor(uint32_t ui) { m_uiInactiveLineColor = ui; }
    uint32_t GetInactiveZoneOutline() const { return m_uiInactiveZoneOutline; }
    void SetInactiveZoneOutline(uint32_t ui) { m_uiInactiveZoneOutline = ui; }
    uint32_t GetInactiveZoneFill() const { return m_uiInactiveZoneFill; }
    void SetInactiveZoneFill(uint32_t ui) { m_uiInactiveZoneFill = ui; }
    uint8_t GetPalette() const { return m_uiPalette; }
    void SetPalette(uint8_t ui) { m_uiPalette = ui; }
    uint8_t GetMapOrientation() const { return m_uiMapOrientation; }
    void SetMapOrientation(uint8_t ui) { m_uiMapOrientation = ui; }
    // A stored size outside the list reads as normal.
    MapTextSize GetTextSize() const {
        return m_uiTextSize < mtsCount ? static_cast<MapTextSize>(m_uiTextSize) : mtsNormal;
    }
    void SetTextSize(MapTextSize e) { m_uiTextSize = e; }
    uint32_t GetTextColor() const { return m_uiTextColor; }
    void SetTextColor(uint32_t ui) { m_uiTextColor = ui; }
    uint32_t GetDestColor() const { return m_uiDestColor; }
    void SetDestColor(uint32_t ui) { m_uiDestColor = ui; }
    uint32_t GetTrkColor() const { return m_uiTrkColor; }
    void SetTrkColor(uint32_t ui) { m_uiTrkColor = ui; }
    bool IsTailEnabled() const { return m_uiTailEnabled != 0; }
    void SetTailEnabled(uint8_t ui) { m_uiTailEnabled = ui; }
    bool IsShowDirection() const { return m_uiShowDirection != 0; }
    void SetShowDirection(uint8_t ui) { m_uiShowDirection = ui; }
    bool IsSyncBugAuto() const { return m_uiSyncBug != 0; }
    void SetSyncBugAutoTSK() { m_uiSyncBug = 2; }
    void SetSyncBug(uint8_t ui) { m_uiSyncBug = ui; }
    uint8_t GetSyncBug() const { return m_uiSyncBug; }
    uint8_t GetTurnCoordinator() const { return m_uiTurnCoordinator; }
    void SetTurnCoordinator(uint8_t ui) { m_uiTurnCoordinator = ui; }
    bool GetGraphicFlag(eGraphicFlags e) const { return e < 8 && ((m_uiGraphicFlags >> e) & 1u) != 0; }
    void SetGraphicFlag(eGraphicFlags e, bool b);

private:
    uint32_t m_uiMinZoom = 0;
    uint32_t m_uiActiveLegColor = 0;
    uint32_t m_uiCoveredLegColor = 0;
    uint32_t m_uiLegToCoverColor = 0;
    uint32_t m_uiCourseColor = 0;
    uint32_t m_uiActiveLineColor = 0;
    uint32_t m_uiActiveZoneOutline = 0;
    uint32_t m_uiActiveZoneFill = 0;
    uint32_t m_uiInactiveLineColor = 0;
    uint32_t m_uiInactiveZoneOutline = 0;
    uint32_t m_uiInactiveZoneFill = 0;
    uint8_t m_uiPalette = 0;
    uint8_t m_uiMapOrientation = 0;
    uint8_t m_uiTextSize = 0;
    uint8_t m_abyGap47[1] = {};
    uint32_t m_uiTextColor = 0;
    uint32_t m_uiDestColor = 0;
    uint32_t m_uiTrkColor = 0;
    uint8_t m_uiTailEnabled = 0;
    uint8_t m_uiShowDirection = 0;
    uint8_t m_uiSyncBug = 0;
    uint8_t m_uiTurnCoordinator = 0;
    uint8_t m_uiGraphicFlags = 0;
    uint8_t m_abyFree[35] = {};
};

// One pilot profile.
class User {
public:
    static constexpr size_t c_uiSize = 2100;
    // What the pilot menu offers: the reserve (m) and the final glide MacCready (m/s).
    static constexpr settings::FloatRange c_rReserve{0.0f, 1000.0f};
    static constexpr settings::FloatRange c_rFgMc{0.0f, 5.0f};
    static constexpr uint8_t c_uiIndicatorSets = 4;
    static constexpr size_t c_uiTaskFileSize = 33;

    User();

    void Initialize();
    // Every field 0 (the state of a freshly created record).
    void ZeroFill();
    // The image with the trailer as held.
    void Encode(uint8_t* pImage) const { settings::WriteFields(*this, pImage, c_uiSize); }
    // The image with a fresh trailer, which the record keeps too.
    void EncodeWithCrc(uint8_t* pImage);
    // Type words are ignored; a default zone that no zone can be is reset.
    void Decode(const uint8_t* pImage);
    template <class V, class R>
    static void Fields(V& v, R& r) {
        v.F32In(c_rReserve, r.m_fReserve);
        v.Record(r.m_pilot);
        v.At(100);
        v.Record(r.m_varioSc);
        v.At(164);
        v.Record(r.m_warnings);
        v.At(216);
        v.Record(r.m_logger);
        v.At(288);
        for (auto& ind : r.m_indicators) {
            v.Record(ind);
        }
        v.At(512);
        v.Record(r.m_navboxes);
        v.At(817);
        v.Bytes(r.m_abyGap817);
        v.At(820);
        v.Record(r.m_voice);
        v.At(860);
        v.Record(r.m_pages);
        v.At(900);
        v.U16(r.m_uiPassword);
        v.Text(r.m_acTaskFile);
        v.At(935);
        v.Bytes(r.m_abyGap935);
        v.At(936);
        v.Record(r.m_airspace);
        v.At(996);
        v.Record(r.m_graphics);
        v.At(1308);
        v.Record(r.m_thermalAssistant);
        v.At(1344);
        v.U32(r.m_uiFlarmRadarZoom, r.m_uiTpZoom, r.m_uiAptZoom, r.m_uiTskZoom, r.m_uiNRSTZoom);
        v.At(1364);
        v.U8(r.m_uiGForceRange, r.m_iAHRSPitch, r.m_byTpSort, r.m_byAptSort, r.m_byThemeColor);
        v.Bytes(r.m_abyGap1369);
        v.At(1372);
        v.Record(r.m_mapGraphics);
        v.At(1472);
        // Read as stored; zones no zone can be are mended after reading.
        v.Nested(r.m_TaskStart);
        v.Nested(r.m_TaskFinish);
        v.Nested(r.m_TaskGeneral);
        v.At(1580);
        v.U8(r.m_DisplayAirports, r.m_DisplayTurnpoints);
        v.U16(r.m_uiSleepTimeout, r.m_uiTurnOffTimeout);
        v.U8(r.m_bIsClubPilot, r.m_uiDefaultPage);
        v.At(1588);
        v.F32In(c_rFgMc, r.m_fFgMc);
        v.Bytes(r.m_abyFree);
        v.At(2096);
        v.U32(r.m_uiCrc);
    }

    float GetReserve() const { return m_fReserve; }
    void SetReserve(float f) { m_fReserve = f; }
    settings::Pilot& GetPilot() { return m_pilot; }
    const settings::Pilot& GetPilot() const { return m_pilot; }
    settings::VarioSc& GetVarioSc() { return m_varioSc; }
    const settings::VarioSc& GetVarioSc() const { return m_varioSc; }
    settings::Warnings& GetWarnings() { return m_warnings; }
    const settings::Warnings& GetWarnings() const { return m_warnings; }
    settings::Logger& GetLogger() { return m_logger; }
    const settings::Logger& GetLogger() const { return m_logger; }
    // Set i of four.
    settings::Indicators& GetIndicators(uint8_t i);
    const settings::Indicators& GetIndicators(uint8_t i) const;
    settings::NavBoxes& GetNavboxes() { return m_navboxes; }
    const settings::NavBoxes& GetNavboxes() const { return m_navboxes; }
    settings::Voice& GetVoice() { return m_voice; }
    const settings::Voice& GetVoice() const { return m_voice; }
    settings::Pages& GetPages() { return m_pages; }
    const settings::Pages& GetPages() const { return m_pages; }
    uint16_t GetPassword() const { return m_uiPassword; }
    void SetPassword(uint16_t ui) { m_uiPassword = ui; }
    // At most 33 characters, always terminated.
    const char* GetTaskFile() const { return m_acTaskFile; }
    void SetTaskFile(const char* pcName);
    settings::SettingsAirspace& GetAirspace() { return m_airspace; }
    const settings::SettingsAirspace& GetAirspace() const { return m_airspace; }
    settings::SettingsGraphic& GetGraphics() { return m_graphics; }
    const settings::SettingsGraphic& GetGraphics() const { return m_graphics; }
    settings::ThermalAssistant& GetThermalAssistant() { return m_thermalAssistant; }
    const settings::ThermalAssistant& GetThermalAssistant() const { return m_thermalAssistant; }
    uint32_t GetFlarmZoom() const { return m_uiFlarmRadarZoom; }
    void SetFlarmZoom(uint32_t ui) { m_uiFlarmRadarZoom = ui; }
    uint32_t GetTPZoom() const { return m_uiTpZoom; }
    void SetTPZoom(uint32_t ui) { m_uiTpZoom = ui; }
    uint32_t GetAptZoom() const { return m_uiAptZoom; }
    void SetAptZoom(uint32_t ui) { m_uiAptZoom = ui; }
    uint32_t GetTskZoom() const { return m_uiTskZoom; }
    void SetTskZoom(uint32_t ui) { m_uiTskZoom = ui; }
    uint32_t GetNRSTZoom() const { return m_uiNRSTZoom; }
    void SetNRSTZoom(uint32_t ui) { m_uiNRSTZoom = ui; }
    uint8_t GetGForceRange() const { return m_uiGForceRange; }
    void SetGForceRange(uint8_t ui) { m_uiGForceRange = ui; }
    uint8_t GetAHRSPitch() const { return m_iAHRSPitch; }
    void SetAHRSPitch(uint8_t ui) { m_iAHRSPitch = ui; }
    uint8_t GetTpSort() const { return m_byTpSort; }
    void SetTpSort(uint8_t by) { m_byTpSort = by; }
    uint8_t GetAptSort() const { return m_byAptSort; }
    void SetAptSort(uint8_t by) { m_byAptSort = by; }
    uint8_t GetThemeColor() const { return m_byThemeColor; }
    void SetThemeColor(uint8_t by) { m_byThemeColor = by; }
    MapGraphics& GetMapGraphics() { return m_mapGraphics; }
    const MapGraphics& GetMapGraphics() const { return m_mapGraphics; }
    data::ObsZone& GetTaskStart() { return m_TaskStart; }
    const data::ObsZone& GetTaskStart() const { return m_TaskStart; }
    data::ObsZone& GetTaskFinish() { return m_TaskFinish; }
    const data::ObsZone& GetTaskFinish() const { return m_TaskFinish; }
    data::ObsZone& GetTaskGeneral() { return m_TaskGeneral; }
    const data::ObsZone& GetTaskGeneral() const { return m_TaskGeneral; }
    bool IsDisplayAirports() const { return m_DisplayAirports != 0; }
    void SetDisplayAirports(bool b) { m_DisplayAirports = b ? 1 : 0; }
    bool IsDisplayTurnpoints() const { return m_DisplayTurnpoints != 0; }
    void SetDisplayTurnpoints(bool b) { m_DisplayTurnpoints = b ? 1 : 0; }
    uint16_t GetSleepTimeout() const { return m_uiSleepTimeout; }
    void SetSleepTimeout(uint16_t ui) { m_uiSleepTimeout = ui; }
    uint16_t GetTurnOffTimeout() const { return m_uiTurnOffTimeout; }
    void SetTurnOffTimeout(uint16_t ui) { m_uiTurnOffTimeout = ui; }
    bool IsClubPilot() const { return m_bIsClubPilot != 0; }
    void SetClubPilot(bool b) { m_bIsClubPilot = b ? 1 : 0; }
    uint8_t GetDefaultPage() const { return m_uiDefaultPage; }
    void SetDefaultPage(uint8_t ui) { m_uiDefaultPage = ui; }
    float GetFgMc() const { return m_fFgMc; }
    void SetFgMc(float f) { m_fFgMc = f; }
    uint32_t GetCrc() const { return m_uiCrc; }
    void SetCrc(uint32_t ui) { m_uiCrc = ui; }

    // The pilot's name and surname are both "EMPTY".
    bool IsCurrentUserEmpty() const { return m_pilot.IsEmpty(); }

private:
    // Sets the default zones; with bInconsistentOnly only those no zone can be.
    void InitializeZones(bool bInconsistentOnly);

    float m_fReserve = 0.0f;
    settings::Pilot m_pilot;
    settings::VarioSc m_varioSc;
    settings::Warnings m_warnings;
    settings::Logger m_logger;
    settings::Indicators m_indicators[c_uiIndicatorSets];
    settings::NavBoxes m_navboxes;
    uint8_t m_abyGap817[3] = {};
    settings::Voice m_voice;
    settings::Pages m_pages;
    uint16_t m_uiPassword = 0;
    char m_acTaskFile[c_uiTaskFileSize + 1] = {};
    uint8_t m_abyGap935[1] = {};
    settings::SettingsAirspace m_airspace;
    settings::SettingsGraphic m_graphics;
    settings::ThermalAssistant m_thermalAssistant;
    uint32_t m_uiFlarmRadarZoom = 0;
    uint32_t m_uiTpZoom = 0;
    uint32_t m_uiAptZoom = 0;
    uint32_t m_uiTskZoom = 0;
    uint32_t m_uiNRSTZoom = 0;
    uint8_t m_uiGForceRange = 0;
    uint8_t m_iAHRSPitch = 0;
    uint8_t m_byTpSort = 0;
    uint8_t m_byAptSort = 0;
    uint8_t m_byThemeColor = 0;
    uint8_t m_abyGap1369[3] = {};
    MapGraphics m_mapGraphics;
    data::ObsZone m_TaskStart;
    data::ObsZone m_TaskFinish;
    data::ObsZone m_TaskGeneral;
    uint8_t m_DisplayAirports = 0;
    uint8_t m_DisplayTurnpoints = 0;
    uint16_t m_uiSleepTimeout = 0;
    uint16_t m_uiTurnOffTimeout = 0;
    uint8_t m_bIsClubPilot = 0;
    uint8_t m_uiDefaultPage = 0;
    float m_fFgMc = 0.0f;
    uint8_t m_abyFree[504] = {};
    uint32_t m_uiCrc = 0;
};

// The unit's own settings.
class System {
public:
    static constexpr size_t c_uiSize = 1292;
    // What the quick dialogs offer: MacCready (m/s), bugs (a fraction), QNH (hPa); what the
    // vario menu offers as TE level (percent) and the glider menu as ballast dump rate.
    static constexpr settings::FloatRange c_rMc{0.0f, 5.0f};
    static constexpr settings::FloatRange c_rBugs{0.0f, 0.25f};
    static constexpr settings::FloatRange c_rQnh{900.0f, 1100.0f};
    static constexpr settings::FloatRange c_rTeLevel{0.0f, 150.0f};
    static constexpr settings::FloatRange c_rBallastDumpFlow{0.0f, 20.0f};
    static constexpr uint8_t c_uiFileSlots = 4;
    static constexpr size_t c_uiFileNameSize = 33;
    static constexpr size_t c_uiRegNrSize = 8;
    static constexpr size_t c_uiCompIdSize = 8;
    static constexpr size_t c_uiClassSize = 12;

    // Leaves the synchronisation record, the FLARM file name, the active
    // glider, the last elevation and the aircraft category as they are.
    void Initialize();
    void ZeroFill();
    void Encode(uint8_t* pImage) const { settings::WriteFields(*this, pImage, c_uiSize); }
    void EncodeWithCrc(uint8_t* pImage);
    void Decode(const uint8_t* pImage) { settings::ReadFields(*this, pImage, c_uiSize); }
    template <class V, class R>
    static void Fields(V& v, R& r) {
        v.Record(r.m_units);
        v.At(41);
        v.Record(r.m_inputs);
        v.At(78);
        v.Bytes(r.m_abyGap78);
        v.At(80);
        v.Record(r.m_speed);
        v.At(140);
        v.F32In(c_rMc, r.m_fMc);
        v.F32In(c_rBugs, r.m_fBugs);
        v.F32In(c_rQnh, r.m_fQnh);
        v.F32In(settings::c_rHeightOffset, r.m_fElevationOff);
        v.F32In(c_rTeLevel, r.m_fTeLevel);
        v.At(160);
        v.U8(r.m_bySCSwitch);
        v.I8(r.m_iUtcOffset);
        v.U8(r.m_byActualUser, r.m_bSystemLocked);
        v.At(164);
        v.Record(r.m_locale);
        v.At(212);
        v.F32In(c_rBallastDumpFlow, r.m_fBallastDumpFlow);
        v.F32In(settings::c_rLatitude, r.m_fLastLatitude);
        v.F32In(settings::c_rLongitude, r.m_fLastLongitude);
        v.At(224);
        v.U8(r.m_byActualGlider);
        v.Bytes(r.m_abyGap225);
        v.At(228);
        v.F32In(settings::c_rAltitude, r.m_fLastElevation);
        v.At(232);
        v.U8(r.m_uiBrightness);
        v.Bits(r.m_uiGeneralFlags);
        v.U8(r.m_uiTheme, r.m_uiClickSound, r.m_uiTransitionStyle, r.m_byVarioVolume, r.m_byScVolume);
        v.Bytes(r.m_abyGap239);
        v.At(240);
        v.Record(r.m_nmea);
        v.At(288);
        v.Record(r.m_sync);
        v.At(322);
        for (auto& slot : r.m_apcTurnpointFiles) {
            v.Text(slot);
        }
        v.At(454);
        for (auto& slot : r.m_apcAirspaceFiles) {
            v.Text(slot);
        }
        v.At(586);
        for (auto& slot : r.m_apcAirportFiles) {
            v.Text(slot);
        }
        v.At(718);
        v.Text(r.m_acFlarmFile);
        v.At(751);
        v.Text(r.m_acRegistration, r.m_acCompId, r.m_acClass);
        v.At(779);
        v.U8(r.m_byAircraftCategory);
        v.U32(r.m_uiClubPassword);
        v.At(784);
        v.Bytes(r.m_abyFree);
        v.At(1288);
        v.U32(r.m_uiCrc);
    }

    settings::Units& GetUnits() { return m_units; }
    const settings::Units& GetUnits() const { return m_units; }
    settings::Inputs& GetInputs() { return m_inputs; }
    const settings::Inputs& GetInputs() const { return m_inputs; }
    settings::Speed& GetSpeed() { return m_speed; }
    const settings::Speed& GetSpeed() const { return m_speed; }
    float GetMc() const { return m_fMc; }
    void SetMc(float f) { m_fMc = f; }
    float GetBugs() const { return m_fBugs; }
    void SetBugs(float f) { m_fBugs = f; }
    float GetQnh() const { return m_fQnh; }
    void SetQnh(float f) { m_fQnh = f; }
    float GetElevationOffset() const { return m_fElevationOff; }
    void SetElevationOffset(float f) { m_fElevationOff = f; }
    float GetTeLevel() const { return m_fTeLevel; }
    void SetTelevel(float f) { m_fTeLevel = f; }
    uint8_t GetScSwitch() const { return m_bySCSwitch; }
    void SetScSwitch(uint8_t by) { m_bySCSwitch = by; }
    // The offset of local time from UTC in seconds, kept in the locale.
    int32_t GetUtcOffset() const { return m_locale.GetUTCOffset(); }
    void SetUtcOffset(int32_t i) { m_locale.SetUTCOffset(i); }
    uint8_t GetActiveUserIndex() const { return m_byActualUser; }
    void SetActiveUserIndex(uint8_t by) { m_byActualUser = by; }
    bool IsSystemLocked() const { return m_bSystemLocked != 0; }
    void SetSystemLocked(bool b) { m_bSystemLocked = b ? 1 : 0; }
    settings::Locale& GetLocale() { return m_locale; }
    const settings::Locale& GetLocale() const { return m_locale; }
    float GetBallastDumpFlow() const { return m_fBallastDumpFlow; }
    void SetBallastDumpFlow(float f) { m_fBallastDumpFlow = f; }
    float GetLastLatitude() const { return m_fLastLatitude; }
    void SetLastLatitude(float f) { m_fLastLatitude = f; }
    float GetLastLongitude() const { return m_fLastLongitude; }
    void SetLastLongitude(float f) { m_fLastLongitude = f; }
    uint8_t GetActiveGliderIndex() const { return m_byActualGlider; }
    void SetActiveGliderIndex(uint8_t by) { m_byActualGlider = by; }
    float GetLastElevation() const { return m_fLastElevation; }
    void SetLastElevation(float f) { m_fLastElevation = f; }
    // Percent; a stored 0 reads 100, and 0 is stored as 1.
    uint8_t GetBrightness() const { return m_uiBrightness == 0 ? 100 : m_uiBrightness; }
    void SetBrightness(uint8_t ui) { m_uiBrightness = ui == 0 ? 1 : ui; }
    bool GetGeneralFlag(eGeneralFlags e) const { return e < 8 && ((m_uiGeneralFlags >> e) & 1u) != 0; }
    void SetGeneralFlag(eGeneralFlags e, bool b);
    uint8_t GetTheme() const { return m_uiTheme; }
    void SetTheme(uint8_t ui) { m_uiTheme = ui; }
    uint8_t GetClickSound() const { return m_uiClickSound; }
    void SetClickSound(uint8_t ui) { m_uiClickSound = ui; }
    uint8_t GetTransitionStyle() const { return m_uiTransitionStyle; }
    void SetTransitionStyle(uint8_t ui) { m_uiTransitionStyle = ui; }
    uint8_t GetVarioVolume() const { return m_byVarioVolume; }
    void SetVarioVolume(uint8_t by) { m_byVarioVolume = by; }
    uint8_t GetScVolume() const { return m_byScVolume; }
    void SetScVolume(uint8_t by) { m_byScVolume = by; }
    settings::Nmea& GetNmea() { return m_nmea; }
    const settings::Nmea& GetNmea() const { return m_nmea; }
    settings::Sync& GetSync() { return m_sync; }
    const settings::Sync& GetSync() const { return m_sync; }

    // File slots 0..3; other slots are ignored and read as "".
    void SetTurnpointFile(uint8_t i, const char* pcName);
    const char* GetTurnpointFile(uint8_t i) const;
    void SetAirspaceFile(uint8_t i, const char* pcName);
    const char* GetAirspaceFile(uint8_t i) const;
    void SetAirportFile(uint8_t i, const char* pcName);
    const char* GetAirportFile(uint8_t i) const;
    // The distinct non-empty names of the slots in slot order, ended by null;
    // one buffer per kind, valid until the next call and while the slots stay.
    const char* const* GetTurnpointFiles() const;
    const char* const* GetAirspaceFiles() const;

    const char* GetFlarmFile() const { return m_acFlarmFile; }
    void SetFlarmFile(const char* pcName);
    // Texts of at most 8, 8 and 12 characters, always terminated.
    const char* GetRegNr() const { return m_acRegistration; }
    void SetRegNr(const char* pc);
    const char* GetCompId() const { return m_acCompId; }
    void SetCompId(const char* pc);
    const char* GetClass() const { return m_acClass; }
    void SetClass(const char* pc);
    uint8_t GetAircraftCategory() const { return m_byAircraftCategory; }
    void SetAircraftCategory(uint8_t by) { m_byAircraftCategory = by; }
    // Non-zero puts the unit in club mode.
    uint32_t GetClubPassword() const { return m_uiClubPassword; }
    void SetClubPassword(uint32_t ui) { m_uiClubPassword = ui; }
    uint32_t GetCrc() const { return m_uiCrc; }
    void SetCrc(uint32_t ui) { m_uiCrc = ui; }

private:
    typedef char FileSlots[c_uiFileSlots][c_uiFileNameSize + 1];
    static void FillList(const FileSlots& slots, const char* apcList[c_uiFileSlots + 1]);

    settings::Units m_units;
    settings::Inputs m_inputs;
    uint8_t m_abyGap78[2] = {};
    settings::Speed m_speed;
    float m_fMc = 0.0f;
    float m_fBugs = 0.0f;
    float m_fQnh = 0.0f;
    float m_fElevationOff = 0.0f;
    float m_fTeLevel = 0.0f;
    uint8_t m_bySCSwitch = 0;
    int8_t m_iUtcOffset = 0;
    uint8_t m_byActualUser = 0;
    uint8_t m_bSystemLocked = 0;
    settings::Locale m_locale;
    float m_fBallastDumpFlow = 0.0f;
    float m_fLastLatitude = 0.0f;
    float m_fLastLongitude = 0.0f;
    uint8_t m_byActualGlider = 0;
    uint8_t m_abyGap225[3] = {};
    float m_fLastElevation = 0.0f;
    uint8_t m_uiBrightness = 0;
    uint8_t m_uiGeneralFlags = 0;
    uint8_t m_uiTheme = 0;
    uint8_t m_uiClickSound = 0;
    uint8_t m_uiTransitionStyle = 0;
    uint8_t m_byVarioVolume = 0;
    uint8_t m_byScVolume = 0;
    uint8_t m_abyGap239[1] = {};
    settings::Nmea m_nmea;
    settings::Sync m_sync;
    FileSlots m_apcTurnpointFiles = {};
    FileSlots m_apcAirspaceFiles = {};
    FileSlots m_apcAirportFiles = {};
    char m_acFlarmFile[c_uiFileNameSize + 1] = {};
    char m_acRegistration[c_uiRegNrSize + 1] = {};
    char m_acCompId[c_uiCompIdSize + 1] = {};
    char m_acClass[c_uiClassSize + 1] = {};
    uint8_t m_byAircraftCategory = 0;
    uint32_t m_uiClubPassword = 0;
    uint8_t m_abyFree[504] = {};
    uint32_t m_uiCrc = 0;
};

// The navigation state: active turnpoint, task, airfield and nearest point.
class Navigation {
public:
    static constexpr size_t c_uiSize = 1944;

    // Clears the reserve and resets the four objects; the task time, finish
    // offset and flags keep what they hold.
    void Initialize();
    void InitializeTP();
    void InitializeTSK();
    void InitializeAPT();
    void InitializeNRST();
    void ZeroFill();
    void Encode(uint8_t* pImage) const { settings::WriteFields(*this, pImage, c_uiSize); }
    void EncodeWithCrc(uint8_t* pImage);
    // Type words are ignored; a task no task can be is initialised.
    void Decode(const uint8_t* pImage) { settings::ReadFields(*this, pImage, c_uiSize); }
    template <class V, class R>
    static void Fields(V& v, R& r) {
        v.Image(r.m_tp);
        v.At(344);
        v.Image(r.m_tsk);
        v.At(1316);
        v.Image(r.m_apt);
        v.At(1368);
        v.Image(r.m_nrst);
        v.At(1420);
        v.U32(r.m_uiTaskTime);
        v.F32In(settings::c_rHeightOffset, r.m_fTaskFinishAltOffset);
        v.Bits(r.m_uiFlags);
        v.At(1429);
        v.Bytes(r.m_abyFree);
        v.At(1937);
        v.Bytes(r.m_abyGap1937);
        v.At(1940);
        v.U32(r.m_uiCrc);
    }

    data::Turnpoint& GetActiveTp() { return m_tp; }
    const data::Turnpoint& GetActiveTp() const { return m_tp; }
    data::Turnpoint* GetActiveTpPtr() { return &m_tp; }
    data::TaskSimple& GetActiveTsk() { return m_tsk; }
    const data::TaskSimple& GetActiveTsk() const { return m_tsk; }
    data::Airfield& GetActiveApt() { return m_apt; }
    const data::Airfield& GetActiveApt() const { return m_apt; }
    data::Airfield* GetActiveAptPtr() { return &m_apt; }
    data::Airfield& GetActiveNrst() { return m_nrst; }
    const data::Airfield& GetActiveNrst() const { return m_nrst; }
    data::Airfield* GetActiveNrstPtr() { return &m_nrst; }
    uint32_t GetTaskTime() const { return m_uiTaskTime; }
    void SetTaskTime(uint32_t ui) { m_uiTaskTime = ui; }
    float GetTaskFinishAltOffset() const { return m_fTaskFinishAltOffset; }
    void SetTaskFinishAltOffset(float f) { m_fTaskFinishAltOffset = f; }
    bool GetFlag(eNavigationFlags e) const { return e < 8 && ((m_uiFlags >> e) & 1u) != 0; }
    void SetFlag(eNavigationFlags e, bool b);
    uint32_t GetCrc() const { return m_uiCrc; }
    void SetCrc(uint32_t ui) { m_uiCrc = ui; }

private:
    data::Turnpoint m_tp;
    data::TaskSimple m_tsk;
    data::Airfield m_apt;
    data::Airfield m_nrst;
    uint32_t m_uiTaskTime = 0;
    float m_fTaskFinishAltOffset = 0.0f;
    uint8_t m_uiFlags = 0;
    uint8_t m_abyFree[508] = {};
    uint8_t m_abyGap1937[3] = {};
    uint32_t m_uiCrc = 0;
};

// One entry of the selectable glider list.
class GliderExtended {
public:
    static constexpr size_t c_uiSize = 144;
    static constexpr size_t c_uiRegNoSize = 8;
    static constexpr size_t c_uiCompIdSize = 6;
    static constexpr size_t c_uiClassSize = 6;

    void Initialize();
    void ZeroFill();
    void Encode(uint8_t* pImage) const { settings::WriteFields(*this, pImage, c_uiSize); }
    void Decode(const uint8_t* pImage) { settings::ReadFields(*this, pImage, c_uiSize); }
    template <class V, class R>
    static void Fields(V& v, R& r) {
        v.Record(r.m_glider);
        v.At(84);
        v.Text(r.m_acRegistration, r.m_acCompId, r.m_acClass);
        v.At(104);
        v.Bytes(r.m_abyFree);
    }

    settings::Glider& GetGlider() { return m_glider; }
    const settings::Glider& GetGlider() const { return m_glider; }
    // Texts of at most 8, 6 and 6 characters, always terminated.
    const char* GetRegNo() const { return m_acRegistration; }
    void SetRegNo(const char* pc);
    const char* GetCompId() const { return m_acCompId; }
    void SetCompId(const char* pc);
    const char* GetClass() const { return m_acClass; }
    void SetClass(const char* pc);
    // Glider name, registration and competition id are all empty.
    bool IsCurrentGliderEmpty() const;

private:
    settings::Glider m_glider;
    char m_acRegistration[c_uiRegNoSize + 1] = {};
    char m_acCompId[c_uiCompIdSize + 1] = {};
    char m_acClass[c_uiClassSize + 1] = {};
    uint8_t m_abyFree[40] = {};
};

// One entry of the user list: the names of a profile's pilot.
class MorlaUserName {
public:
    static constexpr size_t c_uiSize = 24;
    static constexpr size_t c_uiNameSize = 12;

    void Encode(uint8_t* pImage) const { settings::WriteFields(*this, pImage, c_uiSize); }
    void Decode(const uint8_t* pImage) { settings::ReadFields(*this, pImage, c_uiSize); }
    template <class V, class R>
    static void Fields(V& v, R& r) {
        v.Text(r.m_acName, r.m_acSurname);
    }

    // At most 12 characters, always terminated.
    const char* GetName() const { return m_acName; }
    void SetName(const char* pc);
    const char* GetSurname() const { return m_acSurname; }
    void SetSurname(const char* pc);

private:
    char m_acName[c_uiNameSize + 1] = {};
    char m_acSurname[c_uiNameSize + 1] = {};
};

// The settings service: the records of the unit with the active glider and
// polar, and the operations of the settings store, whose file side a concrete
// store implements.
class AbstractSettings {
public:
    typedef uint32_t (*ClockFn)();
    // Pilot profiles: slots 0 .. c_uiMaxUsers - 1.
    static constexpr uint8_t c_uiMaxUsers = 200;
    // byUser is a profile's slot. The store's read and write of a profile and the
    // service's read refuse a slot beyond the last with this, before anything changes.
    static constexpr bool IsSlot(uint8_t byUser) { return byUser < c_uiMaxUsers; }

    AbstractSettings();
    virtual ~AbstractSettings();

    AbstractSettings(const AbstractSettings&) = delete;
    AbstractSettings& operator=(const AbstractSettings&) = delete;

    // Refused, writing nothing, while the profile is not read.
    virtual bool ExportUser(bool bSecondary);
    virtual bool ExportUser();
    // Into the active pilot's slot: refused until he is known (the system record read).
    virtual bool ImportUser(const char* pFileName, bool bSecondary, bool bPreserve2nd);
    virtual bool ImportUser(const char* pFileName);
    virtual bool DeleteTpFile() = 0;
    virtual bool DeleteNavFile() = 0;
    virtual bool InitToFactory() = 0;
    virtual bool CopyCorrupted();
    virtual uint8_t GetUsersCount() = 0;
    virtual MorlaUserName* GetMorlaUser(uint8_t uiUser);
    // Something stands at the user list's name that cannot be read: GetUsersCount
    // then gives 0 and GetMorlaUser null, neither of which means that no pilot is there.
    virtual bool IsUserListUnreadable();
    virtual bool RefreshUserList();
    virtual void UpdateUser(settings::Pilot* pPilot, uint8_t uiUser, bool bIsSecondary);
    virtual void UpdateUser(settings::Pilot* pPilot, uint8_t uiUser);
    // true when the pilot was deleted.
    virtual bool DeleteUser(uint8_t uiUser);
    virtual uint16_t GetSelectableGliderCount() = 0;
    // The glider list writers are true when the list was stored.
    virtual bool DeleteSelectableGlider(uint8_t uiGliderSerial);
    virtual bool SaveSelectableGlider(uint8_t uiGliderSerial, GliderExtended* pGliderData, bool bAddNew);
    virtual uint8_t AddNewSelectableGlider(GliderExtended* pGliderData);
    virtual bool GetSelectableGlider(uint8_t uiGliderSerial, GliderExtended* pGliderData);
    virtual void CopySelectedGliderData(GliderExtended* pGliderData);
    virtual bool ReadSystem(bool bIgnoreAdmin) = 0;
    virtual bool WriteSystem(bool bForce, bool bAdminSave) = 0;
    virtual bool ReadUser(uint8_t byUser, bool bExternal, const char* pFileName, bool bIgnoreAdmin) = 0;
    virtual bool WriteUser(uint8_t byUser, bool bExport, bool bAdminSave) = 0;

    // The service pass, at most once per second of the clock: reads what has
    // not been read yet. A record read late keeps what was set in memory while
    // it could not be read (see ReadSystemKeeping). true when the pass read the
    // system records or the profile.
    bool Process(bool bIgnoreAdmin);
    // Marks what memory changed in the records not read yet since the last look:
    // such a value was set in this run and survives their late read.
    void NoteChanges() { m_records.NoteChanges(); }
    // Sets a value of r (one of the records held here) through fnSet(r), and marks
    // it set whatever its value, the one memory holds included.
    template <class R, class F>
    void Set(R& r, F fnSet) {
        m_records.NoteChanges();
        fnSet(r);
        m_records.MarkSet(r, fnSet);
        m_records.NoteChanges();
    }
    // Keeps a record consistent through fnFix(r): what it writes is the program's,
    // not a value set, and a late read does not keep it.
    template <class R, class F>
    void Correct(R& r, F fnFix) {
        m_records.NoteChanges();
        fnFix(r);
        m_records.Overlook(r);
    }
    // Writes the user profile and then the system files; a record that was
    // never read is not written (and the result is false).
    bool SaveSettings(bool bForce, bool bAdminSave);
    // The user profile and the system files are read: SaveSettings writes them both.
    bool IsRead() const { return m_records.IsUserRead() && m_records.IsSystemRead(); }
    // Process has tried to read: what is not read since could not be read.
    bool IsReadTried() const { return m_records.IsReadTried(); }
    // Rebuilds the active polar from the glider record; a user polar that cannot fly leaves
    // it as it was.
    void UpdatePolar(bool bNew);
    // The last rebuild met a user polar that cannot fly, not told yet; asking tells it.
    bool TakePolarCannotFly();
    // A slot beyond the last is refused first, with nothing changed; so is an import
    // (bExternal) until the system record is read. A read that fails changes nothing:
    // the active pilot keeps his profile.
    bool LoadUser(uint8_t byUser, bool bPreserve1st, bool bPreserve2nd, bool bExternal, const char* pFileName);
    bool LoadUser(uint8_t byUser);
    bool IsCurrentUserEmpty() const { return m_user.IsCurrentUserEmpty(); }

    User& GetUser() { return m_user; }
    const User& GetUser() const { return m_user; }
    System& GetSystem() { return m_system; }
    const System& GetSystem() const { return m_system; }
    Navigation& GetNavigation() { return m_navigation; }
    const Navigation& GetNavigation() const { return m_navigation; }
    glider::GliderSimple& GetPolar() { return m_polar; }
    const glider::GliderSimple& GetPolar() const { return m_polar; }
    settings::Glider& GetGlider() { return m_glider; }
    const settings::Glider& GetGlider() const { return m_glider; }

    // Water ballast of the pilot record (kg).
    float GetBallast() const { return m_user.GetPilot().GetMass().GetBallast(); }
    void SetBallast(float f) {
        Set(m_user, [f](User& u) { u.GetPilot().GetMass().SetBallast(f); });
    }
    uint8_t GetVarioVolume() const { return m_system.GetVarioVolume(); }
    void SetVarioVolume(uint8_t by) {
        Set(m_system, [by](System& r) { r.SetVarioVolume(by); });
    }
    uint8_t GetScVolume() const { return m_system.GetScVolume(); }
    void SetScVolume(uint8_t by) {
        Set(m_system, [by](System& r) { r.SetScVolume(by); });
    }
    bool IsSecondary() const { return m_bIsSecondary; }

    // The masses a glider can have (kg): the range the glider menu offers.
    static constexpr float c_fMassLow = settings::Glider::c_rMass.fLow;
    static constexpr float c_fMassHigh = settings::Glider::c_rMass.fHigh;
    // A polar a glider can fly: every value finite, a > 0, b < 0, c > 0, wing area above 0,
    // empty <= reference <= maximum mass, each within c_fMassLow..c_fMassHigh, and at its
    // reference mass a plausible minimum sink, minimum-sink speed and best glide (the band
    // is beside the check).
    static bool CanFly(const glider::GliderSimple& polar);
    // The record's user polar as the active polar flies it: name, masses, wing area and
    // coefficients; the rest of rPolar stays.
    static void MakeUserPolar(const settings::Glider& g, glider::GliderSimple& rPolar);
    // The record's user polar can fly.
    static bool IsUserPolarUsable(const settings::Glider& g);

protected:
    // The millisecond clock of Process (common::GetTime unless replaced); the
    // last pass counts from the new clock's present time.
    void SetClock(ClockFn pfnClock);
    // ReadSystem, then a merge of each record read now: a field (or a part of a
    // word of flags) set in this run while the record could not be read keeps
    // memory's value, every other one takes the file's. A record once read is
    // never read over memory again (see RecordState::ReadOnce). The active pilot
    // stays once a profile was read or tried: it names that profile.
    bool ReadSystemKeeping(bool bIgnoreAdmin);
    // The same for the profile of slot byUser (RecordState::ReadUser): a profile
    // of another slot than the one waiting to be read is taken whole; memory's
    // own profile, read, is read again only when it is stored; a read that fails
    // changes nothing. A slot beyond the last is refused.
    bool ReadUserKeeping(uint8_t byUser, bool bIgnoreAdmin);
    // The import of the card's pFileName as the profile of slot byUser
    // (RecordState::ImportUser); refused, with nothing changed, until the system
    // record (the active pilot) is read. One that fails changes nothing.
    bool ImportKeeping(uint8_t byUser, const char* pFileName, bool bIgnoreAdmin);

    glider::GliderSimple m_polar;
    settings::Glider m_glider;
    System m_system;
    Navigation m_navigation;
    User m_user;
    GliderExtended m_gliderExtended;
    // What of the records above was read and what was set in them.
    RecordState m_records;
    bool m_bSelectableGliderSettingsOK = false;
    // See TakePolarCannotFly.
    bool m_bPolarCannotFly = false;
    bool m_bIsClubManagerPass = false;
    bool m_bIsSecondary = false;
    uint32_t m_uiProcessTime = 0;
    MorlaUserName m_morlaUser;

private:
    ClockFn m_pfnClock;
};

}  // namespace set
