// The user's FLARM identity list: a file of 64-byte records, updated or appended
// by rewriting it through a temporary file. Its records are read into memory at
// the first lookup and kept in step with every record written here.
#pragma once

#include <cstdint>

#include "Common/Application/AbstractFlarmNet.h"
#include "Common/Application/FlarmCustomIndex.h"

namespace fat {
class File;
}

class FlarmCustom {
public:
    FlarmCustom();

    bool Search(uint32_t id, sFlarmNet& out);
    // Writes rec over the record of id, or appends it.
    bool Update(uint32_t id, sFlarmNet& rec);
    // Writes rec at pos of the list opened as f and closes f; true when all
    // 64 bytes were written.
    bool WriteFlarmToFileAndClose(fat::File* f, int pos, sFlarmNet& rec);
    // Whole records in the file; -1 when it cannot be opened.
    int GetNumberOfItemsInFile();

private:
    // The records in memory after a write at pos: the cached record now lies
    // there, or, when that cannot be told, the file is read again.
    void KeepIndexInStep(int pos, bool bWritten);

    char m_acFileName[30];
    sFlarmNet m_sFlarmNet;
    FlarmCustomIndex m_index;
};
