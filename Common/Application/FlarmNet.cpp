#include "Common/Application/FlarmNet.h"

#include "Common/Format.h"

FlarmNet::FlarmNet() : AbstractFlarmNet(), m_acFileName(), m_stamp(), m_file() {
    common::CopyString(m_acFileName, "0:/FLARM/FLARM.FLN", sizeof m_acFileName);
}

void FlarmNet::SetFileNameSearch(const char* pcFileName) {
    common::CopyString(m_acFileName, pcFileName != nullptr ? pcFileName : "", sizeof m_acFileName);
    m_stamp.Forget();
    ClearCache();
}

void FlarmNet::ReadItem(char* buf, uint32_t index) {
    fat::File own;
    fat::File& f = m_file.IsOpen() ? m_file : own;
    int32_t iRead = -1;
    if ((f.IsOpen() || f.Open(m_acFileName, file::aRead)) && f.Seek(c_uiHeadSize + c_uiLineSize * index)) {
        iRead = f.Read(buf, c_uiLineSize);
    }
    if (iRead < 1) {
        m_stamp.Forget();  // what was not read is not known to be missing
    }
    buf[iRead > 0 ? iRead : 0] = '\0';
}

uint32_t FlarmNet::GetNumberOfItems() {
    fat::File own;
    fat::File& f = m_file.IsOpen() ? m_file : own;
    if (!f.IsOpen() && !f.Open(m_acFileName, file::aRead)) {
        m_stamp.Forget();
        return static_cast<uint32_t>(-1);
    }
    return f.GetSize() / c_uiLineSize - 1;
}

void FlarmNet::BeginLookup() { m_file.Open(m_acFileName, file::aRead); }

void FlarmNet::EndLookup() { m_file.Close(); }

bool FlarmNet::IsUnchanged() {
    return m_stamp.Renew(m_acFileName);
}
