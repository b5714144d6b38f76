// The FlarmNet database file: a 7-byte first line, then one line of 172 hex
// digits and a line feed per aircraft, sorted by id. The file is opened at the
// first lookup and kept open with the id of every line in memory: a lookup
// bisects the ids and reads only the line found. The ids are read again when
// the file changes its size or a found line no longer carries its id.
#pragma once

#include <cstdint>
#include <vector>

#include "Common/Application/AbstractFlarmNet.h"
#include "Common/Fat/File.h"

class FlarmNet : public AbstractFlarmNet {
public:
    FlarmNet();
    ~FlarmNet() override = default;

    void ReadItem(char* buf, uint32_t index) override;
    uint32_t GetNumberOfItems() override;

    // Another database file; the lookup caches are cleared.
    void SetFileNameSearch(const char* pcFileName);
    const char* GetFileNameSearch() const { return m_acFileName; }

protected:
    uint32_t GetItemId(uint32_t index) override;
    bool Reload() override;

private:
    // Opens the file and reads the ids, unless it is open with its size
    // unchanged; false when it cannot be opened.
    bool UpdateIndex();
    void CloseIndex();

    char m_acFileName[20];
    fat::File m_file;  // open while the ids are known
    uint32_t m_uiFileSize;
    std::vector<uint32_t> m_vId;  // of every line that can be probed, in file order
};
