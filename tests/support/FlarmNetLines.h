// Lines of the FlarmNet database as the tests and benchmarks write them: the
// fields blank-padded to their widths, each character as two hex digits, a
// line feed at the end.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

namespace testsupport {

// Each byte of s as two upper-case hex digits.
inline std::string HexDigits(const std::string& s) {
    static const char c_acDigit[] = "0123456789ABCDEF";
    std::string r;
    r.reserve(2 * s.size());
    for (unsigned char ch : s) {
        r += c_acDigit[ch >> 4];
        r += c_acDigit[ch & 15];
    }
    return r;
}

// s cut or blank-padded to n characters.
inline std::string PadField(const std::string& s, size_t n) {
    std::string r = s.substr(0, n);
    r.resize(n, ' ');
    return r;
}

// The id field of a line: six hex digits.
inline std::string FlarmNetId(uint32_t uiId) {
    char acId[16];
    std::snprintf(acId, sizeof acId, "%06X", unsigned(uiId));
    return acId;
}

// One encoded line with its line feed.
inline std::string FlarmNetLine(const std::string& sId, const std::string& sPilot, const std::string& sType,
                                const std::string& sReg, const std::string& sCall, const std::string& sFreq) {
    return HexDigits(PadField(sId, 6) + PadField(sPilot, 21) + PadField("HOME", 21) + PadField(sType, 21) +
                     PadField(sReg, 7) + PadField(sCall, 3) + PadField(sFreq, 7)) +
           "\n";
}

}  // namespace testsupport
