#include "simulator/SimpleLogger.h"

#include <cstring>

#include "Common/Application/SettingsImage.h"
#include "Common/CRC/CRC32.h"
#include "Common/Fat/Fat.h"
#include "Common/Fat/ReplaceFile.h"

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

void SimpleLogger::Encode(uint8_t (&abyImage)[c_uiSize]) const {
    settings::ImageWriter w(abyImage, c_uiSize);
    w.F32(fTakeoffLatitude);
    w.F32(fTakeoffLongitude);
    w.F32(fTakeoffAltitude);
    w.U32(iTakeoffJD);
    w.U32(uiTakeoffTime);
    w.U8(bIsFlying);
    w.U8(bIsValid);
    w.At(22);
    w.Bytes(byFree, sizeof byFree);
    w.At(c_uiItemsOffset);
    for (const SimpleLogbookItem& item : alogbookItem) {
        w.U32(item.uiFlightIndex);
        w.I32(item.iTakeoffDate);
        w.U32(item.uiTakeoffTime);
        w.U32(item.uiDuration);
    }
    w.At(c_uiCrcOffset);
    w.U32(uiCrc);
    w.At(c_uiSize);
}

void SimpleLogger::Decode(const uint8_t (&abyImage)[c_uiSize]) {
    settings::ImageReader r(abyImage, c_uiSize);
    fTakeoffLatitude = r.F32();
    fTakeoffLongitude = r.F32();
    fTakeoffAltitude = r.F32();
    iTakeoffJD = r.U32();
    uiTakeoffTime = r.U32();
    bIsFlying = r.U8();
    bIsValid = r.U8();
    r.At(22);
    r.Bytes(byFree, sizeof byFree);
    r.At(c_uiItemsOffset);
    for (SimpleLogbookItem& item : alogbookItem) {
        item.uiFlightIndex = r.U32();
        item.iTakeoffDate = r.I32();
        item.uiTakeoffTime = r.U32();
        item.uiDuration = r.U32();
    }
    r.At(c_uiCrcOffset);
    uiCrc = r.U32();
    r.At(c_uiSize);
}

uint32_t SimpleLogger::ComputeCrc() const {
    uint8_t abyImage[c_uiSize];
    Encode(abyImage);
    return common::CRC32::Calc(abyImage, int(c_uiCrcOffset));
}

void SimpleLogger::ReadData() {
    Clear();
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
    const uint32_t uiStored = uint32_t(abyImage[c_uiCrcOffset]) | (uint32_t(abyImage[c_uiCrcOffset + 1]) << 8) |
                              (uint32_t(abyImage[c_uiCrcOffset + 2]) << 16) |
                              (uint32_t(abyImage[c_uiCrcOffset + 3]) << 24);
    if (common::CRC32::Calc(abyImage, int(c_uiCrcOffset)) != uiStored) {
        return;
    }
    Decode(abyImage);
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

void SimpleLogger::AddNewFlightToLogbook(int iJd, uint32_t uiTakeoff, uint32_t uiDuration) {
    for (size_t ui = c_uiItems - 1; ui > 0; --ui) {
        alogbookItem[ui] = alogbookItem[ui - 1];
    }
    alogbookItem[0].uiFlightIndex = 0;
    alogbookItem[0].iTakeoffDate = iJd;
    alogbookItem[0].uiTakeoffTime = uiTakeoff;
    alogbookItem[0].uiDuration = uiDuration;
    Burn();
}

void SimpleLogger::DeleteLogbook() {
    std::memset(alogbookItem, 0, sizeof alogbookItem);
    Burn();
}

}  // namespace model
