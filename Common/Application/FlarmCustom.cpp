#include "Common/Application/FlarmCustom.h"

#include <vector>

#include "Common/Application/ReplaceFile.h"
#include "Common/Fat/File.h"
#include "Common/Format.h"

FlarmCustom::FlarmCustom() : m_acFileName() {
    common::CopyString(m_acFileName, "0:/FLARM/USER.net", sizeof m_acFileName);
    m_sFlarmNet.Clear();
}

bool FlarmCustom::Search(uint32_t id, sFlarmNet& out) {
    if (id == 0) {
        return false;  // 0 is no record
    }
    if (m_sFlarmNet.m_uiId == id) {
        out = m_sFlarmNet;
        return true;
    }
    fat::File f;
    if (!f.Open(m_acFileName, file::aRead)) {
        return false;
    }
    const uint32_t uiCount = f.GetSize() / sFlarmNet::c_uiSize;
    bool bFound = false;
    for (uint32_t i = 0; i < uiCount && !bFound; ++i) {
        uint8_t abyRec[sFlarmNet::c_uiSize];
        if (!f.Seek(i * sFlarmNet::c_uiSize) ||
            f.Read(abyRec, sizeof abyRec) != static_cast<int32_t>(sizeof abyRec)) {
            break;
        }
        m_sFlarmNet.Decode(abyRec);
        if (m_sFlarmNet.m_uiId == id) {
            out = m_sFlarmNet;
            bFound = true;
        }
    }
    f.Close();
    return bFound;
}

bool FlarmCustom::Update(uint32_t id, sFlarmNet& rec) {
    // The list is rewritten through a temporary file: a failed save keeps it whole.
    std::vector<uint8_t> vList;
    {
        fat::File f;
        if (f.Open(m_acFileName, file::aRead)) {
            vList.resize(f.GetSize() / sFlarmNet::c_uiSize * sFlarmNet::c_uiSize);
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
        vList.resize(vList.size() + sFlarmNet::c_uiSize);
    }
    rec.Encode(&vList[uiPos]);
    if (!core::WriteWholeFile(m_acFileName, vList.data(), uint32_t(vList.size()))) {
        return false;
    }
    m_sFlarmNet.Decode(&vList[uiPos]);
    return true;
}

bool FlarmCustom::WriteFlarmToFileAndClose(fat::File* f, int pos, sFlarmNet& rec) {
    if (f == nullptr) {
        return false;
    }
    if (!f->IsOpen() || pos < 0) {
        f->Close();
        return false;
    }
    uint8_t abyRec[sFlarmNet::c_uiSize];
    rec.Encode(abyRec);
    const bool bOk = f->Seek(static_cast<uint32_t>(pos)) &&
                     f->Write(abyRec, sizeof abyRec) == static_cast<int32_t>(sizeof abyRec);
    const bool bClosed = f->Close();
    if (!bOk || !bClosed) {
        return false;
    }
    m_sFlarmNet.Decode(abyRec);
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
