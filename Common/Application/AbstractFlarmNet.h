// FLARM identity record and the bisection search over a sorted database of
// hex-encoded fixed-length lines.
#pragma once

#include <cstdint>

#include "Common/Application/SettingsImage.h"

// One FLARM identity; also the 64-byte record of the user list.
struct sFlarmNet {
    uint32_t m_uiId;  // aircraft id; 0 = no record
    char m_acPilot[22];
    char m_acCallsign[4];
    char m_acRegistration[8];
    char m_acType[22];
    float m_fFrequency;  // MHz; 0 = unknown

    static constexpr uint32_t c_uiSize = 64;

    void Clear();
    void Encode(uint8_t* pBuf) const { settings::WriteFields(*this, pBuf, c_uiSize); }
    void Decode(const uint8_t* pBuf) { settings::ReadFields(*this, pBuf, c_uiSize); }
    // The image, in order (see SettingsImage.h); a text field is written whole
    // and read terminated at its last byte.
    template <class V, class R>
    static void Fields(V& v, R& r) {
        v.U32(r.m_uiId);
        v.CString(r.m_acPilot);
        v.At(26);
        v.CString(r.m_acCallsign);
        v.CString(r.m_acRegistration);
        v.At(38);
        v.CString(r.m_acType);
        v.At(60);
        v.F32(r.m_fFrequency);
    }
};

class AbstractFlarmNet {
public:
    // Bytes of one line (172 hex digits and the line feed) and of the first line.
    static constexpr uint32_t c_uiLineSize = 173;
    static constexpr uint32_t c_uiHeadSize = 7;

    AbstractFlarmNet();
    virtual ~AbstractFlarmNet() = default;

    // Reads line index into buf, terminated after the bytes read.
    virtual void ReadItem(char* buf, uint32_t index) = 0;
    // Index of the last line; (uint32_t)-1 when there is none.
    virtual uint32_t GetNumberOfItems() = 0;

    // Finds the record of id; false when there is none (out unchanged).
    bool Search(uint32_t id, sFlarmNet& out);

    void DecodeID(char* buf, uint32_t index);
    // Hex pairs of the line buffer to characters in place; the decoded length.
    int DecodeLine();
    void ParseItem(char* line);
    // At most n (and 63) characters of p without trailing blanks, in a static
    // buffer valid until the next call.
    static char* ItemGetString(const char* p, uint32_t n);
    static uint8_t GetByteFromAscii(char c);
    // 0 when the last decoded id equals id, 1 when it is smaller, -1 when larger.
    int8_t CompareID(uint32_t id) const;

protected:
    // Forgets the last lookup and the record count.
    void ClearCache();
    // Takes the file's stamp anew: true while it is the one the last lookup
    // read, unchanged, so that what that lookup found still holds.
    virtual bool RenewStamp() { return true; }
    // Around the reads of one lookup: a reader may hold the file open between them.
    virtual void BeginLookup() {}
    virtual void EndLookup() {}
    // Bisection over the line ids: the line of id, -1 when there is none; the
    // line found stays decoded in m_acBuf.
    int32_t Bisect(uint32_t id);

    sFlarmNet m_sFlarmNet;
    char m_acBuf[183];
    int32_t m_ItemCnt;  // index of the last line as the last lookup read it; -1: none
    uint32_t m_uiOldID;
};
