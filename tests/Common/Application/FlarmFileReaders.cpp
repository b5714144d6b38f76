/*
 * Looks up FLARM identity records by reading the file on every call. FileFlarmNet gives its
 * AbstractFlarmNet base single lines by index, while FileFlarmUserList scans fixed-size binary
 * records and keeps the last decoded one in m_sFlarmNet.
 */
#include "Common/Application/FlarmFileReaders.h"

#include "Common/Fat/File.h"

namespace testsupport {

FileFlarmNet::FileFlarmNet(const char* pcFileName) : m_pcFileName(pcFileName) {}

void FileFlarmNet::ReadItem(char* buf, uint32_t index) {
    fat::File f;
    if (!f.Open(m_pcFileName, file::aRead)) {
        buf[0] = '\0';
        return;
    }
    int32_t iRead = -1;
    if (f.Seek(c_uiHeadSize + c_uiLineSize * index)) {
        iRead = f.Read(buf, c_uiLineSize);
    }
    f.Close();
    // A failed seek leaves iRead at -1, so buf ends up empty, as it does for an index past the
    // end.
    buf[iRead > 0 ? iRead : 0] = '\0';
}

uint32_t FileFlarmNet::GetNumberOfItems() {
    fat::File f;
    if (!f.Open(m_pcFileName, file::aRead)) {
        // All bits set tells the caller the file could not be opened.
        return static_cast<uint32_t>(-1);
    }
    const uint32_t uiSize = f.GetSize();
    f.Close();
    return uiSize / c_uiLineSize - 1;
}

FileFlarmUserList::FileFlarmUserList(const char* pcFileName) : m_pcFileName(pcFileName) {
    m_sFlarmNet.Clear();
}

bool FileFlarmUserList::Search(uint32_t id, sFlarmNet& out) {
    // Id 0 is turned away before the cached record is compared.
    if (id == 0) {
        return false;
    }
    // A repeated id is answered from the last record decoded, without opening the file.
    if (m_sFlarmNet.m_uiId == id) {
        out = m_sFlarmNet;
        return true;
    }
    fat::File f;
    if (!f.Open(m_pcFileName, file::aRead)) {
        return false;
    }
    const uint32_t uiCount = f.GetSize() / sFlarmNet::c_uiSize;
    bool bFound = false;
    for (uint32_t i = 0; i < uiCount && !bFound; ++i) {
        uint8_t abyRec[sFlarmNet::c_uiSize];
        // A short or failed read ends the scan, so a cut record at the end is never decoded.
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

}  // namespace testsupport
