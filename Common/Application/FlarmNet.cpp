#include "Common/Application/FlarmNet.h"

#include "Common/Format.h"

FlarmNet::FlarmNet() : AbstractFlarmNet(), m_acFileName(), m_stamp() {
    common::CopyString(m_acFileName, "0:/FLARM/FLARM.FLN", sizeof m_acFileName);
}

void FlarmNet::SetFileNameSearch(const char* pcFileName) {
    common::CopyString(m_acFileName, pcFileName != nullptr ? pcFileName : "", sizeof m_acFileName);
    m_stamp.Forget();
    ClearCache();
}

void FlarmNet::ReadItem(char* buf, uint32_t index) {
    int32_t iRead = -1;
    fat::File f;
    if (f.Open(m_acFileName, file::aRead)) {
        if (f.Seek(c_uiHeadSize + c_uiLineSize * index)) {
            iRead = f.Read(buf, c_uiLineSize);
        }
        f.Close();
    }
    if (iRead < 1) {
        m_stamp.Forget();  // what was not read is not known to be missing
    }
    buf[iRead > 0 ? iRead : 0] = '\0';
}

uint32_t FlarmNet::GetNumberOfItems() {
    fat::File f;
    if (!f.Open(m_acFileName, file::aRead)) {
        m_stamp.Forget();
        return static_cast<uint32_t>(-1);
    }
    return f.GetSize() / c_uiLineSize - 1;
}

bool FlarmNet::IsUnchanged() {
    return m_stamp.Renew(m_acFileName);
}
