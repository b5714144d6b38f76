#include "Common/Application/AbstractSettings.h"

#include <array>
#include <cassert>
#include <cmath>
#include <cstring>

#include "Common/Application/GliderSimpleDataCon.h"
#include "Common/Application/SettingsImage.h"
#include "Common/CRC/CRC32.h"
#include "Common/File/MemoryFile.h"
#include "Common/MathEx.h"

namespace set {

using settings::CopyText;
using settings::ImageReader;
using settings::ImageWriter;

uint32_t CalcImageCrc(const uint8_t* pImage, size_t uiSize) {
    assert(uiSize >= 4);
    return common::CRC32::Calc(pImage, static_cast<int>(uiSize - 4));
}

namespace {

void ReadText(ImageReader& r, char* pField, size_t uiField) {
    r.Bytes(pField, uiField);
    pField[uiField] = '\0';
}

void SetBit(uint8_t& uiFlags, unsigned uiBit, bool b) {
    if (uiBit >= 8) {
        return;
    }
    const uint8_t uiMask = static_cast<uint8_t>(1u << uiBit);
    uiFlags = static_cast<uint8_t>(b ? (uiFlags | uiMask) : (uiFlags & ~uiMask));
}

// --- Embedded objects ---------------------------------------------------------
//
// Turnpoints and airfields go through their own stream records (which bound
// their texts and country), laid out here in the order of the image.

constexpr size_t c_uiTurnpointImage = 344;
constexpr size_t c_uiAirfieldImage = 52;
constexpr size_t c_uiObsZoneImage = 36;
constexpr size_t c_uiTaskImage = 972;
[[maybe_unused]] constexpr size_t c_uiTpSimpleImage = 24;

// Offsets in the waypoint head of a stream record.
constexpr size_t c_uiRecName = 2;
constexpr size_t c_uiRecObjectType = 19;
constexpr size_t c_uiRecCountry = 20;
constexpr size_t c_uiRecLatitude = 22;
constexpr size_t c_uiRecLongitude = 26;
constexpr size_t c_uiRecElevation = 30;
constexpr size_t c_uiRecHead = 34;

// The waypoint part of an image (offsets 0..39) from a stream record's head.
void WaypointToImage(const uint8_t* pRec, bool bUserDef, ImageWriter& w) {
    w.U32(0);  // type word
    w.Bytes(pRec + c_uiRecLatitude, 4);
    w.Bytes(pRec + c_uiRecLongitude, 4);
    w.Bytes(pRec + c_uiRecElevation, 4);
    w.Bytes(pRec + c_uiRecName, 17);
    w.Bytes(pRec + c_uiRecObjectType, 1);
    w.Bytes(pRec + c_uiRecCountry, 2);
    w.U8(bUserDef ? 1 : 0);
    w.Zero(3);  // padding
    w.At(40);
}

// A stream record's head from the waypoint part of an image; returns the
// user flag. An object type outside the list becomes unknown.
bool WaypointFromImage(ImageReader& r, uint8_t* pRec) {
    r.Skip(4);  // type word
    pRec[0] = 1;
    pRec[1] = 0;
    r.Bytes(pRec + c_uiRecLatitude, 4);
    r.Bytes(pRec + c_uiRecLongitude, 4);
    r.Bytes(pRec + c_uiRecElevation, 4);
    r.Bytes(pRec + c_uiRecName, 17);
    const uint8_t uiType = r.U8();
    pRec[c_uiRecObjectType] = uiType <= data::Waypoint::otTurnpoint ? uiType : 0;
    r.Bytes(pRec + c_uiRecCountry, 2);
    const bool bUserDef = r.U8() != 0;
    r.Skip(3);
    r.At(40);
    return bUserDef;
}

// Makes the stream over pRec hold its uiN bytes, positioned at the start.
void FillStream(file::MemoryFile& f, const uint8_t* pRec, uint32_t uiN) {
    const int32_t iWritten = f.Write(pRec, uiN);
    assert(iWritten == static_cast<int32_t>(uiN));
    (void)iWritten;
    f.Seek(0);
}

void EncodeTurnpoint(const data::Turnpoint& tp, uint8_t* pImage) {
    uint8_t abyRec[data::Turnpoint::c_uiRecordSize] = {};
    file::MemoryFile f(abyRec, sizeof abyRec);
    const bool bOk = tp.Write(f);
    assert(bOk && f.GetPos() == sizeof abyRec);
    (void)bOk;

    ImageWriter w(pImage, c_uiTurnpointImage);
    WaypointToImage(abyRec, tp.IsUserDefined(), w);
    const uint8_t* p = abyRec + c_uiRecHead + 2;  // after the turnpoint version
    w.Bytes(p + 12, 4);   // frequency
    w.Bytes(p + 0, 6);    // code
    w.Bytes(p + 6, 2);    // style
    w.Bytes(p + 8, 2);    // runway direction
    w.Bytes(p + 10, 2);   // runway length
    w.At(56);
    w.Bytes(p + 16, 32);  // description
    w.Bytes(p + 48, 256); // picture name
    w.At(c_uiTurnpointImage);
}

void DecodeTurnpoint(data::Turnpoint& tp, const uint8_t* pImage) {
    uint8_t abyRec[data::Turnpoint::c_uiRecordSize] = {};
    ImageReader r(pImage, c_uiTurnpointImage);
    const bool bUserDef = WaypointFromImage(r, abyRec);
    abyRec[c_uiRecHead] = 3;
    uint8_t* p = abyRec + c_uiRecHead + 2;
    r.Bytes(p + 12, 4);
    r.Bytes(p + 0, 6);
    const int16_t iStyle = r.I16();
    const int16_t iBounded = (iStyle >= data::Turnpoint::tUnknown && iStyle <= data::Turnpoint::tEnd) ? iStyle : 0;
    p[6] = static_cast<uint8_t>(iBounded);
    p[7] = static_cast<uint8_t>(static_cast<uint16_t>(iBounded) >> 8);
    r.Bytes(p + 8, 2);
    r.Bytes(p + 10, 2);
    r.Bytes(p + 16, 32);
    r.Bytes(p + 48, 256);
    r.At(c_uiTurnpointImage);

    file::MemoryFile f(abyRec, sizeof abyRec);
    FillStream(f, abyRec, sizeof abyRec);
    const bool bOk = tp.Read(f);
    assert(bOk);
    (void)bOk;
    tp.SetUserDefined(bUserDef);
}

void EncodeAirfield(const data::Airfield& apt, uint8_t* pImage) {
    uint8_t abyRec[data::Airfield::c_uiRecordSize] = {};
    file::MemoryFile f(abyRec, sizeof abyRec);
    const bool bOk = apt.Write(f);
    assert(bOk && f.GetPos() == sizeof abyRec);
    (void)bOk;

    ImageWriter w(pImage, c_uiAirfieldImage);
    WaypointToImage(abyRec, apt.IsUserDefined(), w);
    const uint8_t* p = abyRec + c_uiRecHead + 2;  // after the airfield version
    w.Bytes(p + 0, 4);  // frequency
    w.Bytes(p + 7, 5);  // code
    w.Bytes(p + 4, 1);  // runway direction
    w.Bytes(p + 5, 1);  // surface
    w.Bytes(p + 6, 1);  // traffic pattern
    w.At(c_uiAirfieldImage);
}

void DecodeAirfield(data::Airfield& apt, const uint8_t* pImage) {
    uint8_t abyRec[data::Airfield::c_uiRecordSize] = {};
    ImageReader r(pImage, c_uiAirfieldImage);
    const bool bUserDef = WaypointFromImage(r, abyRec);
    abyRec[c_uiRecHead] = 1;
    uint8_t* p = abyRec + c_uiRecHead + 2;
    r.Bytes(p + 0, 4);
    r.Bytes(p + 7, 5);
    r.Bytes(p + 4, 1);
    const uint8_t uiSurface = r.U8();
    p[5] = uiSurface <= data::Airfield::stPaved ? uiSurface : 0;
    r.Bytes(p + 6, 1);
    r.At(c_uiAirfieldImage);

    file::MemoryFile f(abyRec, sizeof abyRec);
    FillStream(f, abyRec, sizeof abyRec);
    const bool bOk = apt.Read(f);
    assert(bOk);
    (void)bOk;
    apt.SetUserDefined(bUserDef);
}

void EncodeObsZone(const data::ObsZone& z, uint8_t* pImage) {
    const data::sObsZone& s = z.GetRecord();
    ImageWriter w(pImage, c_uiObsZoneImage);
    w.U32(0);  // type word
    w.F32(s.m_fA21);
    w.F32(s.m_fR1);
    w.F32(s.m_fA1);
    w.F32(s.m_fR2);
    w.F32(s.m_fA2);
    w.U8(s.m_eDir);
    w.U8(s.m_eType);
    w.U8(s.m_bAutoNext);
    w.U8(s.m_bLine);
    w.F32(z.GetMoveRadial());
    w.F32(z.GetMoveRadius());
    w.At(c_uiObsZoneImage);
}

void DecodeObsZone(data::ObsZone& z, const uint8_t* pImage) {
    ImageReader r(pImage, c_uiObsZoneImage);
    r.Skip(4);  // type word
    data::sObsZone s;
    s.m_fA21 = r.F32();
    s.m_fR1 = r.F32();
    s.m_fA1 = r.F32();
    s.m_fR2 = r.F32();
    s.m_fA2 = r.F32();
    s.m_eDir = r.U8();
    s.m_eType = r.U8();
    s.m_bAutoNext = r.U8();
    s.m_bLine = r.U8();
    z.Copy(&s);
    z.SetMoveRadial(r.F32());
    z.SetMoveRadius(r.F32());
    r.At(c_uiObsZoneImage);
}

void EncodeTask(const data::TaskSimple& t, uint8_t* pImage) {
    ImageWriter w(pImage, c_uiTaskImage);
    for (uint8_t k = 0; k < data::TaskSimple::c_iSlots; ++k) {
        const data::sTP& tp = t.GetTp(k).GetTP();
        w.F32(tp.fLatitude);
        w.F32(tp.fLongitude);
        w.F32(tp.fElevation);
        w.Bytes(tp.acName, sizeof tp.acName);
    }
    w.At(384);
    for (uint8_t k = 0; k < data::TaskSimple::c_iSlots; ++k) {
        EncodeObsZone(t.GetZone(k), w.Sub(c_uiObsZoneImage));
    }
    w.At(960);
    w.U16(t.GetNrOfTpUsed());
    w.I16(t.GetNavigateTp());
    w.U32(t.GetDeclaraionDate().GetInternal());
    w.U32(t.GetDeclaraionTime());
    w.At(c_uiTaskImage);
}

void DecodeTask(data::TaskSimple& t, const uint8_t* pImage) {
    ImageReader r(pImage, c_uiTaskImage);
    data::sTP aTp[data::TaskSimple::c_iSlots];
    for (data::sTP& tp : aTp) {
        tp.fLatitude = r.F32();
        tp.fLongitude = r.F32();
        tp.fElevation = r.F32();
        r.Bytes(tp.acName, sizeof tp.acName);
    }
    const uint8_t* pZones = r.Sub(data::TaskSimple::c_iSlots * c_uiObsZoneImage);
    const uint16_t uiUsed = r.U16();
    const int16_t iNavigate = r.I16();
    const uint32_t uiDate = r.U32();
    const uint32_t uiTime = r.U32();
    r.At(c_uiTaskImage);

    // The turnpoint count is built up the task's own way; a count beyond what
    // the slots hold leaves an inconsistent task, which is initialised.
    t.Initialize();
    bool bCountOk = uiUsed <= data::TaskSimple::c_iMaxTurnpoints;
    for (uint16_t ui = 0; bCountOk && ui < uiUsed; ++ui) {
        bCountOk = t.InsertTp(2, 0.0f, 0.0f, 0.0f, nullptr);
    }
    for (uint8_t k = 0; k < data::TaskSimple::c_iSlots; ++k) {
        t.GetTp(k).Copy(&aTp[k]);
        DecodeObsZone(t.GetZone(k), pZones + k * c_uiObsZoneImage);
    }
    t.SetNavigateTp(iNavigate);
    t.SetDeclaration(common::JulianDay(uiDate), uiTime);
    if (!bCountOk || !t.IsConsistent()) {
        t.Initialize();
    }
}

// Default zones of a pilot profile.
void InitializeUserZone(data::ObsZone& z, data::AbstractObsZone::Direction eDir,
                        data::AbstractObsZone::Type eType) {
    z.SetA1(1.5707964f);
    z.SetA2(0.0f);
    z.SetA21(0.0f, true);
    z.SetR1(5000.0f);
    z.SetR2(0.0f);
    z.SetDirection(eDir);
    z.SetType(eType);
}

const glider::GliderSimpleDataCon& GliderTable() {
    static const glider::GliderSimpleDataCon s_con;
    return s_con;
}

}  // namespace

// --- MapGraphics --------------------------------------------------------------

void MapGraphics::Initialize() {
    m_uiMinZoom = 0;
    m_uiActiveLegColor = 0xFFF800C0u;
    m_uiCoveredLegColor = 0xFF00FC00u;
    m_uiLegToCoverColor = 0xFFFFA500u;
    m_uiCourseColor = 0xFFF80040u;
    m_uiActiveLineColor = 0xFFF80040u;
    m_uiActiveZoneOutline = 0xFFF80040u;
    m_uiActiveZoneFill = 0x99F80040u;
    m_uiInactiveLineColor = 0xFF0040F8u;
    m_uiInactiveZoneOutline = 0xFF0040F8u;
    m_uiInactiveZoneFill = 0x990000F8u;
    m_uiPalette = 0;
    m_uiMapOrientation = 0;
    m_uiTextSize = mtsNormal;
    m_uiTextColor = 0xFFF8FCF8u;
    m_uiDestColor = 0xFFF80040u;
    m_uiTrkColor = 0xFF0040F8u;
    m_uiTailEnabled = 1;
    m_uiShowDirection = 0;
    m_uiSyncBug = 0;
    m_uiTurnCoordinator = 0;
}

void MapGraphics::SetGraphicFlag(eGraphicFlags e, bool b) {
    SetBit(m_uiGraphicFlags, e, b);
}

void MapGraphics::Encode(uint8_t* pImage) const {
    ImageWriter w(pImage, c_uiSize);
    w.U32(m_uiMinZoom);
    w.U32(m_uiActiveLegColor);
    w.U32(m_uiCoveredLegColor);
    w.U32(m_uiLegToCoverColor);
    w.U32(m_uiCourseColor);
    w.U32(m_uiActiveLineColor);
    w.U32(m_uiActiveZoneOutline);
    w.U32(m_uiActiveZoneFill);
    w.U32(m_uiInactiveLineColor);
    w.U32(m_uiInactiveZoneOutline);
    w.U32(m_uiInactiveZoneFill);
    w.At(44);
    w.U8(m_uiPalette);
    w.U8(m_uiMapOrientation);
    w.U8(m_uiTextSize);
    w.Bytes(m_abyGap47, sizeof m_abyGap47);
    w.At(48);
    w.U32(m_uiTextColor);
    w.U32(m_uiDestColor);
    w.U32(m_uiTrkColor);
    w.At(60);
    w.U8(m_uiTailEnabled);
    w.U8(m_uiShowDirection);
    w.U8(m_uiSyncBug);
    w.U8(m_uiTurnCoordinator);
    w.U8(m_uiGraphicFlags);
    w.Bytes(m_abyFree, sizeof m_abyFree);
    w.At(c_uiSize);
}

void MapGraphics::Decode(const uint8_t* pImage) {
    ImageReader r(pImage, c_uiSize);
    m_uiMinZoom = r.U32();
    m_uiActiveLegColor = r.U32();
    m_uiCoveredLegColor = r.U32();
    m_uiLegToCoverColor = r.U32();
    m_uiCourseColor = r.U32();
    m_uiActiveLineColor = r.U32();
    m_uiActiveZoneOutline = r.U32();
    m_uiActiveZoneFill = r.U32();
    m_uiInactiveLineColor = r.U32();
    m_uiInactiveZoneOutline = r.U32();
    m_uiInactiveZoneFill = r.U32();
    m_uiPalette = r.U8();
    m_uiMapOrientation = r.U8();
    m_uiTextSize = r.U8();
    r.Bytes(m_abyGap47, sizeof m_abyGap47);
    m_uiTextColor = r.U32();
    m_uiDestColor = r.U32();
    m_uiTrkColor = r.U32();
    m_uiTailEnabled = r.U8();
    m_uiShowDirection = r.U8();
    m_uiSyncBug = r.U8();
    m_uiTurnCoordinator = r.U8();
    m_uiGraphicFlags = r.U8();
    r.Bytes(m_abyFree, sizeof m_abyFree);
    r.At(c_uiSize);
}

// --- User ---------------------------------------------------------------------

User::User() = default;

void User::Initialize() {
    memset(m_abyFree, 0, sizeof m_abyFree);
    m_pilot.Initialize();
    m_varioSc.Initialize();
    m_logger.Initialize();
    m_warnings.Initialize();
    m_voice.Initialize();
    m_pages.Initialize();
    m_thermalAssistant.Initialize();
    m_airspace.Initialize();
    m_graphics.Initialize();
    m_mapGraphics.Initialize();
    for (settings::Indicators& ind : m_indicators) {
        ind.Initialize();
    }
    m_navboxes.Initialize();
    m_uiPassword = 0;
    SetTaskFile(nullptr);
    InitializeZones();

    m_fReserve = 200.0f;
    m_uiFlarmRadarZoom = 3;
    m_uiTpZoom = 20000;
    m_uiAptZoom = 20000;
    m_uiTskZoom = 20000;
    m_uiNRSTZoom = 20000;
    m_uiGForceRange = 3;
    m_iAHRSPitch = 0;
    m_byTpSort = 2;
    m_byAptSort = 2;
    m_DisplayAirports = 1;
    m_DisplayTurnpoints = 1;
    m_uiSleepTimeout = 0;
    m_uiTurnOffTimeout = 0;
    m_bIsClubPilot = 0;
    m_uiDefaultPage = 0;
    m_fFgMc = 0.0f;
}

void User::InitializeZones() {
    InitializeUserZone(m_TaskStart, data::AbstractObsZone::dNext, data::AbstractObsZone::tStart);
    InitializeUserZone(m_TaskFinish, data::AbstractObsZone::dPrevious, data::AbstractObsZone::tFinish);
    InitializeUserZone(m_TaskGeneral, data::AbstractObsZone::dSymmetric, data::AbstractObsZone::tPoint);
}

void User::ZeroFill() {
    static const std::array<uint8_t, c_uiSize> s_zero{};
    Decode(s_zero.data());
}

settings::Indicators& User::GetIndicators(uint8_t i) {
    assert(i < c_uiIndicatorSets);
    return m_indicators[i % c_uiIndicatorSets];
}

const settings::Indicators& User::GetIndicators(uint8_t i) const {
    assert(i < c_uiIndicatorSets);
    return m_indicators[i % c_uiIndicatorSets];
}

void User::SetTaskFile(const char* pcName) {
    CopyText(m_acTaskFile, c_uiTaskFileSize, pcName);
}

void User::Encode(uint8_t* pImage) const {
    ImageWriter w(pImage, c_uiSize);
    w.F32(m_fReserve);
    m_pilot.Encode(w.Sub(settings::Pilot::c_uiSize));
    w.At(100);
    m_varioSc.Encode(w.Sub(settings::VarioSc::c_uiSize));
    w.At(164);
    m_warnings.Encode(w.Sub(settings::Warnings::c_uiSize));
    w.At(216);
    m_logger.Encode(w.Sub(settings::Logger::c_uiSize));
    w.At(288);
    for (const settings::Indicators& ind : m_indicators) {
        ind.Encode(w.Sub(settings::Indicators::c_uiSize));
    }
    w.At(512);
    m_navboxes.Encode(w.Sub(settings::NavBoxes::c_uiSize));
    w.At(817);
    w.Bytes(m_abyGap817, sizeof m_abyGap817);
    w.At(820);
    m_voice.Encode(w.Sub(settings::Voice::c_uiSize));
    w.At(860);
    m_pages.Encode(w.Sub(settings::Pages::c_uiSize));
    w.At(900);
    w.U16(m_uiPassword);
    w.Bytes(m_acTaskFile, c_uiTaskFileSize);
    w.At(935);
    w.Bytes(m_abyGap935, sizeof m_abyGap935);
    w.At(936);
    m_airspace.Encode(w.Sub(settings::SettingsAirspace::c_uiSize));
    w.At(996);
    m_graphics.Encode(w.Sub(settings::SettingsGraphic::c_uiSize));
    w.At(1308);
    m_thermalAssistant.Encode(w.Sub(settings::ThermalAssistant::c_uiSize));
    w.At(1344);
    w.U32(m_uiFlarmRadarZoom);
    w.U32(m_uiTpZoom);
    w.U32(m_uiAptZoom);
    w.U32(m_uiTskZoom);
    w.U32(m_uiNRSTZoom);
    w.At(1364);
    w.U8(m_uiGForceRange);
    w.U8(m_iAHRSPitch);
    w.U8(m_byTpSort);
    w.U8(m_byAptSort);
    w.U8(m_byThemeColor);
    w.Bytes(m_abyGap1369, sizeof m_abyGap1369);
    w.At(1372);
    m_mapGraphics.Encode(w.Sub(MapGraphics::c_uiSize));
    w.At(1472);
    EncodeObsZone(m_TaskStart, w.Sub(c_uiObsZoneImage));
    EncodeObsZone(m_TaskFinish, w.Sub(c_uiObsZoneImage));
    EncodeObsZone(m_TaskGeneral, w.Sub(c_uiObsZoneImage));
    w.At(1580);
    w.U8(m_DisplayAirports);
    w.U8(m_DisplayTurnpoints);
    w.U16(m_uiSleepTimeout);
    w.U16(m_uiTurnOffTimeout);
    w.U8(m_bIsClubPilot);
    w.U8(m_uiDefaultPage);
    w.At(1588);
    w.F32(m_fFgMc);
    w.Bytes(m_abyFree, sizeof m_abyFree);
    w.At(2096);
    w.U32(m_uiCrc);
    w.At(c_uiSize);
}

void User::EncodeWithCrc(uint8_t* pImage) {
    Encode(pImage);
    m_uiCrc = CalcImageCrc(pImage, c_uiSize);
    ImageWriter w(pImage + c_uiSize - 4, 4);
    w.U32(m_uiCrc);
}

void User::Decode(const uint8_t* pImage) {
    ImageReader r(pImage, c_uiSize);
    m_fReserve = r.F32();
    m_pilot.Decode(r.Sub(settings::Pilot::c_uiSize));
    m_varioSc.Decode(r.Sub(settings::VarioSc::c_uiSize));
    m_warnings.Decode(r.Sub(settings::Warnings::c_uiSize));
    m_logger.Decode(r.Sub(settings::Logger::c_uiSize));
    for (settings::Indicators& ind : m_indicators) {
        ind.Decode(r.Sub(settings::Indicators::c_uiSize));
    }
    m_navboxes.Decode(r.Sub(settings::NavBoxes::c_uiSize));
    r.Bytes(m_abyGap817, sizeof m_abyGap817);
    m_voice.Decode(r.Sub(settings::Voice::c_uiSize));
    m_pages.Decode(r.Sub(settings::Pages::c_uiSize));
    m_uiPassword = r.U16();
    ReadText(r, m_acTaskFile, c_uiTaskFileSize);
    r.Bytes(m_abyGap935, sizeof m_abyGap935);
    m_airspace.Decode(r.Sub(settings::SettingsAirspace::c_uiSize));
    m_graphics.Decode(r.Sub(settings::SettingsGraphic::c_uiSize));
    m_thermalAssistant.Decode(r.Sub(settings::ThermalAssistant::c_uiSize));
    m_uiFlarmRadarZoom = r.U32();
    m_uiTpZoom = r.U32();
    m_uiAptZoom = r.U32();
    m_uiTskZoom = r.U32();
    m_uiNRSTZoom = r.U32();
    m_uiGForceRange = r.U8();
    m_iAHRSPitch = r.U8();
    m_byTpSort = r.U8();
    m_byAptSort = r.U8();
    m_byThemeColor = r.U8();
    r.Bytes(m_abyGap1369, sizeof m_abyGap1369);
    m_mapGraphics.Decode(r.Sub(MapGraphics::c_uiSize));
    r.At(1472);
    DecodeObsZone(m_TaskStart, r.Sub(c_uiObsZoneImage));
    DecodeObsZone(m_TaskFinish, r.Sub(c_uiObsZoneImage));
    DecodeObsZone(m_TaskGeneral, r.Sub(c_uiObsZoneImage));
    m_DisplayAirports = r.U8();
    m_DisplayTurnpoints = r.U8();
    m_uiSleepTimeout = r.U16();
    m_uiTurnOffTimeout = r.U16();
    m_bIsClubPilot = r.U8();
    m_uiDefaultPage = r.U8();
    m_fFgMc = r.F32();
    r.Bytes(m_abyFree, sizeof m_abyFree);
    m_uiCrc = r.U32();
    r.At(c_uiSize);

    // Default zones that no zone can be (non-finite or negative radii,
    // unknown kinds) go back to their defaults.
    if (!m_TaskStart.IsConsistent()) {
        InitializeUserZone(m_TaskStart, data::AbstractObsZone::dNext, data::AbstractObsZone::tStart);
    }
    if (!m_TaskFinish.IsConsistent()) {
        InitializeUserZone(m_TaskFinish, data::AbstractObsZone::dPrevious, data::AbstractObsZone::tFinish);
    }
    if (!m_TaskGeneral.IsConsistent()) {
        InitializeUserZone(m_TaskGeneral, data::AbstractObsZone::dSymmetric, data::AbstractObsZone::tPoint);
    }
}

// --- System -------------------------------------------------------------------

void System::Initialize() {
    memset(m_abyFree, 0, sizeof m_abyFree);
    for (uint8_t i = 0; i < c_uiFileSlots; ++i) {
        SetTurnpointFile(i, nullptr);
        SetAirspaceFile(i, nullptr);
        SetAirportFile(i, nullptr);
    }
    SetRegNr("EMPTY");
    SetCompId("EMPTY");
    SetClass("EMPTY");
    m_units.Initialize();
    m_inputs.Initialize();
    m_locale.Initialize();
    m_speed.Initialize();
    m_nmea.Initialize();

    m_fMc = 0.0f;
    m_fBugs = 0.0f;
    m_fQnh = 1013.25f;
    m_fElevationOff = 0.0f;
    m_fTeLevel = 0.0f;
    m_bySCSwitch = 1;
    m_iUtcOffset = 0;
    m_byActualUser = 0;
    m_bSystemLocked = 0;
    m_fBallastDumpFlow = 0.0f;
    m_fLastLatitude = 0.0f;
    m_fLastLongitude = 0.0f;
    m_uiBrightness = 100;
    m_uiGeneralFlags = 0;
    m_uiTheme = 0;
    m_uiClickSound = 0;
    m_uiTransitionStyle = 0;
    m_byVarioVolume = 5;
    m_byScVolume = 5;
    m_uiClubPassword = 0;
}

void System::ZeroFill() {
    static const std::array<uint8_t, c_uiSize> s_zero{};
    Decode(s_zero.data());
}

void System::SetGeneralFlag(eGeneralFlags e, bool b) {
    SetBit(m_uiGeneralFlags, e, b);
}

void System::SetTurnpointFile(uint8_t i, const char* pcName) {
    if (i < c_uiFileSlots) {
        CopyText(m_apcTurnpointFiles[i], c_uiFileNameSize, pcName);
    }
}

const char* System::GetTurnpointFile(uint8_t i) const {
    return i < c_uiFileSlots ? m_apcTurnpointFiles[i] : "";
}

void System::SetAirspaceFile(uint8_t i, const char* pcName) {
    if (i < c_uiFileSlots) {
        CopyText(m_apcAirspaceFiles[i], c_uiFileNameSize, pcName);
    }
}

const char* System::GetAirspaceFile(uint8_t i) const {
    return i < c_uiFileSlots ? m_apcAirspaceFiles[i] : "";
}

void System::SetAirportFile(uint8_t i, const char* pcName) {
    if (i < c_uiFileSlots) {
        CopyText(m_apcAirportFiles[i], c_uiFileNameSize, pcName);
    }
}

const char* System::GetAirportFile(uint8_t i) const {
    return i < c_uiFileSlots ? m_apcAirportFiles[i] : "";
}

void System::FillList(const FileSlots& slots, const char* apcList[c_uiFileSlots + 1]) {
    uint8_t uiN = 0;
    for (uint8_t i = 0; i < c_uiFileSlots; ++i) {
        if (slots[i][0] == '\0') {
            continue;
        }
        bool bSeen = false;
        for (uint8_t j = 0; j < uiN && !bSeen; ++j) {
            bSeen = strncmp(apcList[j], slots[i], c_uiFileNameSize) == 0;
        }
        if (!bSeen) {
            apcList[uiN++] = slots[i];
        }
    }
    for (; uiN <= c_uiFileSlots; ++uiN) {
        apcList[uiN] = nullptr;
    }
}

const char* const* System::GetTurnpointFiles() const {
    static const char* s_apcList[c_uiFileSlots + 1];
    FillList(m_apcTurnpointFiles, s_apcList);
    return s_apcList;
}

const char* const* System::GetAirspaceFiles() const {
    static const char* s_apcList[c_uiFileSlots + 1];
    FillList(m_apcAirspaceFiles, s_apcList);
    return s_apcList;
}

void System::SetFlarmFile(const char* pcName) {
    CopyText(m_acFlarmFile, c_uiFileNameSize, pcName);
}

void System::SetRegNr(const char* pc) {
    CopyText(m_acRegistration, c_uiRegNrSize, pc);
}

void System::SetCompId(const char* pc) {
    CopyText(m_acCompId, c_uiCompIdSize, pc);
}

void System::SetClass(const char* pc) {
    CopyText(m_acClass, c_uiClassSize, pc);
}

void System::Encode(uint8_t* pImage) const {
    ImageWriter w(pImage, c_uiSize);
    m_units.Encode(w.Sub(settings::Units::c_uiSize));
    w.At(41);
    m_inputs.Encode(w.Sub(settings::Inputs::c_uiSize));
    w.At(78);
    w.Bytes(m_abyGap78, sizeof m_abyGap78);
    w.At(80);
    m_speed.Encode(w.Sub(settings::Speed::c_uiSize));
    w.At(140);
    w.F32(m_fMc);
    w.F32(m_fBugs);
    w.F32(m_fQnh);
    w.F32(m_fElevationOff);
    w.F32(m_fTeLevel);
    w.At(160);
    w.U8(m_bySCSwitch);
    w.I8(m_iUtcOffset);
    w.U8(m_byActualUser);
    w.U8(m_bSystemLocked);
    w.At(164);
    m_locale.Encode(w.Sub(settings::Locale::c_uiSize));
    w.At(212);
    w.F32(m_fBallastDumpFlow);
    w.F32(m_fLastLatitude);
    w.F32(m_fLastLongitude);
    w.At(224);
    w.U8(m_byActualGlider);
    w.Bytes(m_abyGap225, sizeof m_abyGap225);
    w.At(228);
    w.F32(m_fLastElevation);
    w.At(232);
    w.U8(m_uiBrightness);
    w.U8(m_uiGeneralFlags);
    w.U8(m_uiTheme);
    w.U8(m_uiClickSound);
    w.U8(m_uiTransitionStyle);
    w.U8(m_byVarioVolume);
    w.U8(m_byScVolume);
    w.Bytes(m_abyGap239, sizeof m_abyGap239);
    w.At(240);
    m_nmea.Encode(w.Sub(settings::Nmea::c_uiSize));
    w.At(288);
    m_sync.Encode(w.Sub(settings::Sync::c_uiSize));
    w.At(322);
    for (const auto& slot : m_apcTurnpointFiles) {
        w.Bytes(slot, c_uiFileNameSize);
    }
    w.At(454);
    for (const auto& slot : m_apcAirspaceFiles) {
        w.Bytes(slot, c_uiFileNameSize);
    }
    w.At(586);
    for (const auto& slot : m_apcAirportFiles) {
        w.Bytes(slot, c_uiFileNameSize);
    }
    w.At(718);
    w.Bytes(m_acFlarmFile, c_uiFileNameSize);
    w.At(751);
    w.Bytes(m_acRegistration, c_uiRegNrSize);
    w.Bytes(m_acCompId, c_uiCompIdSize);
    w.Bytes(m_acClass, c_uiClassSize);
    w.At(779);
    w.U8(m_byAircraftCategory);
    w.U32(m_uiClubPassword);
    w.At(784);
    w.Bytes(m_abyFree, sizeof m_abyFree);
    w.At(1288);
    w.U32(m_uiCrc);
    w.At(c_uiSize);
}

void System::EncodeWithCrc(uint8_t* pImage) {
    Encode(pImage);
    m_uiCrc = CalcImageCrc(pImage, c_uiSize);
    ImageWriter w(pImage + c_uiSize - 4, 4);
    w.U32(m_uiCrc);
}

void System::Decode(const uint8_t* pImage) {
    ImageReader r(pImage, c_uiSize);
    m_units.Decode(r.Sub(settings::Units::c_uiSize));
    m_inputs.Decode(r.Sub(settings::Inputs::c_uiSize));
    r.Bytes(m_abyGap78, sizeof m_abyGap78);
    m_speed.Decode(r.Sub(settings::Speed::c_uiSize));
    m_fMc = r.F32();
    m_fBugs = r.F32();
    m_fQnh = r.F32();
    m_fElevationOff = r.F32();
    m_fTeLevel = r.F32();
    m_bySCSwitch = r.U8();
    m_iUtcOffset = r.I8();
    m_byActualUser = r.U8();
    m_bSystemLocked = r.U8();
    m_locale.Decode(r.Sub(settings::Locale::c_uiSize));
    m_fBallastDumpFlow = r.F32();
    m_fLastLatitude = r.F32();
    m_fLastLongitude = r.F32();
    m_byActualGlider = r.U8();
    r.Bytes(m_abyGap225, sizeof m_abyGap225);
    m_fLastElevation = r.F32();
    m_uiBrightness = r.U8();
    m_uiGeneralFlags = r.U8();
    m_uiTheme = r.U8();
    m_uiClickSound = r.U8();
    m_uiTransitionStyle = r.U8();
    m_byVarioVolume = r.U8();
    m_byScVolume = r.U8();
    r.Bytes(m_abyGap239, sizeof m_abyGap239);
    m_nmea.Decode(r.Sub(settings::Nmea::c_uiSize));
    m_sync.Decode(r.Sub(settings::Sync::c_uiSize));
    for (auto& slot : m_apcTurnpointFiles) {
        ReadText(r, slot, c_uiFileNameSize);
    }
    for (auto& slot : m_apcAirspaceFiles) {
        ReadText(r, slot, c_uiFileNameSize);
    }
    for (auto& slot : m_apcAirportFiles) {
        ReadText(r, slot, c_uiFileNameSize);
    }
    ReadText(r, m_acFlarmFile, c_uiFileNameSize);
    ReadText(r, m_acRegistration, c_uiRegNrSize);
    ReadText(r, m_acCompId, c_uiCompIdSize);
    ReadText(r, m_acClass, c_uiClassSize);
    m_byAircraftCategory = r.U8();
    m_uiClubPassword = r.U32();
    r.Bytes(m_abyFree, sizeof m_abyFree);
    m_uiCrc = r.U32();
    r.At(c_uiSize);
}

// --- Navigation ---------------------------------------------------------------

void Navigation::Initialize() {
    memset(m_abyFree, 0, sizeof m_abyFree);
    InitializeTP();
    InitializeTSK();
    InitializeAPT();
    InitializeNRST();
}

void Navigation::InitializeTP() {
    m_tp.Reset();
}

void Navigation::InitializeTSK() {
    m_tsk.Initialize();
}

void Navigation::InitializeAPT() {
    m_apt.Reset();
}

void Navigation::InitializeNRST() {
    m_nrst.Reset();
}

void Navigation::ZeroFill() {
    static const std::array<uint8_t, c_uiSize> s_zero{};
    Decode(s_zero.data());
}

void Navigation::SetFlag(eNavigationFlags e, bool b) {
    SetBit(m_uiFlags, e, b);
}

void Navigation::Encode(uint8_t* pImage) const {
    ImageWriter w(pImage, c_uiSize);
    EncodeTurnpoint(m_tp, w.Sub(c_uiTurnpointImage));
    w.At(344);
    EncodeTask(m_tsk, w.Sub(c_uiTaskImage));
    w.At(1316);
    EncodeAirfield(m_apt, w.Sub(c_uiAirfieldImage));
    w.At(1368);
    EncodeAirfield(m_nrst, w.Sub(c_uiAirfieldImage));
    w.At(1420);
    w.U32(m_uiTaskTime);
    w.F32(m_fTaskFinishAltOffset);
    w.U8(m_uiFlags);
    w.At(1429);
    w.Bytes(m_abyFree, sizeof m_abyFree);
    w.At(1937);
    w.Bytes(m_abyGap1937, sizeof m_abyGap1937);
    w.At(1940);
    w.U32(m_uiCrc);
    w.At(c_uiSize);
}

void Navigation::EncodeWithCrc(uint8_t* pImage) {
    Encode(pImage);
    m_uiCrc = CalcImageCrc(pImage, c_uiSize);
    ImageWriter w(pImage + c_uiSize - 4, 4);
    w.U32(m_uiCrc);
}

void Navigation::Decode(const uint8_t* pImage) {
    ImageReader r(pImage, c_uiSize);
    DecodeTurnpoint(m_tp, r.Sub(c_uiTurnpointImage));
    DecodeTask(m_tsk, r.Sub(c_uiTaskImage));
    DecodeAirfield(m_apt, r.Sub(c_uiAirfieldImage));
    DecodeAirfield(m_nrst, r.Sub(c_uiAirfieldImage));
    m_uiTaskTime = r.U32();
    m_fTaskFinishAltOffset = r.F32();
    m_uiFlags = r.U8();
    r.Bytes(m_abyFree, sizeof m_abyFree);
    r.Bytes(m_abyGap1937, sizeof m_abyGap1937);
    m_uiCrc = r.U32();
    r.At(c_uiSize);
}

// --- GliderExtended -----------------------------------------------------------

void GliderExtended::Initialize() {
    m_glider.Initialize();
    m_acRegistration[0] = '\0';
    m_acCompId[0] = '\0';
    m_acClass[0] = '\0';
}

void GliderExtended::ZeroFill() {
    static const std::array<uint8_t, c_uiSize> s_zero{};
    Decode(s_zero.data());
}

void GliderExtended::SetRegNo(const char* pc) {
    CopyText(m_acRegistration, c_uiRegNoSize, pc);
}

void GliderExtended::SetCompId(const char* pc) {
    CopyText(m_acCompId, c_uiCompIdSize, pc);
}

void GliderExtended::SetClass(const char* pc) {
    CopyText(m_acClass, c_uiClassSize, pc);
}

bool GliderExtended::IsCurrentGliderEmpty() const {
    return m_glider.GetName()[0] == '\0' && m_acRegistration[0] == '\0' && m_acCompId[0] == '\0';
}

void GliderExtended::Encode(uint8_t* pImage) const {
    ImageWriter w(pImage, c_uiSize);
    m_glider.Encode(w.Sub(settings::Glider::c_uiSize));
    w.At(84);
    w.Bytes(m_acRegistration, c_uiRegNoSize);
    w.Bytes(m_acCompId, c_uiCompIdSize);
    w.Bytes(m_acClass, c_uiClassSize);
    w.At(104);
    w.Bytes(m_abyFree, sizeof m_abyFree);
    w.At(c_uiSize);
}

void GliderExtended::Decode(const uint8_t* pImage) {
    ImageReader r(pImage, c_uiSize);
    m_glider.Decode(r.Sub(settings::Glider::c_uiSize));
    ReadText(r, m_acRegistration, c_uiRegNoSize);
    ReadText(r, m_acCompId, c_uiCompIdSize);
    ReadText(r, m_acClass, c_uiClassSize);
    r.Bytes(m_abyFree, sizeof m_abyFree);
    r.At(c_uiSize);
}

// --- MorlaUserName ------------------------------------------------------------

void MorlaUserName::SetName(const char* pc) {
    CopyText(m_acName, c_uiNameSize, pc);
}

void MorlaUserName::SetSurname(const char* pc) {
    CopyText(m_acSurname, c_uiNameSize, pc);
}

void MorlaUserName::Encode(uint8_t* pImage) const {
    ImageWriter w(pImage, c_uiSize);
    w.Bytes(m_acName, c_uiNameSize);
    w.Bytes(m_acSurname, c_uiNameSize);
    w.At(c_uiSize);
}

void MorlaUserName::Decode(const uint8_t* pImage) {
    ImageReader r(pImage, c_uiSize);
    ReadText(r, m_acName, c_uiNameSize);
    ReadText(r, m_acSurname, c_uiNameSize);
    r.At(c_uiSize);
}

// --- AbstractSettings ---------------------------------------------------------

AbstractSettings::AbstractSettings() : m_pfnClock(&common::GetTime) {
    m_user.Initialize();
    m_navigation.Initialize();
    m_system.Initialize();
    m_glider.Initialize();
    m_gliderExtended.Initialize();
    m_uiProcessTime = m_pfnClock();
    m_polar.Copy(GliderTable().GetData(0)->GetAsGliderSimple());
    m_polar.SetVariableMass(&m_user.GetPilot().GetMass());
}

AbstractSettings::~AbstractSettings() = default;

void AbstractSettings::SetClock(ClockFn pfnClock) {
    assert(pfnClock != nullptr);
    m_pfnClock = pfnClock;
    m_uiProcessTime = m_pfnClock();
}

bool AbstractSettings::ExportUser(bool /*bSecondary*/) {
    return WriteUser(m_system.GetActiveUserIndex(), true, false);
}

bool AbstractSettings::ExportUser() {
    return ExportUser(false);
}

bool AbstractSettings::ImportUser(const char* pFileName, bool bSecondary, bool bPreserve2nd) {
    settings::Pilot& pilot = m_user.GetPilot();
    char acName[settings::Pilot::c_uiNameSize + 1];
    char acSurname[settings::Pilot::c_uiNameSize + 1];
    float fMass = 0.0f;
    if (bSecondary) {
        CopyText(acName, sizeof acName, pilot.GetName());
        CopyText(acSurname, sizeof acSurname, pilot.GetSurname());
        fMass = pilot.GetMass().GetPilot();
    } else if (bPreserve2nd) {
        CopyText(acName, sizeof acName, pilot.Get2ndName());
        CopyText(acSurname, sizeof acSurname, pilot.Get2ndSurname());
        fMass = pilot.GetMass().GetSecondPilot();
    }

    const bool bResult = ReadUser(m_system.GetActiveUserIndex(), true, pFileName, false);

    if (bSecondary) {
        // The imported pilot becomes the second pilot only when the profile
        // was read; the unit's own pilot stays in any case.
        if (bResult) {
            pilot.Set2ndName(pilot.GetName());
            pilot.Set2ndSurname(pilot.GetSurname());
            pilot.GetMass().SetSecondPilot(pilot.GetMass().GetPilot());
        }
        pilot.SetName(acName);
        pilot.SetSurname(acSurname);
        pilot.GetMass().SetPilot(fMass);
    } else if (bPreserve2nd) {
        pilot.Set2ndName(acName);
        pilot.Set2ndSurname(acSurname);
        pilot.GetMass().SetSecondPilot(fMass);
    }
    return bResult;
}

bool AbstractSettings::ImportUser(const char* pFileName) {
    return ImportUser(pFileName, false, false);
}

bool AbstractSettings::CopyCorrupted() {
    return true;
}

MorlaUserName* AbstractSettings::GetMorlaUser(uint8_t /*uiUser*/) {
    m_morlaUser.SetName("");
    m_morlaUser.SetSurname("");
    return &m_morlaUser;
}

bool AbstractSettings::RefreshUserList() {
    return false;
}

void AbstractSettings::UpdateUser(settings::Pilot* /*pPilot*/, uint8_t /*uiUser*/, bool /*bIsSecondary*/) {}

void AbstractSettings::UpdateUser(settings::Pilot* /*pPilot*/, uint8_t /*uiUser*/) {}

void AbstractSettings::DeleteUser(uint8_t /*uiUser*/) {}

void AbstractSettings::DeleteSelectableGlider(uint8_t /*uiGliderSerial*/) {}

void AbstractSettings::SaveSelectableGlider(uint8_t /*uiGliderSerial*/, GliderExtended* /*pGliderData*/,
                                            bool /*bAddNew*/) {}

uint8_t AbstractSettings::AddNewSelectableGlider(GliderExtended* /*pGliderData*/) {
    return 0;
}

bool AbstractSettings::GetSelectableGlider(uint8_t /*uiGliderSerial*/, GliderExtended* /*pGliderData*/) {
    return false;
}

void AbstractSettings::CopySelectedGliderData(GliderExtended* /*pGliderData*/) {}

void AbstractSettings::Process(bool bIgnoreAdmin) {
    const uint32_t uiNow = m_pfnClock();
    if (uiNow - m_uiProcessTime <= 1000u) {
        return;
    }
    m_uiProcessTime = uiNow;
    if (!m_bGliderSettingsOK) {
        m_bGliderSettingsOK = ReadSystem(bIgnoreAdmin);
    }
    if (m_bGliderSettingsOK && !m_bUserSettingsOK) {
        m_bUserSettingsOK = ReadUser(m_system.GetActiveUserIndex(), false, nullptr, bIgnoreAdmin);
    }
    // The glider-list entry is chosen by the system record: wait until it is read.
    if (m_bGliderSettingsOK && !m_bSelectableGliderSettingsOK) {
        m_bSelectableGliderSettingsOK = GetSelectableGlider(m_system.GetActiveGliderIndex(), nullptr);
    }
}

bool AbstractSettings::SaveSettings(bool bForce, bool bAdminSave) {
    // Records never read hold defaults: writing them would replace the
    // pilot's stored settings.
    const bool bUser = m_bUserSettingsOK && WriteUser(m_system.GetActiveUserIndex(), false, bAdminSave);
    const bool bSystem = m_bGliderSettingsOK && WriteSystem(bForce, bAdminSave);
    return bUser && bSystem;
}

bool AbstractSettings::IsUserPolarUsable(const settings::Glider& g) {
    const float afValue[] = {g.GetUserA(),     g.GetUserB(),   g.GetUserC(),  g.GetUserEmpty(),
                             g.GetUserRef(),   g.GetUserMax(), g.GetUserWing()};
    for (float f : afValue) {
        if (!std::isfinite(f)) {
            return false;
        }
    }
    return g.GetUserA() > 0.0f && g.GetUserRef() > 0.0f && g.GetUserWing() > 0.0f;
}

void AbstractSettings::UpdatePolar(bool bNew) {
    const glider::GliderSimpleDataCon& con = GliderTable();
    if (m_glider.GetPolarIndex() >= con.GetCount()) {
        m_glider.SetPolarIndex(0);
    }
    const int32_t iIndex = m_glider.GetPolarIndex();
    if (iIndex >= 0) {
        const glider::GliderSimpleData* pData = con.GetData(iIndex);
        assert(pData != nullptr);
        m_polar.Copy(pData->GetAsGliderSimple());
        if (!bNew) {
            m_polar.SetEmptyMass(m_glider.GetUserEmpty());
        }
    } else if (IsUserPolarUsable(m_glider)) {
        // The record holds the user polar in normalised form.
        m_polar.SetName(m_glider.GetName());
        m_polar.SetEmptyMass(m_glider.GetUserEmpty());
        m_polar.SetReferenceMass(m_glider.GetUserRef());
        m_polar.SetMaxMass(m_glider.GetUserMax());
        m_polar.SetWingArea(m_glider.GetUserWing());
        m_polar.SetNormalizedA(m_glider.GetUserA());
        m_polar.SetNormalizedB(m_glider.GetUserB());
        m_polar.SetNormalizedC(m_glider.GetUserC());
    }
    // A user polar that cannot fly leaves the active polar as it was.
    m_polar.SetVariableMass(&m_user.GetPilot().GetMass());
}

bool AbstractSettings::LoadUser(uint8_t byUser, bool bPreserve1st, bool bPreserve2nd, bool bExternal,
                                const char* pFileName) {
    settings::Pilot& pilot = m_user.GetPilot();
    char acName[settings::Pilot::c_uiNameSize + 1];
    char acSurname[settings::Pilot::c_uiNameSize + 1];
    float fMass = 0.0f;
    if (bPreserve1st) {
        CopyText(acName, sizeof acName, pilot.GetName());
        CopyText(acSurname, sizeof acSurname, pilot.GetSurname());
        fMass = pilot.GetMass().GetPilot();
    } else if (bPreserve2nd) {
        CopyText(acName, sizeof acName, pilot.Get2ndName());
        CopyText(acSurname, sizeof acSurname, pilot.Get2ndSurname());
        fMass = pilot.GetMass().GetSecondPilot();
    }

    const bool bResult = ReadUser(byUser, bExternal, pFileName, true);

    if (bPreserve1st) {
        pilot.SetName(acName);
        pilot.SetSurname(acSurname);
        pilot.GetMass().SetPilot(fMass);
    } else if (bPreserve2nd) {
        pilot.Set2ndName(acName);
        pilot.Set2ndSurname(acSurname);
        pilot.GetMass().SetSecondPilot(fMass);
    }
    return bResult;
}

bool AbstractSettings::LoadUser(uint8_t byUser) {
    return LoadUser(byUser, false, false, false, nullptr);
}

}  // namespace set
