#include "Common/Application/FlarmCustom.h"

#include <algorithm>
#include <cassert>
#include <string>

#include "Common/Fat/CommitFile.h"
#include "Common/Fat/File.h"
#include "Common/Format.h"

namespace {

// The id of the stored record at p.
uint32_t IdOf(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// Offset of the first whole record of id in sList; npos when there is none.
size_t FindRecord(const std::string& sList, uint32_t id) {
    for (size_t i = 0; i + sFlarmNet::c_uiSize <= sList.size(); i += sFlarmNet::c_uiSize) {
        if (IdOf(reinterpret_cast<const uint8_t*>(&sList[i])) == id) {
            return i;
        }
    }
    return std::string::npos;
}

}  // namespace

FlarmCustom::FlarmCustom(uint32_t uiMaxRecords)
    : m_acFileName(), m_uiMaxRecords(uiMaxRecords), m_sFlarmNet(), m_uiOldID(0), m_iRecords(-1), m_stamp() {
    assert(uiMaxRecords < UINT32_MAX / sFlarmNet::c_uiSize);
    common::CopyString(m_acFileName, "0:/FLARM/USER.net", sizeof m_acFileName);
    m_sFlarmNet.Clear();
    core::RemoveTemporaryOf(m_acFileName);
}

bool FlarmCustom::Search(uint32_t id, sFlarmNet& out) {
    if (id == 0) {
        return false;  // 0 is no record
    }
    if (!m_stamp.Renew(m_acFileName)) {
        m_sFlarmNet.Clear();  // another list: read afresh
        m_uiOldID = 0;
        m_iRecords = -1;
    }
    if (m_sFlarmNet.m_uiId != id && m_uiOldID != id && m_iRecords != 0) {
        m_uiOldID = id;
        m_iRecords = Scan(id);
        if (m_iRecords < 0) {
            m_stamp.NotRead();  // not read is not missing
            return false;
        }
    }
    if (m_sFlarmNet.m_uiId != id) {
        return false;
    }
    out = m_sFlarmNet;
    return true;
}

int32_t FlarmCustom::Scan(uint32_t id) {
    fat::File list;
    if (!list.Open(m_acFileName, file::aRead)) {
        return m_stamp.FoundNothing() ? 0 : -1;
    }
    const uint32_t uiRecords = std::min(list.GetSize() / sFlarmNet::c_uiSize, m_uiMaxRecords);
    uint8_t abyRecords[c_uiScanRecords * sFlarmNet::c_uiSize];
    uint32_t uiChunk = 0;
    for (uint32_t uiDone = 0; uiDone < uiRecords; uiDone += uiChunk) {
        uiChunk = std::min(c_uiScanRecords, uiRecords - uiDone);
        if (list.ReadUpTo(abyRecords, uiChunk * sFlarmNet::c_uiSize) != uiChunk * sFlarmNet::c_uiSize) {
            return -1;
        }
        for (uint32_t i = 0; i < uiChunk; ++i) {
            if (IdOf(abyRecords + i * sFlarmNet::c_uiSize) == id) {
                m_sFlarmNet.Decode(abyRecords + i * sFlarmNet::c_uiSize);
                return int32_t(uiRecords);
            }
        }
    }
    if (uiRecords > 0) {
        // The last record, as a scan of the whole list leaves it.
        m_sFlarmNet.Decode(abyRecords + (uiChunk - 1) * sFlarmNet::c_uiSize);
    }
    return int32_t(uiRecords);
}

bool FlarmCustom::Update(uint32_t id, sFlarmNet& rec) {
    // The list is rewritten through a temporary file: a failed save keeps it
    // whole. One record more than a list holds tells a longer one.
    std::string sList;
    if (fat::ReadListStart(m_acFileName, (m_uiMaxRecords + 1) * sFlarmNet::c_uiSize, sList) == fat::lrFailed) {
        return false;  // a list that cannot be read is not replaced
    }
    sList.resize(sList.size() - sList.size() % sFlarmNet::c_uiSize);  // a partial record is written over
    if (sList.size() / sFlarmNet::c_uiSize > m_uiMaxRecords) {
        return false;  // not a list kept here: left as it is
    }
    size_t uiPos = FindRecord(sList, id);
    if (uiPos == std::string::npos) {
        if (sList.size() / sFlarmNet::c_uiSize >= m_uiMaxRecords) {
            return false;  // the list is full
        }
        uiPos = sList.size();
        sList.resize(uiPos + sFlarmNet::c_uiSize);
    }
    rec.Encode(reinterpret_cast<uint8_t*>(&sList[uiPos]));
    if (!core::WriteWholeFile(m_acFileName, sList.data(), uint32_t(sList.size()))) {
        return false;  // the file stays as it was
    }
    m_stamp.Forget();  // the next lookup reads the list as written
    return true;
}

int FlarmCustom::GetNumberOfItemsInFile() {
    fat::File f;
    if (!f.Open(m_acFileName, file::aRead)) {
        return -1;
    }
    const int iCount = static_cast<int>(f.GetSize() / sFlarmNet::c_uiSize);
    f.Close();
    return iCount;
}
