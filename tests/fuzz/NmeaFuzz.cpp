// NMEA data: every line of the bytes goes through the sentence splitter, as
// the serial port hands them over, and every field through the number and
// coordinate readers the sentence readers use.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "Common/Application/ParserNMEA.h"

namespace {

void ReadFields(const std::vector<char>& vLine) {
    // The splitter has put a terminator behind every field.
    for (size_t ui = 0; ui + 1 < vLine.size(); ++ui) {
        if (ui == 0 || vLine[ui - 1] == '\0') {
            const char* pcField = vLine.data() + ui;
            common::ParserNMEA::GetInt(pcField);
            common::ParserNMEA::GetInt(pcField, 2);
            common::ParserNMEA::GetFloat(pcField);
            common::ParserNMEA::GetCoordinate(pcField, 2);
            common::ParserNMEA::GetCoordinate(pcField, 3);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t uiSize) {
    common::ParserNMEA parser;
    std::vector<char> vLine;
    for (size_t ui = 0; ui <= uiSize; ++ui) {
        if (ui < uiSize && pData[ui] != '\n') {
            vLine.push_back(static_cast<char>(pData[ui]));
            continue;
        }
        vLine.push_back('\0');
        parser.Parse(vLine.data());
        ReadFields(vLine);
        vLine.clear();
    }
    return 0;
}
