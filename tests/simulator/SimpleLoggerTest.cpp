#include "simulator/SimpleLogger.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "Common/CRC/CRC32.h"
#include "Common/Fat/FaultHook.h"
#include "support/ImagePins.h"
#include "support/TempWorkDir.h"
#include "tests/Common/Application/StorageFaults.h"
#include "tests/Common/Fat/VolumeFiles.h"

namespace {

namespace fs = std::filesystem;
using volumetest::HostExists;
using volumetest::ReadHost;
using volumetest::WriteHost;

const char* const c_pcHostFile = "internal/logData.dat";

uint32_t U32At(const std::string& s, size_t uiPos) {
    return uint32_t(uint8_t(s[uiPos])) | (uint32_t(uint8_t(s[uiPos + 1])) << 8) |
           (uint32_t(uint8_t(s[uiPos + 2])) << 16) | (uint32_t(uint8_t(s[uiPos + 3])) << 24);
}

void FillTakeoff(model::SimpleLogger& log) {
    log.fTakeoffLatitude = 0.807151f;
    log.fTakeoffLongitude = 0.265722f;
    log.fTakeoffAltitude = 244.5f;
    log.iTakeoffJD = 2457024;
    log.uiTakeoffTime = 36000;
    log.bIsFlying = 1;
}

// Stores three flights, 600 s, 1200 s and 1800 s, the last newest.
void StoreThreeFlights() {
    model::SimpleLogger log;
    FillTakeoff(log);
    for (uint32_t ui = 1; ui <= 3; ++ui) {
        ASSERT_TRUE(log.AddNewFlightToLogbook(2457000 + int(ui), 36000, 600 * ui));
    }
}

TEST(SimpleLogger, StoresItsFieldsAtTheirOffsets) {
    model::SimpleLogger log;
    FillTakeoff(log);
    log.alogbookItem[0] = {0, 2457024, 36000, 3600};
    log.alogbookItem[49] = {0, 2457000, 1, 2};
    log.uiCrc = 0xAABBCCDD;
    uint8_t aby[892];
    log.Encode(aby);
    float f;
    std::memcpy(&f, aby + 8, 4);
    EXPECT_EQ(f, 244.5f);
    EXPECT_EQ(aby[12] | (aby[13] << 8) | (aby[14] << 16), 2457024);
    EXPECT_EQ(aby[16] | (aby[17] << 8), 36000);
    EXPECT_EQ(aby[20], 1);
    EXPECT_EQ(aby[21], 0);
    EXPECT_EQ(aby[88 + 4] | (aby[89 + 4] << 8) | (aby[90 + 4] << 16), 2457024);
    EXPECT_EQ(aby[88 + 12] | (aby[89 + 12] << 8), 3600);
    EXPECT_EQ(aby[88 + 49 * 16 + 8], 1);
    EXPECT_EQ(aby[888], 0xDD);
    EXPECT_EQ(aby[891], 0xAA);
    // Byte for byte: the head with the first flight, the last flight and the
    // checksum; the flights between are zero.
    EXPECT_EQ(testsupport::Hex(aby, 104), 
              "73a14e3fb70c883e00807443c07d2500a08c0000010000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000c07d2500a08c0000100e0000");
    EXPECT_EQ(testsupport::Hex(aby + 872, 20), "00000000a87d25000100000002000000ddccbbaa");
    EXPECT_EQ(testsupport::Hex(aby + 104, 768), std::string(2 * 768, '0'));
}

TEST(SimpleLogger, SurvivesARestartWithItsChecksum) {
    testsupport::TempWorkDir dir;
    {
        model::SimpleLogger log;
        FillTakeoff(log);
        ASSERT_TRUE(log.Burn());
        log.AddNewFlightToLogbook(2457024, 36000, 4000);
        log.AddNewFlightToLogbook(2457025, 40000, 5000);
    }
    const std::string sFile = ReadHost(dir.Path() / c_pcHostFile);
    ASSERT_EQ(sFile.size(), 892u);
    EXPECT_EQ(U32At(sFile, 888), common::CRC32::Calc(sFile.data(), 888));
    EXPECT_FALSE(HostExists(dir.Path() / "internal/logData.tmp"));

    model::SimpleLogger log;
    log.ReadData();
    EXPECT_EQ(log.bIsValid, 1);
    EXPECT_EQ(log.fTakeoffLatitude, 0.807151f);
    EXPECT_EQ(log.fTakeoffAltitude, 244.5f);
    EXPECT_EQ(log.iTakeoffJD, 2457024u);
    EXPECT_EQ(log.bIsFlying, 1);
    EXPECT_EQ(log.alogbookItem[0].iTakeoffDate, 2457025);
    EXPECT_EQ(log.alogbookItem[0].uiDuration, 5000u);
    EXPECT_EQ(log.alogbookItem[1].uiTakeoffTime, 36000u);
    EXPECT_EQ(log.alogbookItem[2].iTakeoffDate, 0);

    // The record is written with its current bIsValid, under the checksum.
    ASSERT_TRUE(log.Burn());
    const std::string sAgain = ReadHost(dir.Path() / c_pcHostFile);
    EXPECT_EQ(sAgain[21], 1);
    EXPECT_EQ(U32At(sAgain, 888), common::CRC32::Calc(sAgain.data(), 888));
    model::SimpleLogger again;
    again.ReadData();
    EXPECT_EQ(again.bIsValid, 1);
    EXPECT_EQ(again.alogbookItem[1].uiDuration, 4000u);
}

TEST(SimpleLogger, DamagedMissingOrShortFileGivesAnEmptyRecord) {
    testsupport::TempWorkDir dir;
    model::SimpleLogger log;
    FillTakeoff(log);
    log.AddNewFlightToLogbook(2457024, 36000, 4000);
    const std::string sGood = ReadHost(dir.Path() / c_pcHostFile);

    auto expectEmpty = [](const char* pcCase) {
        model::SimpleLogger read;
        read.fTakeoffAltitude = 99.0f;  // must be cleared
        EXPECT_TRUE(read.ReadData()) << pcCase;  // nothing usable stored: the next save replaces it
        uint8_t aby[892];
        read.Encode(aby);
        uint8_t abyZero[892] = {};
        EXPECT_EQ(std::memcmp(aby, abyZero, sizeof aby), 0) << pcCase;
    };
    for (size_t uiPos : {0u, 20u, 21u, 87u, 88u, 500u, 887u, 888u, 891u}) {
        std::string sBad = sGood;
        sBad[uiPos] = char(sBad[uiPos] ^ 0x04);
        WriteHost(dir.Path() / c_pcHostFile, sBad);
        expectEmpty(("byte " + std::to_string(uiPos)).c_str());
    }
    WriteHost(dir.Path() / c_pcHostFile, sGood.substr(0, 891));
    expectEmpty("short");
    WriteHost(dir.Path() / c_pcHostFile, "");
    expectEmpty("empty");
    fs::remove(dir.Path() / c_pcHostFile);
    expectEmpty("missing");
}

// A logbook that is there but cannot be opened or read is kept: no save
// writes over it, and once it reads, what this run recorded goes in front of
// what it holds.
TEST(SimpleLogger, ALogbookThatCannotBeReadIsNeverWrittenOver) {
    struct Case {
        const char* pcName;
        void (*pfnArm)(uint32_t);
    };
    const Case aCase[] = {{"open fails", fat::fault::ArmOpen}, {"read fails", fat::fault::ArmRead}};
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.pcName);
        testsupport::TempWorkDir dir;
        StoreThreeFlights();
        const std::string sStored = ReadHost(dir.Path() / c_pcHostFile);

        model::SimpleLogger log;
        c.pfnArm(1);
        EXPECT_FALSE(log.ReadData());
        EXPECT_TRUE(log.IsUnread());
        EXPECT_EQ(log.alogbookItem[0].uiDuration, 0u);
        // A landing while it still cannot be read: refused, the file as it was.
        c.pfnArm(1);
        EXPECT_FALSE(log.AddNewFlightToLogbook(2457004, 40000, 2400));
        fat::fault::Disarm();
        EXPECT_EQ(ReadHost(dir.Path() / c_pcHostFile), sStored);
        EXPECT_FALSE(HostExists(dir.Path() / "internal/logData.tmp"));

        // The next landing reads it: the two flights of this run, then the three stored.
        ASSERT_TRUE(log.AddNewFlightToLogbook(2457005, 41000, 3000));
        EXPECT_FALSE(log.IsUnread());
        model::SimpleLogger read;
        ASSERT_TRUE(read.ReadData());
        const uint32_t auiDurations[] = {3000, 2400, 1800, 1200, 600, 0};
        for (size_t ui = 0; ui < 6; ++ui) {
            EXPECT_EQ(read.alogbookItem[ui].uiDuration, auiDurations[ui]) << "flight " << ui;
        }
        EXPECT_EQ(read.iTakeoffJD, 2457024u);  // the stored take-off: this run had none
        EXPECT_EQ(read.fTakeoffAltitude, 244.5f);
        EXPECT_EQ(read.bIsValid, 1);
    }
}

// A take-off of this run stays when the stored logbook is read at its save.
TEST(SimpleLogger, ATakeoffSavedOnceTheLogbookReadsKeepsTheStoredFlights) {
    testsupport::TempWorkDir dir;
    {
        model::SimpleLogger log;
        ASSERT_TRUE(log.AddNewFlightToLogbook(2457001, 36000, 600));
    }
    model::SimpleLogger log;
    fat::fault::ArmRead(1);
    EXPECT_FALSE(log.ReadData());
    fat::fault::Disarm();
    ASSERT_TRUE(log.Takeoff(2457030, 50000, 300.0f, 0.26f, 0.8f));
    EXPECT_EQ(log.alogbookItem[0].uiDuration, 600u);
    model::SimpleLogger read;
    ASSERT_TRUE(read.ReadData());
    EXPECT_EQ(read.iTakeoffJD, 2457030u);
    EXPECT_EQ(read.uiTakeoffTime, 50000u);
    EXPECT_EQ(read.bIsFlying, 1);
    EXPECT_EQ(read.alogbookItem[0].uiDuration, 600u);
    EXPECT_EQ(read.alogbookItem[1].uiDuration, 0u);

    // Clearing the logbook meanwhile clears the stored flights too; the take-off stays.
    model::SimpleLogger clearing;
    fat::fault::ArmOpen(1);
    EXPECT_FALSE(clearing.ReadData());
    fat::fault::Disarm();
    ASSERT_TRUE(clearing.DeleteLogbook());
    ASSERT_TRUE(read.ReadData());
    EXPECT_EQ(read.alogbookItem[0].uiDuration, 0u);
    EXPECT_EQ(read.iTakeoffJD, 2457030u);

    // Something that is no file at the name is never read: nothing is saved.
    fs::remove(dir.Path() / c_pcHostFile);
    fs::create_directories(dir.Path() / c_pcHostFile);
    model::SimpleLogger blocked;
    EXPECT_FALSE(blocked.ReadData());
    EXPECT_FALSE(blocked.Takeoff(2457031, 1, 0.0f, 0.0f, 0.0f));
    EXPECT_FALSE(blocked.DeleteLogbook());
    EXPECT_TRUE(fs::is_directory(dir.Path() / c_pcHostFile));
}

// What a run records while its logbook cannot be read.
enum RunRecords { rrNothing, rrTakeoff, rrLanding };

// Records rr into log, each save refused: the logbook's open, read or look
// (storagetest::ArmReadFault's kinds) fails again.
void RecordUnread(model::SimpleLogger& log, RunRecords rr, int iKind) {
    if (rr >= rrTakeoff) {
        storagetest::ArmReadFault(iKind, 1);
        EXPECT_FALSE(log.Takeoff(2457030, 50000, 300.0f, 0.26f, 0.8f));
    }
    if (rr == rrLanding) {
        log.bIsFlying = 0;
        storagetest::ArmReadFault(iKind, 1);
        EXPECT_FALSE(log.AddNewFlightToLogbook(2457030, 50000, 2400));
    }
    fat::fault::Disarm();
}

// A late read that merges what this run recorded (a landing, or a take-off
// with the flight under way) stores it at once with the stored flights behind
// it. While the logbook cannot be read, and when the run recorded nothing,
// nothing is written.
TEST(SimpleLogger, ALateReadStoresWhatThisRunRecorded) {
    struct Fault {
        const char* pcName;
        int iKind;       // of storagetest::ArmReadFault
        bool bLogbook;   // a logbook is stored (the look: of a name with nothing at it)
    };
    const Fault aFault[] = {{"open fails", 0, true}, {"read fails", 1, true}, {"look fails", 2, false}};
    const char* const apcRun[] = {"nothing recorded", "take-off, under way", "take-off and landing"};
    for (const Fault& f : aFault) {
        for (RunRecords rr : {rrNothing, rrTakeoff, rrLanding}) {
            SCOPED_TRACE(std::string(f.pcName) + ", " + apcRun[rr]);
            testsupport::TempWorkDir dir;
            if (f.bLogbook) {
                StoreThreeFlights();
            }
            const std::string sStored = ReadHost(dir.Path() / c_pcHostFile);

            model::SimpleLogger log;
            storagetest::ArmReadFault(f.iKind, 1);
            ASSERT_FALSE(log.ReadData());
            RecordUnread(log, rr, f.iKind);
            // Still unreadable: nothing written, nothing to tell.
            storagetest::ArmReadFault(f.iKind, 1);
            EXPECT_TRUE(log.ReadAgainAndStore());
            fat::fault::Disarm();
            EXPECT_TRUE(log.IsUnread());
            EXPECT_EQ(HostExists(dir.Path() / c_pcHostFile), f.bLogbook);
            EXPECT_EQ(ReadHost(dir.Path() / c_pcHostFile), sStored);

            fat::fault::Arm(0);
            EXPECT_TRUE(log.ReadAgainAndStore());
            EXPECT_FALSE(log.IsUnread());
            if (rr == rrNothing) {
                EXPECT_EQ(fat::fault::GetCount(), 0u) << "written without a change";
                EXPECT_EQ(HostExists(dir.Path() / c_pcHostFile), f.bLogbook);
                EXPECT_EQ(ReadHost(dir.Path() / c_pcHostFile), sStored);
                continue;
            }
            EXPECT_FALSE(HostExists(dir.Path() / "internal/logData.tmp"));
            model::SimpleLogger read;
            ASSERT_TRUE(read.ReadData());
            EXPECT_EQ(read.bIsValid, 1);
            EXPECT_EQ(read.iTakeoffJD, 2457030u);
            EXPECT_EQ(read.uiTakeoffTime, 50000u);
            EXPECT_EQ(read.fTakeoffAltitude, 300.0f);
            EXPECT_EQ(read.bIsFlying, rr == rrTakeoff ? 1 : 0);
            std::vector<uint32_t> vWanted;
            if (rr == rrLanding) {
                vWanted.push_back(2400);
            }
            if (f.bLogbook) {
                vWanted.insert(vWanted.end(), {1800, 1200, 600});
            }
            vWanted.push_back(0);
            for (size_t ui = 0; ui < vWanted.size(); ++ui) {
                EXPECT_EQ(read.alogbookItem[ui].uiDuration, vWanted[ui]) << "flight " << ui;
            }
            EXPECT_EQ(std::memcmp(read.alogbookItem, log.alogbookItem, sizeof log.alogbookItem), 0);
        }
    }
}

// A store after a late read that fails is told; the stored file stays as it
// was and the merged record goes with the next save.
TEST(SimpleLogger, AFailedStoreAfterALateReadIsToldAndTheFileKept) {
    for (RunRecords rr : {rrTakeoff, rrLanding}) {
        SCOPED_TRACE(rr == rrTakeoff ? "take-off" : "landing");
        testsupport::TempWorkDir dir;
        StoreThreeFlights();
        const std::string sStored = ReadHost(dir.Path() / c_pcHostFile);
        model::SimpleLogger log;
        fat::fault::ArmOpen(1);
        ASSERT_FALSE(log.ReadData());
        RecordUnread(log, rr, 0);

        fat::fault::Arm(1);
        EXPECT_FALSE(log.ReadAgainAndStore());
        fat::fault::Disarm();
        EXPECT_FALSE(log.IsUnread());
        EXPECT_EQ(ReadHost(dir.Path() / c_pcHostFile), sStored);
        EXPECT_FALSE(HostExists(dir.Path() / "internal/logData.tmp"));
        EXPECT_TRUE(log.ReadAgainAndStore());  // told once
        EXPECT_EQ(ReadHost(dir.Path() / c_pcHostFile), sStored);

        ASSERT_TRUE(log.Burn());
        model::SimpleLogger read;
        ASSERT_TRUE(read.ReadData());
        EXPECT_EQ(read.uiTakeoffTime, 50000u);
        EXPECT_EQ(read.alogbookItem[0].uiDuration, rr == rrLanding ? 2400u : 1800u);
        EXPECT_EQ(read.alogbookItem[rr == rrLanding ? 3 : 2].uiDuration, 600u);
    }
}

TEST(SimpleLogger, FiftyFlightsNewestFirst) {
    testsupport::TempWorkDir dir;
    model::SimpleLogger log;
    for (int i = 1; i <= 51; ++i) {
        log.AddNewFlightToLogbook(2457000 + i, uint32_t(i), uint32_t(i * 10));
    }
    EXPECT_EQ(log.alogbookItem[0].iTakeoffDate, 2457051);
    EXPECT_EQ(log.alogbookItem[49].iTakeoffDate, 2457002);  // flight 1 was pushed out
    for (const SimpleLogbookItem& item : log.alogbookItem) {
        EXPECT_EQ(item.uiFlightIndex, 0u);
    }
    model::SimpleLogger read;
    read.ReadData();
    EXPECT_EQ(read.alogbookItem[49].uiDuration, 20u);

    FillTakeoff(log);
    log.DeleteLogbook();
    read.ReadData();
    EXPECT_EQ(read.bIsValid, 1);
    EXPECT_EQ(read.alogbookItem[0].iTakeoffDate, 0);
    EXPECT_EQ(read.alogbookItem[49].iTakeoffDate, 0);
    EXPECT_EQ(read.iTakeoffJD, 2457024u);  // the take-off stays
}

TEST(SimpleLogger, FailedWriteKeepsThePreviousFile) {
    testsupport::TempWorkDir dir;
    model::SimpleLogger log;
    log.AddNewFlightToLogbook(2457024, 36000, 4000);
    const std::string sGood = ReadHost(dir.Path() / c_pcHostFile);
    {
        storagetest::FileSizeLimit limit(500);
        EXPECT_FALSE(log.Burn());
        log.AddNewFlightToLogbook(2457025, 1, 2);
    }
    EXPECT_EQ(ReadHost(dir.Path() / c_pcHostFile), sGood);
    EXPECT_FALSE(HostExists(dir.Path() / "internal/logData.tmp"));

    // A folder in the temporary file's place: no write, old file kept.
    fs::create_directories(dir.Path() / "internal/logData.tmp");
    EXPECT_FALSE(log.Burn());
    EXPECT_EQ(ReadHost(dir.Path() / c_pcHostFile), sGood);
}

}  // namespace
