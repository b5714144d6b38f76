// The records of the user's FLARM identity list in memory, with their order by
// id: read once from the file, then kept in step with every record written.
#pragma once

#include <cstdint>
#include <vector>

#include "Common/Application/AbstractFlarmNet.h"

class FlarmCustomIndex {
public:
    FlarmCustomIndex();

    bool IsBuilt() const { return m_bBuilt; }
    // Reads the whole 64-byte records of the file, at most uiMaxCount (none
    // when it cannot be opened, up to the first that cannot be read otherwise).
    void Build(const char* pcFileName, uint32_t uiMaxCount);
    // Forgets the records; the next lookup reads the file again.
    void Drop();

    uint32_t GetCount() const { return static_cast<uint32_t>(m_vRecord.size()); }
    const sFlarmNet& Get(uint32_t i) const { return m_vRecord[i]; }
    // The first record with this id, -1 when there is none.
    int32_t Find(uint32_t id) const;
    // Record i now holds rec; i = GetCount() appends it.
    void Put(uint32_t i, const sFlarmNet& rec);

private:
    // Position in m_vOrder of (id, record i), or where it belongs.
    std::vector<uint32_t>::iterator Where(uint32_t id, uint32_t i);

    std::vector<sFlarmNet> m_vRecord;
    std::vector<uint32_t> m_vOrder;  // record indices by id, then by position
    bool m_bBuilt;
};
