// The FlarmNet database file: a 7-byte first line, then one line of 172 hex
// digits and a line feed per aircraft, sorted by id.
#pragma once

#include <cstdint>

#include "Common/Application/AbstractFlarmNet.h"

class FlarmNet : public AbstractFlarmNet {
public:
    FlarmNet();
    ~FlarmNet() override = default;

    void ReadItem(char* buf, uint32_t index) override;
    uint32_t GetNumberOfItems() override;

    // Another database file; the lookup caches are cleared.
    void SetFileNameSearch(const char* pcFileName);
    const char* GetFileNameSearch() const { return m_acFileName; }

private:
    char m_acFileName[20];
};
