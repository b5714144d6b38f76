#include "simulator/SimpleLogger.h"

#include <cstring>

#include "Common/CRC/CRC32.h"
#include "Common/Fat/CommitFile.h"
#include "Common/Fat/Fat.h"

namespace model {

const char* const SimpleLogger::c_pcFile = "0:/logData.dat";
const char* const SimpleLogger::c_pcTempFile = "0:/logData.tmp";

SimpleLogger::SimpleLogger() { Clear(); }

void SimpleLogger::Clear() {
    fTakeoffLatitude = 0.0f;
    fTakeoffLongitude = 0.0f;
    fTakeoffAltitude = 0.0f;
    iTakeoffJD = 0;
    uiTakeoffTime = 0;
    bIsFlying = 0;
    bIsValid = 0;
    std::memset(byFree, 0, sizeof byFree);
    std::memset(alogbookItem, 0, sizeof alogbookItem);
    uiCrc = 0;
}

uint32_t SimpleLogger::ComputeCrc() const {
    uint8_t abyImage[c_uiSize];
    Encode(abyImage);
    return common::CRC32::Calc(abyImage, int(c_uiCrcOffset));
}

void SimpleLogger::ReadData() {
    Clear();
    fat::Delete(c_pcTempFile);  // what a save cut short by a crash left
    uint8_t abyImage[c_uiSize];
    fat::File file;
    if (!file.Open(c_pcFile, file::aRead)) {
        return;
    }
    const bool bRead = file.Read(abyImage, sizeof abyImage) == int32_t(sizeof abyImage);
    file.Close();
    if (!bRead) {
        return;  // a short file is damaged
    }
    Decode(abyImage);
    if (common::CRC32::Calc(abyImage, int(c_uiCrcOffset)) != uiCrc) {
        Clear();
        return;
    }
    bIsValid = 1;
}

bool SimpleLogger::Burn() {
    uiCrc = ComputeCrc();
    uint8_t abyImage[c_uiSize];
    Encode(abyImage);
    fat::File file;
    if (!file.Open(c_pcTempFile, file::aWriteNew)) {
        return false;
    }
    const bool bWritten = file.Write(abyImage, sizeof abyImage) == int32_t(sizeof abyImage);
    return core::CommitFile(file, c_pcTempFile, c_pcFile, bWritten);
}

bool SimpleLogger::AddNewFlightToLogbook(int iJd, uint32_t uiTakeoff, uint32_t uiDuration) {
    for (size_t ui = c_uiItems - 1; ui > 0; --ui) {
        alogbookItem[ui] = alogbookItem[ui - 1];
    }
    alogbookItem[0].uiFlightIndex = 0;
    alogbookItem[0].iTakeoffDate = iJd;
    alogbookItem[0].uiTakeoffTime = uiTakeoff;
    alogbookItem[0].uiDuration = uiDuration;
    return Burn();
}

bool SimpleLogger::DeleteLogbook() {
    std::memset(alogbookItem, 0, sizeof alogbookItem);
    return Burn();
}

}  // namespace model
