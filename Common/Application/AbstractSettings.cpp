/*
 * Gives the settings records their defaults and image handling, and implements AbstractSettings,
 * which owns the records and coordinates reading and writing them through a RecordState. Each
 * record's EncodeWithCrc encodes it and seals the image with a CRC-32 in its last four bytes, and
 * ZeroFill decodes an all-zero image. AbstractSettings::Process is polled repeatedly and makes at
 * most one attempt per window of more than 1000 clock ticks. It reads the system record first and
 * the active pilot's profile only after that, and saves write only the records that were read. The
 * active polar comes from the glider table or from the user polar, which must first pass CanFly.
 */
#include "Common/Application/AbstractSettings.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <cstring>

#include "Common/Application/GliderSimpleDataCon.h"
#include "Common/Application/SettingsImage.h"
#include "Common/CRC/CRC32.h"
#include "Common/MathEx.h"

namespace set {

using settings::CopyText;
using settings::ImageWriter;

uint32_t CalcImageCrc(const uint8_t* pImage, size_t uiSize) {
    // The last four bytes hold the checksum itself and are left out of it; an image shorter than
    // that has no room for a trailer.
    assert(uiSize >= 4);
    return common::CRC32::Calc(pImage, static_cast<int>(uiSize - 4));
}

namespace {

void SetBit(uint8_t& uiFlags, unsigned uiBit, bool b) {
    // A bit number of 8 or more leaves the flags unchanged.
    if (uiBit >= 8) {
        return;
    }
    const uint8_t uiMask = static_cast<uint8_t>(1u << uiBit);
    uiFlags = static_cast<uint8_t>(b ? (uiFlags | uiMask) : (uiFlags & ~uiMask));
}

// Writes the image and its checksum into the trailer; returns the checksum.
template <class R>
uint32_t SealImage(const R& r, uint8_t* pImage) {
    // The checksum covers the freshly encoded bytes, so it must follow Encode; writing the trailer
    // afterwards does not change it because the trailer lies outside the checksummed range.
    r.Encode(pImage);
    const uint32_t uiCrc = CalcImageCrc(pImage, R::c_uiSize);
    ImageWriter w(pImage + R::c_uiSize - 4, 4);
    w.U32(uiCrc);
    return uiCrc;
}

// Default zones of a pilot profile.
void InitializeUserZone(data::ObsZone& z, data::AbstractObsZone::Direction eDir,
                        data::AbstractObsZone::Type eType) {
    // A half opening of about 1.571 rad on each side of the axis with R1 = 5000 m and R2 = 0 gives
    // a semicircle of 5 km with no inner part.
    z.SetA1(1.5707964f);
    z.SetA2(0.0f);
    z.SetA21(0.0f, true);
    z.SetR1(5000.0f);
    z.SetR2(0.0f);
    z.SetDirection(eDir);
    z.SetType(eType);
}

// Name, surname and mass of the first or the second pilot of a profile.
struct PilotSlot {
    // One byte beyond the name size leaves room for the terminator.
    char acName[settings::Pilot::c_uiNameSize + 1] = {};
    char acSurname[settings::Pilot::c_uiNameSize + 1] = {};
    float fMass = 0.0f;

    // bSecond selects the second pilot's name, surname and mass, otherwise the first pilot's.
    void Take(const settings::Pilot& pilot, bool bSecond) {
        CopyText(acName, sizeof acName, bSecond ? pilot.Get2ndName() : pilot.GetName());
        CopyText(acSurname, sizeof acSurname, bSecond ? pilot.Get2ndSurname() : pilot.GetSurname());
        fMass = bSecond ? pilot.GetMass().GetSecondPilot() : pilot.GetMass().GetPilot();
    }

    void Put(settings::Pilot& pilot, bool bSecond) const {
        if (bSecond) {
            pilot.Set2ndName(acName);
            pilot.Set2ndSurname(acSurname);
            pilot.GetMass().SetSecondPilot(fMass);
        } else {
            pilot.SetName(acName);
            pilot.SetSurname(acSurname);
            pilot.GetMass().SetPilot(fMass);
        }
    }
};

const glider::GliderSimpleDataCon& GliderTable() {
    // Built on first use and shared by the constructor and UpdatePolar.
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
    // Flags whose value is 8 or more are ignored by SetBit.
    SetBit(m_uiGraphicFlags, e, b);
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
    // false resets all three default zones, whatever they hold.
    InitializeZones(false);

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

void User::InitializeZones(bool bInconsistentOnly) {
    using Zone = data::AbstractObsZone;
    // Each default zone is paired with its direction and type: start towards the next point,
    // finish from the previous one, and the general zone symmetric as a point.
    const struct {
        data::ObsZone& z;
        Zone::Direction eDir;
        Zone::Type eType;
    } c_aZone[] = {{m_TaskStart, Zone::dNext, Zone::tStart},
                   {m_TaskFinish, Zone::dPrevious, Zone::tFinish},
                   {m_TaskGeneral, Zone::dSymmetric, Zone::tPoint}};
    for (const auto& e : c_aZone) {
        // With bInconsistentOnly, a zone that reports itself consistent keeps the value it has.
        if (!bInconsistentOnly || !e.z.IsConsistent()) {
            InitializeUserZone(e.z, e.eDir, e.eType);
        }
    }
}

void User::ZeroFill() {
    // The zone check in Decode also runs on this image, so zones that IsConsistent rejects get
    // their defaults here too.
    static const std::array<uint8_t, c_uiSize> s_zero{};
    Decode(s_zero.data());
}

settings::Indicators& User::GetIndicators(uint8_t i) {
    assert(i < c_uiIndicatorSets);
    // The assert fires only in debug builds; the modulo keeps the index in range in release
    // builds, where i == c_uiIndicatorSets returns set 0.
    return m_indicators[i % c_uiIndicatorSets];
}

const settings::Indicators& User::GetIndicators(uint8_t i) const {
    assert(i < c_uiIndicatorSets);
    return m_indicators[i % c_uiIndicatorSets];
}

void User::SetTaskFile(const char* pcName) {
    CopyText(m_acTaskFile, c_uiTaskFileSize, pcName);
}

void User::EncodeWithCrc(uint8_t* pImage) {
    // The checksum is kept in the record as well as written into the image.
    m_uiCrc = SealImage(*this, pImage);
}

void User::Decode(const uint8_t* pImage) {
    // Reads exactly c_uiSize bytes from the image.
    settings::ReadFields(*this, pImage, c_uiSize);
    // Default zones that no zone can be (non-finite or negative radii,
    // unknown kinds) go back to their defaults.
    InitializeZones(true);
}

// --- System -------------------------------------------------------------------

void System::Initialize() {
    memset(m_abyFree, 0, sizeof m_abyFree);
    // Every slot of all three file lists is cleared.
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
    // An index beyond the slots is ignored; the getters answer such an index with an empty string.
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
    // Collects each non-empty name once, in slot order, comparing at most c_uiFileNameSize
    // characters. Example: slots "a", "", "a", "b" give "a", "b" followed by null pointers.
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
    // Fills the rest, including the extra entry at index c_uiFileSlots, so the list always ends
    // with a null pointer.
    for (; uiN <= c_uiFileSlots; ++uiN) {
        apcList[uiN] = nullptr;
    }
}

const char* const* System::GetTurnpointFiles() const {
    // One static array serves every call and every object; each call overwrites the previous list,
    // and its pointers point into this object's slot arrays.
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

void System::EncodeWithCrc(uint8_t* pImage) {
    m_uiCrc = SealImage(*this, pImage);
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

void Navigation::EncodeWithCrc(uint8_t* pImage) {
    m_uiCrc = SealImage(*this, pImage);
}

// --- GliderExtended -----------------------------------------------------------

void GliderExtended::Initialize() {
    m_glider.Initialize();
    // Only the first character is cleared, which leaves the strings empty.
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
    // The class is not considered: a glider with only a class set still counts as empty.
    return m_glider.GetName()[0] == '\0' && m_acRegistration[0] == '\0' && m_acCompId[0] == '\0';
}

// --- MorlaUserName ------------------------------------------------------------

void MorlaUserName::SetName(const char* pc) {
    CopyText(m_acName, c_uiNameSize, pc);
}

void MorlaUserName::SetSurname(const char* pc) {
    CopyText(m_acSurname, c_uiNameSize, pc);
}

// --- AbstractSettings ---------------------------------------------------------

AbstractSettings::AbstractSettings()
    : m_records(m_system, m_glider, m_navigation, m_user), m_pfnClock(&common::GetTime) {
    // m_records holds references to the records given in the member list; Begin runs only after
    // every record has its defaults.
    m_user.Initialize();
    m_navigation.Initialize();
    m_system.Initialize();
    m_glider.Initialize();
    m_gliderExtended.Initialize();
    // The baseline delays the first attempt in Process until more than 1000 ticks have passed.
    m_uiProcessTime = m_pfnClock();
    // Table entry 0 supplies the polar until a read system record selects another one through
    // UpdatePolar.
    m_polar.Copy(GliderTable().GetData(0)->GetAsGliderSimple());
    // The polar follows the first pilot's mass record.
    m_polar.SetVariableMass(&m_user.GetPilot().GetMass());
    m_records.Begin();
}

AbstractSettings::~AbstractSettings() = default;

void AbstractSettings::SetClock(ClockFn pfnClock) {
    assert(pfnClock != nullptr);
    m_pfnClock = pfnClock;
    // Restarts the waiting window with the new clock's time.
    m_uiProcessTime = m_pfnClock();
}

bool AbstractSettings::ExportUser(bool /*bSecondary*/) {
    // A profile never read holds no pilot's settings.
    return m_records.IsUserRead() && WriteUser(m_system.GetActiveUserIndex(), true, false);
}

bool AbstractSettings::ExportUser() {
    return ExportUser(false);
}

bool AbstractSettings::ImportUser(const char* pFileName, bool bSecondary, bool bPreserve2nd) {
    settings::Pilot& pilot = m_user.GetPilot();
    // With bSecondary the first pilot is kept; with only bPreserve2nd the second pilot is kept.
    PilotSlot kept;
    if (bSecondary || bPreserve2nd) {
        kept.Take(pilot, !bSecondary);
    }

    const bool bResult = ImportKeeping(m_system.GetActiveUserIndex(), pFileName, false);

    // When both flags are set, this branch wins and the second pilot is left as the import set it.
    if (bSecondary) {
        // The imported pilot becomes the second pilot only when the profile
        // was read; the unit's own pilot stays in any case.
        if (bResult) {
            PilotSlot imported;
            imported.Take(pilot, false);
            imported.Put(pilot, true);
        }
        kept.Put(pilot, false);
    } else if (bPreserve2nd) {
        kept.Put(pilot, true);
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
    // Each call clears the one shared member and returns it.
    return &m_morlaUser;
}

bool AbstractSettings::IsUserListUnreadable() {
    return false;
}

bool AbstractSettings::RefreshUserList() {
    return false;
}

void AbstractSettings::UpdateUser(settings::Pilot* /*pPilot*/, uint8_t /*uiUser*/, bool /*bIsSecondary*/) {}

void AbstractSettings::UpdateUser(settings::Pilot* /*pPilot*/, uint8_t /*uiUser*/) {}

bool AbstractSettings::DeleteUser(uint8_t /*uiUser*/) {
    return false;
}

bool AbstractSettings::DeleteSelectableGlider(uint8_t /*uiGliderSerial*/) {
    return false;
}

bool AbstractSettings::SaveSelectableGlider(uint8_t /*uiGliderSerial*/, GliderExtended* /*pGliderData*/,
                                            bool /*bAddNew*/) {
    return false;
}

uint8_t AbstractSettings::AddNewSelectableGlider(GliderExtended* /*pGliderData*/) {
    return 0;
}

bool AbstractSettings::GetSelectableGlider(uint8_t /*uiGliderSerial*/, GliderExtended* /*pGliderData*/) {
    return false;
}

void AbstractSettings::CopySelectedGliderData(GliderExtended* /*pGliderData*/) {}

bool AbstractSettings::Process(bool bIgnoreAdmin) {
    // Changes are noted before the clock check, so they are recorded even when the call does
    // nothing else.
    NoteChanges();
    const uint32_t uiNow = m_pfnClock();
    // Unsigned subtraction stays correct across a clock wrap: a baseline of 0xFFFFFF00 and a
    // current value of 0x100 give 512, so the call still waits.
    if (uiNow - m_uiProcessTime <= 1000u) {
        return false;
    }
    m_uiProcessTime = uiNow;
    m_records.NoteReadTried();
    bool bRead = false;
    if (!m_records.IsSystemRead()) {
        bRead = ReadSystemKeeping(bIgnoreAdmin);
    }
    if (m_records.IsSystemRead() && !m_records.IsUserRead()) {
        // A store may take the profile in although the read failed (for the list of pilots).
        ReadUserKeeping(m_system.GetActiveUserIndex(), bIgnoreAdmin);
        // Counts as read only if the profile was taken in, whatever the store returned.
        bRead = bRead || m_records.IsUserRead();
    }
    // The glider-list entry is chosen by the system record: wait until it is read.
    if (m_records.IsSystemRead() && !m_bSelectableGliderSettingsOK) {
        m_bSelectableGliderSettingsOK = GetSelectableGlider(m_system.GetActiveGliderIndex(), nullptr);
    }
    // true when either record was read during this call.
    return bRead;
}

bool AbstractSettings::ReadSystemKeeping(bool bIgnoreAdmin) {
    NoteChanges();
    // The current system images are held before the read and handed back to TakeSystemRead
    // afterwards.
    RecordState::SystemImages aMine;
    m_records.HoldSystem(aMine);
    const bool bRead = ReadSystem(bIgnoreAdmin);
    // The store reports what it read.
    assert(bRead == m_records.IsSystemRead());
    if (m_records.TakeSystemRead(aMine)) {
        // false keeps the empty mass stored in the glider record for a table polar.
        UpdatePolar(false);
        // The user polar chosen meanwhile, refused as the glider menu refuses it: told so.
        m_bPolarCannotFly = m_bPolarCannotFly || m_records.TakeUserPolarRefused();
    }
    return bRead;
}

bool AbstractSettings::ReadUserKeeping(uint8_t byUser, bool bIgnoreAdmin) {
    // A slot that IsSlot rejects is not read.
    if (!IsSlot(byUser)) {
        return false;
    }
    return m_records.ReadUser(byUser, [&] { return ReadUser(byUser, false, nullptr, bIgnoreAdmin); });
}

bool AbstractSettings::ImportKeeping(uint8_t byUser, const char* pFileName, bool bIgnoreAdmin) {
    // The profile replaced is the active pilot's: only once he is known.
    if (!m_records.IsSystemRead()) {
        return false;
    }
    return m_records.ImportUser(byUser, [&] { return ReadUser(byUser, true, pFileName, bIgnoreAdmin); });
}

bool AbstractSettings::SaveSettings(bool bForce, bool bAdminSave) {
    // Records never read hold defaults: writing them would replace the
    // pilot's stored settings.
    const bool bUser = m_records.IsUserRead() && WriteUser(m_system.GetActiveUserIndex(), false, bAdminSave);
    // The system write is tried even when the user write failed or was skipped; the result is true
    // only if both records were read and written.
    const bool bSystem = m_records.IsSystemRead() && WriteSystem(bForce, bAdminSave);
    return bUser && bSystem;
}

namespace {

// What a polar must fly at its reference mass to be taken (still air, no bugs).
const float c_fMinSinkLow = 0.2f;          // m/s
const float c_fMinSinkHigh = 3.0f;         // m/s
const float c_fMinSinkSpeedLow = 30.0f;    // km/h
const float c_fMinSinkSpeedHigh = 200.0f;  // km/h
const float c_fBestGlideLow = 5.0f;
const float c_fBestGlideHigh = 80.0f;

// Not a number is outside every band.
bool Within(float f, float fLow, float fHigh) {
    return f >= fLow && f <= fHigh;
}

}  // namespace

bool AbstractSettings::CanFly(const glider::GliderSimple& polar) {
    // B is negated, so the polar needs A and C positive, B negative, and every mass and the wing
    // area positive.
    const float afPositive[] = {polar.GetNormalizedA(),  -polar.GetNormalizedB(), polar.GetNormalizedC(),
                                polar.GetEmptyMass(),    polar.GetReferenceMass(), polar.GetMaxMass(),
                                polar.GetWingArea()};
    for (float f : afPositive) {
        // The comparison is written so that NaN fails as well.
        if (!(std::isfinite(f) && f > 0.0f)) {
            return false;
        }
    }
    const float fEmpty = polar.GetEmptyMass();
    const float fRef = polar.GetReferenceMass();
    const float fMax = polar.GetMaxMass();
    // The masses must rise from empty through reference to maximum within c_fMassLow..c_fMassHigh.
    if (!(c_fMassLow <= fEmpty && fEmpty <= fRef && fRef <= fMax && fMax <= c_fMassHigh)) {
        return false;
    }
    // Flown at the reference mass: load factor 1.
    glider::GliderSimple atRef(polar);
    // Without the pilot's mass and with the empty mass raised to the reference mass, the copy is
    // evaluated at the reference mass alone.
    atRef.SetVariableMass(nullptr);
    atRef.SetEmptyMass(atRef.GetReferenceMass());
    const float fMinSinkSpeed = atRef.GetMinSinkSpeed();
    const float fMinSink = atRef.GetSink(fMinSinkSpeed, 0.0f);
    // The factor 3.6 converts m/s to km/h: a minimum-sink speed of 25 m/s gives 90 km/h, within
    // 30..200.
    if (!Within(fMinSinkSpeed * 3.6f, c_fMinSinkSpeedLow, c_fMinSinkSpeedHigh) ||
        !Within(fMinSink, c_fMinSinkLow, c_fMinSinkHigh)) {
        return false;
    }
    const float fBestGlideSpeed = atRef.GetSpeedToFly(0.0f, 0.0f, 0.0f);
    // The glide ratio is speed over sink at the speed-to-fly with all arguments zero. Example: 28
    // m/s over 0.7 m/s gives 40, within 5..80; a zero sink gives infinity and fails.
    return Within(fBestGlideSpeed / atRef.GetSink(fBestGlideSpeed, 0.0f), c_fBestGlideLow, c_fBestGlideHigh);
}

void AbstractSettings::MakeUserPolar(const settings::Glider& g, glider::GliderSimple& rPolar) {
    // The record holds the user polar in normalised form.
    rPolar.SetName(g.GetName());
    // Only the name, masses, wing area and coefficients are set; every other property of rPolar
    // stays as it was.
    rPolar.SetEmptyMass(g.GetUserEmpty());
    rPolar.SetReferenceMass(g.GetUserRef());
    rPolar.SetMaxMass(g.GetUserMax());
    rPolar.SetWingArea(g.GetUserWing());
    rPolar.SetNormalizedA(g.GetUserA());
    rPolar.SetNormalizedB(g.GetUserB());
    rPolar.SetNormalizedC(g.GetUserC());
}

bool AbstractSettings::IsUserPolarUsable(const settings::Glider& g) {
    // Starts from a default polar, so the fields MakeUserPolar does not set keep their defaults.
    glider::GliderSimple polar;
    MakeUserPolar(g, polar);
    return CanFly(polar);
}

void AbstractSettings::UpdatePolar(bool bNew) {
    const glider::GliderSimpleDataCon& con = GliderTable();
    // An index past the end of the table falls back to entry 0.
    if (m_glider.GetPolarIndex() >= con.GetCount()) {
        m_glider.SetPolarIndex(0);
    }
    const int32_t iIndex = m_glider.GetPolarIndex();
    bool bFlies = true;
    // A negative index selects the user polar from the glider record.
    if (iIndex >= 0) {
        const glider::GliderSimpleData* pData = con.GetData(iIndex);
        assert(pData != nullptr);
        m_polar.Copy(pData->GetAsGliderSimple());
        if (!bNew) {
            m_polar.SetEmptyMass(m_glider.GetUserEmpty());
        }
    } else {
        // The user polar is built on a copy of the active polar, so the properties MakeUserPolar
        // does not set come from it.
        glider::GliderSimple user(m_polar);
        MakeUserPolar(m_glider, user);
        bFlies = CanFly(user);
        if (bFlies) {
            m_polar.Copy(user);
        }
    }
    // A user polar that cannot fly leaves the active polar as it was: never silently.
    m_bPolarCannotFly = !bFlies;
    // Reattached on every path so the polar keeps following the pilot's mass.
    m_polar.SetVariableMass(&m_user.GetPilot().GetMass());
}

bool AbstractSettings::TakePolarCannotFly() {
    // Read and clear: the refusal is reported once.
    const bool b = m_bPolarCannotFly;
    m_bPolarCannotFly = false;
    return b;
}

bool AbstractSettings::LoadUser(uint8_t byUser, bool bPreserve1st, bool bPreserve2nd, bool bExternal,
                                const char* pFileName) {
    settings::Pilot& pilot = m_user.GetPilot();
    PilotSlot kept;
    if (bPreserve1st || bPreserve2nd) {
        // bPreserve1st keeps the first pilot and takes priority; only bPreserve2nd keeps the
        // second. The kept pilot is put back into the same slot after the load, whether or not the
        // load succeeded.
        kept.Take(pilot, !bPreserve1st);
    }

    // Both paths pass true for bIgnoreAdmin.
    const bool bResult = bExternal ? ImportKeeping(byUser, pFileName, true) : ReadUserKeeping(byUser, true);

    if (bPreserve1st || bPreserve2nd) {
        kept.Put(pilot, !bPreserve1st);
    }
    return bResult;
}

bool AbstractSettings::LoadUser(uint8_t byUser) {
    return LoadUser(byUser, false, false, false, nullptr);
}

}  // namespace set
