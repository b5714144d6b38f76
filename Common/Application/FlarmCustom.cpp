#include "Common/Application/FlarmCustom.h"

#include <vector>

#include "Common/Fat/CommitFile.h"
#include "Common/Fat/File.h"
#include "Common/Format.h"

FlarmCustom::FlarmCustom(uint32_t uiMaxRecords)
    : m_acFileName(), m_uiMaxRecords(uiMaxRecords), m_sFlarmNet(), m_index() {
    common::CopyString(m_acFileName, "0:/FLARM/USER.net", sizeof m_acFileName);
    m_sFlarmNet.Clear();
    core::RemoveTemporaryOf(m_acFileName);
}

bool FlarmCustom::Search(uint32_t id, sFlarmNet& out) {
    if (id == 0) {
        return false;  // 0 is no record
    }
    if (m_sFlarmNet.m_uiId == id) {
        out = m_sFlarmNet;
        return true;
    }
    if (!m_index.IsBuilt()) {
        m_index.Build(m_acFileName, m_uiMaxRecords);
    }
    const int32_t iFound = m_index.Find(id);
    if (iFound >= 0) {
        m_sFlarmNet = m_index.Get(static_cast<uint32_t>(iFound));
        out = m_sFlarmNet;
        return true;
    }
    if (m_index.GetCount() > 0) {
        m_sFlarmNet = m_index.Get(m_index.GetCount() - 1);  // as a scan of the whole list leaves it
    }
    return false;
}

bool FlarmCustom::Update(uint32_t id, sFlarmNet& rec) {
    // The list is rewritten through a temporary file: a failed save keeps it whole.
    std::vector<uint8_t> vList;
    {
        fat::File f;
        if (f.Open(m_acFileName, file::aRead)) {
            const uint32_t uiCount = f.GetSize() / sFlarmNet::c_uiSize;
            if (uiCount > m_uiMaxRecords) {
                return false;  // not a list kept here: left as it is
            }
            vList.resize(uiCount * sFlarmNet::c_uiSize);
            if (!vList.empty() && f.Read(vList.data(), uint32_t(vList.size())) != int32_t(vList.size())) {
                return false;  // a list that cannot be read is not replaced
            }
        }
    }
    size_t uiPos = vList.size();  // append behind the whole records
    for (size_t i = 0; i < vList.size(); i += sFlarmNet::c_uiSize) {
        sFlarmNet r;
        r.Decode(&vList[i]);
        if (r.m_uiId == id) {
            uiPos = i;
            break;
        }
    }
    if (uiPos == vList.size()) {
        if (uiPos / sFlarmNet::c_uiSize >= m_uiMaxRecords) {
            return false;  // the list is full
        }
        vList.resize(vList.size() + sFlarmNet::c_uiSize);
    }
    rec.Encode(&vList[uiPos]);
    if (!core::WriteWholeFile(m_acFileName, vList.data(), uint32_t(vList.size()))) {
        return false;  // the file and the records in memory stay as they were
    }
    m_sFlarmNet.Decode(&vList[uiPos]);
    KeepIndexInStep(static_cast<int>(uiPos));
    return true;
}

void FlarmCustom::KeepIndexInStep(int pos) {
    if (!m_index.IsBuilt()) {
        return;
    }
    const uint32_t uiPos = static_cast<uint32_t>(pos);
    if (uiPos % sFlarmNet::c_uiSize == 0 && uiPos / sFlarmNet::c_uiSize <= m_index.GetCount()) {
        m_index.Put(uiPos / sFlarmNet::c_uiSize, m_sFlarmNet);
    } else {
        m_index.Drop();
    }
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
