#include "Common/Application/AbstractFlarmNet.h"

#include <cstring>

#include "Common/Format.h"

namespace {

// Decoded positions and widths of the fields of a line.
const uint32_t c_uiIdLen = 6;
const uint32_t c_uiPilotPos = 6, c_uiPilotLen = 21;
const uint32_t c_uiTypePos = 48, c_uiTypeLen = 21;
const uint32_t c_uiRegPos = 69, c_uiRegLen = 7;
const uint32_t c_uiCallPos = 76, c_uiCallLen = 3;
const uint32_t c_uiFreqPos = 79, c_uiFreqLen = 7;

// Id from exactly the first six characters of a decoded line.
uint32_t GetId(const char* pcLine) {
    char acId[c_uiIdLen + 1];
    strncpy(acId, pcLine, c_uiIdLen);
    acId[c_uiIdLen] = '\0';
    return common::HexToUInt32(acId, false);
}

// Hex pairs of a terminated text to characters in place, up to the terminator
// (a lone last digit is dropped); the decoded length.
int DecodeHex(char* pc);

// Latin-1 byte of a decoded line folded to plain ASCII.
char Fold(uint8_t by) {
    if (by < 0x20) {
        return ' ';
    }
    if (by < 0x80) {
        return static_cast<char>(by);
    }
    switch (by) {
        case 0xC4: return 'A';  // A umlaut
        case 0xD6: return 'O';  // O umlaut
        case 0xD8: return 'O';  // O slash
        case 0xDC: return 'U';  // U umlaut
        case 0xDF: return 's';  // sharp s
        case 0xE4: return 'a';  // a umlaut
        case 0xE6: return 'a';  // ae
        case 0xE9: return 'e';  // e acute
        case 0xF3: return 'o';  // o acute
        case 0xF6: return 'o';  // o umlaut
        case 0xF8: return 'o';  // o slash
        case 0xFC: return 'u';  // u umlaut
        default: return '?';
    }
}

int DecodeHex(char* pc) {
    int iOut = 0;
    for (int i = 0; pc[i] != '\0' && pc[i + 1] != '\0'; i += 2) {
        const uint8_t byHigh = common::GetByteFromAscii(pc[i]);
        const uint8_t byLow = common::GetByteFromAscii(pc[i + 1]);
        const uint8_t by = static_cast<uint8_t>((byHigh << 4) | (byLow & 0x0F));
        pc[iOut++] = Fold(by);
    }
    pc[iOut] = '\0';
    return iOut;
}

}  // namespace

void sFlarmNet::Clear() {
    memset(this, 0, sizeof *this);
}

AbstractFlarmNet::AbstractFlarmNet() : m_acBuf(), m_ItemCnt(-1), m_uiOldID(0) {
    m_sFlarmNet.Clear();
}

void AbstractFlarmNet::ClearCache() {
    m_sFlarmNet.Clear();
    m_ItemCnt = -1;
    m_uiOldID = 0;
}

uint8_t AbstractFlarmNet::GetByteFromAscii(char c) {
    return common::GetByteFromAscii(c);
}

int AbstractFlarmNet::DecodeLine() {
    return DecodeHex(m_acBuf);
}

char* AbstractFlarmNet::ItemGetString(const char* p, uint32_t n) {
    static char s_acBuf[64];
    uint32_t i = 0;
    for (; i < n && i < sizeof s_acBuf - 1 && p[i] != '\0'; ++i) {
        s_acBuf[i] = p[i];
    }
    while (i > 0 && s_acBuf[i - 1] == ' ') {
        --i;
    }
    s_acBuf[i] = '\0';
    return s_acBuf;
}

void AbstractFlarmNet::ParseItem(char* line) {
    m_sFlarmNet.Clear();
    // Fields beyond the end of a short line stay empty.
    const size_t uiLen = strlen(line);
    auto Field = [&](uint32_t uiPos, uint32_t uiWidth) {
        return ItemGetString(uiPos < uiLen ? line + uiPos : "", uiWidth);
    };
    m_sFlarmNet.m_uiId = GetId(line);
    common::CopyString(m_sFlarmNet.m_acPilot, Field(c_uiPilotPos, c_uiPilotLen), sizeof m_sFlarmNet.m_acPilot);
    common::CopyString(m_sFlarmNet.m_acType, Field(c_uiTypePos, c_uiTypeLen), sizeof m_sFlarmNet.m_acType);
    common::CopyString(m_sFlarmNet.m_acRegistration, Field(c_uiRegPos, c_uiRegLen),
                       sizeof m_sFlarmNet.m_acRegistration);
    common::CopyString(m_sFlarmNet.m_acCallsign, Field(c_uiCallPos, c_uiCallLen),
                       sizeof m_sFlarmNet.m_acCallsign);
    m_sFlarmNet.m_fFrequency = common::StrToFloat(Field(c_uiFreqPos, c_uiFreqLen));
}

void AbstractFlarmNet::DecodeID(char* buf, uint32_t index) {
    ReadItem(buf, index);
    DecodeLine();
    m_sFlarmNet.m_uiId = GetId(m_acBuf);
}

int8_t AbstractFlarmNet::CompareID(uint32_t id) const {
    if (m_sFlarmNet.m_uiId == id) {
        return 0;
    }
    return m_sFlarmNet.m_uiId < id ? 1 : -1;
}

bool AbstractFlarmNet::Search(uint32_t id, sFlarmNet& out) {
    if (id == 0) {
        return false;  // 0 is no record
    }
    // The stamp first: what the last lookup found holds only for the file it read.
    const bool bSameFile = RenewStamp();
    if (bSameFile && m_uiOldID != 0) {
        if (m_ItemCnt < 0) {
            return false;  // no line to search, as the last lookup found
        }
        if (id == m_uiOldID) {
            if (m_sFlarmNet.m_uiId == id) {
                out = m_sFlarmNet;
                return true;
            }
            return false;
        }
    }
    m_uiOldID = id;

    if (Bisect(id) >= 0) {
        ParseItem(m_acBuf);
        out = m_sFlarmNet;
        return true;
    }
    m_sFlarmNet.Clear();
    common::CopyString(m_sFlarmNet.m_acPilot, "N/A", sizeof m_sFlarmNet.m_acPilot);
    common::CopyString(m_sFlarmNet.m_acCallsign, "N/A", sizeof m_sFlarmNet.m_acCallsign);
    common::CopyString(m_sFlarmNet.m_acRegistration, "N/A", sizeof m_sFlarmNet.m_acRegistration);
    common::CopyString(m_sFlarmNet.m_acType, "N/A", sizeof m_sFlarmNet.m_acType);
    return false;
}

int32_t AbstractFlarmNet::Bisect(uint32_t id) {
    BeginLookup();
    m_ItemCnt = static_cast<int32_t>(GetNumberOfItems());
    int32_t iLow = 0;
    int32_t iHigh = m_ItemCnt;  // negative: nothing to search
    int32_t iFound = -1;
    while (iFound < 0 && iLow <= iHigh) {
        const int32_t iMid = iLow + (iHigh - iLow) / 2;
        DecodeID(m_acBuf, static_cast<uint32_t>(iMid));
        const int8_t iCmp = CompareID(id);
        if (iCmp == 0) {
            iFound = iMid;
        } else if (iCmp > 0) {
            iLow = iMid + 1;
        } else {
            iHigh = iMid - 1;
        }
    }
    EndLookup();
    return iFound;
}
