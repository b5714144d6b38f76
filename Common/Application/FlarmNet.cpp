#include "Common/Application/FlarmNet.h"

#include <algorithm>

#include "Common/Format.h"

namespace {

// Lines read at once while the ids are collected.
const uint32_t c_uiLinesPerRead = 64;

}  // namespace

FlarmNet::FlarmNet(uint32_t uiMaxIndexed)
    : AbstractFlarmNet(), m_acFileName(), m_uiMaxIndexed(uiMaxIndexed), m_file(), m_uiFileSize(0), m_vId() {
    common::CopyString(m_acFileName, "0:/FLARM/FLARM.FLN", sizeof m_acFileName);
}

void FlarmNet::SetFileNameSearch(const char* pcFileName) {
    common::CopyString(m_acFileName, pcFileName != nullptr ? pcFileName : "", sizeof m_acFileName);
    CloseIndex();
    ClearCache();
}

void FlarmNet::ReadItem(char* buf, uint32_t index) {
    int32_t iRead = -1;
    if (m_file.IsOpen()) {
        if (m_file.Seek(c_uiHeadSize + c_uiLineSize * index)) {
            iRead = m_file.Read(buf, c_uiLineSize);
        }
    } else {
        fat::File f;
        if (!f.Open(m_acFileName, file::aRead)) {
            buf[0] = '\0';  // nothing read: an empty line
            return;
        }
        if (f.Seek(c_uiHeadSize + c_uiLineSize * index)) {
            iRead = f.Read(buf, c_uiLineSize);
        }
        f.Close();
    }
    buf[iRead > 0 ? iRead : 0] = '\0';
}

uint32_t FlarmNet::GetNumberOfItems() {
    if (!UpdateIndex()) {
        return static_cast<uint32_t>(-1);
    }
    return m_uiFileSize / c_uiLineSize - 1;
}

uint32_t FlarmNet::GetItemId(uint32_t index) {
    if (index < m_vId.size()) {
        return m_vId[index];
    }
    return AbstractFlarmNet::GetItemId(index);
}

bool FlarmNet::Reload() {
    CloseIndex();
    return true;
}

void FlarmNet::CloseIndex() {
    m_file.Close();
    m_uiFileSize = 0;
    std::vector<uint32_t>().swap(m_vId);
}

bool FlarmNet::UpdateIndex() {
    if (m_file.IsOpen() && m_file.GetSize() == m_uiFileSize) {
        return true;
    }
    CloseIndex();
    if (!m_file.Open(m_acFileName, file::aRead)) {
        return false;
    }
    m_uiFileSize = m_file.GetSize();
    // Lines 0 to size / 173 - 1 are probed (GetNumberOfItems), the last one
    // possibly cut short.
    const uint32_t uiLines = m_uiFileSize / c_uiLineSize;
    if (uiLines > m_uiMaxIndexed) {
        return true;  // each probe reads its line
    }
    m_vId.resize(uiLines);
    std::vector<char> vBuf(c_uiLineSize * c_uiLinesPerRead);
    for (uint32_t uiFirst = 0; uiFirst < uiLines; uiFirst += c_uiLinesPerRead) {
        const uint32_t uiCount = std::min(c_uiLinesPerRead, uiLines - uiFirst);
        int32_t iRead = -1;
        if (m_file.Seek(c_uiHeadSize + c_uiLineSize * uiFirst)) {
            iRead = m_file.Read(vBuf.data(), c_uiLineSize * uiCount);
        }
        const uint32_t uiRead = iRead > 0 ? static_cast<uint32_t>(iRead) : 0;
        for (uint32_t i = 0; i < uiCount; ++i) {
            const uint32_t uiPos = c_uiLineSize * i;
            const uint32_t uiLen = uiRead > uiPos ? uiRead - uiPos : 0;
            m_vId[uiFirst + i] = GetLineId(vBuf.data() + uiPos, uiLen);
        }
    }
    return true;
}
