// Reference readers for the FLARM identity files that go to the file for every
// lookup: a bisection that reads each probed line from "0:/FLARM/FLARM.FLN",
// and a scan of the user list "0:/FLARM/USER.net". The indexed readers must
// give the same answers; the benchmarks measure against them.
#pragma once

#include <cstdint>

#include "Common/Application/AbstractFlarmNet.h"

namespace testsupport {

class FileFlarmNet : public AbstractFlarmNet {
public:
    explicit FileFlarmNet(const char* pcFileName = "0:/FLARM/FLARM.FLN");

    void ReadItem(char* buf, uint32_t index) override;
    uint32_t GetNumberOfItems() override;

private:
    const char* m_pcFileName;
};

class FileFlarmUserList {
public:
    explicit FileFlarmUserList(const char* pcFileName = "0:/FLARM/USER.net");

    bool Search(uint32_t id, sFlarmNet& out);
    const sFlarmNet& GetCached() const { return m_sFlarmNet; }

private:
    const char* m_pcFileName;
    sFlarmNet m_sFlarmNet;
};

}  // namespace testsupport
