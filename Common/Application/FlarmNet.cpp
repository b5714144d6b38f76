#include "Common/Application/FlarmNet.h"

#include "Common/Fat/File.h"
#include "Common/Format.h"

FlarmNet::FlarmNet() : AbstractFlarmNet(), m_acFileName() {
    common::CopyString(m_acFileName, "0:/FLARM/FLARM.FLN", sizeof m_acFileName);
}

void FlarmNet::SetFileNameSearch(const char* pcFileName) {
    common::CopyString(m_acFileName, pcFileName != nullptr ? pcFileName : "", sizeof m_acFileName);
    ClearCache();
}

void FlarmNet::ReadItem(char* buf, uint32_t index) {
    fat::File f;
    if (!f.Open(m_acFileName, file::aRead)) {
        buf[0] = '\0';  // nothing read: an empty line
        return;
    }
    int32_t iRead = -1;
    if (f.Seek(c_uiHeadSize + c_uiLineSize * index)) {
        iRead = f.Read(buf, c_uiLineSize);
    }
    f.Close();
    buf[iRead > 0 ? iRead : 0] = '\0';
}

uint32_t FlarmNet::GetNumberOfItems() {
    fat::File f;
    if (!f.Open(m_acFileName, file::aRead)) {
        return static_cast<uint32_t>(-1);
    }
    const uint32_t uiSize = f.GetSize();
    f.Close();
    return uiSize / c_uiLineSize - 1;
}
