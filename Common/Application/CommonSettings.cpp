/*
 * Sets defaults and gives access to each settings group. Most Initialize methods assign a
 * value-initialized object and then set their defaults. Voice, Glider, Speed, Pages,
 * AirspaceFlags, SettingsAirspace and SettingsGraphic only overwrite named fields, so any other
 * bytes keep what they held. Glider also keeps its masses in order and decides which side of two
 * encoded images supplies the user polar when they are merged. Airspace warnings and drawing
 * styles map a CUB class or type to a flag bit or a drawing group. Class lookups without a match
 * give off, 0 or the Other colours; type lookups fall back to Other.
 */
#include "Common/Application/CommonSettings.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "Common/Application/SettingsImage.h"
#include "Common/Gui/Color.h"

namespace settings {

namespace {

// Pilot::Initialize writes this name into both name fields. IsEmpty compares both fields against
// it, so a pilot counts as empty only while both still hold it.
const char c_acEmptyName[] = "EMPTY";

}  // namespace

// --- Nmea ---------------------------------------------------------------------

void Nmea::Initialize() {
    *this = Nmea();
    m_uiUserBaud = 38400;
    m_uiFlarmBaud = 38400;
    m_byIsGGA = 1;
    m_byIsRMC = 1;
    m_byIsRMB = 1;
    m_byIsPMWP = 1;
    m_byIsFlarm = 1;
    m_uiRadio = 0;
    m_byTransponder = 0;
    m_byUserMode = 0;
}

// --- Warnings -----------------------------------------------------------------

void Warnings::Initialize() {
    *this = Warnings();
    m_fAltitude = 0.0f;
    m_fStallSpeed = 19.444445f;
    m_fVne = 80.55556f;
    m_byFlarm = 1;
    m_byAudio = 1;
    m_byInputs = 0;
    m_byAirspace = 1;
    m_iMaxG = 0;
    m_iMinG = 0;
    m_uiASCloseButton = 0;
}

// --- Inputs -------------------------------------------------------------------

void Inputs::Initialize() {
    *this = Inputs();
    // One default byte per input, in order: the first input gets 1, the fourth 3, and the rest 0.
    static const uint8_t c_abyDefault[c_uiCount] = {1, 0, 0, 3, 0};
    memcpy(m_byInput, c_abyDefault, sizeof m_byInput);
}

// --- Voice --------------------------------------------------------------------

void Voice::Initialize() {
    // No zero-fill: byte 3 and the traffic flag keep what they hold.
    memset(m_abyFree, 0, sizeof m_abyFree);
    m_byMix = 50;
    m_byVolume = 50;
    m_byLanguage = vlEnglish;
    m_sVoiceFlags.Set(sVoiceFlags::bFlWarning, true);
    m_sVoiceFlags.Set(sVoiceFlags::bFlObstacle, true);
    m_sVoiceFlags.Set(sVoiceFlags::bFlHDist, true);
    m_sVoiceFlags.Set(sVoiceFlags::bFlVDist, true);
    m_sVoiceFlags.SetEmpty(0);
}

// --- Glider -------------------------------------------------------------------

void Glider::Initialize() {
    // Byte 51, the reserve and the trailer keep what they hold.
    m_iPolarIndex = 0;
    // These are the user polar values; KeepMassesInOrder treats a negative m_iPolarIndex as the
    // user polar. Index 0 does not select it, so these defaults apply only once the index is set
    // negative.
    m_fUserA = 1.71f;
    m_fUserB = -2.43f;
    m_fUserC = 1.46f;
    m_fUserEmpty = 300.0f;
    m_fUserRef = 380.0f;
    m_fUserMax = 450.0f;
    m_fUserWing = 11.0f;
    SetName("USER");
}

// Checks that the empty, reference and maximum masses rise in that order and stay within c_rMass,
// skipping any zero entries. If they do not, it restores the masses from rDefaults and returns
// true; it returns false when nothing changed. Example: ref 450, max 380 gives fLow 450 after ref,
// and 380 < 450 fails, so both are reset.
bool Glider::KeepMassesInOrder(const Glider& rDefaults) {
    const bool bUserPolar = m_iPolarIndex < 0;
    // Under a type polar the empty mass is replaced by 0, so it is skipped and not checked.
    const float afMasses[] = {bUserPolar ? m_fUserEmpty : 0.0f, m_fUserRef, m_fUserMax};
    float fLow = c_rMass.fLow;
    bool bInOrder = true;
    for (float f : afMasses) {
        if (f == 0.0f) {
            // A zero entry is not checked and does not raise the lower bound for the next mass.
            continue;  // none given
        }
        // Not a number is in no order.
        bInOrder = bInOrder && fLow <= f && f <= c_rMass.fHigh;
        // The next mass must be at least this one.
        fLow = f;
    }
    if (bInOrder) {
        return false;
    }
    // The empty mass is restored only when it took part in the check.
    if (bUserPolar) {
        m_fUserEmpty = rDefaults.m_fUserEmpty;
    }
    m_fUserRef = rDefaults.m_fUserRef;
    m_fUserMax = rDefaults.m_fUserMax;
    return true;
}

// pSet is a per-byte mask over an encoded Glider image; nonzero means the byte comes from pMine, 0
// means from pTheirs. Returns true only when it also moved the polar index to theirs. Example: the
// index is marked, mine's index is -1, no polar bytes are marked and theirs' index is 3. The polar
// then comes from theirs, and the merge keeps mine's -1 index. If pfnFlies rejects that, the index
// mask is cleared, so 3 is used and the result is true.
bool Glider::MarkUserPolarWhole(const uint8_t* pMine, const uint8_t* pTheirs, uint8_t* pSet,
                                bool (*pfnFlies)(const Glider&)) {
    Glider mine;
    mine.Decode(pMine);
    Glider theirs;
    theirs.Decode(pTheirs);
    // True when any mask byte in [uiAt, uiEnd) is nonzero.
    const auto IsSet = [pSet](size_t uiAt, size_t uiEnd) {
        return std::any_of(pSet + uiAt, pSet + uiEnd, [](uint8_t by) { return by != 0; });
    };
    // Writes 0xFF (take mine) or 0 (take theirs) over [uiAt, uiEnd).
    const auto Mark = [pSet](size_t uiAt, size_t uiEnd, bool bSet) {
        std::fill(pSet + uiAt, pSet + uiEnd, static_cast<uint8_t>(bSet ? 0xFF : 0));
    };
    // The polar index sits at offset 0 of the image.
    constexpr size_t uiIndexEnd = sizeof Glider::m_iPolarIndex;
    constexpr size_t uiEmptyEnd = c_uiUserEmptyAt + sizeof Glider::m_fUserEmpty;
    const bool bIndexSet = IsSet(0, uiIndexEnd);
    const bool bMineUser = mine.m_iPolarIndex < 0;
    // The empty mass is left out here; it counts toward bPolarSet only when mine flies the user
    // polar.
    const bool bOthersSet = IsSet(c_uiUserPolarAt, c_uiUserEmptyAt) || IsSet(uiEmptyEnd, c_uiUserPolarEnd);
    const bool bPolarSet = bOthersSet || (bMineUser && IsSet(c_uiUserEmptyAt, uiEmptyEnd));
    // Whichever side supplies the index decides which polar is flown.
    if ((bIndexSet ? mine : theirs).m_iPolarIndex >= 0) {
        // A type flown: the user polar beside it is whole; the empty mass with it only where
        // memory chose the user polar, else it is the type's own.
        if (bPolarSet) {
            Mark(c_uiUserPolarAt, c_uiUserEmptyAt, true);
            Mark(uiEmptyEnd, c_uiUserPolarEnd, true);
            if (bMineUser) {
                Mark(c_uiUserEmptyAt, uiEmptyEnd, true);
            }
        }
        return false;
    }
    // The user polar flown: all of it from one side.
    const bool bMine = bMineUser && bPolarSet;
    Mark(c_uiUserPolarAt, c_uiUserPolarEnd, bMine);
    // The only case left is mine's index combined with theirs' polar while theirs flies a type.
    // That pairing needs checking.
    if (bMine || !bIndexSet || theirs.m_iPolarIndex < 0) {
        return false;
    }
    // This is what the merge would produce: theirs' values carrying mine's index.
    Glider merged = theirs;
    merged.m_iPolarIndex = mine.m_iPolarIndex;
    // If pfnFlies accepts that mix, it stays as it is.
    if (pfnFlies(merged)) {
        return false;
    }
    // Otherwise the index also comes from theirs, and true reports the change.
    Mark(0, uiIndexEnd, false);
    return true;
}

// The terminator is written at c_uiNameSize, so m_acName holds c_uiNameSize + 1 bytes.
void Glider::SetName(const char* pcName) {
    CopyText(m_acName, c_uiNameSize, pcName);
    m_acName[c_uiNameSize] = '\0';
}

// --- Event --------------------------------------------------------------------

void Event::Initialize() {
    *this = Event();
    m_byInterval = 1;
    m_byNrOfFixes = 30;
}

// --- Logger -------------------------------------------------------------------

void Logger::Initialize() {
    *this = Logger();
    m_byInterval = 2;
    // The embedded event gets its own defaults, interval 1 and 30 fixes, after the zero-fill.
    m_event.Initialize();
    m_uiStartSpeed = 50;
}

// --- Pilot --------------------------------------------------------------------

void Pilot::Initialize() {
    *this = Pilot();
    SetName(c_acEmptyName);
    SetSurname(c_acEmptyName);
    m_mass.Initialize();
}

void Pilot::SetName(const char* pc) {
    CopyText(m_acName, c_uiNameSize, pc);
}

void Pilot::SetSurname(const char* pc) {
    CopyText(m_acSurname, c_uiNameSize, pc);
}

void Pilot::Set2ndName(const char* pc) {
    CopyText(m_ac2ndName, c_uiNameSize, pc);
}

void Pilot::Set2ndSurname(const char* pc) {
    CopyText(m_ac2ndSurname, c_uiNameSize, pc);
}

// Both fields must match exactly; a pilot with only one name changed is not empty.
bool Pilot::IsEmpty() const {
    return strcmp(m_acName, c_acEmptyName) == 0 && strcmp(m_acSurname, c_acEmptyName) == 0;
}

// --- Units --------------------------------------------------------------------

void Units::Initialize() {
    *this = Units();
}

// --- VarioSc ------------------------------------------------------------------

void VarioSc::Initialize() {
    *this = VarioSc();
    m_fFilter = 1.5f;
    m_byScMode = 0;
    m_byRange = 50;
    m_bTABeep = 0;
    m_fScSpeeed = 33.333336f;
    m_fScSilence = 1.5f;
    m_uiIntTime = 20;
    m_fVarioSilence = 0.0f;
    m_fMaxScSpeed = 0.0f;
    m_byAltSensor = asPTE;
    m_byScServoPulse = 0;
    // The three tone frequencies are kept in InitFreq so they can be reset without touching the
    // other vario settings.
    InitFreq();
}

void VarioSc::InitFreq() {
    m_byNegFreq = 20;
    m_byPosFreq = 150;
    m_byZeroFreq = 50;
}

// Truncates toward zero: 5.0 gives 50 and 1.29 gives 12. The result wraps modulo 256: 25.67 gives
// 256, stored as 0, and -0.3 gives -3, stored as 253.
void VarioSc::SetRange(float f) {
    // Truncated to whole tenths and kept in one byte (wraps like the byte store).
    const float fTenths = f * 10.0f;
    int64_t i = 0;
    // Converting a non-finite or out-of-range float to int64 is undefined behaviour. The bound
    // 9.0e18 stays below the int64 limit, and anything outside it becomes 0.
    if (std::isfinite(fTenths) && std::fabs(fTenths) < 9.0e18f) {
        i = static_cast<int64_t>(fTenths);
    }
    m_byRange = static_cast<uint8_t>(i & 0xFF);
}

// --- ThermalAssistant ---------------------------------------------------------

void ThermalAssistant::sTA::Clear() {
    // uiLower 1, bAutoTA and bValid set, everything else 0.
    m_uiWord = (1u << 8) | (1u << 17) | (1u << 31);
}

void ThermalAssistant::Initialize() {
    *this = ThermalAssistant();
    // A zero-filled word would leave every TA bit clear; Clear sets the nonzero defaults.
    m_sTA.Clear();
}

// --- Locale -------------------------------------------------------------------

void Locale::Initialize() {
    *this = Locale();
    m_language = English;
    m_eAngleFormat = common::afDMS;
    m_iUTCOffset = 0;
    m_uiLocaleFlags = 0;
}

// Any stored value other than afD or afDM reads as afDMS, so a stray byte still yields a valid
// format.
common::AngleFormat Locale::GetAngleFormat() const {
    switch (m_eAngleFormat) {
        case common::afD:
            return common::afD;
        case common::afDM:
            return common::afDM;
        default:
            return common::afDMS;
    }
}

// The flags live in one byte, so indices 8 and up are ignored. Example: e = 3 with b true ORs in
// 0x08, and with b false clears that bit.
void Locale::SetLocaleFlag(eLocaleFlags e, bool b) {
    if (e >= 8) {
        return;
    }
    const uint8_t uiBit = static_cast<uint8_t>(1u << e);
    m_uiLocaleFlags = static_cast<uint8_t>(b ? (m_uiLocaleFlags | uiBit) : (m_uiLocaleFlags & ~uiBit));
}

// --- Sync ---------------------------------------------------------------------

void Sync::Initialize() {
    *this = Sync();
    m_uiSyncOnChange = 1;
    m_uiSyncDB = 1;
}

// --- Speed --------------------------------------------------------------------

void Speed::Initialize() {
    // The reserve keeps what it holds.
    m_fVS0 = 16.66667f;
    m_fVS1 = 16.66667f;
    m_fVFE = 25.0f;
    m_fVNO = 45.0f;
    m_fVNE = 66.66667f;
    m_fVSW = 0.0f;
    m_fVREF = 0.0f;
}

// --- NavBoxes -----------------------------------------------------------------

void NavBoxes::Initialize() {
    using namespace data;
    *this = NavBoxes();
    // Items per page type and position; the nearest page differs by variant
    // at positions 6 and 7.
    struct PageDefault {
        PageType ePage;
        eIndVarSCBox aeItem[c_uiPositions];
    };
    // Each row gives the items for positions 0..7 of one page type.
    static const PageDefault c_aDefault[] = {
        {ptMain,
         {indIntegrator, indAltitude, indIAS, indIAS, indFlightTime, indFlightLevel, indGforce, indVarioNetto}},
        {ptThermalAssistant,
         {indEmpty, indEmpty, indEmpty, indEmpty, indIntegrator, indThermalAverage, indThermalMax, indThermalGain}},
        {ptTp, {indDistTPPage, indTRK, indBRGTp, indFGTPPage, indAltitude, indFlightLevel, indIAS, indTAS}},
        {ptApt, {indDistAPTPage, indTRK, indBRGApt, indFGAPTPage, indAltitude, indFlightLevel, indIAS, indTAS}},
        {ptTsk,
         {indDistTSKPage, indTRK, indBRGTsk, indFGTSKPage, indAltitude, indFlightLevel, indFlightTime, indLegTime}},
        {ptFlarm, {indEmpty, indEmpty, indEmpty, indEmpty, indFlarmId, indFlarmDist, indFlarmAlt, indFlarmClimb}},
        {ptNearest,
         {indDistNRSTPage, indTRK, indBRGNrst, indFGNRSTPage, indE, indE_Nrst, indAltitude, indFlightLevel}},
    };
    // Both the plain and the SC variant get the same row first.
    for (const PageDefault& d : c_aDefault) {
        for (uint8_t uiPos = 0; uiPos < c_uiPositions; ++uiPos) {
            SetNavBoxItem(d.ePage, d.aeItem[uiPos], uiPos, false);
            SetNavBoxItem(d.ePage, d.aeItem[uiPos], uiPos, true);
        }
    }
    // The SC variant of the nearest page then differs: position 6 shows flight time instead of
    // altitude, and position 7 shows leg time instead of flight level.
    SetNavBoxItem(ptNearest, indFlightTime, 6, true);
    SetNavBoxItem(ptNearest, indLegTime, 7, true);
    m_uiNumberOfNavBox = 2;
}

// A page or position out of range is ignored; bSC selects the second slot of the pair.
void NavBoxes::SetNavBoxItem(PageType ePage, uint8_t uiItem, uint8_t uiPos, bool bSC) {
    if (ePage < 0 || ePage >= c_uiPages || uiPos >= c_uiPositions) {
        return;
    }
    m_aNavBox[ePage][uiPos][bSC ? 1 : 0] = uiItem;
}

data::eIndVarSCBox NavBoxes::GetNavBox(PageType ePage, uint8_t uiPos, bool bSC) const {
    if (ePage < 0 || ePage >= c_uiPages || uiPos >= c_uiPositions) {
        return data::indEmpty;
    }
    const uint8_t uiItem = m_aNavBox[ePage][uiPos][bSC ? 1 : 0];
    // Stored bytes greater than indE_Nrst read as indEmpty, so a bad byte never becomes an unknown
    // item.
    return uiItem <= data::indE_Nrst ? static_cast<data::eIndVarSCBox>(uiItem) : data::indEmpty;
}

// --- Indicators ---------------------------------------------------------------

void Indicators::Initialize() {
    *this = Indicators();
    m_uiNumberOfNavBox[0] = 2;
    m_uiNumberOfNavBox[1] = 2;
}

data::eIndVarSCBox Indicators::GetNavBox(uint8_t uiPos, bool bSC) const {
    const int iVariant = bSC ? 1 : 0;
    // Positions at or beyond the active count for the variant read as empty, even when
    // SetNavBoxItem has stored something there.
    if (uiPos >= c_uiPositions || uiPos >= m_uiNumberOfNavBox[iVariant]) {
        return data::indEmpty;
    }
    const uint8_t uiItem = m_aNavBox[uiPos][iVariant];
    return uiItem <= data::indE_Nrst ? static_cast<data::eIndVarSCBox>(uiItem) : data::indEmpty;
}

void Indicators::SetNavBoxItem(uint8_t uiItem, uint8_t uiPos, bool bSC) {
    // Only the position is checked here, not the active count, so items may be stored for
    // positions that are not shown yet.
    if (uiPos < c_uiPositions) {
        m_aNavBox[uiPos][bSC ? 1 : 0] = uiItem;
    }
}

// --- Pages --------------------------------------------------------------------

void Pages::Initialize() {
    // Word 0: bits 0-6 set, 7-12 clear, 13-31 kept. Word 1: bits 0-20
    // cleared, 21-31 kept. The reserve keeps what it holds.
    const uint32_t uiFields0 = (1u << 13) - 1u;
    const uint32_t uiDefaults0 = (1u << 7) - 1u;
    // Example: if word 0 was 0xFFFFFFFF it becomes 0xFFFFE07F.
    m_sPages.m_auiWord[0] = (m_sPages.m_auiWord[0] & ~uiFields0) | uiDefaults0;
    const uint32_t uiEmpty1 = (1u << 21) - 1u;
    // Example: if word 1 was 0xFFFFFFFF it becomes 0xFFE00000.
    m_sPages.m_auiWord[1] &= ~uiEmpty1;
    InitMapper();
}

void Pages::InitMapper() {
    // Starts with the identity mapping, page ui to ui.
    for (uint8_t ui = 0; ui < c_uiMapperSize; ++ui) {
        m_pageMapper[ui] = ui;
    }
    // Entry 0 is then overwritten with the validity marker rather than mapping page 0.
    m_pageMapper[0] = c_uiMapperValid;
}

// --- AirspaceFlags / SettingsAirspace -------------------------------------------

void AirspaceFlags::Initialize() {
    // Clearing the whole word first means any bit not set below is off.
    m_uiWord = 0;
    Set(m_bAudio, true);
    Set(m_bWarnAB, true);
    Set(m_bWarnC, true);
    Set(m_bWarnD, true);
    Set(m_bWarnE, false);
    Set(m_bWarnF, false);
    Set(m_bWarnCTR, true);
    Set(m_bWarnP, true);
    Set(m_bWarnR, true);
    Set(m_bWarnDanger, true);
    Set(m_bWarnGlider, true);
    Set(m_bWarnTMZ, false);
    Set(m_bWarnAWY, true);
    Set(m_bWarnMIL, false);
    Set(m_bWarnOther, true);
}

void SettingsAirspace::Initialize() {
    // The reserve keeps what it holds.
    m_fHorDist = 2000.0f;
    m_fVerDist = 100.0f;
    m_iHideAbove = 0;
    m_iWarningTimeout = 300;
    m_fMaxInfoDistHor = 15000.0f;
    m_fMaxInfoDistVer = 500.0f;
    // Only the flag word is reset here, not the reserve.
    m_uiAirspaceFlags.Initialize();
}

namespace {

// The flag a warning of a class reads, or -1 for none.
int ClassFlag(cub::Class eClass) {
    // Class G and unknown classes have no flag, so their warnings read off and cannot be switched
    // on.
    switch (eClass) {
        case cub::acA:
        case cub::acB:
            return AirspaceFlags::m_bWarnAB;
        case cub::acC:
            return AirspaceFlags::m_bWarnC;
        case cub::acD:
            return AirspaceFlags::m_bWarnD;
        case cub::acE:
            return AirspaceFlags::m_bWarnE;
        case cub::acF:
            return AirspaceFlags::m_bWarnF;
        default:
            return -1;
    }
}

// The flag a warning of a type reads; every type without its own flag reads Other.
AirspaceFlags::eBit TypeFlag(cub::Type eType) {
    // TRA, TMA, CTA and TMZ share one switch. TIZ, unknown and any other value fall through to
    // Other.
    switch (eType) {
        case cub::atCTR:
            return AirspaceFlags::m_bWarnCTR;
        case cub::atR:
            return AirspaceFlags::m_bWarnR;
        case cub::atP:
            return AirspaceFlags::m_bWarnP;
        case cub::atD:
            return AirspaceFlags::m_bWarnDanger;
        case cub::atTRA:
        case cub::atTMA:
        case cub::atCTA:
        case cub::atTMZ:
            return AirspaceFlags::m_bWarnTMZ;
        case cub::atAWY:
            return AirspaceFlags::m_bWarnAWY;
        case cub::atGliderSec:
            return AirspaceFlags::m_bWarnGlider;
        case cub::atMATZ:
            return AirspaceFlags::m_bWarnMIL;
        default:
            return AirspaceFlags::m_bWarnOther;
    }
}

}  // namespace

bool SettingsAirspace::GetWarning(cub::Class eClass) const {
    const int iFlag = ClassFlag(eClass);
    // Checks iFlag before the cast, so -1 is never used as a bit.
    return iFlag >= 0 && m_uiAirspaceFlags.Get(static_cast<AirspaceFlags::eBit>(iFlag));
}

bool SettingsAirspace::GetWarning(cub::Type eType) const {
    // Every type reads some flag; TIZ reads Other.
    return m_uiAirspaceFlags.Get(TypeFlag(eType));
}

void SettingsAirspace::SetWarning(cub::Class eClass, bool bWarn) {
    const int iFlag = ClassFlag(eClass);
    if (iFlag >= 0) {
        m_uiAirspaceFlags.Set(static_cast<AirspaceFlags::eBit>(iFlag), bWarn);
    }
}

void SettingsAirspace::SetWarning(cub::Type eType, bool bWarn) {
    // Types 0..12; TIZ has no switch of its own.
    if (eType > cub::atMATZ || eType == cub::atTIZ) {
        return;
    }
    m_uiAirspaceFlags.Set(TypeFlag(eType), bWarn);
}

// --- SettingsGraphic ----------------------------------------------------------

void SettingsGraphic::Initialize() {
    // The hide fields and the reserve keep what they hold.
    struct GroupDefault {
        Group e;
        int32_t iShow;
        uint32_t uiCol;
        uint32_t uiFill;
    };
    // One row per group. gNone has no row, so nothing is stored for it.
    static const GroupDefault c_aDefault[] = {
        {gAB, 500000, 0xFFF80000u, 0x99F80000u},     {gC, 500000, 0xFFF800C0u, c_uiNoFill},
        {gD, 200000, 0xFFF87C00u, c_uiNoFill},       {gE, 20000, 0xFF00FC00u, c_uiNoFill},
        {gF, 20000, 0xFF00FCB8u, c_uiNoFill},        {gCTR, 500000, 0xE5F80000u, 0xB2F80000u},
        {gP, 100000, 0xF0FF0000u, 0x64FF0000u},      {gDanger, 100000, 0xFFF80000u, 0x7FF800C0u},
        {gR, 100000, 0xFFF80000u, 0x99F8BC00u},      {gGlider, 100000, 0xFF00FCB8u, c_uiNoFill},
        {gTMZ, 50000, 0xFF3800F8u, c_uiNoFill},      {gAWY, 50000, 0xFF505450u, c_uiNoFill},
        {gMIL, 50000, 0xFF505450u, c_uiNoFill},      {gOther, 100000, 0xFF00FC00u, c_uiNoFill},
    };
    for (const GroupDefault& d : c_aDefault) {
        ShowOf(d.e) = d.iShow;
        ColOf(d.e) = d.uiCol;
        FillOf(d.e) = d.uiFill;
    }
    // Pen and fill for a selected zone, shared by all groups.
    m_uiColSelected = 0xFFFFFF80u;
    m_uiFillSelected = 0x808000FFu;
}

SettingsGraphic::Group SettingsGraphic::GroupOf(cub::Class eClass) {
    switch (eClass) {
        case cub::acA:
        case cub::acB:
            return gAB;
        case cub::acC:
            return gC;
        case cub::acD:
            return gD;
        case cub::acE:
            return gE;
        case cub::acF:
            return gF;
        default:
            return gNone;
    }
}

SettingsGraphic::Group SettingsGraphic::GroupOf(cub::Type eType) {
    switch (eType) {
        case cub::atCTR:
            return gCTR;
        case cub::atR:
            return gR;
        case cub::atP:
            return gP;
        case cub::atD:
            return gDanger;
        case cub::atGliderSec:
            return gGlider;
        case cub::atMATZ:
            return gMIL;
        case cub::atAWY:
            return gAWY;
        case cub::atTRA:
        case cub::atTMA:
        case cub::atCTA:
        case cub::atTMZ:
            return gTMZ;
        default:
            return gOther;
    }
}

int32_t& SettingsGraphic::ShowOf(Group e) {
    // Any group without a case, gNone included, maps to the Other fields; the class accessors test
    // for gNone before they get here.
    switch (e) {
        case gAB: return m_iShowAB;
        case gC: return m_iShowC;
        case gD: return m_iShowD;
        case gE: return m_iShowE;
        case gF: return m_iShowF;
        case gCTR: return m_iShowCTR;
        case gP: return m_iShowP;
        case gDanger: return m_iShowDanger;
        case gR: return m_iShowR;
        case gGlider: return m_iShowGlider;
        case gTMZ: return m_iShowTMZ;
        case gAWY: return m_iShowAWY;
        case gMIL: return m_iShowMIL;
        default: return m_iShowOther;
    }
}

uint32_t& SettingsGraphic::ColOf(Group e) {
    switch (e) {
        case gAB: return m_uiColAB;
        case gC: return m_uiColC;
        case gD: return m_uiColD;
        case gE: return m_uiColE;
        case gF: return m_uiColF;
        case gCTR: return m_uiColCTR;
        case gP: return m_uiColP;
        case gDanger: return m_uiColDanger;
        case gR: return m_uiColR;
        case gGlider: return m_uiColGlider;
        case gTMZ: return m_uiColTMZ;
        case gAWY: return m_uiColAWY;
        case gMIL: return m_uiColMIL;
        default: return m_uiColOther;
    }
}

uint32_t& SettingsGraphic::FillOf(Group e) {
    switch (e) {
        case gAB: return m_uiFillAB;
        case gC: return m_uiFillC;
        case gD: return m_uiFillD;
        case gE: return m_uiFillE;
        case gF: return m_uiFillF;
        case gCTR: return m_uiFillCTR;
        case gP: return m_uiFillP;
        case gDanger: return m_uiFillDanger;
        case gR: return m_uiFillR;
        case gGlider: return m_uiFillGlider;
        case gTMZ: return m_uiFillTMZ;
        case gAWY: return m_uiFillAWY;
        case gMIL: return m_uiFillMIL;
        default: return m_uiFillOther;
    }
}

int32_t SettingsGraphic::GetShowLimit(cub::Class eClass) const {
    const Group e = GroupOf(eClass);
    // A class without a group shows at limit 0 rather than at Other's limit.
    return e == gNone ? 0 : ShowOf(e);
}

int32_t SettingsGraphic::GetShowLimit(cub::Type eType) const {
    return ShowOf(GroupOf(eType));
}

void SettingsGraphic::SetShowLimit(cub::Class eClass, int32_t iLimit) {
    const Group e = GroupOf(eClass);
    if (e != gNone) {
        ShowOf(e) = iLimit;
    }
}

void SettingsGraphic::SetShowLimit(cub::Type eType, int32_t iLimit) {
    // Uses the same filter as SetWarning for types, so the TIZ limit can be read through Other but
    // not set through TIZ.
    if (eType > cub::atMATZ || eType == cub::atTIZ) {
        return;
    }
    ShowOf(GroupOf(eType)) = iLimit;
}

uint32_t SettingsGraphic::GetPenColor(cub::Class eClass) const {
    const Group e = GroupOf(eClass);
    // Colours are stored raw and converted with gui::ConvertColor only when read.
    return gui::ConvertColor(e == gNone ? m_uiColOther : ColOf(e));
}

uint32_t SettingsGraphic::GetPenColor(cub::Type eType) const {
    return gui::ConvertColor(ColOf(GroupOf(eType)));
}

void SettingsGraphic::SetPenColor(cub::Class eClass, uint32_t uiColor) {
    const Group e = GroupOf(eClass);
    if (e != gNone) {
        ColOf(e) = uiColor;
    }
}

void SettingsGraphic::SetPenColor(cub::Type eType, uint32_t uiColor) {
    // No filter here: TIZ and unknown types write the Other pen colour.
    ColOf(GroupOf(eType)) = uiColor;
}

uint32_t SettingsGraphic::GetBrushColor(cub::Class eClass) const {
    const Group e = GroupOf(eClass);
    return gui::ConvertColor(e == gNone ? m_uiFillOther : FillOf(e));
}

uint32_t SettingsGraphic::GetBrushColor(cub::Type eType) const {
    return gui::ConvertColor(FillOf(GroupOf(eType)));
}

void SettingsGraphic::SetBrushColor(cub::Class eClass, uint32_t uiColor) {
    const Group e = GroupOf(eClass);
    if (e != gNone) {
        FillOf(e) = uiColor;
    }
}

void SettingsGraphic::SetBrushColor(cub::Type eType, uint32_t uiColor) {
    // As with the pen, any type writes the fill of the group GroupOf picks, which is Other for
    // unmatched types.
    FillOf(GroupOf(eType)) = uiColor;
}

uint32_t SettingsGraphic::GetZonePenColor(cub::Class eClass, cub::Type eType) const {
    // The type decides whenever it is known. Example: a class C zone of type CTR draws with the
    // CTR pen, not the C pen.
    return eType != cub::atUnknown ? GetPenColor(eType) : GetPenColor(eClass);
}

uint32_t SettingsGraphic::GetZoneBrushColor(cub::Class eClass, cub::Type eType) const {
    // Same rule as the pen: the class is used only when the type is atUnknown.
    return eType != cub::atUnknown ? GetBrushColor(eType) : GetBrushColor(eClass);
}

}  // namespace settings
