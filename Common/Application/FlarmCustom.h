// The user's FLARM identity list: a file of 64-byte records, updated or appended
// by rewriting it through a temporary file. Its records are read into memory at
// the first lookup and kept in step with every record written here.
#pragma once

#include <cstdint>

#include "Common/Application/AbstractFlarmNet.h"
#include "Common/Application/FlarmCustomIndex.h"

class FlarmCustom {
public:
    FlarmCustom();

    bool Search(uint32_t id, sFlarmNet& out);
    // Writes rec over the record of id, or appends it.
    bool Update(uint32_t id, sFlarmNet& rec);
    // Whole records in the file; -1 when it cannot be opened.
    int GetNumberOfItemsInFile();

private:
    // The records in memory after the cached record was written at pos: it
    // now lies there, or, when that cannot be told, the file is read again.
    void KeepIndexInStep(int pos);

    char m_acFileName[30];
    sFlarmNet m_sFlarmNet;
    FlarmCustomIndex m_index;
};
