/*
 * Turns typed values into fixed-width little-endian bytes and back, using whatever Read, Write,
 * Seek and GetPos a subclass gives. Every reading operator seeds its scratch value with the
 * variable's current content, so a read that delivers too few bytes leaves those bytes as they
 * were instead of zeroing them. Strings carry a 16-bit length. Versions and magics are checked
 * right after they are read. ReadLine walks text one byte at a time and steps back over a byte it
 * must leave for the next call.
 */
#include "Common/File/AbstractFile.h"

#include <cstring>
#include <limits>

namespace file {

static_assert(std::numeric_limits<float>::is_iec559, "floats are stored as IEEE 754 single precision");
static_assert(sizeof(float) == sizeof(uint32_t), "float must have 32 bits");

namespace {

// Longest string the signed 16-bit length can describe.
const size_t c_uiMaxString = 32767;

// memcpy copies the bit pattern exactly, without breaking the aliasing rules that a pointer cast
// would break; BitsFloat is the inverse.
uint32_t FloatBits(float f) {
    uint32_t ui;
    std::memcpy(&ui, &f, sizeof ui);
    return ui;
}

float BitsFloat(uint32_t ui) {
    float f;
    std::memcpy(&f, &ui, sizeof f);
    return f;
}

}  // namespace

// Byte i holds bits 8i to 8i+7, so 0x1234 with iBytes 2 becomes 0x34, 0x12; iBytes must lie in
// 1..4 to fit aby.
void AbstractFile::WriteLE(uint32_t uiValue, int iBytes) {
    uint8_t aby[4];
    for (int i = 0; i < iBytes; ++i) {
        aby[i] = uint8_t(uiValue >> (8 * i));
    }
    Write(aby, uint32_t(iBytes));
}

// Bytes that cannot be read keep their old value.
void AbstractFile::ReadLE(uint32_t& uiValue, int iBytes) {
    uint8_t aby[4];
    for (int i = 0; i < iBytes; ++i) {
        aby[i] = uint8_t(uiValue >> (8 * i));
    }
    Read(aby, uint32_t(iBytes));
    uint32_t ui = 0;
    for (int i = 0; i < iBytes; ++i) {
        ui |= uint32_t(aby[i]) << (8 * i);
    }
    uiValue = ui;
}

AbstractFile& AbstractFile::operator<<(uint8_t v) {
    WriteLE(v, 1);
    return *this;
}

AbstractFile& AbstractFile::operator<<(int8_t v) {
    WriteLE(uint8_t(v), 1);
    return *this;
}

AbstractFile& AbstractFile::operator<<(uint16_t v) {
    WriteLE(v, 2);
    return *this;
}

AbstractFile& AbstractFile::operator<<(int16_t v) {
    WriteLE(uint16_t(v), 2);
    return *this;
}

AbstractFile& AbstractFile::operator<<(uint32_t v) {
    WriteLE(v, 4);
    return *this;
}

AbstractFile& AbstractFile::operator<<(int32_t v) {
    WriteLE(uint32_t(v), 4);
    return *this;
}

AbstractFile& AbstractFile::operator<<(float v) {
    WriteLE(FloatBits(v), 4);
    return *this;
}

AbstractFile& AbstractFile::operator<<(bool v) {
    WriteLE(v ? 1u : 0u, 1);
    return *this;
}

AbstractFile& AbstractFile::operator<<(const std::string& s) {
    // Longer strings are cut to 32767 bytes so that the length, read back as int16_t, stays
    // positive; the tail of the string is lost.
    const size_t uiLen = s.size() < c_uiMaxString ? s.size() : c_uiMaxString;
    WriteLE(uint32_t(uiLen), 2);
    if (uiLen > 0) {
        Write(s.data(), uint32_t(uiLen));
    }
    return *this;
}

AbstractFile& AbstractFile::operator>>(uint8_t& v) {
    // Seeding with v means a read that fails leaves v unchanged, because ReadLE keeps every byte
    // Read did not deliver.
    uint32_t ui = v;
    ReadLE(ui, 1);
    v = uint8_t(ui);
    return *this;
}

AbstractFile& AbstractFile::operator>>(int8_t& v) {
    // Going through uint8_t keeps the sign out of the seed: -1 seeds 0xFF, and a read byte 0x80
    // gives -128.
    uint32_t ui = uint8_t(v);
    ReadLE(ui, 1);
    v = int8_t(uint8_t(ui));
    return *this;
}

AbstractFile& AbstractFile::operator>>(uint16_t& v) {
    uint32_t ui = v;
    ReadLE(ui, 2);
    v = uint16_t(ui);
    return *this;
}

AbstractFile& AbstractFile::operator>>(int16_t& v) {
    uint32_t ui = uint16_t(v);
    ReadLE(ui, 2);
    v = int16_t(uint16_t(ui));
    return *this;
}

AbstractFile& AbstractFile::operator>>(uint32_t& v) {
    ReadLE(v, 4);
    return *this;
}

AbstractFile& AbstractFile::operator>>(int32_t& v) {
    uint32_t ui = uint32_t(v);
    ReadLE(ui, 4);
    v = int32_t(ui);
    return *this;
}

AbstractFile& AbstractFile::operator>>(float& v) {
    uint32_t ui = FloatBits(v);
    ReadLE(ui, 4);
    v = BitsFloat(ui);
    return *this;
}

// Any non-zero byte is true.
AbstractFile& AbstractFile::operator>>(bool& v) {
    uint32_t ui = v ? 1u : 0u;
    ReadLE(ui, 1);
    v = ui != 0;
    return *this;
}

AbstractFile& AbstractFile::operator>>(std::string& s) {
    s.clear();
    // A length of zero or below, or a length that could not be read at all, gives the empty
    // string.
    int16_t iLen = 0;
    *this >> iLen;
    if (iLen > 0) {
        s.reserve(size_t(iLen) + 1);
        for (int i = 0; i < iLen; ++i) {
            char ch;
            if (Read(&ch, 1) != 1) {
                break;  // damaged length: stop at the end of the data
            }
            s.push_back(ch);
        }
    }
    return *this;
}

uint16_t AbstractFile::CheckVersion(const char* /*pClass*/, uint16_t uiVerMax) {
    uint16_t uiVer = 0;
    *this >> uiVer;
    // 0 is never a valid version, so a caller can use the result as a flag.
    return (uiVer >= 1 && uiVer <= uiVerMax) ? uiVer : 0;
}

bool AbstractFile::CheckMagic(const char* pcMagic, uint32_t uiMagicSize) {
    if (uiMagicSize > 32 || pcMagic == nullptr) {
        return false;
    }
    // The buffer is zeroed, so bytes a short read leaves out compare as NULs; uiMagicSize 0 reads
    // nothing and always matches.
    char achBuf[33] = {};
    if (uiMagicSize > 0) {
        Read(achBuf, uiMagicSize);
    }
    return std::strncmp(achBuf, pcMagic, uiMagicSize) == 0;
}

uint32_t AbstractFile::ReadUpTo(void* pData, uint32_t uiBytes) {
    uint8_t* pBytes = static_cast<uint8_t*>(pData);
    uint32_t uiHave = 0;
    int32_t iRead = 0;
    // Read may deliver less than was asked for, and the loop ends on 0 or -1, so uiHave counts
    // only bytes really stored.
    while (uiHave < uiBytes && (iRead = Read(pBytes + uiHave, uiBytes - uiHave)) > 0) {
        uiHave += uint32_t(iRead);
    }
    return uiHave;
}

// A saturated position may stand for any beyond it: seeking back from it
// would land elsewhere, so the byte stays read.
bool AbstractFile::StepBack() {
    const uint32_t uiPos = GetPos();
    // Position 0 has no byte before it; a Seek that fails also gives false.
    return uiPos > 0 && uiPos != c_uiSaturated && Seek(uiPos - 1);
}

// CR is dropped wherever it appears, LF ends the line, and a NUL or the end of the data ends the
// text: "ab\r\ncd" gives "ab", then "cd", then null. An empty line gives an empty buffer rather
// than null, so only a call that finds no character at the end returns null.
char* AbstractFile::ReadLine(char* pLineBuf, int iBufSize) {
    if (pLineBuf == nullptr || iBufSize < 1) {
        return nullptr;
    }
    pLineBuf[0] = '\0';
    if (iBufSize == 1) {
        return nullptr;  // no room for a character: never consume
    }
    int iCount = 0;
    while (true) {
        char ch = '\0';
        const bool bRead = Read(&ch, 1) == 1;
        if (!bRead) {
            ch = '\0';
        }
        if (ch == '\0') {
            pLineBuf[iCount] = '\0';
            if (bRead) {
                // Leave the NUL to be read again: it ends the data for every later call.
                StepBack();
            }
            return iCount == 0 ? nullptr : pLineBuf;
        }
        if (ch == '\r') {
            continue;
        }
        if (ch == '\n') {
            pLineBuf[iCount] = '\0';
            return pLineBuf;
        }
        // With iBufSize 3 and "abc\n", the first call returns "ab" and the second returns "c".
        if (iCount == iBufSize - 1) {
            // Buffer full: the character comes again with the next call.
            pLineBuf[iCount] = '\0';
            StepBack();
            return pLineBuf;
        }
        pLineBuf[iCount++] = ch;
    }
}

}  // namespace file
