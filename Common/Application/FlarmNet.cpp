/*
 * Reads the FlarmNet file for the lookup logic of its base class. Between BeginLookup and
 * EndLookup every read goes through one held-open file; outside a lookup each call opens its own
 * file for just that call. Any read that fails marks the stamp as not read.
 */
#include "Common/Application/FlarmNet.h"

#include "Common/Format.h"

FlarmNet::FlarmNet() : AbstractFlarmNet(), m_acFileName(), m_stamp(), m_file(), m_bLookup(false) {
    common::CopyString(m_acFileName, "0:/FLARM/FLARM.FLN", sizeof m_acFileName);
}

void FlarmNet::SetFileNameSearch(const char* pcFileName) {
    // A null name becomes empty; forgetting the stamp and clearing the cache make the next lookup
    // read the new file.
    common::CopyString(m_acFileName, pcFileName != nullptr ? pcFileName : "", sizeof m_acFileName);
    m_stamp.Forget();
    ClearCache();
}

fat::File* FlarmNet::Source(fat::File& own) {
    if (m_bLookup) {
        // Inside a lookup no second open is tried.
        return m_file.IsOpen() ? &m_file : nullptr;  // a failed open fails the lookup's reads
    }
    return own.Open(m_acFileName, file::aRead) ? &own : nullptr;
}

void FlarmNet::ReadItem(char* buf, uint32_t index) {
    fat::File own;
    fat::File* pFile = Source(own);
    int32_t iRead = -1;
    // Item index 0 starts right after the head line, at offset c_uiHeadSize.
    if (pFile != nullptr && pFile->Seek(c_uiHeadSize + c_uiLineSize * index)) {
        iRead = pFile->Read(buf, c_uiLineSize);
    }
    if (iRead < 1) {
        m_stamp.NotRead();  // what was not read is not known to be missing
    }
    // The terminator goes after the bytes read, so buf needs c_uiLineSize + 1 bytes; a failed read
    // leaves an empty string.
    buf[iRead > 0 ? iRead : 0] = '\0';
}

uint32_t FlarmNet::GetNumberOfItems() {
    fat::File own;
    fat::File* pFile = Source(own);
    if (pFile == nullptr) {
        m_stamp.NotRead();
        // All bits set tells the caller the file could not be opened.
        return static_cast<uint32_t>(-1);
    }
    return pFile->GetSize() / c_uiLineSize - 1;
}

void FlarmNet::BeginLookup() {
    m_bLookup = true;
    m_file.Open(m_acFileName, file::aRead);
}

void FlarmNet::EndLookup() {
    m_file.Close();
    m_bLookup = false;
}

bool FlarmNet::RenewStamp() {
    return m_stamp.Renew(m_acFileName);
}
