// The settings store: keeps the system, glider and navigation settings, the
// pilot profiles, the user list and the selectable glider list in files on
// the internal volume.
//
// A record file is the record's bare image with a CRC-32 trailer in its last
// four bytes, beside a backup twin (path with "b" appended). Damaged files
// are copied to "0:/CORRUPTED" before the backup or the defaults replace
// them; of a file far larger than any record only its start is kept. A file
// that is there but cannot be opened or read is never replaced: the read
// fails, and the service tries it again. Every write goes to a temporary file
// that replaces its target only when complete; the backup is replaced only
// after the new primary is in place, so at any moment one valid copy of the
// previous record remains.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "Common/Application/AbstractSettings.h"

namespace set {

class Settings : public AbstractSettings {
public:
    enum InitType : uint32_t { itUnknown = 0, itUser = 1, itSystem = 2, itNavigation = 3, itGlider = 4 };

    static constexpr uint8_t c_uiMaxGliders = 12;
    // Buffer size GetExportUserFilename needs.
    static constexpr size_t c_uiPathSize = 45;

    // Source of the numbers in the names of CORRUPTED copies.
    typedef uint32_t (*RandomFn)();

    Settings();
    ~Settings() override;

    bool DeleteTpFile() override;
    bool DeleteNavFile() override;
    bool InitToFactory() override;
    bool CopyCorrupted() override;
    uint8_t GetUsersCount() override;
    // Null when the list is there but cannot be read.
    MorlaUserName* GetMorlaUser(uint8_t uiUser) override;
    bool IsUserListUnreadable() override;
    // false also when a missing slot was given the defaults (see BuildUserList).
    bool RefreshUserList() override;
    void UpdateUser(settings::Pilot* pPilot, uint8_t uiUser, bool bIsSecondary) override;
    void UpdateUser(settings::Pilot* pPilot, uint8_t uiUser) override;
    // Moves the later slots down and rebuilds the list; a failure on the way
    // moves them back. Refused until the system record (the active pilot) is
    // read. true when the pilot was deleted and the active profile is read.
    bool DeleteUser(uint8_t uiUser) override;
    uint16_t GetSelectableGliderCount() override;
    bool DeleteSelectableGlider(uint8_t uiGliderSerial) override;
    bool SaveSelectableGlider(uint8_t uiGliderSerial, GliderExtended* pGliderData, bool bAddNew) override;
    // c_uiMaxGliders when nothing was added (a full list, a list that cannot
    // be read or a failed save).
    uint8_t AddNewSelectableGlider(GliderExtended* pGliderData) override;
    // false when the list is there but cannot be read, or a missing list
    // could not be made.
    bool GetSelectableGlider(uint8_t uiGliderSerial, GliderExtended* pGliderData) override;
    void CopySelectedGliderData(GliderExtended* pGliderData) override;
    // Makes the folders and reads system, glider and navigation files.
    bool ReadSystem(bool bIgnoreAdmin) override;
    // Writes glider, system and navigation files with their backups; refused
    // until ReadSystem has succeeded (or a factory reset wrote the defaults).
    bool WriteSystem(bool bForce, bool bAdminSave) override;
    // false, with the profile in memory and the active pilot unchanged, when the
    // profile cannot be read; a profile taken is reported (NoteUserRead), which
    // makes its pilot the active one. A list that cannot be built (another profile or the list itself
    // unreadable) stays as it was and fails the read too; the profile, read
    // soundly, is then taken all the same and counts as read.
    bool ReadUser(uint8_t byUser, bool bExternal, const char* pFileName, bool bIgnoreAdmin) override;
    // Writes the active profile to its slot (refused until a profile was
    // read) or exports it to the external volume, then its list entry; a list
    // that cannot be read fails its own operations, not this save.
    bool WriteUser(uint8_t byUser, bool bExport, bool bAdminSave) override;

    // Fills pSettingData with a sound image of the file: the file itself, its
    // backup, or the record's defaults (written to both); memory's record is
    // left to the caller. A damaged file is
    // kept in CORRUPTED before anything replaces it. false, with nothing
    // written, when a file that is there cannot be opened or read; false too
    // when a copy, the restore or the defaults could not be written.
    bool ReadAndCheckFile(const char* acFileName, uint8_t* pSettingData, uint16_t uiSettingSize, InitType iT);
    // Stores a fresh trailer in the image and writes it (and the backup).
    bool WriteDataToFile(const char* acFileName, uint8_t* pSettingData, uint16_t uiSettingSize, bool bBackup);
    bool CheckAndMakeFolder(const char* pcPath);
    void InitUser();
    void InitSystem();
    void InitNavigation();
    void InitGlider();
    // The export path of the active profile, "1:/<name>.morla"; the buffer
    // holds at least c_uiPathSize characters. The name is the pilot's cleaned
    // surname and name; when a profile of another pilot holds that name, the
    // first of "<name>-2" ... "<name>-99" that is free or holds this pilot's.
    // false when none is, or when a name on the way cannot be looked at.
    bool GetExportUserFilename(char* acFilename);

    void SetRandomSource(RandomFn pfnRandom);

    // Trailer 0 or the CRC-32 of the bytes before it, and not all zero.
    static bool IsImageValid(const uint8_t* pImage, size_t uiSize);

protected:
    // Writes the bytes to a temporary file beside pcTarget, forced to the
    // device, and moves it over the target (core::WriteWholeFile).
    virtual bool WriteImage(const char* pcTarget, const uint8_t* pData, uint16_t uiSize);

private:
    // What the read of one record file found.
    enum RecordRead {
        rrNone,     // nothing at its name
        rrSound,    // the record, its trailer right
        rrDamaged,  // read whole, its trailer wrong
        rrSize,     // of another size than the record
        rrFailed    // there, but it did not open or could not be read
    };
    // What a rebuild of the user list came to.
    enum UserListBuild {
        ubStored,    // every slot up to the first free one after the last pilot listed
        ubSlotMade,  // stored, a missing slot given the defaults on the way
        ubFailed     // a profile that is there could not be read, or a write failed
    };

    RecordRead ReadRecordFile(const char* pcFile, uint8_t* pImage, uint16_t uiSize);
    // After pcFile was found unusable (ePrimary, its image pPrimary): reads the
    // backup into pBackup and, when it is sound, restores the file from it, a
    // damaged file kept first. rrSound: restored; rrFailed: the backup could
    // not be read or a write failed; else what the backup is.
    RecordRead RestoreFromBackup(const char* pcFile, const char* pcBackup, RecordRead ePrimary,
                                 const uint8_t* pPrimary, uint8_t* pBackup, uint16_t uiSize);
    // The backup of pcFile is sound and holds pImage (its trailer aside); a
    // backup that cannot be read does not.
    bool HasBackupOf(const char* pcFile, const uint8_t* pImage, uint16_t uiSize);
    // Keeps what eRead found in pcFile in CORRUPTED: the image read (damaged)
    // or the start of the file (another size); true when nothing is to be kept.
    bool KeepDamaged(const char* pcFile, RecordRead eRead, const uint8_t* pImage, uint16_t uiSize);
    // Reads the record of iT into its member, repaired; false leaves the member as it was.
    bool ReadRecord(const char* pcFile, InitType iT);
    // Lists the slots from 0 up to the first free or missing one after the last
    // pilot; a missing slot it lists gets the defaults (ubSlotMade).
    UserListBuild BuildUserList();
    // What a look at a slot's profile (its file, else its backup) finds; it writes nothing.
    enum SlotHolds {
        shNothing,  // no usable profile
        shFree,     // a free profile
        shPilot,    // a pilot's profile, damaged or not
        shFailed    // a name there that cannot be read
    };
    SlotHolds LookAtSlot(unsigned uiSlot);
    // The last slot holding a pilot (-1: none); false when the profiles'
    // folder cannot be listed or a profile there cannot be read.
    bool FindLastPilot(int& iLast);
    // What an export may do at a name on the card.
    enum ExportName {
        enFree,   // nothing stands there, or the export of the same pilot
        enTaken,  // anything else, a file that cannot be read too
        enFailed  // the name cannot be looked at
    };
    ExportName LookForExport(const char* pcFile, const char* pcName, const char* pcSurname);
    // A copy of pcFile in CORRUPTED: pImage when given, else the file's start.
    bool CopyToCorrupted(const char* pcFile, const uint8_t* pImage = nullptr, uint16_t uiSize = 0);
    // The member record of an InitType, and its repair after a read.
    struct RecordKind {
        RecordState::eRecord eRecord;
        void (Settings::*pfnRepair)();
    };
    static const RecordKind& KindOf(InitType iT);
    // fnVisit(the member record of iT).
    template <class F>
    void VisitRecord(InitType iT, F fnVisit) const {
        m_records.Visit(KindOf(iT).eRecord, fnVisit);
    }
    uint16_t RecordSize(InitType iT) const;
    // The defaults of the record of iT, whatever memory holds: nothing of it is read or changed.
    void EncodeDefaults(InitType iT, uint8_t* pImage) const;
    bool WriteRecord(const char* pcFile, InitType iT);
    void SetListEntry(MorlaUserName& entry, const settings::Pilot& pilot) const;
    // Stores the user list with the entry of uiUser from pilot; false only
    // when the list was read and could not be stored.
    bool WriteUserListEntry(const settings::Pilot& pilot, uint8_t uiUser);
    // Each repair gives a field read from a file that no value of it can be (a unit
    // index beyond its choices, a float outside its field's range) its default; a user
    // polar's masses out of order take the default masses.
    void RepairUser();
    void RepairSystem();
    void RepairGlider();
    // A navigation object with such a float is reset as a whole.
    void RepairNavigation();
    // The bytes of the glider list's entries (at most c_uiMaxGliders), empty
    // when nothing stands at its name; false when something does that cannot
    // be read that far.
    bool ReadGliderList(std::string& sList);
    // Puts the entry at uiGliderSerial into sList and stores the list.
    bool StoreGliderEntry(std::string& sList, uint8_t uiGliderSerial, const GliderExtended* pGliderData);

    RandomFn m_pfnRandom;
    // A factory reset may write before anything was read.
    bool m_bFactoryReset;
};

}  // namespace set
