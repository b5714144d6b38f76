// The user's FLARM identity list: a file of 64-byte records, updated or appended
// by rewriting it through a temporary file. Its records are read into memory at
// the first lookup and kept in step with every record written here. A list
// holds at most c_uiMaxRecords: of a longer one only those are searched, and
// it is never rewritten.
#pragma once

#include <cstdint>

#include "Common/Application/AbstractFlarmNet.h"
#include "Common/Application/FlarmCustomIndex.h"

class FlarmCustom {
public:
    // Records of a list: far more than a pilot enters.
    static constexpr uint32_t c_uiMaxRecords = 4096;

    explicit FlarmCustom(uint32_t uiMaxRecords = c_uiMaxRecords);

    bool Search(uint32_t id, sFlarmNet& out);
    // Writes rec over the record of id, or appends it; false when the list
    // cannot be saved, holds more than uiMaxRecords or would then.
    bool Update(uint32_t id, sFlarmNet& rec);
    // Whole records in the file; -1 when it cannot be opened.
    int GetNumberOfItemsInFile();
    // Records held in memory.
    uint32_t GetHeldCount() const { return m_index.GetCount(); }

private:
    // The records in memory after the cached record was written at pos: it
    // now lies there, or, when that cannot be told, the file is read again.
    void KeepIndexInStep(int pos);

    char m_acFileName[30];
    uint32_t m_uiMaxRecords;
    sFlarmNet m_sFlarmNet;
    FlarmCustomIndex m_index;
};
