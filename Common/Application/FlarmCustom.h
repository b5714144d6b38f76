// The user's FLARM identity list: a file of 64-byte records, searched linearly,
// updated or appended by rewriting it through a temporary file.
#pragma once

#include <cstdint>

#include "Common/Application/AbstractFlarmNet.h"

namespace fat {
class File;
}

class FlarmCustom {
public:
    FlarmCustom();

    bool Search(uint32_t id, sFlarmNet& out);
    // Writes rec over the record of id, or appends it.
    bool Update(uint32_t id, sFlarmNet& rec);
    // Writes rec at pos and closes f; true when all 64 bytes were written.
    bool WriteFlarmToFileAndClose(fat::File* f, int pos, sFlarmNet& rec);
    // Whole records in the file; -1 when it cannot be opened.
    int GetNumberOfItemsInFile();

private:
    char m_acFileName[30];
    sFlarmNet m_sFlarmNet;
};
