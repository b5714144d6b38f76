// Pins the images of the logbook entry, the recorder state, the update package
// headers, the FLARM user list record and the simulator's logbook (see
// ImagePins.h); the tests of each record pin a filled image byte for byte. The
// checksums were taken from the field-by-field codecs: every file written
// before reads and writes back the same.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "Common/Application/AbstractFlarmNet.h"
#include "Common/Application/AbstractLogger.h"
#include "Common/Application/UpdateHelper.h"
#include "simulator/SimpleLogger.h"
#include "support/ImagePins.h"

namespace {

using igclogger::FlightInfo;
using igclogger::LoggerInfo;
using model::SimpleLogger;
using update::FileHeader;
using update::UpdateHeader;

// A record cleared by Clear, written and read over c_uiSize bytes.
template <class R>
struct Cleared {
    static constexpr size_t c_uiSize = R::c_uiSize;
    static void Initialize(R& r) { r.Clear(); }
    static void Encode(const R& r, uint8_t* p) {
        uint8_t aby[c_uiSize];
        r.Encode(aby);
        std::memcpy(p, aby, c_uiSize);
    }
    static void Decode(R& r, const uint8_t* p) {
        uint8_t aby[c_uiSize];
        std::memcpy(aby, p, c_uiSize);
        r.Decode(aby);
    }
};

template <class R>
void ExpectPinned(const testsupport::ImagePin& pin) {
    testsupport::ExpectImagePinned<R, Cleared<R>>(pin);
}

TEST(RecordImageTest, EveryRecordImageStaysAsStored) {
    // clang-format off
    ExpectPinned<FlightInfo>({"FlightInfo", {0x3FCE55DE, 0x58390206, 0x7B2527CC, 0x41A7211E}});
    ExpectPinned<LoggerInfo>({"LoggerInfo", {0x12DCFA0A, 0x601A6E66, 0xECEE5516, 0x357B30AF}});
    ExpectPinned<UpdateHeader>({"UpdateHeader", {0xF90C08D3, 0x799534AD, 0xA784883C, 0x292CB4B7}});
    ExpectPinned<FileHeader>({"FileHeader", {0xC266F87E, 0x16869D77, 0x57108071, 0x8AE8E59A}});
    ExpectPinned<sFlarmNet>({"sFlarmNet", {0xA333A0E0, 0x84516A44, 0xA8B79BAB, 0xBAFEE5EC}});
    ExpectPinned<SimpleLogger>({"SimpleLogger", {0x7FADB0B4, 0x751164A7, 0x8A775FEE, 0xD979CFA9}});
    // clang-format on
}

}  // namespace
