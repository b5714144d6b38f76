/*
 * Tests for the logger's fixed binary records, the file-name check and the default answers of the
 * logger base class. MakeInfo fills every FlightInfo field with a distinct value. Encode writes it
 * into a 108-byte buffer, which is checked field by field and then against a full hex image; a
 * Decode/Encode round trip must give back the same bytes. LoggerInfo is checked for a CRC over its
 * first ten bytes. BareLogger is used through the base-class reference to read the base defaults.
 */
#include "Common/Application/AbstractLogger.h"

#include <gtest/gtest.h>

#include <cstring>

#include "support/BareLogger.h"
#include "support/ImagePins.h"

namespace {

// Each field gets a value unlike its neighbours, so a field written at the wrong offset shows up
// as a mismatch. The name fills all 12 bytes of its field without a terminator, which checks that
// neither Encode nor Decode depends on one.
igclogger::FlightInfo MakeInfo() {
    igclogger::FlightInfo f;
    f.Clear();
    f.uiFlightID = 0x0102;
    std::memcpy(f.acIGCFileName, "51HXABC1", 8);
    f.uiDate = 0x00256F2D;
    f.uiTakeOff = 36900;
    f.uiLanding = 43500;
    std::memcpy(f.acName, "Maximiliana1", 12);  // full field, no terminator
    std::memcpy(f.acSurname, "100%", 4);
    std::memcpy(f.acRegNr, "D-1234", 6);
    std::memcpy(f.acCompId, "QK", 2);
    f.iMinGforce = -15;
    f.iMaxGforce = 32;
    f.uiMaxALT = 2345;
    f.uiMaxIAS = 187;
    // The test expects this free byte at offset 105 of the encoding.
    f.m_abyFree[15] = 0x5A;
    return f;
}

TEST(FlightInfo, EncodesEveryFieldAtItsOffset) {
    const igclogger::FlightInfo f = MakeInfo();
    uint8_t aby[108];
    // Every byte starts as 0xEE, so any byte that Encode leaves unwritten would make the full hex
    // comparison below fail.
    std::memset(aby, 0xEE, sizeof aby);
    f.Encode(aby);
    // 0x0102 is stored little-endian, low byte first.
    EXPECT_EQ(aby[0], 0x02);
    EXPECT_EQ(aby[1], 0x01);
    // Nine bytes are compared, so the 8-character file name must be followed by a zero byte.
    EXPECT_EQ(std::memcmp(aby + 2, "51HXABC1\0", 9), 0);
    EXPECT_EQ(aby[32], 0x2D);
    EXPECT_EQ(aby[34], 0x25);
    // Only the low two bytes are read here. The next field starts at 40, so this field spans bytes
    // 36 to 39.
    EXPECT_EQ(aby[36] | (aby[37] << 8), 36900);
    EXPECT_EQ(aby[40] | (aby[41] << 8), 43500);
    EXPECT_EQ(std::memcmp(aby + 44, "Maximiliana1", 12), 0);
    EXPECT_EQ(std::memcmp(aby + 56, "100%", 4), 0);
    EXPECT_EQ(std::memcmp(aby + 68, "D-1234", 6), 0);
    EXPECT_EQ(std::memcmp(aby + 76, "QK", 2), 0);
    EXPECT_EQ(static_cast<int8_t>(aby[84]), -15);
    EXPECT_EQ(aby[85], 32);
    EXPECT_EQ(aby[86] | (aby[87] << 8), 2345);
    EXPECT_EQ(aby[88] | (aby[89] << 8), 187);
    EXPECT_EQ(aby[105], 0x5A);
    EXPECT_EQ(aby[106], 0);
    EXPECT_EQ(aby[107], 0);
    // The whole 108-byte image is fixed here, including padding and the zero fill between fields.
    EXPECT_EQ(testsupport::Hex(aby, sizeof aby), 
              "02013531485841424331000000000000000000000000000000000000000000002d6f250024900000eca900004d6178696d696c69616e6131313030250000000000000000442d313233340000514b000000000000f1202909bb000000000000000000000000000000005a0000");

    igclogger::FlightInfo back;
    // Decoding and encoding again must reproduce every byte, and the unterminated 12-character
    // name must survive intact.
    back.Decode(aby);
    uint8_t abyAgain[108];
    back.Encode(abyAgain);
    EXPECT_EQ(std::memcmp(aby, abyAgain, sizeof aby), 0);
    EXPECT_EQ(std::memcmp(back.acName, "Maximiliana1", 12), 0);
}

TEST(LoggerInfo, CrcCoversTheFirstTenBytes) {
    igclogger::LoggerInfo info;
    info.Clear();
    EXPECT_TRUE(info.IsCrcValid());  // twelve zero bytes pass and read as not flying
    info.jdLastLogFileDate = 2457024;
    info.uiTakeoffTime = 36000;
    info.byIsFlying = 1;
    info.byDailyFlightNr = 3;
    // Fields were changed but the CRC was not recomputed, so the check must fail until ComputeCrc
    // is stored in uiCrc.
    EXPECT_FALSE(info.IsCrcValid());
    info.uiCrc = info.ComputeCrc();
    EXPECT_TRUE(info.IsCrcValid());

    uint8_t aby[12];
    info.Encode(aby);
    EXPECT_EQ(aby[8], 1);
    EXPECT_EQ(aby[9], 3);
    EXPECT_EQ(aby[10] | (aby[11] << 8), info.uiCrc);
    EXPECT_EQ(testsupport::Hex(aby, sizeof aby), "c07d2500a08c00000103911b");
    // Setting the top bit of any one of bytes 0 to 9 must break the CRC, which sits in bytes 10
    // and 11.
    for (int i = 0; i < 10; ++i) {
        uint8_t abyBad[12];
        std::memcpy(abyBad, aby, sizeof aby);
        abyBad[i] ^= 0x80;
        igclogger::LoggerInfo bad;
        bad.Decode(abyBad);
        EXPECT_FALSE(bad.IsCrcValid()) << "byte " << i;
    }
}

// The second argument is the field size. Empty names, path separators, "..", a drive colon and
// control characters are all rejected.
TEST(IsPlainFileName, AcceptsOnlyNamesInsideTheirFolder) {
    EXPECT_TRUE(igclogger::IsPlainFileName("51HXABC1", 30));
    EXPECT_TRUE(igclogger::IsPlainFileName("2015-12-25-QKE-QEW-03", 30));
    const char* const apcBad[] = {"", "a/b", "..", "../x", "a..", "a\\b", "C:x", "a\x01"};
    for (const char* pc : apcBad) {
        EXPECT_FALSE(igclogger::IsPlainFileName(pc, 30)) << pc;
    }
    char acFull[30];
    std::memset(acFull, 'x', sizeof acFull);  // no terminator within the field
    // A name that fills the whole field, with no terminator, is rejected rather than read past the
    // end.
    EXPECT_FALSE(igclogger::IsPlainFileName(acFull, sizeof acFull));
    EXPECT_FALSE(igclogger::IsPlainFileName(nullptr, 30));
}

using testsupport::BareLogger;

// A fresh BareLogger is not running, has zero end timeout and has a cleared current record and
// state. Through the base reference, RemoveFlightFromLogbook and IsInitialized return false, while
// EmptyLogbook and SetEvent return true. Start alone makes IsRunning true.
TEST(AbstractLogger, StartsClearedWithTheBaseAnswers) {
    BareLogger logger;
    EXPECT_FALSE(logger.IsRunning());
    EXPECT_EQ(logger.GetEndTimeout(), 0);
    EXPECT_EQ(logger.Current().uiDate, 0u);
    EXPECT_EQ(logger.Current().acIGCFileName[0], '\0');
    EXPECT_EQ(logger.State().byIsFlying, 0);

    igclogger::AbstractLogger& base = logger;
    EXPECT_FALSE(base.RemoveFlightFromLogbook(0));
    EXPECT_FALSE(base.IsInitialized());
    EXPECT_TRUE(base.EmptyLogbook());
    EXPECT_TRUE(base.SetEvent(3));
    logger.Start();
    EXPECT_TRUE(base.IsRunning());
}

}  // namespace
