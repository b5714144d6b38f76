// The FlarmNet database file: a 7-byte first line, then one line of 172 hex
// digits and a line feed per aircraft, sorted by id. A lookup bisects the
// file through one open of it, held for that lookup only; the answer of the
// last lookup is kept while the file keeps its stamp, so a file replaced by
// another is read afresh at the next lookup. Nothing at the name, or a file
// without a line, is kept the same way: no lookup opens it again until the
// name changes.
#pragma once

#include <cstdint>

#include "Common/Application/AbstractFlarmNet.h"
#include "Common/Fat/Fat.h"

class FlarmNet : public AbstractFlarmNet {
public:
    FlarmNet();
    ~FlarmNet() override = default;

    void ReadItem(char* buf, uint32_t index) override;
    uint32_t GetNumberOfItems() override;

    // Another database file; the lookup cache is cleared.
    void SetFileNameSearch(const char* pcFileName);
    const char* GetFileNameSearch() const { return m_acFileName; }

protected:
    bool RenewStamp() override;
    void BeginLookup() override;
    void EndLookup() override;

private:
    // The file a read goes through: the lookup's, else own opened now; null when not open.
    fat::File* Source(fat::File& own);

    char m_acFileName[20];
    fat::FileStamp m_stamp;  // of the file the last lookup read; forgotten when a read of a file failed
    fat::File m_file;        // open during a lookup
    bool m_bLookup;          // between BeginLookup and EndLookup
};
