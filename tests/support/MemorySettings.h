// Settings held in memory for tests: no files are read or written and every file
// operation succeeds. The number of user profiles is set at construction; the system
// writes are counted.
#pragma once

#include <cstdint>

#include "Common/Application/AbstractSettings.h"

namespace testsupport {

class MemorySettings : public set::AbstractSettings {
public:
    explicit MemorySettings(uint8_t byUsers = 0) : m_byUsers(byUsers) {}

    bool DeleteTpFile() override { return true; }
    bool DeleteNavFile() override { return true; }
    bool InitToFactory() override { return true; }
    uint8_t GetUsersCount() override { return m_byUsers; }
    uint16_t GetSelectableGliderCount() override { return 0; }
    bool ReadSystem(bool) override
    {
        m_records.NoteSystemRead();
        return true;
    }
    bool WriteSystem(bool, bool) override
    {
        ++iWrites;
        return true;
    }
    bool ReadUser(uint8_t byUser, bool, const char*, bool) override
    {
        m_records.NoteUserRead(byUser, true);
        return true;
    }
    bool WriteUser(uint8_t, bool, bool) override { return true; }

    int iWrites = 0;  // WriteSystem calls

private:
    uint8_t m_byUsers;
};

}  // namespace testsupport
