#include "Common/Application/AbstractLoggerIGC.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "Common/Application/GpsNMEA.h"
#include "Common/Application/Logbook.h"
#include "Common/Application/MorlaLoggerIGC.h"
#include "Common/Application/TaskSimple.h"
#include "Common/JulianDay.h"
#include "Common/MathEx.h"
#include "support/TempWorkDir.h"
#include "support/TestClock.h"
#include "tests/Common/Application/StorageFaults.h"
#include "tests/Common/Fat/VolumeFiles.h"

namespace {

namespace fs = std::filesystem;
using igclogger::AbstractLoggerIGC;
using igclogger::FlightInfo;
using volumetest::HostExists;
using volumetest::ReadHost;
using volumetest::WriteHost;

const char* const c_pcLogbook = "internal/LOGGER/logbookList.qkb";
const char* const c_pcState = "internal/LOGGER/logger.qkb";

// The device recorder with its options and inner steps opened to the tests.
class TestLogger : public igclogger::LoggerIGC {
public:
    using AbstractLoggerIGC::GetCompressedDateTime;
    using AbstractLoggerIGC::m_bSimulatorMode;
    using AbstractLoggerIGC::m_bUseLongFileName;
    using AbstractLoggerIGC::m_byMopEnabledType;
    using AbstractLoggerIGC::m_iBacklogCnt;
    using AbstractLoggerIGC::m_sLoggerInfo;

    // One fix as its B record line.
    std::string BLine(const igclogger::IgcBrecord& rec) {
        EXPECT_TRUE(m_file.Open("0:/bline.txt", file::aWriteNew));
        SaveBRecordLine(rec);
        m_file.Close();
        return ReadHost("internal/bline.txt");
    }
};

// A recorder that keeps the time of its last fix across restarts, as a
// device with battery-backed memory would.
class ResumingLogger : public TestLogger {
public:
    static inline uint32_t s_uiLastRec = 0;
    void SetLastRecTime(uint32_t uiTime) override { s_uiLastRec = uiTime; }
    uint32_t GetLastRecTime() override { return s_uiLastRec; }
};

const uint32_t c_uiDay = common::JulianDay::Create(2015, 12, 25);
const float c_fGround = 500.0f;

// The GPS, task and pilot texts of a recorder, and the simulated seconds.
struct Cockpit {
    // The take-off's climb filter runs by the program's clock and is shared by all recorders:
    // with the clock standing still it moves at its first use and never again, so the seconds
    // a test drives give the same files on any host, alone or after other tests.
    testsupport::TestClock clock;
    GpsNMEA gps;
    data::TaskSimple task;
    uint32_t t = 36000;  // 10:00:00
    float fLon = common::Rad(14.0f);
    float fLat = common::Rad(46.0f);
    // Called before each second's update (null: none).
    std::function<void(igclogger::AbstractLoggerIGC&)> beforeSecond;

    Cockpit() {
        gps.SetJulianDay(c_uiDay);
        task.SetTp(0, common::Rad(14.0f), common::Rad(46.0f), 500.0f, "HOME");
        task.SetTp(1, common::Rad(14.1f), common::Rad(46.0f), 500.0f, "START");
        task.InsertTp(2, common::Rad(14.5f), common::Rad(46.25f), 800.0f, "TP ONE");
        task.InsertTp(3, common::Rad(-0.5f), common::Rad(-33.25f), 800.0f, "SOUTH WEST");
        task.SetTp(4, common::Rad(14.1f), common::Rad(46.0f), 500.0f, "FINISH");
        task.SetTp(5, common::Rad(14.0f), common::Rad(46.0f), 500.0f, "HOME");
        task.SetDeclaration(common::JulianDay(c_uiDay - 1), 19 * 3600 + 30 * 60 + 5);
    }

    void SetUp(igclogger::AbstractLoggerIGC& logger, const char* pcName = "Anna") {
        logger.Setup(pcName, "Berg", "Carl", "Dahl", "LS 8", "D-1234", "XY", "Club", &task, &gps, 23, 10, 34232);
    }

    // One GPS second: ground speed (m/s), altitude (m), airspeed (m/s).
    void Second(igclogger::AbstractLoggerIGC& logger, float fGs, float fAlt, float fIas, float fG = 1.0f,
                bool bInside = false) {
        fLon += fGs * 2.0e-7f;
        gps.SetDaySeconds(float(t));
        gps.SetVelocity(fGs);
        gps.SetAltitude(fAlt + 40.0f);
        gps.SetLatitude(fLat);
        gps.SetLongitude(fLon);
        if (beforeSecond) {
            beforeSecond(logger);
        }
        logger.Update(fAlt, fIas, 0.0f, bInside, true, fG, 0.0f);
        logger.UpdateRecords(fAlt, fIas * 3.6f, fG);
        ++t;
    }

    void Ground(igclogger::AbstractLoggerIGC& logger, int n) {
        for (int i = 0; i < n; ++i) {
            Second(logger, 0.0f, c_fGround, 0.0f);
        }
    }

    // Five seconds above the take-off ground speed: recording starts.
    void TakeOff(igclogger::AbstractLoggerIGC& logger) {
        for (int i = 0; i < 5; ++i) {
            Second(logger, 20.0f, c_fGround, 0.0f);
        }
    }

    // Still on the ground until the recorder is ready to end the flight;
    // returns the seconds that took (0 when it never became ready).
    int Land(igclogger::AbstractLoggerIGC& logger) {
        for (int i = 1; i <= 40; ++i) {
            Second(logger, 0.0f, c_fGround, 0.0f);
            if (logger.IsReadyToEndFlight()) {
                return i;
            }
        }
        return 0;
    }

    // A whole flight from the ground back to the ground; true when it ended.
    bool Fly(igclogger::AbstractLoggerIGC& logger) {
        Ground(logger, 2);
        TakeOff(logger);
        if (Land(logger) == 0) {
            return false;
        }
        logger.EndProcedure();
        return true;
    }
};

std::vector<std::string> Lines(const std::string& s) {
    std::vector<std::string> v;
    size_t pos = 0;
    while (pos < s.size()) {
        const size_t e = s.find("\r\n", pos);
        if (e == std::string::npos) {
            v.push_back(s.substr(pos));
            break;
        }
        v.push_back(s.substr(pos, e - pos));
        pos = e + 2;
    }
    return v;
}

// Checks an IGC file line by line: CR LF line ends, printable characters,
// the A record first, H records before the I record, and each record kind
// in its form, B records as long as the I record declares. Returns the
// first fault, or "" for a sound file.
std::string CheckIgc(const std::string& sFile) {
    if (sFile.size() < 2 || sFile.compare(sFile.size() - 2, 2, "\r\n") != 0) {
        return "the file does not end with CR LF";
    }
    const std::vector<std::string> lines = Lines(sFile);
    static const std::regex decl(R"(^C\d{24}.*$)");
    static const std::regex point(R"(^C\d{7}[NS]\d{8}[EW].*$)");
    static const std::regex fix(R"(^B\d{6}\d{7}[NS]\d{8}[EW][AV][-\d]\d{4}[-\d]\d{4}.*$)");
    static const std::regex event(R"(^E\d{6}[A-Z]{3}.*$)");
    static const std::regex header(R"(^H[FOPS][A-Z0-9]{3}.*$)");
    static const std::regex ext(R"(^[IJ](\d{2})((\d{4}[A-Z]{3})*)$)");
    size_t uiBLen = 0;
    bool bSeenI = false, bSeenB = false, bSeenC = false;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& l = lines[i];
        const std::string where = " in line " + std::to_string(i + 1) + ": " + l;
        if (l.find_first_of("\r\n") != std::string::npos) {
            return "a lone CR or LF" + where;
        }
        for (char ch : l) {
            if (static_cast<unsigned char>(ch) < 0x20 || static_cast<unsigned char>(ch) > 0x7E) {
                return "a control or non-ASCII character" + where;
            }
        }
        if (i == 0 && (l.empty() || l[0] != 'A')) {
            return "no A record first";
        }
        if (l.empty()) {
            continue;
        }
        std::smatch m;
        switch (l[0]) {
            case 'A':
                if (i != 0) {
                    return "a second A record" + where;
                }
                break;
            case 'H':
                if (bSeenI || bSeenB || !std::regex_match(l, header)) {
                    return "a misplaced or malformed H record" + where;
                }
                break;
            case 'I':
            case 'J':
                if (!std::regex_match(l, m, ext) || m[2].length() != 7 * std::stol(m[1].str())) {
                    return "a malformed extension record" + where;
                }
                if (l[0] == 'I') {
                    bSeenI = true;
                    uiBLen = 35;
                    for (size_t k = 3; k + 7 <= l.size(); k += 7) {
                        uiBLen = std::max(uiBLen, size_t(std::stoul(l.substr(k + 2, 2))));
                    }
                }
                break;
            case 'C':
                if (!std::regex_match(l, bSeenC ? point : decl)) {
                    return "a malformed C record" + where;
                }
                bSeenC = true;
                break;
            case 'B':
                if (!std::regex_match(l, fix) || (bSeenI && l.size() != uiBLen)) {
                    return "a malformed B record" + where;
                }
                bSeenB = true;
                break;
            case 'E':
                if (!std::regex_match(l, event)) {
                    return "a malformed E record" + where;
                }
                break;
            case 'F':
            case 'G':
            case 'K':
            case 'L':
                break;
            default:
                return "an unknown record" + where;
        }
    }
    return bSeenB ? "" : "no B record";
}

std::string IgcFile(const fs::path& root, const char* pcName) {
    return ReadHost(root / "internal/FLIGHTS" / (std::string(pcName) + ".igc"));
}

std::vector<std::string> Starting(const std::vector<std::string>& lines, char ch) {
    std::vector<std::string> v;
    for (const std::string& l : lines) {
        if (!l.empty() && l[0] == ch) {
            v.push_back(l);
        }
    }
    return v;
}

TEST(AbstractLoggerIGC, StructureCheckAcceptsAReferenceFile) {
    const std::string sRef = ReadHost(testsupport::TestData("igc/0asljd01.igc"));
    ASSERT_FALSE(sRef.empty());
    EXPECT_EQ(CheckIgc(sRef), "");
    // And it finds faults.
    EXPECT_NE(CheckIgc("AXXX\r\nB0000\r\n"), "");
    EXPECT_NE(CheckIgc(sRef.substr(0, sRef.size() - 1)), "");
}

// A whole flight: ground, take-off, flight with an event and a comment,
// landing; the file, its lines and the logbook entry.
TEST(AbstractLoggerIGC, RecordsAFlight) {
    testsupport::TempWorkDir dir;
    Cockpit c;
    TestLogger logger;
    c.SetUp(logger);
    EXPECT_STREQ(logger.GetIGCSerial(), "QEW");

    c.Ground(logger, 10);
    EXPECT_TRUE(logger.IsInitialized());
    EXPECT_FALSE(logger.IsRunning());
    EXPECT_EQ(logger.m_iBacklogCnt, 10);
    EXPECT_FALSE(logger.SetEvent(1));  // nothing recorded yet
    c.TakeOff(logger);
    ASSERT_TRUE(logger.IsRunning());

    // While recording the logbook belongs to the recording.
    EXPECT_EQ(logger.GetNumberOfFlights(), 0);
    EXPECT_EQ(logger.GetFlightInfo(0, true), nullptr);
    EXPECT_FALSE(logger.OpenInfoFile());
    EXPECT_FALSE(logger.RemoveFlightFromLogbook(0));
    EXPECT_FALSE(logger.EmptyLogbook());

    for (int i = 0; i < 30; ++i) {
        const float fAlt = i < 20 ? c_fGround + 2.0f * float(i) : c_fGround + 40.0f - 4.0f * float(i - 20);
        const float fG = i == 7 ? 2.5f : (i == 8 ? -0.5f : 1.0f);
        c.Second(logger, 25.0f, fAlt, 25.0f, fG);
        if (i == 5) {
            EXPECT_TRUE(logger.SetEvent(2));
        }
        if (i == 10) {
            logger.SaveCommentLine("LPLT thermal\r\nB000000 injected");
            logger.SaveCommentLine("no L record");
            EXPECT_EQ(logger.GetFlightDuration(), 36025u - 36010u);
        }
    }
    const int iLanding = c.Land(logger);
    EXPECT_EQ(iLanding, 16);  // the first second still has the flight's airspeed, then 15
    EXPECT_TRUE(logger.IsRunning());
    logger.EndProcedure();
    EXPECT_FALSE(logger.IsRunning());
    EXPECT_FALSE(logger.IsReadyToEndFlight());

    const std::string sFile = IgcFile(dir.Path(), "5CPQQEW1");
    ASSERT_FALSE(sFile.empty());
    EXPECT_EQ(CheckIgc(sFile), "");
    const std::vector<std::string> lines = Lines(sFile);

    const std::vector<std::string> want = {
        "AQKEQEW",
        "HFDTEDATE:251215,01",
        "HFPLTPILOT:Anna Berg",
        "HFCM2CREW2:Carl Dahl",
        "HFGTYGLIDERTYPE:LS 8",
        "HFGIDGLIDERID:D-1234",
        "HFDTMGPSDATUM:WGS84 ELLIPSOID",
        "HFRFWFIRMWAREVERSION:2.3.B0",
        "HFRHWHARDWAREVERSION:1.00",
        "HFFTYFRTYPE:Quenmark, Morla Simulator",
        "HFGPSRECEIVER:uBLOX-MAX-8,72ch,max50000m",
        "HFPRSPRESSALTSENSOR:MEAS,MS5607,max25000m",
        "HSCIDCOMPETITIONID:XY",
        "HSCCLCOMPETITONCLASS:Club",
        "I043638FXA3940SIU4143GSP4446ENL",
        "C241215193005251215000102",
        "C4600000N01400000EHOME",
        "C4600000N01406000ESTART",
        "C4615000N01430000ETP ONE",
        "C3315000S00030000WSOUTH WEST",
        "C4600000N01406000EFINISH",
        "C4600000N01400000EHOME",
    };
    ASSERT_GE(lines.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(lines[i], want[i]) << "line " << i + 1;
    }

    // Fixes: the 15 seconds before take-off from the backlog, then one per
    // second up to the end of the landing countdown, all 46 characters.
    const std::vector<std::string> fixes = Starting(lines, 'B');
    ASSERT_EQ(fixes.size(), 60u);
    for (size_t i = 0; i < fixes.size(); ++i) {
        const uint32_t t = 36000 + uint32_t(i);
        char acTime[16];
        std::snprintf(acTime, sizeof acTime, "%02u%02u%02u", t / 3600, t / 60 % 60, t % 60);
        EXPECT_EQ(fixes[i].substr(1, 6), acTime);
        EXPECT_EQ(fixes[i].size(), 46u);
        EXPECT_EQ(fixes[i][24], 'A');
    }
    // Ground fix: pressure 500 m, GPS 540 m, FXA 8, 10 satellites, 0 km/h.
    EXPECT_EQ(fixes[0].substr(7), "4600000N01400000EA005000054000810000000");
    // In flight: 25 m/s is 90 km/h.
    EXPECT_EQ(fixes[20].substr(35, 8), "00810090");

    // L and E records in their places.
    const std::vector<std::string> notes = Starting(lines, 'L');
    ASSERT_EQ(notes.size(), 3u);
    EXPECT_EQ(notes[0], "Lstart: alt 500m, speed 72km/h, sat 10, vario 0.00");
    EXPECT_EQ(notes[1], "LPLT thermal");
    EXPECT_EQ(notes[2], "Lfinish: alt 500m, speed 0km/h, sat 10");
    const auto itStart = std::find(lines.begin(), lines.end(), notes[0]);
    EXPECT_EQ(*(itStart - 1), fixes[14]);  // right after the backlog
    const auto itEvent = std::find(lines.begin(), lines.end(), "E100021PEV");
    ASSERT_NE(itEvent, lines.end());
    EXPECT_EQ((itEvent + 1)->substr(0, 7), "B100021");
    EXPECT_EQ(lines[lines.size() - 2], notes[2]);
    EXPECT_EQ(lines.back(), "");  // the closing empty line

    // The logbook entry.
    EXPECT_EQ(logger.GetNumberOfFlights(), 1);
    const FlightInfo* pInfo = logger.GetFlightInfo(0, true);
    ASSERT_NE(pInfo, nullptr);
    EXPECT_STREQ(pInfo->acIGCFileName, "5CPQQEW1");
    EXPECT_EQ(pInfo->uiDate, c_uiDay);
    EXPECT_EQ(pInfo->uiTakeOff, 36010u);
    EXPECT_EQ(pInfo->uiLanding, 36045u);
    EXPECT_STREQ(pInfo->acName, "Anna");
    EXPECT_STREQ(pInfo->acSurname, "Berg");
    EXPECT_STREQ(pInfo->acRegNr, "D-1234");
    EXPECT_STREQ(pInfo->acCompId, "XY");
    EXPECT_EQ(pInfo->uiMaxALT, 540);
    EXPECT_EQ(pInfo->uiMaxIAS, 90);
    EXPECT_EQ(pInfo->iMaxGforce, 25);
    EXPECT_EQ(pInfo->iMinGforce, -5);

    // The state says: not flying, first flight of the day.
    ASSERT_EQ(fs::file_size(dir.Path() / c_pcState), 12u);
    EXPECT_EQ(logger.m_sLoggerInfo.byIsFlying, 0);
    EXPECT_EQ(logger.m_sLoggerInfo.byDailyFlightNr, 1);
}

TEST(AbstractLoggerIGC, SecondFlightOfTheDayAndEmptyLogbook) {
    testsupport::TempWorkDir dir;
    Cockpit c;
    TestLogger logger;
    c.SetUp(logger);
    for (int iFlight = 1; iFlight <= 2; ++iFlight) {
        c.Ground(logger, 3);
        c.TakeOff(logger);
        ASSERT_TRUE(logger.IsRunning());
        ASSERT_GT(c.Land(logger), 0);
        logger.EndProcedure();
    }
    EXPECT_EQ(logger.GetNumberOfFlights(), 2);
    EXPECT_TRUE(HostExists(dir.Path() / "internal/FLIGHTS/5CPQQEW1.igc"));
    const std::string sSecond = IgcFile(dir.Path(), "5CPQQEW2");
    EXPECT_EQ(CheckIgc(sSecond), "");
    EXPECT_NE(sSecond.find("HFDTEDATE:251215,02\r\n"), std::string::npos);
    ASSERT_NE(logger.GetFlightInfo(1, true), nullptr);
    EXPECT_EQ(logger.GetFlightInfo(1, true)->uiFlightID, 1);

    ASSERT_TRUE(logger.OpenInfoFile());
    EXPECT_STREQ(logger.GetFlightInfo(0, false)->acIGCFileName, "5CPQQEW1");
    logger.CloseInfoFile();

    EXPECT_TRUE(logger.EmptyLogbook());
    EXPECT_FALSE(logger.IsInitialized());
    EXPECT_EQ(logger.GetNumberOfFlights(), 0);
    EXPECT_FALSE(HostExists(dir.Path() / "internal/FLIGHTS/5CPQQEW1.igc"));
    EXPECT_FALSE(HostExists(dir.Path() / c_pcState));
    c.Ground(logger, 1);
    EXPECT_TRUE(logger.IsInitialized());
    EXPECT_EQ(logger.m_sLoggerInfo.byDailyFlightNr, 1);
}

// Each write, flush, force, rename and close of a second flight fails in turn: the
// first flight, its logbook entry and the recorder state stay whole.
TEST(AbstractLoggerIGC, AFailingCardNeverHarmsAnEarlierFlight) {
    testsupport::TempWorkDir dir;
    const auto fly = [] {
        Cockpit c;
        TestLogger logger;
        c.SetUp(logger);
        c.Ground(logger, 2);
        c.TakeOff(logger);
        for (int i = 0; i < 3; ++i) {
            c.Second(logger, 25.0f, 800.0f, 25.0f);
        }
        if (c.Land(logger) > 0) {
            logger.EndProcedure();
        }
    };
    fly();
    const storagetest::Files good = storagetest::Snapshot(dir.Path());
    const std::string sFirst = good.at("internal/FLIGHTS/5CPQQEW1.igc");
    const std::string sFirstEntry = good.at(c_pcLogbook);
    ASSERT_EQ(sFirstEntry.size(), FlightInfo::c_uiSize);

    fat::fault::Arm(0);
    fly();
    const uint32_t uiOperations = fat::fault::GetCount();
    ASSERT_GT(uiOperations, 10u);
    for (uint32_t k = 1; k <= uiOperations; ++k) {
        SCOPED_TRACE("operation " + std::to_string(k) + " of " + std::to_string(uiOperations) + " fails");
        storagetest::Restore(dir.Path(), good);
        fat::fault::Arm(k);
        fly();
        fat::fault::Disarm();
        EXPECT_EQ(IgcFile(dir.Path(), "5CPQQEW1"), sFirst);
        const std::string sBook = ReadHost(dir.Path() / c_pcLogbook);
        EXPECT_TRUE(sBook.size() == FlightInfo::c_uiSize || sBook.size() == 2 * FlightInfo::c_uiSize) << sBook.size();
        EXPECT_EQ(sBook.substr(0, FlightInfo::c_uiSize), sFirstEntry);
        igclogger::LoggerInfo info;
        EXPECT_EQ(igclogger::Logbook().ReadLoggerInfo(info), igclogger::Logbook::srRead);
        if (::testing::Test::HasFailure()) {
            break;
        }
    }
}

// The state file is lost after a flight: the next flight of the day does not
// take a name at which something stands, whether it opens or not (its open
// fails once, or a folder stands there), so nothing is overwritten and the
// flight is recorded under the next number.
TEST(AbstractLoggerIGC, ExistingFlightFileIsNeverOverwritten) {
    enum Case { cFile, cFileNotOpening, cFolder };
    const char* const apcCase[] = {"an earlier flight", "an earlier flight not opening", "a folder"};
    for (Case e : {cFile, cFileNotOpening, cFolder}) {
        SCOPED_TRACE(apcCase[e]);
        testsupport::TempWorkDir dir;
        Cockpit c;
        const fs::path first = dir.Path() / "internal/FLIGHTS/5CPQQEW1.igc";
        if (e == cFolder) {
            fs::create_directories(first);
        } else {
            TestLogger before;
            c.SetUp(before);
            ASSERT_TRUE(c.Fly(before));
        }
        const std::string sFirst = e == cFolder ? "" : ReadHost(first);
        WriteHost(dir.Path() / c_pcState, "garbage, wrong CRC");

        TestLogger second;
        c.SetUp(second);
        c.Ground(second, 2);
        // A damaged state file is replaced by a fresh one.
        EXPECT_EQ(fs::file_size(dir.Path() / c_pcState), 12u);
        EXPECT_EQ(second.m_sLoggerInfo.byDailyFlightNr, 1);
        EXPECT_EQ(second.m_sLoggerInfo.jdLastLogFileDate, 0u);
        for (int i = 0; i < 4; ++i) {
            c.Second(second, 20.0f, c_fGround, 0.0f);
        }
        fat::fault::ArmOpen(e == cFileNotOpening ? 1 : 0);  // the take-off's first open
        c.Second(second, 20.0f, c_fGround, 0.0f);
        fat::fault::Disarm();
        c.Second(second, 20.0f, c_fGround, 0.0f);
        ASSERT_TRUE(second.IsRunning());
        EXPECT_EQ(second.m_sLoggerInfo.byDailyFlightNr, 2);
        EXPECT_EQ(e == cFolder ? std::string() : ReadHost(first), sFirst);
        EXPECT_EQ(fs::is_directory(first), e == cFolder);
        EXPECT_EQ(CheckIgc(IgcFile(dir.Path(), "5CPQQEW2")), "");
        ASSERT_GT(c.Land(second), 0);
        second.EndProcedure();
        EXPECT_FALSE(second.HasStoreFailed());
        const uint16_t uiFlights = second.GetNumberOfFlights();
        ASSERT_EQ(uiFlights, e == cFolder ? 1 : 2);
        EXPECT_STREQ(second.GetFlightInfo(uint16_t(uiFlights - 1), true)->acIGCFileName, "5CPQQEW2");
    }
}

// A FLIGHTS folder that cannot be made: no recording and no logbook entry,
// the state stays as it was, and recording starts once the folder can be made.
TEST(AbstractLoggerIGC, NoFlightsFolderNoRecording) {
    testsupport::TempWorkDir dir;
    WriteHost(dir.Path() / "internal/FLIGHTS", "a file where the folder belongs");
    Cockpit c;
    TestLogger logger;
    c.SetUp(logger);
    c.Ground(logger, 2);
    const std::string sState = ReadHost(dir.Path() / c_pcState);
    c.TakeOff(logger);
    for (int i = 0; i < 20; ++i) {
        c.Second(logger, 25.0f, 700.0f, 25.0f);
    }
    EXPECT_FALSE(logger.IsRunning());
    EXPECT_EQ(ReadHost(dir.Path() / c_pcState), sState);
    EXPECT_FALSE(HostExists(dir.Path() / c_pcLogbook));

    fs::remove(dir.Path() / "internal/FLIGHTS");
    c.Second(logger, 25.0f, 700.0f, 25.0f);
    ASSERT_TRUE(logger.IsRunning());
    EXPECT_EQ(logger.m_sLoggerInfo.byDailyFlightNr, 1);
    EXPECT_EQ(CheckIgc(IgcFile(dir.Path(), "5CPQQEW1")), "");
}

// Appending the new entry fails (full volume): the logbook keeps exactly
// its earlier entries, and the landing does not touch another flight's entry.
TEST(AbstractLoggerIGC, FailedLogbookWriteKeepsTheLogbook) {
    testsupport::TempWorkDir dir;
    Cockpit c;
    TestLogger logger;
    c.SetUp(logger);
    c.Ground(logger, 2);
    c.TakeOff(logger);
    ASSERT_GT(c.Land(logger), 0);
    logger.EndProcedure();
    ASSERT_EQ(logger.GetNumberOfFlights(), 1);
    const std::string sBook = ReadHost(dir.Path() / c_pcLogbook);

    {
        storagetest::FileSizeLimit limit(150);  // the logbook cannot grow to two entries
        c.Ground(logger, 2);
        c.TakeOff(logger);
        ASSERT_TRUE(logger.IsRunning());
        for (int i = 0; i < 5; ++i) {
            c.Second(logger, 25.0f, 800.0f, 25.0f);
        }
        ASSERT_GT(c.Land(logger), 0);
        logger.EndProcedure();
    }
    EXPECT_EQ(ReadHost(dir.Path() / c_pcLogbook), sBook);
    EXPECT_EQ(logger.GetNumberOfFlights(), 1);
    EXPECT_EQ(logger.GetFlightInfo(0, true)->uiTakeOff, 36002u);
}

TEST(AbstractLoggerIGC, NoGpsDateNothingRecorded) {
    testsupport::TempWorkDir dir;
    Cockpit c;
    c.gps.SetJulianDay(0);
    TestLogger logger;
    c.SetUp(logger);
    c.Ground(logger, 5);
    c.TakeOff(logger);
    for (int i = 0; i < 10; ++i) {
        c.Second(logger, 25.0f, 700.0f, 25.0f);
    }
    EXPECT_FALSE(logger.IsInitialized());
    EXPECT_FALSE(logger.IsRunning());
    EXPECT_EQ(logger.m_iBacklogCnt, 0);
    EXPECT_TRUE(fs::is_empty(dir.Path()) || volumetest::CountEntries(dir.Path() / "internal") == 0);

    // Without a GPS nothing happens at all.
    TestLogger bare;
    bare.Update(500.0f, 30.0f, 0.0f, false, true, 1.0f, 0.0f);
    EXPECT_FALSE(bare.IsInitialized());
    bare.EndProcedure();  // nothing to end
    EXPECT_FALSE(bare.IsRunning());
}

TEST(AbstractLoggerIGC, BacklogKeepsTheLastSixtyFixes) {
    testsupport::TempWorkDir dir;
    Cockpit c;
    TestLogger logger;
    c.SetUp(logger);
    c.Ground(logger, 100);
    EXPECT_EQ(logger.m_iBacklogCnt, 60);
    c.TakeOff(logger);
    ASSERT_TRUE(logger.IsRunning());
    const std::vector<std::string> fixes = Starting(Lines(IgcFile(dir.Path(), "5CPQQEW1")), 'B');
    ASSERT_EQ(fixes.size(), 60u);
    EXPECT_EQ(fixes.front().substr(1, 6), "100045");  // seconds 45..104 of the 105
    EXPECT_EQ(fixes.back().substr(1, 6), "100144");
}

TEST(AbstractLoggerIGC, FixRecordColumns) {
    testsupport::TempWorkDir dir;
    Cockpit c;
    TestLogger logger;
    c.SetUp(logger);

    igclogger::IgcBrecord rec = {};
    rec.uiTime = 5;
    rec.fLatitude = common::Rad(-(33.0f + 15.5f / 60.0f));
    rec.fLongitude = common::Rad(151.0f + 12.25f / 60.0f);
    rec.byGpsStatus = 3;
    rec.iPresAlt = 1234;
    rec.iGpsAlt = -12;
    rec.uiFxa = 16;
    rec.bySiu = 9;
    rec.uiGsp = 87;
    rec.uiEnl = 5;
    rec.uiMop = 321;
    EXPECT_EQ(logger.BLine(rec), "B0000053315500S15112250EA01234-001201609087005\r\n");

    // Without a fix "V"; values beyond a field are held at its limit; hours
    // beyond a day wrap.
    rec.uiTime = 86400 + 3600;
    rec.byGpsStatus = 0;
    rec.iPresAlt = -30000;
    rec.uiGsp = 1500;
    rec.bySiu = 200;
    rec.fLatitude = common::Rad(12.5f);
    rec.fLongitude = common::Rad(-7.25f);
    EXPECT_EQ(logger.BLine(rec), "B0100001230000N00715000WV-9999-001201699999005\r\n");

    // With the MOP sensor the line is three characters longer.
    logger.m_byMopEnabledType = 2;
    rec.byGpsStatus = 1;
    EXPECT_EQ(logger.BLine(rec), "B0100001230000N00715000WA-9999-001201699999005321\r\n");
}

TEST(AbstractLoggerIGC, MopSensorDeclaresFiveExtensions) {
    testsupport::TempWorkDir dir;
    Cockpit c;
    TestLogger logger;
    logger.m_byMopEnabledType = 1;
    c.SetUp(logger);
    c.Ground(logger, 2);
    c.TakeOff(logger);
    ASSERT_TRUE(logger.IsRunning());
    c.Second(logger, 25.0f, 600.0f, 25.0f);
    const std::string sFile = IgcFile(dir.Path(), "5CPQQEW1");
    EXPECT_EQ(CheckIgc(sFile), "");
    EXPECT_NE(sFile.find("\r\nHFMOPSENSOR:Quenmark, Acoustic, MOP Type 1\r\n"), std::string::npos);
    EXPECT_NE(sFile.find("\r\nI053638FXA3940SIU4143GSP4446ENL4749MOP\r\n"), std::string::npos);
    for (const std::string& l : Starting(Lines(sFile), 'B')) {
        EXPECT_EQ(l.size(), 49u);
    }
}

TEST(AbstractLoggerIGC, SerialsAndFileNames) {
    TestLogger logger;
    GpsNMEA gps;
    const struct {
        uint32_t uiSerial;
        const char* pcWant;
    } aCases[] = {{34232, "QEW"}, {46656, "~00"}, {99999, "~00"}, {0, "000"}, {1295, "0ZZ"}, {36, "010"}};
    for (const auto& s : aCases) {
        logger.Setup(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &gps, 0, 0,
                     s.uiSerial);
        EXPECT_STREQ(logger.GetIGCSerial(), s.pcWant) << s.uiSerial;
    }

    logger.Setup(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &gps, 0, 0, 34232);
    logger.m_sLoggerInfo.byDailyFlightNr = 3;
    EXPECT_STREQ(logger.GetIGCFileName(c_uiDay), "5CPQQEW3");
    logger.m_sLoggerInfo.byDailyFlightNr = 12;
    EXPECT_STREQ(logger.GetIGCFileName(common::JulianDay::Create(2019, 10, 9)), "9A9QQEWC");
    logger.m_sLoggerInfo.byDailyFlightNr = 200;
    EXPECT_STREQ(logger.GetIGCFileName(c_uiDay), "5CPQQEW_");
    logger.m_bUseLongFileName = true;
    logger.m_sLoggerInfo.byDailyFlightNr = 3;
    EXPECT_STREQ(logger.GetIGCFileName(c_uiDay), "2015-12-25-QKE-QEW-03");
    logger.m_bSimulatorMode = true;
    EXPECT_STREQ(logger.GetIGCFileName(c_uiDay), "2015-01-01-QKE-QEW-03");

    EXPECT_EQ(TestLogger::GetCompressedDateTime(c_uiDay, 100),
              (15u + 12u * 100u + 25u * 1300u) * 86400u + 100u);
}

TEST(AbstractLoggerIGC, SimulatorModeHeader) {
    testsupport::TempWorkDir dir;
    Cockpit c;
    TestLogger logger;
    logger.m_bSimulatorMode = true;
    c.task = data::TaskSimple();
    c.SetUp(logger, "Anna\r\nB0000001234567N");  // a line end in a setting stays inside its line
    c.Ground(logger, 2);
    c.TakeOff(logger);
    ASSERT_TRUE(logger.IsRunning());
    const std::string sFile = IgcFile(dir.Path(), "511QQEW1");
    EXPECT_EQ(CheckIgc(sFile), "");
    EXPECT_NE(sFile.find("\r\nHFDTEDATE:010115,01\r\n"), std::string::npos);
    EXPECT_NE(sFile.find("\r\nHFPLTPILOT:Anna  B0000001234567N Berg\r\n"), std::string::npos);
    EXPECT_NE(sFile.find("\r\nHFGPSRECEIVER:SIMULATOR\r\nHFPRSPRESSALTSENSOR:SIMULATOR\r\n"), std::string::npos);
    // An empty declared task: the declaration line and the four fixed slots.
    const std::vector<std::string> decl = Starting(Lines(sFile), 'C');
    ASSERT_EQ(decl.size(), 5u);
    EXPECT_EQ(decl[0], "C140814000000010115000100");
    EXPECT_EQ(decl[1], "C0000000N00000000ENO_NAME");
    EXPECT_EQ(logger.GetFlightInfo(0, true), nullptr);  // refused while recording
}

// A resuming recorder takes off, records iSeconds in the air and loses power.
void FlyUntilPowerLoss(Cockpit& c, int iSeconds) {
    ResumingLogger before;
    c.SetUp(before);
    c.Ground(before, 2);
    c.TakeOff(before);
    for (int i = 0; i < iSeconds; ++i) {
        c.Second(before, 25.0f, 700.0f, 25.0f);
    }
    EXPECT_TRUE(before.IsRunning());
}

// A resuming recorder restarted 10 s after the last fix that may not continue
// the flight's file: it ends the interrupted flight.
void RestartAndEnd(Cockpit& c) {
    c.t += 10;
    ResumingLogger resumed;
    c.SetUp(resumed);
    c.Second(resumed, 25.0f, 700.0f, 25.0f);
    EXPECT_TRUE(resumed.IsReadyToEndFlight());
    resumed.EndProcedure();
}

// A restart during a recorded flight: a fix 200 s old resumes the same
// file; at 301 s the recorder ends the interrupted flight instead.
TEST(AbstractLoggerIGC, ResumeAfterRestart) {
    testsupport::TempWorkDir dir;
    Cockpit c;
    FlyUntilPowerLoss(c, 10);
    const uint32_t uiLastFix = c.t - 1;
    EXPECT_EQ(ResumingLogger::s_uiLastRec, TestLogger::GetCompressedDateTime(c_uiDay, uiLastFix));
    const std::string sBefore = IgcFile(dir.Path(), "5CPQQEW1");

    c.t = uiLastFix + 200;
    ResumingLogger after;
    c.SetUp(after);
    c.Second(after, 25.0f, 700.0f, 25.0f);
    ASSERT_TRUE(after.IsRunning());
    EXPECT_FALSE(after.IsReadyToEndFlight());
    EXPECT_EQ(after.GetNumberOfFlights(), 0);
    for (int i = 0; i < 5; ++i) {
        c.Second(after, 25.0f, 700.0f, 25.0f);
    }
    ASSERT_GT(c.Land(after), 0);
    after.EndProcedure();

    const std::string sFile = IgcFile(dir.Path(), "5CPQQEW1");
    ASSERT_EQ(sFile.compare(0, sBefore.size(), sBefore), 0);
    EXPECT_EQ(sFile.substr(sBefore.size(), 23), "Llogger will continue\r\n");
    EXPECT_EQ(CheckIgc(sFile), "");
    EXPECT_FALSE(HostExists(dir.Path() / "internal/FLIGHTS/5CPQQEW2.igc"));
    // The resumed flight's own logbook entry is completed.
    ASSERT_EQ(after.GetNumberOfFlights(), 1);
    EXPECT_EQ(after.GetFlightInfo(0, true)->uiTakeOff, 36002u);
    EXPECT_EQ(after.GetFlightInfo(0, true)->uiLanding, uiLastFix + 200 + 6);

    // Once more, but the restart comes 301 s after the last fix.
    c.Ground(after, 2);
    c.TakeOff(after);
    ASSERT_TRUE(after.IsRunning());
    const uint32_t uiLast2 = c.t - 1;
    const std::string sSecond = IgcFile(dir.Path(), "5CPQQEW2");
    c.t = uiLast2 + 301;
    ResumingLogger late;
    c.SetUp(late);
    c.Second(late, 25.0f, 700.0f, 25.0f);
    EXPECT_TRUE(late.IsRunning());
    EXPECT_TRUE(late.IsReadyToEndFlight());
    late.EndProcedure();
    EXPECT_FALSE(late.IsRunning());
    EXPECT_EQ(IgcFile(dir.Path(), "5CPQQEW2"), sSecond);  // not continued
    ASSERT_EQ(late.GetNumberOfFlights(), 2);
    EXPECT_NE(late.GetFlightInfo(1, true)->uiLanding, 0u);
    EXPECT_EQ(late.GetFlightInfo(0, true)->uiLanding, uiLastFix + 200 + 6);
}

// A flight is continued after a restart in its own file only, never through
// a link at its name into another file: the recorder ends the flight
// instead, and the linked file stays.
TEST(AbstractLoggerIGC, ResumeRefusesALinkAtTheFlightFile) {
    for (bool bHard : {false, true}) {
        SCOPED_TRACE(bHard ? "hard link to a file outside" : "symbolic link in the volume");
        testsupport::TempWorkDir dir;
        Cockpit c;
        FlyUntilPowerLoss(c, 1);
        const fs::path flight = dir.Path() / "internal/FLIGHTS/5CPQQEW1.igc";
        const fs::path linked = dir.Path() / (bHard ? "outside.igc" : "internal/KEEP/victim.igc");
        fs::create_directories(linked.parent_path());
        fs::rename(flight, linked);
        if (bHard) {
            fs::create_hard_link(linked, flight);
        } else {
            fs::create_symlink("../KEEP/victim.igc", flight);
        }
        const std::string sLinked = ReadHost(linked);
        RestartAndEnd(c);
        EXPECT_EQ(ReadHost(linked), sLinked);
    }
}

// The device recorder keeps no last fix time: a flight interrupted by a
// restart is ended. A recorder that could resume does not recreate a
// flight file that has gone.
TEST(AbstractLoggerIGC, InterruptedFlightIsEnded) {
    testsupport::TempWorkDir dir;
    Cockpit c;
    {
        igclogger::LoggerIGC before;
        c.SetUp(before);
        c.Ground(before, 2);
        c.TakeOff(before);
        ASSERT_TRUE(before.IsRunning());
    }
    const std::string sFirst = IgcFile(dir.Path(), "5CPQQEW1");
    c.t += 5;
    igclogger::LoggerIGC after;
    c.SetUp(after);
    EXPECT_EQ(after.GetLastRecTime(), 0u);
    c.Second(after, 25.0f, 700.0f, 25.0f);
    EXPECT_TRUE(after.IsReadyToEndFlight());
    after.EndProcedure();
    EXPECT_FALSE(after.IsReadyToEndFlight());
    EXPECT_EQ(IgcFile(dir.Path(), "5CPQQEW1"), sFirst);
    ASSERT_EQ(after.GetNumberOfFlights(), 1);
    EXPECT_EQ(after.GetFlightInfo(0, true)->uiLanding, c.t - 1);

    FlyUntilPowerLoss(c, 0);
    fs::remove(dir.Path() / "internal/FLIGHTS/5CPQQEW2.igc");
    RestartAndEnd(c);
    EXPECT_FALSE(HostExists(dir.Path() / "internal/FLIGHTS/5CPQQEW2.igc"));
    EXPECT_EQ(igclogger::Logbook().GetNumberOfFlights(), 2);
}

// After an interrupted flight the state file's open or read fails once: the
// recorder keeps the state as it is and stays uninitialised for that second,
// then finds the flight and ends it; the next take-off takes the next number.
TEST(AbstractLoggerIGC, UnreadableStateAfterAnInterruptedFlightIsKept) {
    for (bool bOpen : {true, false}) {
        SCOPED_TRACE(bOpen ? "the open fails" : "the read fails");
        testsupport::TempWorkDir dir;
        Cockpit c;
        FlyUntilPowerLoss(c, 0);
        const std::string sState = ReadHost(dir.Path() / c_pcState);
        c.t += 5;
        igclogger::LoggerIGC after;
        c.SetUp(after);
        fat::fault::ArmOpen(bOpen ? 1 : 0);  // the first open and read are the state file's
        fat::fault::ArmRead(bOpen ? 0 : 1);
        c.Second(after, 25.0f, 700.0f, 25.0f);
        fat::fault::Disarm();
        EXPECT_FALSE(after.IsInitialized());
        EXPECT_FALSE(after.IsReadyToEndFlight());
        EXPECT_EQ(ReadHost(dir.Path() / c_pcState), sState);

        c.Second(after, 25.0f, 700.0f, 25.0f);
        ASSERT_TRUE(after.IsReadyToEndFlight());
        after.EndProcedure();
        EXPECT_FALSE(after.HasStoreFailed());
        ASSERT_EQ(after.GetNumberOfFlights(), 1);
        EXPECT_EQ(after.GetFlightInfo(0, true)->uiLanding, c.t - 1);
        const std::string sFirst = IgcFile(dir.Path(), "5CPQQEW1");
        c.Ground(after, 2);
        c.TakeOff(after);
        ASSERT_TRUE(after.IsRunning());
        EXPECT_TRUE(HostExists(dir.Path() / "internal/FLIGHTS/5CPQQEW2.igc"));
        EXPECT_EQ(IgcFile(dir.Path(), "5CPQQEW1"), sFirst);
    }
}

// "HHMMSS" of a time of day.
std::string HhMmSs(uint32_t t) {
    char acTime[16];
    std::snprintf(acTime, sizeof acTime, "%02u%02u%02u", t / 3600 % 24, t / 60 % 60, t % 60);
    return acTime;
}

// The state file cannot be read for a whole flight after the day's first
// one: something else stands at its name, or each open or read of it fails.
// The flight is recorded all the same, from its first second on the ground,
// under the next free number; the take-off and the landing tell that the
// state was not stored, and what stands at its name stays as it is. Once the
// state reads again, the next flight stores it.
TEST(AbstractLoggerIGC, AStateThatCannotBeReadLosesNoFlight) {
    enum Case { cFifo, cFolder, cLinkToNothing, cLinkToFolder, cOpenFails, cReadFails };
    const char* const apcCase[] = {"a FIFO", "a folder", "a link to nothing", "a link to a folder",
                                   "each open fails", "each read fails"};
    for (Case e : {cFifo, cFolder, cLinkToNothing, cLinkToFolder, cOpenFails, cReadFails}) {
        SCOPED_TRACE(apcCase[e]);
        testsupport::TempWorkDir dir;
        Cockpit c;
        {
            TestLogger first;
            c.SetUp(first);
            ASSERT_TRUE(c.Fly(first));
        }
        const std::string sFirst = IgcFile(dir.Path(), "5CPQQEW1");
        const fs::path state = dir.Path() / c_pcState;
        const fs::path elsewhere = dir.Path() / "internal/LOGGER/elsewhere";
        switch (e) {
            case cFifo:
                fs::remove(state);
                ASSERT_EQ(::mkfifo(state.c_str(), 0644), 0);
                break;
            case cFolder:
                fs::remove(state);
                fs::create_directory(state);
                WriteHost(state / "kept", "kept");
                break;
            case cLinkToNothing:
            case cLinkToFolder:
                fs::remove(state);
                if (e == cLinkToFolder) {
                    fs::create_directory(elsewhere);
                }
                fs::create_symlink("elsewhere", state);
                break;
            case cOpenFails:
            case cReadFails:
                // The state's open and read come first in a second that looks for it.
                c.beforeSecond = [e](igclogger::AbstractLoggerIGC& rLogger) {
                    fat::fault::ArmOpen(e == cOpenFails && !rLogger.IsInitialized() ? 1 : 0);
                    fat::fault::ArmRead(e == cReadFails && !rLogger.IsInitialized() ? 1 : 0);
                };
                break;
        }
        const bool bFile = e == cOpenFails || e == cReadFails;
        const std::string sState = bFile ? ReadHost(state) : "";

        TestLogger second;
        c.SetUp(second);
        const uint32_t uiFirstSecond = c.t;
        c.Ground(second, 2);
        c.TakeOff(second);
        ASSERT_TRUE(second.IsRunning());
        EXPECT_TRUE(second.HasStoreFailed());
        for (int i = 0; i < 20; ++i) {
            c.Second(second, 25.0f, 700.0f, 25.0f);
        }
        ASSERT_GT(c.Land(second), 0);
        const uint32_t uiReady = c.t - 1;  // the second that ended the landing countdown
        second.EndProcedure();
        EXPECT_TRUE(second.HasStoreFailed());
        c.beforeSecond = nullptr;
        fat::fault::Disarm();

        const std::string sSecond = IgcFile(dir.Path(), "5CPQQEW2");
        EXPECT_EQ(CheckIgc(sSecond), "");
        const std::vector<std::string> fixes = Starting(Lines(sSecond), 'B');
        // A fix each second from the first on the ground up to the end of the landing countdown.
        ASSERT_EQ(fixes.size(), uiReady - uiFirstSecond);
        EXPECT_EQ(fixes.front().substr(1, 6), HhMmSs(uiFirstSecond));
        EXPECT_EQ(fixes.back().substr(1, 6), HhMmSs(uiReady - 1));
        EXPECT_EQ(IgcFile(dir.Path(), "5CPQQEW1"), sFirst);
        ASSERT_EQ(second.GetNumberOfFlights(), 2);
        EXPECT_STREQ(second.GetFlightInfo(1, true)->acIGCFileName, "5CPQQEW2");
        EXPECT_NE(second.GetFlightInfo(1, true)->uiLanding, 0u);

        const fs::file_status st = fs::symlink_status(state);
        switch (e) {
            case cFifo:
                EXPECT_EQ(st.type(), fs::file_type::fifo);
                break;
            case cFolder:
                EXPECT_EQ(st.type(), fs::file_type::directory);
                EXPECT_EQ(ReadHost(state / "kept"), "kept");
                break;
            case cLinkToNothing:
            case cLinkToFolder:
                EXPECT_EQ(st.type(), fs::file_type::symlink);
                EXPECT_EQ(fs::read_symlink(state), "elsewhere");
                EXPECT_EQ(fs::is_directory(elsewhere), e == cLinkToFolder);
                EXPECT_EQ(fs::exists(fs::symlink_status(elsewhere)), e == cLinkToFolder);
                break;
            case cOpenFails:
            case cReadFails:
                EXPECT_EQ(ReadHost(state), sState);
                break;
        }

        // The state reads again (what stood there is gone, or the card answers).
        if (!bFile) {
            fs::remove_all(state);
        }
        c.Ground(second, 2);
        c.TakeOff(second);
        ASSERT_TRUE(second.IsRunning());
        EXPECT_FALSE(second.HasStoreFailed());
        EXPECT_EQ(second.m_sLoggerInfo.byDailyFlightNr, 3);
        igclogger::LoggerInfo info;
        ASSERT_EQ(igclogger::Logbook().ReadLoggerInfo(info), igclogger::Logbook::srRead);
        EXPECT_EQ(info.byIsFlying, 1);
        EXPECT_EQ(info.byDailyFlightNr, 3);
    }
}

// The bytes of a host file from uiPos on, at most uiCount.
std::string ReadAt(const fs::path& p, uintmax_t uiPos, size_t uiCount) {
    std::ifstream in(p, std::ios::binary);
    in.seekg(std::streamoff(uiPos));
    std::string s(uiCount, '\0');
    in.read(&s[0], std::streamsize(uiCount));
    s.resize(size_t(in.gcount()));
    return s;
}

// A flight file whose size reads saturated (4 GiB - 1 bytes or more; sparse,
// so cheap) has no end the recorder can tell: after a restart it ends the
// flight and writes nothing into the file, neither at its old end nor at
// 4 GiB - 1.
TEST(AbstractLoggerIGC, ResumeNeverWritesIntoAFlightFileOf4GiBOrMore) {
    for (uintmax_t uiSize : {uintmax_t(0xFFFFFFFFu), uintmax_t(1) << 32, (uintmax_t(1) << 32) + 200}) {
        SCOPED_TRACE(uiSize);
        testsupport::TempWorkDir dir;
        Cockpit c;
        FlyUntilPowerLoss(c, 3);
        const fs::path flight = dir.Path() / "internal/FLIGHTS/5CPQQEW1.igc";
        const std::string sFlight = ReadHost(flight);
        fs::resize_file(flight, uiSize);
        RestartAndEnd(c);
        EXPECT_EQ(fs::file_size(flight), uiSize);
        EXPECT_EQ(ReadAt(flight, 0, sFlight.size() + 64), sFlight + std::string(64, '\0'));
        const uintmax_t uiFrom = 0xFFFFFFFFu - 64;  // around offset 4 GiB - 1
        const size_t uiThere = size_t(std::min<uintmax_t>(128, uiSize - uiFrom));
        EXPECT_EQ(ReadAt(flight, uiFrom, 128), std::string(uiThere, '\0'));
        igclogger::FlightInfo info;
        ASSERT_TRUE(igclogger::Logbook().GetFlightInfo(0, true, info));
        EXPECT_NE(info.uiLanding, 0u);
    }
}

// The day's first flight (5CPQQEW1), then a state that does not know it, as
// a replaced state file leaves it.
void FlyAndLoseTheState() {
    Cockpit c;
    TestLogger first;
    c.SetUp(first);
    ASSERT_TRUE(c.Fly(first));
    first.m_sLoggerInfo.Clear();
    first.m_sLoggerInfo.byDailyFlightNr = 1;
    igclogger::Logbook().WriteLoggerInfo(first.m_sLoggerInfo);
}

// Each open and each read of the take-off beside the day's earlier flight
// fails in turn, under a state that does not know that flight (as a replaced
// state file leaves it): the earlier flight and everything else stored stay,
// and a take-off that could not store its state or logbook entry says so.
TEST(AbstractLoggerIGC, ReadFaultSweepOverTheTakeOff) {
    testsupport::TempWorkDir dir;
    ASSERT_NO_FATAL_FAILURE(FlyAndLoseTheState());
    const storagetest::Files good = storagetest::Snapshot(dir.Path());
    const auto takeOff = [] {
        Cockpit c;
        c.t = 40000;
        TestLogger logger;
        c.SetUp(logger);
        c.Ground(logger, 62);  // a full backlog: a second lost to a failed read changes no fix
        c.TakeOff(logger);
        return logger.IsRunning() && !logger.HasStoreFailed();
    };
    storagetest::SweepReadFaults(
        dir.Path(), [&] { storagetest::Restore(dir.Path(), good); }, takeOff, nullptr, false);

    // A name that cannot be looked at is passed over like a taken one: the
    // flight is recorded under a later number, and the earlier one stays.
    fat::fault::ArmLook(0);
    ASSERT_TRUE(takeOff());
    const uint32_t uiLooks = fat::fault::GetLookCount();
    const size_t uiFlights = storagetest::CountWithSuffix(dir.Path(), ".igc");
    ASSERT_EQ(uiFlights, 2u);  // the earlier flight and this one
    for (uint32_t k = 1; k <= uiLooks; ++k) {
        SCOPED_TRACE("look " + std::to_string(k) + " fails");
        storagetest::Restore(dir.Path(), good);
        fat::fault::ArmLook(k);
        EXPECT_TRUE(takeOff());
        fat::fault::Disarm();
        const storagetest::Files after = storagetest::Snapshot(dir.Path());
        for (const auto& file : good) {
            if (file.first.find(".igc") != std::string::npos) {
                EXPECT_TRUE(after.count(file.first) == 1 && after.at(file.first) == file.second) << file.first;
            }
        }
        EXPECT_EQ(storagetest::CountWithSuffix(dir.Path(), ".igc"), uiFlights);
    }
}

// The day's earlier flight stored in upper case (as the card's computer
// writes it), under a state that does not know it: a listing of FLIGHTS that
// fails, at its open or at any entry, never makes its name free. The earlier
// flight stays, and the take-off takes a later number, at once or, where the
// card refused the new file, at the next fix.
TEST(AbstractLoggerIGC, ATakeOffBesideAnEarlierFlightOfOtherCaseNeverReplacesIt) {
    testsupport::TempWorkDir dir;
    ASSERT_NO_FATAL_FAILURE(FlyAndLoseTheState());
    const fs::path earlier = dir.Path() / "internal/FLIGHTS/5CPQQEW1.IGC";
    fs::rename(dir.Path() / "internal/FLIGHTS/5CPQQEW1.igc", earlier);
    const std::string sEarlier = ReadHost(earlier);
    const storagetest::Files good = storagetest::Snapshot(dir.Path());
    uint32_t uiSteps = 0;
    for (uint32_t k = 0; k <= uiSteps; ++k) {
        SCOPED_TRACE("listing step " + std::to_string(k) + " of " + std::to_string(uiSteps) + " fails");
        storagetest::Restore(dir.Path(), good);
        Cockpit c;
        c.t = 40000;
        TestLogger logger;
        c.SetUp(logger);
        c.Ground(logger, 62);
        fat::fault::ArmListing(k);
        c.TakeOff(logger);
        if (k == 0) {
            uiSteps = fat::fault::GetListingCount();
            ASSERT_TRUE(logger.IsRunning());
        }
        fat::fault::Disarm();
        c.Second(logger, 20.0f, c_fGround, 0.0f);
        EXPECT_TRUE(logger.IsRunning());
        EXPECT_GE(logger.m_sLoggerInfo.byDailyFlightNr, 2);
        EXPECT_EQ(ReadHost(earlier), sEarlier);
        EXPECT_EQ(storagetest::CountWithSuffix(dir.Path(), ".igc"), 1u);
        if (::testing::Test::HasFailure()) {
            return;  // one broken step tells enough
        }
    }
    EXPECT_GT(uiSteps, 4u);
}

// Something put at the new flight's name at the moment of its open (by
// another program, or a second name of other case) is never removed or
// opened: the flight takes the next number.
TEST(AbstractLoggerIGC, AFileAtTheFlightsNameAtItsOpenIsKept) {
    testsupport::TempWorkDir dir;
    static fs::path s_put;
    s_put.clear();
    fat::fault::SetOpenSeam([](const char* pcHost) {
        if (s_put.empty() && std::string(pcHost).find("FLIGHTS/") != std::string::npos) {
            s_put = pcHost;
            WriteHost(s_put, "another program's file");
        }
    });
    Cockpit c;
    TestLogger logger;
    c.SetUp(logger);
    c.Ground(logger, 2);
    c.TakeOff(logger);
    fat::fault::SetOpenSeam(nullptr);
    ASSERT_FALSE(s_put.empty());
    EXPECT_EQ(ReadHost(s_put), "another program's file");
    ASSERT_TRUE(logger.IsRunning());
    EXPECT_EQ(logger.m_sLoggerInfo.byDailyFlightNr, 2);
    ASSERT_GT(c.Land(logger), 0);
    logger.EndProcedure();
    EXPECT_EQ(CheckIgc(IgcFile(dir.Path(), "5CPQQEW2")), "");
}

// Each open and each read of the start after an interrupted flight fails in
// turn, for a recorder that resumes the flight and for one that ends it: a
// state that cannot be read is never replaced, and nothing stored is lost.
TEST(AbstractLoggerIGC, ReadFaultSweepOverTheStartAfterAnInterruptedFlight) {
    testsupport::TempWorkDir dir;
    Cockpit flown;
    FlyUntilPowerLoss(flown, 3);
    const uint32_t uiLastRec = ResumingLogger::s_uiLastRec;
    const storagetest::Files good = storagetest::Snapshot(dir.Path());
    const auto prepare = [&] {
        storagetest::Restore(dir.Path(), good);
        ResumingLogger::s_uiLastRec = uiLastRec;
    };
    const uint32_t t = flown.t + 10;
    {
        SCOPED_TRACE("resumed");
        storagetest::SweepReadFaults(dir.Path(), prepare, [t] {
            Cockpit c;
            c.t = t;
            ResumingLogger logger;
            c.SetUp(logger);
            c.Second(logger, 25.0f, 700.0f, 25.0f);
            return logger.IsRunning() && !logger.IsReadyToEndFlight();
        });
    }
    SCOPED_TRACE("ended");
    storagetest::SweepReadFaults(dir.Path(), prepare, [t] {
        Cockpit c;
        c.t = t;
        igclogger::LoggerIGC logger;
        c.SetUp(logger);
        c.Second(logger, 25.0f, 700.0f, 25.0f);
        if (!logger.IsReadyToEndFlight()) {
            return false;
        }
        logger.EndProcedure();
        return !logger.HasStoreFailed();
    });
}

// Each look of a first flight on a fresh volume fails in turn, from the
// recorder's first second on: a state that cannot be looked at yet is tried
// again the next second, and every fix before the take-off is still recorded.
TEST(AbstractLoggerIGC, AFailedLookKeepsEveryFixOfTheTakeOff) {
    const auto fly = [](uint32_t uiFailAt, uint32_t& uiLooks) {
        testsupport::TempWorkDir dir;
        Cockpit c;
        TestLogger logger;
        c.SetUp(logger);
        fat::fault::ArmLook(uiFailAt);
        c.Ground(logger, 10);
        c.TakeOff(logger);
        for (int i = 0; i < 10; ++i) {
            c.Second(logger, 25.0f, 600.0f, 25.0f);
        }
        uiLooks = fat::fault::GetLookCount();
        fat::fault::Disarm();
        EXPECT_TRUE(logger.IsRunning());
        EXPECT_NE(c.Land(logger), 0);
        logger.EndProcedure();
        std::vector<std::string> fixes;
        for (const auto& entry : fs::directory_iterator(dir.Path() / "internal/FLIGHTS")) {
            const std::vector<std::string> b = Starting(Lines(ReadHost(entry.path())), 'B');
            fixes.insert(fixes.end(), b.begin(), b.end());
        }
        return fixes;
    };
    uint32_t uiLooks = 0;
    const std::vector<std::string> all = fly(0, uiLooks);
    ASSERT_EQ(all.size(), 40u);  // 10 on the ground, 5 rolling, 10 flying, 15 landing
    for (uint32_t k = 1; k <= uiLooks; ++k) {
        SCOPED_TRACE("look " + std::to_string(k) + " fails");
        uint32_t uiIgnored = 0;
        EXPECT_EQ(fly(k, uiIgnored), all);
    }
}

// The day's first flight on a fresh volume: 20 seconds in the air, then the landing. The store
// failure as the recorder tells it once the landing countdown has ended and after the flight's end.
struct Told {
    bool bAtLanding;
    bool bAtEnd;
};
Told FlyAFlight(Cockpit& c, TestLogger& logger) {
    c.SetUp(logger);
    c.Ground(logger, 2);
    c.TakeOff(logger);
    EXPECT_TRUE(logger.IsRunning());
    for (int i = 0; i < 20; ++i) {
        c.Second(logger, 25.0f, c_fGround, 25.0f);
    }
    EXPECT_GT(c.Land(logger), 0);
    const bool bAtLanding = logger.HasStoreFailed();
    logger.EndProcedure();
    return {bAtLanding, logger.HasStoreFailed()};
}

// A flight under a file size limit (a full card does the same): a limit that cuts its file is
// told as the logbook's failures are, from the refused write on; the part written stays (it is
// the flight's only record) and the logbook keeps the flight's whole entry. A limit the file
// fits tells nothing, and the next flight on a card with room tells nothing either.
TEST(AbstractLoggerIGC, AFlightFileCutByAFullCardIsTold) {
    std::string sWhole;
    uint32_t uiLanding = 0;
    {
        testsupport::TempWorkDir dir;
        Cockpit c;
        TestLogger logger;
        const Told told = FlyAFlight(c, logger);
        EXPECT_FALSE(told.bAtLanding);
        EXPECT_FALSE(told.bAtEnd);
        sWhole = IgcFile(dir.Path(), "5CPQQEW1");
        ASSERT_EQ(CheckIgc(sWhole), "");
        uiLanding = logger.GetFlightInfo(0, true)->uiLanding;
        ASSERT_NE(uiLanding, 0u);
    }
    const size_t uiFinish = sWhole.rfind("Lfinish");
    const size_t uiStart = sWhole.find("Lstart");
    ASSERT_NE(uiFinish, std::string::npos);
    ASSERT_NE(uiStart, std::string::npos);
    const struct {
        size_t uiLimit;
        const char* pcWhere;
    } aCase[] = {
        {sWhole.find("HFDTMGPSDATUM") + 5, "in the header"},
        {sWhole.find("TP ONE") + 2, "in the task declaration"},
        {uiStart - 10, "in the last fix before the take-off"},
        {uiStart + 4, "in the take-off line"},
        {(uiStart + uiFinish) / 2, "in a fix of the flight"},
        {uiFinish + 4, "in the landing line"},
        {sWhole.size() - 1, "in the closing empty line"},
        {sWhole.size(), "the file fits exactly"},
        {sWhole.size() + 4096, "room to spare"},
    };
    for (const auto& k : aCase) {
        SCOPED_TRACE(std::string(k.pcWhere) + ", a limit of " + std::to_string(k.uiLimit) + " bytes");
        testsupport::TempWorkDir dir;
        Cockpit c;
        TestLogger logger;
        Told told;
        {
            storagetest::FileSizeLimit limit(k.uiLimit);
            told = FlyAFlight(c, logger);
        }
        EXPECT_EQ(told.bAtLanding, k.uiLimit < uiFinish);
        EXPECT_EQ(told.bAtEnd, k.uiLimit < sWhole.size());
        EXPECT_EQ(IgcFile(dir.Path(), "5CPQQEW1"), sWhole.substr(0, k.uiLimit));
        ASSERT_EQ(logger.GetNumberOfFlights(), 1);
        EXPECT_EQ(logger.GetFlightInfo(0, true)->uiLanding, uiLanding);

        c.Ground(logger, 2);
        c.TakeOff(logger);
        ASSERT_TRUE(logger.IsRunning());
        EXPECT_FALSE(logger.HasStoreFailed());
        ASSERT_GT(c.Land(logger), 0);
        logger.EndProcedure();
        EXPECT_FALSE(logger.HasStoreFailed());
        EXPECT_EQ(CheckIgc(IgcFile(dir.Path(), "5CPQQEW2")), "");
    }
}

// A short flight from its take-off, or one resumed after a power loss in the air, with the
// card's operations failing from the uiFailAt-th of its own on (0: none); true when the recorder
// told a store failure.
bool FlyOnAFailingCard(bool bResumed, uint32_t uiFailAt) {
    Cockpit c;
    if (bResumed) {
        FlyUntilPowerLoss(c, 2);
        c.t += 10;
    }
    fat::fault::Arm(uiFailAt);
    bool bTold = false;
    {
        ResumingLogger logger;
        c.SetUp(logger);
        if (!bResumed) {
            c.Ground(logger, 2);
            c.TakeOff(logger);
        }
        for (int i = 0; i < 3; ++i) {
            c.Second(logger, 25.0f, c_fGround, 25.0f);
        }
        EXPECT_TRUE(logger.IsRunning());
        if (c.Land(logger) > 0) {
            logger.EndProcedure();
        }
        bTold = logger.HasStoreFailed();
    }
    fat::fault::Disarm();
    return bTold;
}

// Each write, flush, force, rename and close of a flight fails in turn, from its take-off or
// from its resumption after a restart (header, fixes, L records, the closing line and the
// logbook and state files alike): the failure is told, or every file holds what the flight
// stores on a sound card.
TEST(AbstractLoggerIGC, EveryFailedWriteOfAFlightIsTold) {
    for (bool bResumed : {false, true}) {
        SCOPED_TRACE(bResumed ? "a resumed flight" : "a flight from its take-off");
        storagetest::Files sound;
        uint32_t uiOperations = 0;
        // The landing's climb filter belongs to the program and takes a new recorder's first
        // altitude as 0 m: a first flight brings it to where every later one finds it, whichever
        // tests ran before.
        for (int iFlight = 0; iFlight < 2; ++iFlight) {
            testsupport::TempWorkDir dir;
            ASSERT_FALSE(FlyOnAFailingCard(bResumed, 0));
            uiOperations = fat::fault::GetCount();
            sound = storagetest::Snapshot(dir.Path());
        }
        ASSERT_GT(uiOperations, 10u);
        for (uint32_t k = 1; k <= uiOperations; ++k) {
            SCOPED_TRACE("operation " + std::to_string(k) + " of " + std::to_string(uiOperations) + " fails");
            testsupport::TempWorkDir dir;
            if (!FlyOnAFailingCard(bResumed, k)) {
                EXPECT_TRUE(storagetest::Snapshot(dir.Path()) == sound) << "a failure told as success";
            }
            if (::testing::Test::HasFailure()) {
                break;
            }
        }
    }
}

}  // namespace
