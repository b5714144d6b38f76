#include "Common/Application/Settings.h"

#include <sys/stat.h>

#include <algorithm>
#include <cassert>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

#include "Common/Application/GliderSimpleDataCon.h"
#include "Common/Application/Units.h"
#include "Common/Fat/CommitFile.h"
#include "Common/Fat/Fat.h"
#include "Common/Fat/HostPath.h"
#include "Common/Format.h"

namespace set {

namespace {

const char* const c_pcSystemFile = "0:/SYSTEM/system.set";
const char* const c_pcGliderFile = "0:/SYSTEM/glider.set";
const char* const c_pcNavFile = "0:/SYSTEM/nav.set";
const char* const c_pcAdminSystemFile = "0:/SYSTEM/admin_system.set";
const char* const c_pcAdminGliderFile = "0:/SYSTEM/admin_glider.set";
const char* const c_pcAdminNavFile = "0:/SYSTEM/admin_nav.set";
const char* const c_pcAdminUserFile = "0:/USERS/admin.user";
const char* const c_pcUserFolder = "0:/USERS";
const char* const c_pcUserList = "0:/USERS/users.list";
const char* const c_pcGliderFolder = "0:/GLIDERS";
const char* const c_pcGliderList = "0:/GLIDERS/glider.lis";
const char* const c_pcCorrupted = "0:/CORRUPTED";
const char* const c_pcTpCache = "0:/TP/alpha.qkb";
// A deleted pilot's files until the later slots are moved down: temporaries
// of the folder, which the start removes when a crash leaves them.
const char* const c_pcDeletedUser = "0:/USERS/deleted.user.tmp";
const char* const c_pcDeletedBackup = "0:/USERS/deleted.userb.tmp";
const char* const c_pcCard = "1:/";
const char* const c_pcExportExt = ".morla";
// Longest name of an export, without its extension.
const size_t c_uiExportName = 17;
// Names an export may take when others' exports hold the first ones.
const unsigned c_uiExportNames = 100;

// Room for every path this store forms, with the suffixes of backups and
// temporary files.
const size_t c_uiPath = 64;
// Draws for a CORRUPTED name that is not taken yet.
const int c_iCorruptedTries = 8;
// Bytes kept of a damaged file: every record with room to spare. A file that
// much larger is damaged whatever the rest holds.
const uint32_t c_uiCorruptedKept = 8192;
const char* const c_pcEmpty = "EMPTY";

// The largest record image.
const uint16_t c_uiMaxImage = User::c_uiSize;
static_assert(System::c_uiSize <= c_uiMaxImage && Navigation::c_uiSize <= c_uiMaxImage &&
                  settings::Glider::c_uiSize <= c_uiMaxImage,
              "the user image is the largest");

uint32_t DefaultRandom() {
    static std::mt19937 s_rng(static_cast<uint32_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    return static_cast<uint32_t>(s_rng());
}

uint32_t ReadTrailer(const uint8_t* pImage, size_t uiSize) {
    const uint8_t* p = pImage + uiSize - 4;
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

void StoreTrailer(uint8_t* pImage, size_t uiSize) {
    const uint32_t uiCrc = CalcImageCrc(pImage, uiSize);
    uint8_t* p = pImage + uiSize - 4;
    p[0] = uint8_t(uiCrc);
    p[1] = uint8_t(uiCrc >> 8);
    p[2] = uint8_t(uiCrc >> 16);
    p[3] = uint8_t(uiCrc >> 24);
}

// Formats into a path buffer; false when the path would not fit.
template <typename... Args>
bool FormatPath(char (&acPath)[c_uiPath], const char* pcFormat, Args... args) {
    const int iLen = std::snprintf(acPath, sizeof acPath, pcFormat, args...);
    if (iLen < 0 || size_t(iLen) >= sizeof acPath) {
        acPath[0] = '\0';
        return false;
    }
    return true;
}

bool BackupName(char (&acBackup)[c_uiPath], const char* pcFile) {
    return FormatPath(acBackup, "%sb", pcFile);
}

const char* LastComponent(const char* pcPath) {
    const char* pcSlash = std::strrchr(pcPath, '/');
    return pcSlash != nullptr ? pcSlash + 1 : pcPath;
}

// Keeps the start of pcSource, at most c_uiCorruptedKept bytes, in pcDest:
// all the store puts in a damaged-file copy. false, with pcDest as it was,
// when the source does not open or a read stops short; false when the write
// fails.
bool KeepStart(const char* pcSource, const char* pcDest) {
    fat::File source;
    if (!source.Open(pcSource, file::aRead)) {
        return false;
    }
    std::vector<uint8_t> vKept(std::min(source.GetSize(), c_uiCorruptedKept));
    const bool bRead = source.ReadUpTo(vKept.data(), uint32_t(vKept.size())) == vKept.size();
    source.Close();
    return bRead && core::WriteWholeFile(pcDest, vKept.data(), uint32_t(vKept.size()));
}

// Names a service copy on the card may take when copies of other case hold
// its own name and the first others.
const unsigned c_uiCopyNames = 100;

// sName is among vNames as the volume compares names.
bool HasName(const std::vector<std::string>& vNames, const std::string& sName) {
    return std::any_of(vNames.begin(), vNames.end(),
                       [&](const std::string& s) { return fat::host::SameName(s.c_str(), sName.c_str()); });
}

// The card's name for the service copy of sName, one of vSources: sName, unless
// a copy of this act (vMade) has it; then the first of "<stem>-2<ext>",
// "<stem>-3<ext>", ... that neither a copy of this act nor a file to copy
// has. Empty when none is left.
std::string CardCopyName(const std::string& sName, const std::vector<std::string>& vSources,
                         const std::vector<std::string>& vMade) {
    if (!HasName(vMade, sName)) {
        return sName;
    }
    const size_t uiDot = sName.rfind('.');
    const size_t uiStem = uiDot == std::string::npos || uiDot == 0 ? sName.size() : uiDot;
    for (unsigned ui = 2; ui <= c_uiCopyNames; ++ui) {
        const std::string sNext = sName.substr(0, uiStem) + "-" + std::to_string(ui) + sName.substr(uiStem);
        if (!HasName(vMade, sNext) && !HasName(vSources, sNext)) {
            return sNext;
        }
    }
    return std::string();
}

using fat::ListRead;
using fat::ReadListStart;
using fat::lrFailed;
using fat::lrNone;
using fat::lrRead;

// The paths of user slot uiSlot and of its backup.
bool SlotPaths(unsigned uiSlot, char (&acPath)[c_uiPath], char (&acBackup)[c_uiPath]) {
    return FormatPath(acPath, "%s/%u.user", c_pcUserFolder, uiSlot) && BackupName(acBackup, acPath);
}

// Renames of one change of the user slots, undone when the change fails.
class SlotMoves {
public:
    // Moves what stands at pcFrom; nothing there is nothing to move.
    bool Move(const char* pcFrom, const char* pcTo) {
        if (fat::NothingAt(pcFrom)) {
            return true;
        }
        if (fat::Rename(pcFrom, pcTo) != FR_OK) {
            return false;
        }
        m_vDone.emplace_back(pcFrom, pcTo);
        return true;
    }
    // Moves everything back, the last move first (best effort). What was made
    // since at a name the moves left empty is removed first: no move back
    // meets it.
    void Undo() {
        for (const auto& done : m_vDone) {
            const bool bFilled = std::any_of(m_vDone.begin(), m_vDone.end(),
                                             [&done](const auto& other) { return other.second == done.first; });
            if (!bFilled) {
                fat::Delete(done.first.c_str());
            }
        }
        for (auto it = m_vDone.rbegin(); it != m_vDone.rend(); ++it) {
            fat::Rename(it->second.c_str(), it->first.c_str());
        }
        m_vDone.clear();
    }

private:
    std::vector<std::pair<std::string, std::string>> m_vDone;
};

bool IsRecordName(const char* pcName) {
    return common::EndsWith(pcName, ".set") || common::EndsWith(pcName, ".setb");
}

bool IsUserName(const char* pcName) {
    return common::EndsWith(pcName, ".user") || common::EndsWith(pcName, ".userb") ||
           std::strcmp(pcName, LastComponent(c_pcUserList)) == 0;
}

bool IsGliderListName(const char* pcName) { return std::strcmp(pcName, LastComponent(c_pcGliderList)) == 0; }

bool IsAnyName(const char*) { return true; }

// The names this store writes in pcFolder; null for a folder it only makes.
core::OwnedName OwnedIn(const char* pcFolder) {
    static const struct {
        const char* pcFolder;
        core::OwnedName pfnOwned;
    } s_aFolders[] = {{"0:/SYSTEM", IsRecordName},
                      {c_pcUserFolder, IsUserName},
                      {c_pcGliderFolder, IsGliderListName},
                      {c_pcCorrupted, IsAnyName},
                      {"1:/CORRUPTED", IsAnyName}};
    for (const auto& folder : s_aFolders) {
        if (std::strcmp(folder.pcFolder, pcFolder) == 0) {
            return folder.pfnOwned;
        }
    }
    return nullptr;
}

bool IsSafeNameChar(char ch) {
    return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') || ch == '-' || ch == '_';
}

// The name an export is stored under on the card: "<name>.morla", the name of
// 1 to c_uiExportName of the characters above.
bool IsExportName(const char* pcName) {
    if (!common::EndsWith(pcName, c_pcExportExt)) {
        return false;
    }
    const size_t uiLen = std::strlen(pcName) - std::strlen(c_pcExportExt);
    if (uiLen == 0 || uiLen > c_uiExportName) {
        return false;
    }
    return std::all_of(pcName, pcName + uiLen, IsSafeNameChar);
}

// The temporary file of an export of that name that a crash cut short: a
// plain file no larger than a profile.
bool IsExportLeftover(const char* pcName) {
    if (!IsExportName(pcName)) {
        return false;
    }
    const std::string sTemp = core::TempFileOf((std::string(c_pcCard) + pcName).c_str());
    std::string sHost;
    struct stat st;
    return fat::host::Map(sTemp.c_str(), sHost) == FR_OK && ::lstat(sHost.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
           st.st_size <= off_t(User::c_uiSize);
}

// Candidate uiIndex (1 to c_uiExportNames - 1) for the export name pcBase:
// the name itself, then the name cut to make room for "-2", "-3", ...
void ExportCandidate(const char* pcBase, unsigned uiIndex, char (&acName)[c_uiExportName + 1]) {
    std::snprintf(acName, sizeof acName, "%s", pcBase);
    if (uiIndex > 1) {
        char acSuffix[8];
        const int iSuffix = std::snprintf(acSuffix, sizeof acSuffix, "-%u", uiIndex);
        assert(iSuffix > 0 && size_t(iSuffix) < sizeof acName);
        const size_t uiKeep = std::min(std::strlen(acName), c_uiExportName - size_t(iSuffix));
        std::snprintf(acName + uiKeep, sizeof acName - uiKeep, "%s", acSuffix);
    }
}

}  // namespace

Settings::Settings() : AbstractSettings(), m_pfnRandom(&DefaultRandom), m_bFactoryReset(false) {}

Settings::~Settings() = default;

void Settings::SetRandomSource(RandomFn pfnRandom) {
    m_pfnRandom = pfnRandom != nullptr ? pfnRandom : &DefaultRandom;
}

bool Settings::IsImageValid(const uint8_t* pImage, size_t uiSize) {
    assert(pImage != nullptr && uiSize > 4);
    bool bAllZero = true;
    for (size_t ui = 0; ui < uiSize && bAllZero; ++ui) {
        bAllZero = pImage[ui] == 0;
    }
    // An all-zero block is what a lost write leaves, not a record.
    if (bAllZero) {
        return false;
    }
    const uint32_t uiTrailer = ReadTrailer(pImage, uiSize);
    return uiTrailer == 0 || uiTrailer == CalcImageCrc(pImage, uiSize);
}

// --- Record files ----------------------------------------------------------------

bool Settings::CheckAndMakeFolder(const char* pcPath) {
    fat::Dir dir;
    if (!dir.Open(pcPath) && (fat::MakePath(pcPath) != FR_OK || !dir.Open(pcPath))) {
        return false;
    }
    // A save cut short by a crash leaves its temporary file.
    const core::OwnedName pfnOwned = OwnedIn(pcPath);
    if (pfnOwned != nullptr) {
        core::RemoveTemporaries(pcPath, pfnOwned);
    }
    return true;
}

Settings::RecordRead Settings::ReadRecordFile(const char* pcFile, uint8_t* pImage, uint16_t uiSize) {
    fat::File file;
    if (!file.Open(pcFile, file::aRead)) {
        return fat::NothingAt(pcFile) ? rrNone : rrFailed;
    }
    if (file.GetSize() != uiSize) {
        return rrSize;
    }
    if (file.Read(pImage, uiSize) != int32_t(uiSize)) {
        return rrFailed;
    }
    return IsImageValid(pImage, uiSize) ? rrSound : rrDamaged;
}

bool Settings::WriteImage(const char* pcTarget, const uint8_t* pData, uint16_t uiSize) {
    return core::WriteWholeFile(pcTarget, pData, uiSize);
}

bool Settings::WriteDataToFile(const char* acFileName, uint8_t* pSettingData, uint16_t uiSettingSize, bool bBackup) {
    assert(acFileName != nullptr && pSettingData != nullptr && uiSettingSize > 4);
    StoreTrailer(pSettingData, uiSettingSize);
    // The backup keeps the previous record until the new primary is in place.
    if (!WriteImage(acFileName, pSettingData, uiSettingSize)) {
        return false;
    }
    if (bBackup) {
        char acBackup[c_uiPath];
        if (!BackupName(acBackup, acFileName) || !WriteImage(acBackup, pSettingData, uiSettingSize)) {
            return false;
        }
    }
    return true;
}

bool Settings::CopyToCorrupted(const char* pcFile, const uint8_t* pImage, uint16_t uiSize) {
    if (!CheckAndMakeFolder(c_pcCorrupted)) {
        return false;
    }
    const char* pcName = LastComponent(pcFile);
    char acDest[c_uiPath];
    // Keep earlier copies: draw again while the name is taken, or cannot be
    // looked at; no copy where no free name was drawn.
    bool bFree = false;
    for (int i = 0; i < c_iCorruptedTries && !bFree; ++i) {
        const unsigned uiNumber = unsigned(m_pfnRandom() & 0xFFFFu);
        if (!FormatPath(acDest, "%s/%u_%s", c_pcCorrupted, uiNumber, pcName)) {
            return false;
        }
        bFree = fat::NothingAt(acDest);
    }
    if (!bFree) {
        return false;
    }
    return pImage != nullptr ? core::WriteWholeFile(acDest, pImage, uiSize) : KeepStart(pcFile, acDest);
}

bool Settings::KeepDamaged(const char* pcFile, RecordRead eRead, const uint8_t* pImage, uint16_t uiSize) {
    switch (eRead) {
        case rrDamaged:
            return CopyToCorrupted(pcFile, pImage, uiSize);
        case rrSize:
            return CopyToCorrupted(pcFile);
        case rrNone:
        case rrSound:
            return true;
        case rrFailed:
            break;
    }
    assert(1 == 0);  // what was not read is never replaced
    return false;
}

bool Settings::HasBackupOf(const char* pcFile, const uint8_t* pImage, uint16_t uiSize) {
    char acBackup[c_uiPath];
    uint8_t abyBackup[c_uiMaxImage];
    // The trailer aside: a trailer 0 is as sound as the checksum.
    return BackupName(acBackup, pcFile) && ReadRecordFile(acBackup, abyBackup, uiSize) == rrSound &&
           std::memcmp(abyBackup, pImage, uiSize - 4u) == 0;
}

Settings::RecordRead Settings::RestoreFromBackup(const char* pcFile, const char* pcBackup, RecordRead ePrimary,
                                                 const uint8_t* pPrimary, uint8_t* pBackup, uint16_t uiSize) {
    const RecordRead eBackup = ReadRecordFile(pcBackup, pBackup, uiSize);
    if (eBackup != rrSound) {
        return eBackup;
    }
    // A file of another size is replaced without a copy.
    if (ePrimary == rrDamaged && !CopyToCorrupted(pcFile, pPrimary, uiSize)) {
        return rrFailed;
    }
    return WriteImage(pcFile, pBackup, uiSize) ? rrSound : rrFailed;
}

bool Settings::ReadAndCheckFile(const char* acFileName, uint8_t* pSettingData, uint16_t uiSettingSize,
                                InitType iT) {
    assert(acFileName != nullptr && pSettingData != nullptr && uiSettingSize > 4 && uiSettingSize <= c_uiMaxImage);
    char acBackup[c_uiPath];
    if (!BackupName(acBackup, acFileName)) {
        return false;
    }

    // 1. The file itself. One that is there but cannot be read stays as it
    // is, and so does its backup: the read is tried again later.
    const RecordRead ePrimary = ReadRecordFile(acFileName, pSettingData, uiSettingSize);
    if (ePrimary == rrSound || ePrimary == rrFailed) {
        return ePrimary == rrSound;
    }

    // 2. The backup, which then restores the file.
    uint8_t abyBackup[c_uiMaxImage];
    const RecordRead eBackup =
        RestoreFromBackup(acFileName, acBackup, ePrimary, pSettingData, abyBackup, uiSettingSize);
    if (eBackup == rrSound) {
        std::memcpy(pSettingData, abyBackup, uiSettingSize);
        return true;
    }

    // 3. The defaults, written to both; what they replace is kept first.
    if (eBackup == rrFailed || !KeepDamaged(acFileName, ePrimary, pSettingData, uiSettingSize) ||
        !KeepDamaged(acBackup, eBackup, abyBackup, uiSettingSize)) {
        return false;
    }
    // Memory takes them only from a read that succeeds.
    EncodeDefaults(iT, pSettingData);
    return WriteDataToFile(acFileName, pSettingData, uiSettingSize, true);
}

void Settings::InitUser() {
    m_user.Initialize();
}

void Settings::InitSystem() {
    m_system.Initialize();
}

void Settings::InitNavigation() {
    m_navigation.Initialize();
}

void Settings::InitGlider() {
    m_glider.Initialize();
}

namespace {

// The record's defaults: a field that Initialize does not set reads 0.
template <class R>
R Defaults() {
    R r;
    r.ZeroFill();
    r.Initialize();
    return r;
}

}  // namespace

const Settings::RecordKind& Settings::KindOf(InitType iT) {
    static const RecordKind s_aKinds[] = {
        {RecordState::rCount, nullptr},  // itUnknown
        {RecordState::rUser, &Settings::RepairUser},
        {RecordState::rSystem, &Settings::RepairSystem},
        {RecordState::rNavigation, &Settings::RepairNavigation},
        {RecordState::rGlider, &Settings::RepairGlider},
    };
    assert(iT != itUnknown && iT < std::size(s_aKinds));
    return s_aKinds[iT < std::size(s_aKinds) ? iT : itUnknown];
}

uint16_t Settings::RecordSize(InitType iT) const {
    uint16_t uiSize = 0;
    VisitRecord(iT, [&uiSize](const auto& r) { uiSize = uint16_t(r.c_uiSize); });
    return uiSize;
}

void Settings::EncodeDefaults(InitType iT, uint8_t* pImage) const {
    VisitRecord(iT, [pImage](const auto& r) { Defaults<std::decay_t<decltype(r)>>().Encode(pImage); });
}

// Writes one record with its backup; the record takes the fresh trailer.
bool Settings::WriteRecord(const char* pcFile, InitType iT) {
    assert(iT != itUser);
    const uint16_t uiSize = RecordSize(iT);
    bool bOk = false;
    VisitRecord(iT, [&](auto& r) {
        uint8_t abyImage[c_uiMaxImage];
        r.Encode(abyImage);
        bOk = WriteDataToFile(pcFile, abyImage, uiSize, true);
        r.SetCrc(ReadTrailer(abyImage, uiSize));
    });
    return bOk;
}

// --- Repairs on reading ----------------------------------------------------------

void Settings::RepairGlider() {
    const settings::Glider defaults = Defaults<settings::Glider>();
    settings::KeepInRange(m_glider, defaults);
    m_glider.KeepMassesInOrder(defaults);
}

void Settings::RepairNavigation() {
    if (!settings::IsInRange(m_navigation.GetActiveTp())) {
        m_navigation.InitializeTP();
    }
    if (!settings::IsInRange(m_navigation.GetActiveTsk())) {
        m_navigation.InitializeTSK();
    }
    if (!settings::IsInRange(m_navigation.GetActiveApt())) {
        m_navigation.InitializeAPT();
    }
    if (!settings::IsInRange(m_navigation.GetActiveNrst())) {
        m_navigation.InitializeNRST();
    }
    settings::KeepInRange(m_navigation, Defaults<Navigation>());
}

void Settings::RepairSystem() {
    // A unit index beyond its category's choices falls back to the first unit, the default.
    struct Category {
        uint8_t (settings::Units::*pfnGet)() const;
        void (settings::Units::*pfnSet)(uint8_t);
        size_t uiChoices;
    };
    using U = settings::Units;
    static const Category c_aCategories[] = {
        {&U::GetVario, &U::SetVario, std::size(data::uVspeed)},
        {&U::GetAltitude, &U::SetAltitude, std::size(data::uAlt)},
        {&U::GetDistance, &U::SetDistance, std::size(data::uDist)},
        {&U::GetSpeed, &U::SetSpeed, std::size(data::uSpeed)},
        {&U::GetPressure, &U::SetPressure, std::size(data::uPress)},
        {&U::GetTemperature, &U::SetTemperature, std::size(data::uTemp)},
        {&U::GetWeight, &U::SetWeight, std::size(data::uWeight)},
        {&U::GetArea, &U::SetArea, std::size(data::uArea)},
        {&U::GetWindSpeed, &U::SetWindSpeed, std::size(data::uWind)},
    };
    settings::Units& rUnits = m_system.GetUnits();
    for (const Category& c : c_aCategories) {
        if ((rUnits.*c.pfnGet)() >= c.uiChoices) {
            (rUnits.*c.pfnSet)(0);
        }
    }
    settings::KeepInRange(m_system, Defaults<System>());
}

// --- System files ----------------------------------------------------------------

bool Settings::ReadSystem(bool bIgnoreAdmin) {
    m_records.StartSystemRead();
    static const char* const s_apcFolders[] = {c_pcCorrupted, "0:/AS", "0:/TP", "0:/APT", "0:/SYSTEM"};
    for (const char* pcFolder : s_apcFolders) {
        if (!CheckAndMakeFolder(pcFolder)) {
            return false;
        }
    }
    // Copies and exports handed to the card that a crash cut short.
    core::RemoveTemporaries("1:/CORRUPTED", IsAnyName);
    core::RemoveTemporaries(c_pcCard, IsExportLeftover);

    // A record read soundly while another could not be is not read over memory again.
    const bool bSystem = m_records.ReadOnce(RecordState::rSystem, [this, bIgnoreAdmin] {
        if (!ReadRecord(c_pcSystemFile, itSystem)) {
            return false;
        }
        const bool bClubRead = !bIgnoreAdmin && m_system.GetClubPassword() != 0;
        return !bClubRead || ReadRecord(c_pcAdminSystemFile, itSystem);
    });
    const bool bClub = !bIgnoreAdmin && m_system.GetClubPassword() != 0;
    const bool bGlider = bSystem && m_records.ReadOnce(RecordState::rGlider, [this, bClub] {
        if (!ReadRecord(bClub ? c_pcAdminGliderFile : c_pcGliderFile, itGlider)) {
            return false;
        }
        UpdatePolar(false);
        return true;
    });
    const bool bNavigation = bGlider && m_records.ReadOnce(RecordState::rNavigation, [this, bClub] {
        return ReadRecord(bClub ? c_pcAdminNavFile : c_pcNavFile, itNavigation);
    });
    if (!bNavigation) {
        return false;
    }
    m_records.NoteSystemRead();
    return true;
}

bool Settings::ReadRecord(const char* pcFile, InitType iT) {
    uint8_t abyImage[c_uiMaxImage];
    if (!ReadAndCheckFile(pcFile, abyImage, RecordSize(iT), iT)) {
        return false;
    }
    VisitRecord(iT, [&abyImage](auto& r) { r.Decode(abyImage); });
    (this->*KindOf(iT).pfnRepair)();
    return true;
}

bool Settings::WriteSystem(bool /*bForce*/, bool bAdminSave) {
    // Records never read hold defaults, which must not replace the files.
    if (!m_records.IsSystemRead() && !m_bFactoryReset) {
        return false;
    }
    if (!CheckAndMakeFolder("0:/SYSTEM")) {
        return false;
    }
    return WriteRecord(bAdminSave ? c_pcAdminGliderFile : c_pcGliderFile, itGlider) &&
           WriteRecord(bAdminSave ? c_pcAdminSystemFile : c_pcSystemFile, itSystem) &&
           WriteRecord(bAdminSave ? c_pcAdminNavFile : c_pcNavFile, itNavigation);
}

bool Settings::InitToFactory() {
    // Pilot 0's defaults are written first, then the other profiles go; every file
    // written is replaced, never removed first. A reset that cannot write pilot 0's
    // profile changes nothing; once it is written, the reset goes on whatever fails,
    // memory takes the defaults, and a record counts read only where its files hold them.
    uint8_t abyImage[User::c_uiSize];
    EncodeDefaults(itUser, abyImage);
    char acKept[c_uiPath];
    char acKeptBackup[c_uiPath];
    if (!CheckAndMakeFolder(c_pcUserFolder) || !SlotPaths(0, acKept, acKeptBackup) ||
        !WriteDataToFile(acKept, abyImage, User::c_uiSize, false)) {
        return false;
    }
    m_bFactoryReset = true;
    bool bUser = WriteDataToFile(acKeptBackup, abyImage, User::c_uiSize, false);
    // Every other profile goes: one that cannot be listed or removed fails the reset.
    std::vector<std::string> vNames;
    if (!fat::ListFiles(c_pcUserFolder, false, vNames)) {
        bUser = false;
    }
    for (const std::string& sName : vNames) {
        char acPath[c_uiPath];
        if (!FormatPath(acPath, "%s/%s", c_pcUserFolder, sName.c_str())) {
            bUser = false;
        } else if (!fat::host::SameName(acPath, acKept) && !fat::host::SameName(acPath, acKeptBackup) &&
                   !fat::host::SameName(acPath, c_pcUserList) &&
                   fat::Delete(acPath) != FR_OK && !fat::NothingAt(acPath)) {
            bUser = false;
        }
    }

    // A turnpoint cache that stays fails the reset as a profile does.
    const bool bCache = fat::Delete(c_pcTpCache) == FR_OK || fat::NothingAt(c_pcTpCache);

    InitGlider();
    m_gliderExtended.Initialize();
    InitSystem();
    InitNavigation();
    InitUser();
    UpdatePolar(false);
    // Pilot 0's profile as his slot now holds it, through the one read: memory's is
    // nobody's until it is taken.
    m_records.NoteUserReset();
    bUser = ReadUserKeeping(0, false) && bUser;

    const bool bSystem = WriteSystem(false, false);
    m_bFactoryReset = false;
    if (bSystem) {
        m_records.NoteSystemRead();  // the files now hold what memory holds
    }
    return bUser && bCache && bSystem;
}

bool Settings::CopyCorrupted() {
    if (!CheckAndMakeFolder("1:/CORRUPTED")) {
        return false;
    }
    // One pass, bounded: of each file only what the store itself puts there.
    // A file that cannot be listed or looked at cannot be copied.
    std::vector<std::string> vNames;
    bool bOk = fat::ListFiles(c_pcCorrupted, true, vNames);
    // Names of other case are one name on the card: no copy replaces another
    // of this act. In byte order, so that each act names the copies alike.
    std::sort(vNames.begin(), vNames.end());
    std::vector<std::string> vMade;
    for (const std::string& sName : vNames) {
        const std::string sCopy = CardCopyName(sName, vNames, vMade);
        char acSource[c_uiPath];
        char acDest[c_uiPath];
        if (sCopy.empty() || !FormatPath(acSource, "%s/%s", c_pcCorrupted, sName.c_str()) ||
            !FormatPath(acDest, "1:/CORRUPTED/%s", sCopy.c_str()) || !KeepStart(acSource, acDest)) {
            bOk = false;
        }
        vMade.push_back(sCopy);
    }
    return bOk;
}

bool Settings::DeleteTpFile() {
    return fat::Delete(c_pcTpCache) == FR_OK;
}

bool Settings::DeleteNavFile() {
    fat::Delete(c_pcNavFile);
    InitNavigation();
    return WriteSystem(false, false);
}

// --- User profiles ---------------------------------------------------------------

void Settings::RepairUser() {
    settings::VarioSc& vario = m_user.GetVarioSc();
    if (vario.GetZeroVarioFrequency() == 0 || vario.GetNegativeVarioFrequency() == 0 ||
        vario.GetPositiveVarioFrequency() == 0) {
        vario.InitFreq();
    }
    if (m_user.GetPages().GetMappedPageIndex(0) != settings::Pages::c_uiMapperValid) {
        m_user.GetPages().InitMapper();
    }
    settings::KeepInRange(m_user, Defaults<User>());
}

bool Settings::ReadUser(uint8_t byUser, bool bExternal, const char* pFileName, bool bIgnoreAdmin) {
    if (!IsSlot(byUser)) {
        return false;
    }
    uint8_t abyImage[User::c_uiSize];
    char acPath[c_uiPath];

    if (bExternal) {
        // An import changes nothing unless the whole profile is sound.
        if (pFileName == nullptr || !FormatPath(acPath, "1:/%s.morla", pFileName) ||
            ReadRecordFile(acPath, abyImage, User::c_uiSize) != rrSound) {
            return false;
        }
        m_user.Decode(abyImage);
        RepairUser();
        m_records.NoteUserRead(byUser, false);  // his slot holds another profile
        return true;
    }

    if (!CheckAndMakeFolder(c_pcUserFolder) || !FormatPath(acPath, "%s/%u.user", c_pcUserFolder, unsigned(byUser))) {
        return false;
    }
    const bool bClub = !bIgnoreAdmin && m_system.GetClubPassword() != 0;
    if (!ReadAndCheckFile(acPath, abyImage, User::c_uiSize, itUser)) {
        return false;
    }
    // Stored only as a save counts it: the backup holds the same image (a save
    // that wrote the profile and failed at its backup is not stored). Memory's
    // image in club mode is not the slot's.
    const bool bStored = !bClub && HasBackupOf(acPath, abyImage, User::c_uiSize);
    User profile;
    profile.Decode(abyImage);
    if (bClub) {
        // The administrator's profile with the pilot of the slot.
        if (!ReadAndCheckFile(c_pcAdminUserFile, abyImage, User::c_uiSize, itUser)) {
            return false;
        }
        const settings::Pilot pilot = profile.GetPilot();
        profile.Decode(abyImage);
        profile.GetPilot() = pilot;
    }
    // The pilot flies with his profile whatever the list comes to: a list that
    // cannot be built stays as it was, and fails the read only.
    const bool bList = BuildUserList() != ubFailed;
    m_user = profile;
    RepairUser();
    m_records.NoteUserRead(byUser, bStored);
    return bList;
}

bool Settings::WriteUser(uint8_t byUser, bool bExport, bool bAdminSave) {
    if (!IsSlot(byUser)) {
        return false;
    }
    char acPath[c_uiPath];
    if (bExport) {
        if (!GetExportUserFilename(acPath)) {
            return false;
        }
    } else {
        // A profile never read holds defaults, which must not replace the pilot's.
        if (!m_records.IsUserRead() && !m_bFactoryReset) {
            return false;
        }
        const bool bPath = bAdminSave ? FormatPath(acPath, "%s", c_pcAdminUserFile)
                                      : FormatPath(acPath, "%s/%u.user", c_pcUserFolder, unsigned(byUser));
        if (!bPath) {
            return false;
        }
    }

    User copy = m_user;
    if (bExport && m_bIsSecondary) {
        settings::Pilot& pilot = copy.GetPilot();
        pilot.SetName(m_user.GetPilot().Get2ndName());
        pilot.SetSurname(m_user.GetPilot().Get2ndSurname());
        pilot.GetMass().SetPilot(m_user.GetPilot().GetMass().GetSecondPilot());
    }
    uint8_t abyImage[User::c_uiSize];
    copy.Encode(abyImage);
    const bool bWritten =
        (bExport || CheckAndMakeFolder(c_pcUserFolder)) && WriteDataToFile(acPath, abyImage, User::c_uiSize, !bExport);
    if (!bExport && !bAdminSave) {
        m_records.NoteUserWritten(byUser, bWritten);
    }
    if (!bWritten) {
        return false;
    }
    if (!(bExport && m_bIsSecondary)) {
        m_user.SetCrc(ReadTrailer(abyImage, User::c_uiSize));
    }
    return WriteUserListEntry(m_user.GetPilot(), byUser);
}

bool Settings::GetExportUserFilename(char* acFilename) {
    assert(acFilename != nullptr);
    const settings::Pilot& pilot = m_user.GetPilot();
    const char* pcName = m_bIsSecondary ? pilot.Get2ndName() : pilot.GetName();
    const char* pcSurname = m_bIsSecondary ? pilot.Get2ndSurname() : pilot.GetSurname();

    char acBase[c_uiExportName + 1] = {};
    if (pcSurname[0] != '\0') {
        std::snprintf(acBase, sizeof acBase, "%s_", pcSurname);
    }
    if (pcName[0] != '\0') {
        const size_t uiLen = std::strlen(acBase);
        std::snprintf(acBase + uiLen, sizeof acBase - uiLen, "%s", pcName);
    }
    // Only letters, digits, '-' and '_': the name stays one plain file name.
    for (char* pc = acBase; *pc != '\0'; ++pc) {
        if (!IsSafeNameChar(*pc)) {
            *pc = '_';
        }
    }
    if (acBase[0] == '\0') {
        std::snprintf(acBase, sizeof acBase, "user");
    }
    // Names of other pilots may clean to the same: their exports stay.
    for (unsigned ui = 1; ui < c_uiExportNames; ++ui) {
        char acCandidate[c_uiExportName + 1];
        ExportCandidate(acBase, ui, acCandidate);
        std::snprintf(acFilename, c_uiPathSize, "%s%s%s", c_pcCard, acCandidate, c_pcExportExt);
        const ExportName eName = LookForExport(acFilename, pcName, pcSurname);
        if (eName == enFree) {
            return true;
        }
        if (eName == enFailed) {
            break;  // that name may be the one to take: no other is
        }
    }
    std::snprintf(acFilename, c_uiPathSize, "%s%s%s", c_pcCard, acBase, c_pcExportExt);
    return false;
}

Settings::ExportName Settings::LookForExport(const char* pcFile, const char* pcName, const char* pcSurname) {
    switch (fat::LookAt(pcFile, false)) {
        case fat::lkNothing:
            return enFree;
        case fat::lkFailed:
            return enFailed;
        case fat::lkFile:
        case fat::lkFolder:
        case fat::lkOther:
            break;
    }
    uint8_t abyImage[User::c_uiSize];
    if (ReadRecordFile(pcFile, abyImage, User::c_uiSize) != rrSound) {
        return enTaken;
    }
    User stored;
    stored.Decode(abyImage);
    return std::strcmp(stored.GetPilot().GetName(), pcName) == 0 &&
                   std::strcmp(stored.GetPilot().GetSurname(), pcSurname) == 0
               ? enFree
               : enTaken;
}

void Settings::SetListEntry(MorlaUserName& entry, const settings::Pilot& pilot) const {
    entry.SetName(m_bIsSecondary ? pilot.Get2ndName() : pilot.GetName());
    entry.SetSurname(m_bIsSecondary ? pilot.Get2ndSurname() : pilot.GetSurname());
}

bool Settings::RefreshUserList() {
    return BuildUserList() == ubStored;
}

namespace {

void AppendListEntry(std::vector<uint8_t>& vList, const MorlaUserName& entry) {
    uint8_t abyEntry[MorlaUserName::c_uiSize];
    entry.Encode(abyEntry);
    vList.insert(vList.end(), abyEntry, abyEntry + sizeof abyEntry);
}

// The slot of a profile's file name ("<slot>.user" or "<slot>.userb", as a
// slot's path is formed); false for any other name.
bool SlotOfName(const std::string& sName, unsigned& uiSlot) {
    const size_t uiDot = sName.find('.');
    if (uiDot == 0 || uiDot == std::string::npos || uiDot > 3 || (sName[0] == '0' && uiDot > 1)) {
        return false;
    }
    const std::string sExt = sName.substr(uiDot);
    if (!fat::host::SameName(sExt.c_str(), ".user") && !fat::host::SameName(sExt.c_str(), ".userb")) {
        return false;
    }
    uiSlot = 0;
    for (size_t ui = 0; ui < uiDot; ++ui) {
        if (sName[ui] < '0' || sName[ui] > '9') {
            return false;
        }
        uiSlot = uiSlot * 10 + unsigned(sName[ui] - '0');
    }
    return uiSlot < Settings::c_uiMaxUsers;
}

}  // namespace

Settings::SlotHolds Settings::LookAtSlot(unsigned uiSlot) {
    char acPath[c_uiPath];
    char acBackup[c_uiPath];
    uint8_t abyImage[User::c_uiSize];
    if (!SlotPaths(uiSlot, acPath, acBackup)) {
        return shFailed;
    }
    // As the list reads a slot: a damaged profile still names its pilot.
    RecordRead eRead = ReadRecordFile(acPath, abyImage, User::c_uiSize);
    if (eRead == rrNone || eRead == rrSize) {
        eRead = ReadRecordFile(acBackup, abyImage, User::c_uiSize);
        if (eRead != rrSound && eRead != rrFailed) {
            return shNothing;
        }
    }
    if (eRead == rrFailed) {
        return shFailed;
    }
    User user;
    user.Decode(abyImage);
    return user.IsCurrentUserEmpty() ? shFree : shPilot;
}

bool Settings::FindLastPilot(int& iLast) {
    iLast = -1;
    std::vector<std::string> vNames;
    if (!fat::ListFiles(c_pcUserFolder, false, vNames)) {
        return false;
    }
    std::vector<bool> vNamed(c_uiMaxUsers, false);
    for (const std::string& sName : vNames) {
        unsigned uiSlot = 0;
        if (SlotOfName(sName, uiSlot)) {
            vNamed[uiSlot] = true;
        }
    }
    // From the last slot down: only the slots above the last pilot are read.
    for (int i = int(c_uiMaxUsers) - 1; i >= 0; --i) {
        if (!vNamed[size_t(i)]) {
            continue;
        }
        switch (LookAtSlot(unsigned(i))) {
            case shFailed:
                return false;
            case shPilot:
                iLast = i;
                return true;
            case shFree:
            case shNothing:
                break;
        }
    }
    return true;
}

Settings::UserListBuild Settings::BuildUserList() {
    // The list reaches the last pilot: a free or missing slot before him ends
    // nothing, the first one after him ends the list.
    int iLastPilot = -1;
    if (!FindLastPilot(iLastPilot)) {
        return ubFailed;
    }
    // Built in memory and stored whole: a failed write keeps the previous list.
    std::vector<uint8_t> vList;
    bool bMade = false;
    uint8_t abyImage[User::c_uiSize];
    for (unsigned ui = 0; ui < c_uiMaxUsers; ++ui) {
        char acPath[c_uiPath];
        char acBackup[c_uiPath];
        if (!SlotPaths(ui, acPath, acBackup)) {
            break;
        }
        // A damaged profile still names its pilot.
        const RecordRead eRead = ReadRecordFile(acPath, abyImage, User::c_uiSize);
        if (eRead == rrFailed) {
            return ubFailed;
        }
        if (eRead == rrNone || eRead == rrSize) {
            uint8_t abyBackup[User::c_uiSize];
            const RecordRead eBackup = RestoreFromBackup(acPath, acBackup, eRead, abyImage, abyBackup, User::c_uiSize);
            if (eBackup == rrFailed) {
                return ubFailed;
            }
            if (eBackup != rrSound) {
                // A listed slot with no profile: what stands there is kept, then the slot gets the defaults.
                if (!KeepDamaged(acPath, eRead, nullptr, User::c_uiSize) ||
                    !KeepDamaged(acBackup, eBackup, abyBackup, User::c_uiSize)) {
                    return ubFailed;
                }
                m_records.NoteUserReplaced(uint8_t(ui));
                EncodeDefaults(itUser, abyImage);
                if (!WriteDataToFile(acPath, abyImage, User::c_uiSize, true)) {
                    return ubFailed;
                }
                bMade = true;
            } else {
                std::memcpy(abyImage, abyBackup, sizeof abyImage);
            }
        }
        // A slot just given the defaults is listed as any free slot, so that a list
        // rebuilt after a crash on the way is the same.
        User user;
        user.Decode(abyImage);
        MorlaUserName entry;
        SetListEntry(entry, user.GetPilot());
        AppendListEntry(vList, entry);
        if (user.IsCurrentUserEmpty() && int(ui) > iLastPilot) {
            break;
        }
    }
    if (!core::WriteWholeFile(c_pcUserList, vList.data(), uint32_t(vList.size()))) {
        return ubFailed;
    }
    return bMade ? ubSlotMade : ubStored;
}

uint8_t Settings::GetUsersCount() {
    fat::File list;
    if (!list.Open(c_pcUserList, file::aRead)) {
        return 0;
    }
    // Entries beyond the last slot are no part of the list.
    return uint8_t(std::min<uint32_t>(list.GetSize() / MorlaUserName::c_uiSize, c_uiMaxUsers));
}

MorlaUserName* Settings::GetMorlaUser(uint8_t uiUser) {
    fat::File list;
    if (!list.Open(c_pcUserList, file::aRead)) {
        if (!fat::NothingAt(c_pcUserList)) {
            return nullptr;
        }
        m_morlaUser.SetName("xxx");
        m_morlaUser.SetSurname("yyy");
        return &m_morlaUser;
    }
    const uint32_t uiPos = uint32_t(uiUser) * MorlaUserName::c_uiSize;
    if (list.GetSize() < uiPos + MorlaUserName::c_uiSize) {
        m_morlaUser.SetName("");  // beyond the list
        m_morlaUser.SetSurname(c_pcEmpty);
        return &m_morlaUser;
    }
    uint8_t abyEntry[MorlaUserName::c_uiSize];
    if (!list.Seek(uiPos) || list.Read(abyEntry, sizeof abyEntry) != int32_t(sizeof abyEntry)) {
        return nullptr;
    }
    m_morlaUser.Decode(abyEntry);
    if (std::strcmp(m_morlaUser.GetName(), c_pcEmpty) == 0 && std::strcmp(m_morlaUser.GetSurname(), c_pcEmpty) == 0) {
        m_morlaUser.SetName("");
    }
    if (m_morlaUser.GetName()[0] == '\0' && m_morlaUser.GetSurname()[0] == '\0') {
        m_morlaUser.SetSurname(c_pcEmpty);
    }
    return &m_morlaUser;
}

bool Settings::IsUserListUnreadable() {
    std::string sList;
    return ReadListStart(c_pcUserList, uint32_t(c_uiMaxUsers) * MorlaUserName::c_uiSize, sList) == lrFailed;
}

void Settings::UpdateUser(settings::Pilot* pPilot, uint8_t uiUser, bool /*bIsSecondary*/) {
    if (pPilot != nullptr) {
        WriteUserListEntry(*pPilot, uiUser);
    }
}

bool Settings::WriteUserListEntry(const settings::Pilot& pilot, uint8_t uiUser) {
    std::string sList;
    switch (ReadListStart(c_pcUserList, uint32_t(c_uiMaxUsers) * MorlaUserName::c_uiSize, sList)) {
        case lrNone:
            return true;  // no list to keep up to date
        case lrFailed:
            return true;  // the list's own failure, told where it is shown
        case lrRead:
            break;
    }
    const size_t uiPos = size_t(uiUser) * MorlaUserName::c_uiSize;
    if (sList.size() < uiPos + MorlaUserName::c_uiSize) {
        sList.resize(uiPos + MorlaUserName::c_uiSize, '\0');
    }
    MorlaUserName entry;
    SetListEntry(entry, pilot);
    uint8_t abyEntry[MorlaUserName::c_uiSize];
    entry.Encode(abyEntry);
    sList.replace(uiPos, sizeof abyEntry, reinterpret_cast<const char*>(abyEntry), sizeof abyEntry);
    // Stored whole: a failed write keeps the previous list.
    return core::WriteWholeFile(c_pcUserList, sList.data(), uint32_t(sList.size()));
}

void Settings::UpdateUser(settings::Pilot* pPilot, uint8_t uiUser) {
    UpdateUser(pPilot, uiUser, false);
}

bool Settings::DeleteUser(uint8_t uiUser) {
    // Memory's profile and the active pilot move with the slots: only once the
    // active pilot is known.
    if (!m_records.IsSystemRead()) {
        return false;
    }
    std::string sList;
    if (ReadListStart(c_pcUserList, uint32_t(c_uiMaxUsers) * MorlaUserName::c_uiSize, sList) != lrRead) {
        return false;
    }
    const uint32_t uiSlots = uint32_t(sList.size() / MorlaUserName::c_uiSize);
    if (uiUser >= uiSlots) {
        return false;
    }
    // The pilot's files are put aside and removed only once the later slots
    // are down and listed: a failure on the way moves everything back.
    fat::Delete(c_pcDeletedUser);  // left by a crash
    fat::Delete(c_pcDeletedBackup);
    SlotMoves moves;
    char acPath[c_uiPath];
    char acBackup[c_uiPath];
    bool bOk = SlotPaths(uiUser, acPath, acBackup) && moves.Move(acPath, c_pcDeletedUser) &&
               moves.Move(acBackup, c_pcDeletedBackup);
    for (uint32_t ui = uiUser + 1; bOk && ui < uiSlots; ++ui) {
        char acLower[c_uiPath];
        char acLowerBackup[c_uiPath];
        bOk = SlotPaths(unsigned(ui), acPath, acBackup) && SlotPaths(unsigned(ui - 1), acLower, acLowerBackup) &&
              moves.Move(acPath, acLower) && moves.Move(acBackup, acLowerBackup);
    }
    if (!bOk || BuildUserList() == ubFailed) {
        moves.Undo();
        // A list stored before the failure is put back (a list it holds already is not written).
        core::WriteWholeFile(c_pcUserList, sList.data(), uint32_t(sList.size()));
        return false;
    }
    fat::Delete(c_pcDeletedUser);  // what stays goes at the next start
    fat::Delete(c_pcDeletedBackup);

    // The profile in memory and what was set in it belong to the pilot it was read from.
    const bool bActive = uiUser == m_system.GetActiveUserIndex();
    m_records.NoteUserDeleted(uiUser);
    return !bActive || LoadUser(0);
}

// --- Glider list -----------------------------------------------------------------

uint16_t Settings::GetSelectableGliderCount() {
    fat::File list;
    if (!list.Open(c_pcGliderList, file::aRead)) {
        return 0;
    }
    return uint16_t(std::min<uint32_t>(list.GetSize() / GliderExtended::c_uiSize, c_uiMaxGliders));
}

bool Settings::GetSelectableGlider(uint8_t uiGliderSerial, GliderExtended* pGliderData) {
    if (uiGliderSerial >= c_uiMaxGliders) {
        return false;
    }
    if (!CheckAndMakeFolder(c_pcGliderFolder)) {
        return false;
    }
    GliderExtended* pTarget = pGliderData != nullptr ? pGliderData : &m_gliderExtended;
    std::string sList;
    switch (ReadListStart(c_pcGliderList, uint32_t(c_uiMaxGliders) * GliderExtended::c_uiSize, sList)) {
        case lrNone:
            // The list is made with the default glider as its entry 0.
            pTarget->Initialize();
            return StoreGliderEntry(sList, 0, pTarget);
        case lrFailed:
            return false;
        case lrRead:
            break;
    }
    // An index beyond the last entry leaves the target as it is.
    const size_t uiPos = size_t(uiGliderSerial) * GliderExtended::c_uiSize;
    if (sList.size() >= uiPos + GliderExtended::c_uiSize) {
        pTarget->Decode(reinterpret_cast<const uint8_t*>(sList.data() + uiPos));
    }
    return true;
}

bool Settings::SaveSelectableGlider(uint8_t uiGliderSerial, GliderExtended* pGliderData, bool /*bAddNew*/) {
    std::string sList;
    if (uiGliderSerial >= c_uiMaxGliders || !CheckAndMakeFolder(c_pcGliderFolder) || !ReadGliderList(sList)) {
        return false;
    }
    return StoreGliderEntry(sList, uiGliderSerial, pGliderData);
}

bool Settings::StoreGliderEntry(std::string& sList, uint8_t uiGliderSerial, const GliderExtended* pGliderData) {
    if (pGliderData != nullptr) {
        const size_t uiPos = size_t(uiGliderSerial) * GliderExtended::c_uiSize;
        if (sList.size() < uiPos + GliderExtended::c_uiSize) {
            sList.resize(uiPos + GliderExtended::c_uiSize, '\0');
        }
        pGliderData->Encode(reinterpret_cast<uint8_t*>(&sList[uiPos]));
    }
    return core::WriteWholeFile(c_pcGliderList, sList.data(), uint32_t(sList.size()));
}

uint8_t Settings::AddNewSelectableGlider(GliderExtended* pGliderData) {
    // Counted on the list that is then written: never on a list that failed to open.
    std::string sList;
    if (!CheckAndMakeFolder(c_pcGliderFolder) || !ReadGliderList(sList)) {
        return c_uiMaxGliders;
    }
    const size_t uiCount = sList.size() / GliderExtended::c_uiSize;
    if (uiCount >= c_uiMaxGliders || !StoreGliderEntry(sList, uint8_t(uiCount), pGliderData)) {
        return c_uiMaxGliders;
    }
    return uint8_t(uiCount);
}

bool Settings::DeleteSelectableGlider(uint8_t uiGliderSerial) {
    const uint8_t byActive = m_system.GetActiveGliderIndex();
    std::string sList;
    if (!ReadGliderList(sList)) {
        return false;
    }
    const size_t uiCount = sList.size() / GliderExtended::c_uiSize;
    if (uiGliderSerial >= uiCount) {
        return false;
    }
    sList.erase(size_t(uiGliderSerial) * GliderExtended::c_uiSize, GliderExtended::c_uiSize);
    sList.resize((uiCount - 1) * GliderExtended::c_uiSize);  // whole entries only
    if (!core::WriteWholeFile(c_pcGliderList, sList.data(), uint32_t(sList.size()))) {
        return false;
    }
    if (uiGliderSerial < byActive) {
        m_system.SetActiveGliderIndex(uint8_t(byActive - 1));
    } else if (uiGliderSerial == byActive) {
        // Entry 0 of the list just stored.
        m_system.SetActiveGliderIndex(0);
        GliderExtended entry;
        entry.Initialize();
        if (!sList.empty()) {
            entry.Decode(reinterpret_cast<const uint8_t*>(sList.data()));
        }
        CopySelectedGliderData(&entry);
        m_gliderExtended = entry;
    }
    return true;
}

bool Settings::ReadGliderList(std::string& sList) {
    return ReadListStart(c_pcGliderList, uint32_t(c_uiMaxGliders) * GliderExtended::c_uiSize, sList) != lrFailed;
}

void Settings::CopySelectedGliderData(GliderExtended* pGliderData) {
    if (pGliderData == nullptr) {
        return;
    }
    m_glider = pGliderData->GetGlider();
    RepairGlider();
    // The list has no checksum: an index the table does not have means entry 0.
    const int32_t iIndex = m_glider.GetPolarIndex();
    const glider::GliderSimpleDataCon con;
    if (iIndex != -1 && (iIndex < 0 || iIndex >= con.GetCount())) {
        m_glider.SetPolarIndex(0);
    }
    // A user polar that cannot fly keeps the active polar.
    UpdatePolar(false);
    m_system.SetRegNr(pGliderData->GetRegNo());
    m_system.SetCompId(pGliderData->GetCompId());
    m_system.SetClass(pGliderData->GetClass());
}

}  // namespace set
