// The user's FLARM identity list: a file of 64-byte records, updated or appended
// by rewriting it through a temporary file. A lookup scans the list through a
// small buffer; the last record read, the id of the last lookup and whether
// the list held a record are kept while the file keeps its stamp (nothing at
// its name too). A list holds at most c_uiMaxRecords: of a longer one only
// those are searched, and it is never rewritten.
#pragma once

#include <cstdint>

#include "Common/Application/AbstractFlarmNet.h"
#include "Common/Fat/Fat.h"

class FlarmCustom {
public:
    // Records of a list: far more than a pilot enters.
    static constexpr uint32_t c_uiMaxRecords = 4096;
    // Records read at a time by a lookup (8 KiB: a full list in 32 reads).
    static constexpr uint32_t c_uiScanRecords = 128;

    explicit FlarmCustom(uint32_t uiMaxRecords = c_uiMaxRecords);

    bool Search(uint32_t id, sFlarmNet& out);
    // Writes rec over the record of id, or appends it; false when the list
    // cannot be read or saved, holds more than uiMaxRecords or would then.
    bool Update(uint32_t id, sFlarmNet& rec);
    // Whole records in the file; -1 when it cannot be opened.
    int GetNumberOfItemsInFile();

private:
    // Scans the list for id: the first record of id, else the last one, is
    // cached. The records in the list (0 when nothing is at its name), -1
    // when it cannot be read.
    int32_t Scan(uint32_t id);

    char m_acFileName[30];
    uint32_t m_uiMaxRecords;
    sFlarmNet m_sFlarmNet;   // the record found last, or the list's last one after a miss
    uint32_t m_uiOldID;      // id of the last lookup that read the list
    int32_t m_iRecords;      // records that lookup found in it; -1: not read
    fat::FileStamp m_stamp;  // of the list these were read from
};
