// The FlarmNet database file: a 7-byte first line, then one line of 172 hex
// digits and a line feed per aircraft, sorted by id. The file is opened at the
// first lookup and kept open with the id of every line in memory: a lookup
// bisects the ids and reads only the line found. The ids are read again when
// the file changes its size or a found line no longer carries its id. A file
// of more lines than are held is bisected on the file itself.
#pragma once

#include <cstdint>
#include <vector>

#include "Common/Application/AbstractFlarmNet.h"
#include "Common/Fat/File.h"

class FlarmNet : public AbstractFlarmNet {
public:
    // Lines whose ids are held in memory at most: well above any real
    // database (some tens of thousands of lines).
    static constexpr uint32_t c_uiMaxIndexed = 1u << 17;

    explicit FlarmNet(uint32_t uiMaxIndexed = c_uiMaxIndexed);
    ~FlarmNet() override = default;

    void ReadItem(char* buf, uint32_t index) override;
    uint32_t GetNumberOfItems() override;

    // Another database file; the lookup caches are cleared.
    void SetFileNameSearch(const char* pcFileName);
    const char* GetFileNameSearch() const { return m_acFileName; }
    // Ids held in memory.
    uint32_t GetIndexedCount() const { return static_cast<uint32_t>(m_vId.size()); }

protected:
    uint32_t GetItemId(uint32_t index) override;
    bool Reload() override;

private:
    // Opens the file and reads the ids (none of a file of more lines than
    // m_uiMaxIndexed), unless it is open with its size unchanged; false when
    // it cannot be opened.
    bool UpdateIndex();
    void CloseIndex();

    char m_acFileName[20];
    uint32_t m_uiMaxIndexed;
    fat::File m_file;  // open while the ids are known
    uint32_t m_uiFileSize;
    std::vector<uint32_t> m_vId;  // of every line that can be probed, in file order; or none
};
