#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Common/Application/FlarmFileReaders.h"
#include "Common/Application/FlarmNet.h"
#include "Common/Fat/File.h"
#include "Common/Fat/FaultHook.h"
#include "support/FlarmNetLines.h"
#include "support/ProcessCost.h"
#include "support/TempWorkDir.h"

namespace {

using testsupport::PadField;
// One encoded line with its line feed.
constexpr auto Line = testsupport::FlarmNetLine;

const char* const c_pcFile = "0:/FLARM/FLARM.FLN";

std::string ReadTestData(const char* pcRel) {
    std::ifstream in(testsupport::TestData(pcRel), std::ios::binary);
    EXPECT_TRUE(in.good()) << pcRel;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Rewritten in place, as a tool on the host would.
void WriteVolumeFile(const char* pcName, const std::string& s) {
    fat::File f;
    ASSERT_TRUE(f.Open(pcName, file::aWrite) && f.Close() && f.Open(pcName, file::aReadWrite) && f.Truncate()) << pcName;
    if (!s.empty()) {
        ASSERT_EQ(f.Write(s.data(), static_cast<uint32_t>(s.size())), static_cast<int32_t>(s.size()));
    }
    f.Close();
}

std::string Trim(std::string s) {
    while (!s.empty() && s.back() == ' ') {
        s.pop_back();
    }
    return s;
}

struct Record {
    uint32_t uiId;
    std::string sPilot, sType, sReg, sCall;
    float fFreq;
};

// The records of a database text, decoded here byte by byte.
std::vector<Record> Records(const std::string& sFile) {
    std::vector<Record> v;
    for (size_t uiPos = 7; uiPos + 172 <= sFile.size(); uiPos += 173) {
        std::string s;
        for (size_t i = 0; i < 172; i += 2) {
            s += static_cast<char>(std::stoi(sFile.substr(uiPos + i, 2), nullptr, 16));
        }
        Record r;
        r.uiId = static_cast<uint32_t>(std::stoul(s.substr(0, 6), nullptr, 16));
        r.sPilot = Trim(s.substr(6, 21));
        r.sType = Trim(s.substr(48, 21));
        r.sReg = Trim(s.substr(69, 7));
        r.sCall = Trim(s.substr(76, 3));
        r.fFreq = std::stof(s.substr(79, 7));
        v.push_back(r);
    }
    return v;
}

class FlarmNetTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::error_code ec;
        std::filesystem::create_directories("internal/FLARM", ec);
        std::filesystem::create_directories("external", ec);
    }

    testsupport::TempWorkDir m_dir;
};

// Counts the lines read from the file.
class CountingFlarmNet : public FlarmNet {
public:
    void ReadItem(char* buf, uint32_t index) override {
        ++m_iReads;
        FlarmNet::ReadItem(buf, index);
    }
    int m_iReads = 0;
};

// Looks every id up in the reader and in the reference reader, each lookup
// between two others: the answers and the records must be the same.
void ExpectSameAnswers(const std::vector<uint32_t>& vId, const std::string& sWhat) {
    FlarmNet db;
    testsupport::FileFlarmNet ref;
    for (uint32_t uiId : vId) {
        sFlarmNet out, outRef;
        memset(&out, 0x5A, sizeof out);
        memset(&outRef, 0x5A, sizeof outRef);
        const bool bFound = db.Search(uiId, out);
        ASSERT_EQ(bFound, ref.Search(uiId, outRef)) << std::hex << uiId << " in " << sWhat;
        ASSERT_EQ(memcmp(&out, &outRef, sizeof out), 0) << std::hex << uiId << " in " << sWhat;
    }
}

// Every id of the file, its neighbours and the ends of the range.
std::vector<uint32_t> IdsAround(const std::vector<uint32_t>& vFileId) {
    std::vector<uint32_t> v = {0u, 1u, 0xFFFFFFu, 0xFFFFFFFFu};
    for (uint32_t uiId : vFileId) {
        v.insert(v.end(), {uiId, uiId - 1, uiId + 1});
    }
    return v;
}

TEST_F(FlarmNetTest, SameAnswersAsTheFileReader) {
    const std::string sHead = "000001\n";
    std::vector<uint32_t> vSorted;
    std::string sSorted = sHead;
    for (uint32_t i = 0; i < 100; ++i) {
        const uint32_t uiId = 0x100000 + 3 * i * i;
        vSorted.push_back(uiId);
        char acId[8];
        std::snprintf(acId, sizeof acId, "%06X", uiId);
        sSorted += Line(acId, "Pilot " + std::to_string(i), "Type", "D-" + std::to_string(i), "C", "123.5");
    }
    // Out of order and repeated ids: the bisection probes the same lines.
    std::vector<uint32_t> vMixed = vSorted;
    std::string sMixed = sHead;
    for (size_t i = 0; i < vMixed.size(); ++i) {
        const size_t j = (i * 37) % vMixed.size();
        const std::string sLine = sSorted.substr(sHead.size() + 173 * j, 173);
        sMixed += i % 10 == 3 ? sMixed.substr(sMixed.size() - 173) : sLine;
    }
    const std::string sReal = ReadTestData("flarmnet/data.fln");
    std::vector<uint32_t> vReal;
    for (const Record& r : Records(sReal)) {
        vReal.push_back(r.uiId);
    }

    const struct {
        std::string sFile;
        std::vector<uint32_t> vId;
    } aCase[] = {
        {sSorted, vSorted},
        {sMixed, vSorted},
        {sReal, vReal},
        {sSorted.substr(0, sSorted.size() - 1), vSorted},    // no line feed at the end
        {sSorted.substr(0, sSorted.size() - 100), vSorted},  // the last line cut
        {sSorted.substr(0, sHead.size() + 173 * 5 + 7), vSorted},  // cut inside an id
        {sSorted.substr(0, 150), vSorted},
        {"", vSorted},
    };
    for (const auto& c : aCase) {
        WriteVolumeFile(c_pcFile, c.sFile);
        ExpectSameAnswers(IdsAround(c.vId), std::to_string(c.sFile.size()) + " bytes");
    }
}

// A database of gigabytes (sparse, so cheap: its holes are lines of id 0)
// costs a lookup only the lines the bisection probes; the ids where the
// bisection reaches them are found: the middle line it probes first and, past
// the holes, the last line it can reach (of a file of 4 GiB or more, the last
// below 4 GiB).
TEST_F(FlarmNetTest, AHugeDatabaseIsBisectedOnTheFile) {
    const char* const pcHost = "internal/FLARM/FLARM.FLN";
    for (const uint64_t uiSize : {uint64_t(7 + 173 * (3000000000ull / 173)), uint64_t((uint64_t(4) << 30) + 1000)}) {
        {
            std::ofstream out(pcHost, std::ios::binary | std::ios::trunc);
            out << "000001\n";
        }
        std::filesystem::resize_file(pcHost, uiSize);
        const uint64_t uiLines = std::min<uint64_t>(uiSize, 0xFFFFFFFFu) / 173;
        {
            std::fstream f(pcHost, std::ios::in | std::ios::out | std::ios::binary);
            f.seekp(std::streamoff(7 + 173 * ((uiLines - 1) / 2)));
            f << Line("500000", "Middle", "T", "R", "C", "1");
            f.seekp(std::streamoff(7 + 173 * (uiLines - 1)));
            f << Line("A00000", "Last", "T", "R", "C", "1");
        }
        ASSERT_EQ(std::filesystem::file_size(pcHost), uiSize);

        const testsupport::ProcessCost cost;
        CountingFlarmNet db;
        sFlarmNet out = {};
        ASSERT_TRUE(db.Search(0x500000, out)) << uiSize;
        EXPECT_STREQ(out.m_acPilot, "Middle");
        ASSERT_TRUE(db.Search(0xA00000, out)) << uiSize;
        EXPECT_STREQ(out.m_acPilot, "Last");
        EXPECT_FALSE(db.Search(0xA00001, out)) << uiSize;
        EXPECT_FALSE(db.Search(0x000005, out)) << uiSize;
        EXPECT_LE(db.m_iReads, 4 * 33) << uiSize;  // a bisection of at most 2^32 lines each
        EXPECT_LT(cost.HeapGrown(), size_t(1) << 20) << uiSize;
        EXPECT_TRUE(cost.BytesReadBelow(uint64_t(4) << 20)) << uiSize;
    }
}

// A database of 131,072 lines, several times a real one: every lookup, the
// first too, reads the lines its bisection probes (at most 18), not the file.
TEST_F(FlarmNetTest, ALookupReadsTheLinesItProbesNotTheFile) {
    const uint32_t c_uiLines = 131072;
    std::string sLine = Line("000000", "Pilot", "Type", "D-1234", "AB", "123.500");
    std::string sFile = "000001\n";
    sFile.reserve(7 + 173 * c_uiLines);
    for (uint32_t i = 0; i < c_uiLines; ++i) {
        sLine.replace(0, 12, testsupport::HexDigits(testsupport::FlarmNetId(0x100000 + 2 * i)));
        sFile += sLine;
    }
    WriteVolumeFile(c_pcFile, sFile);

    CountingFlarmNet db;
    for (const uint32_t uiLine : {c_uiLines / 3, 0u, c_uiLines - 1, c_uiLines / 2}) {
        for (const uint32_t uiMiss : {0u, 1u}) {
            const uint32_t uiId = 0x100000 + 2 * uiLine + uiMiss;
            SCOPED_TRACE(std::to_string(uiId));
            const int iReads = db.m_iReads;
            const testsupport::ProcessCost cost;
            sFlarmNet out = {};
            EXPECT_EQ(db.Search(uiId, out), uiMiss == 0);
            EXPECT_EQ(out.m_uiId, uiMiss == 0 ? uiId : 0u);
            EXPECT_LE(db.m_iReads - iReads, 18);
            EXPECT_TRUE(cost.BytesReadBelow(256 << 10));
        }
    }
}

// A database replaced by another of the same size, renamed over it as an
// update installs files: the next lookup answers from the new one, of the id
// asked last (the radar page asks for its selected target once a second) as
// of any other.
TEST_F(FlarmNetTest, ADatabaseRenamedOverIsReadAfresh) {
    const std::string sHead = "000001\n";
    const std::string sOld = sHead + Line("100000", "Anna", "Discus 2c", "D-1000", "A1", "123.500") +
                             Line("200000", "Bert", "LS 8", "D-2000", "B2", "123.500") +
                             Line("300000", "Carl", "ASW 20", "D-3000", "C3", "123.500");
    const std::string sNew = sHead + Line("100000", "Anna", "Discus 2c", "D-1000", "A1", "123.500") +
                             Line("200000", "Bert", "Ventus 3", "D-2000", "B2", "122.100") +
                             Line("250000", "Dora", "Arcus", "D-2500", "D4", "123.500");
    ASSERT_EQ(sOld.size(), sNew.size());
    WriteVolumeFile(c_pcFile, sOld);
    FlarmNet db;
    sFlarmNet out = {};
    EXPECT_FALSE(db.Search(0x250000, out));
    ASSERT_TRUE(db.Search(0x200000, out));
    EXPECT_STREQ(out.m_acType, "LS 8");

    WriteVolumeFile("0:/FLARM/FLARM.new", sNew);
    std::filesystem::rename("internal/FLARM/FLARM.new", "internal/FLARM/FLARM.FLN");
    ASSERT_TRUE(db.Search(0x200000, out));
    EXPECT_STREQ(out.m_acType, "Ventus 3");
    EXPECT_FLOAT_EQ(out.m_fFrequency, 122.1f);
    ASSERT_TRUE(db.Search(0x250000, out));
    EXPECT_STREQ(out.m_acType, "Arcus");
    EXPECT_FALSE(db.Search(0x300000, out));
}

// A lookup that cannot open or read the file finds nothing, and that is no
// miss to remember: the next lookup of the id reads the file again.
TEST_F(FlarmNetTest, ALookupThatCannotReadTheFileIsNoMiss) {
    WriteVolumeFile(c_pcFile, ReadTestData("flarmnet/data.fln"));
    const struct {
        uint32_t uiOpen, uiRead;  // the one that fails (1 = the first; a lookup opens the file once)
    } aCase[] = {{1, 0}, {0, 1}, {0, 2}};
    for (const auto& c : aCase) {
        SCOPED_TRACE("open " + std::to_string(c.uiOpen) + ", read " + std::to_string(c.uiRead));
        FlarmNet db;
        sFlarmNet out = {};
        fat::fault::ArmOpen(c.uiOpen);
        fat::fault::ArmRead(c.uiRead);
        EXPECT_FALSE(db.Search(0xDDA857, out));
        fat::fault::Disarm();
        ASSERT_TRUE(db.Search(0xDDA857, out));
        EXPECT_STREQ(out.m_acRegistration, "D-6676");
    }
}

// A file rewritten in place with the same size: each lookup of another id
// reads it as it is now.
TEST_F(FlarmNetTest, LineThatChangedUnderTheReaderIsSearchedAgain) {
    const std::string sHead = "000001\n";
    WriteVolumeFile(c_pcFile, sHead + Line("100000", "A", "T", "R", "C", "1") + Line("200000", "B", "T", "R", "C", "1") +
                                  Line("300000", "C", "T", "R", "C", "1"));
    FlarmNet db;
    sFlarmNet out = {};
    ASSERT_TRUE(db.Search(0x200000, out));
    WriteVolumeFile(c_pcFile, sHead + Line("050000", "Z", "T", "R", "C", "1") + Line("100000", "A2", "T", "R", "C", "1") +
                                  Line("300000", "C2", "T", "R", "C", "1"));
    ASSERT_TRUE(db.Search(0x100000, out));
    EXPECT_STREQ(out.m_acPilot, "A2");
    ASSERT_TRUE(db.Search(0x050000, out));
    EXPECT_STREQ(out.m_acPilot, "Z");
    EXPECT_FALSE(db.Search(0x200000, out));
}

TEST_F(FlarmNetTest, EveryRecordOfTheRealFileIsFound) {
    const std::string sFile = ReadTestData("flarmnet/data.fln");
    WriteVolumeFile(c_pcFile, sFile);
    const std::vector<Record> v = Records(sFile);
    ASSERT_EQ(v.size(), 6u);

    FlarmNet db;
    for (const Record& r : v) {
        sFlarmNet out = {};
        ASSERT_TRUE(db.Search(r.uiId, out)) << std::hex << r.uiId;
        EXPECT_EQ(out.m_uiId, r.uiId);
        EXPECT_EQ(out.m_acPilot, r.sPilot);
        EXPECT_EQ(out.m_acType, r.sType);
        EXPECT_EQ(out.m_acRegistration, r.sReg);
        EXPECT_EQ(out.m_acCallsign, r.sCall);
        EXPECT_FLOAT_EQ(out.m_fFrequency, r.fFreq);
    }
    // Pilots beginning with hex letters: the id comes from six characters only.
    sFlarmNet out = {};
    ASSERT_TRUE(db.Search(0xDDA85A, out));
    EXPECT_STREQ(out.m_acPilot, "ACvL");
    ASSERT_TRUE(db.Search(0xDDA896, out));
    EXPECT_STREQ(out.m_acPilot, "AeC Weiden");
    EXPECT_STREQ(out.m_acRegistration, "D-5799");
    EXPECT_STREQ(out.m_acCallsign, "TH");
    EXPECT_STREQ(out.m_acType, "ASK-13");

    // Ids that are not in it: below the first, between two, above the last, 0.
    for (uint32_t uiId : {0x000001u, 0xDDA856u, 0xDDA858u, 0xDDA88Eu, 0xDDA897u, 0xFFFFFFu, 0u}) {
        sFlarmNet miss = {};
        miss.m_uiId = 77;
        EXPECT_FALSE(db.Search(uiId, miss)) << std::hex << uiId;
        EXPECT_EQ(miss.m_uiId, 77u);  // out unchanged
    }
}

TEST_F(FlarmNetTest, SameIdTwiceReadsTheFileOnce) {
    WriteVolumeFile(c_pcFile, ReadTestData("flarmnet/data.fln"));
    CountingFlarmNet db;
    sFlarmNet out = {};
    ASSERT_TRUE(db.Search(0xDDA86A, out));
    const int iReads = db.m_iReads;
    EXPECT_GT(iReads, 0);
    sFlarmNet again = {};
    ASSERT_TRUE(db.Search(0xDDA86A, again));
    EXPECT_EQ(db.m_iReads, iReads);
    EXPECT_EQ(again.m_uiId, 0xDDA86Au);
    EXPECT_STREQ(again.m_acRegistration, "D-3358");
    // A miss is cached the same way.
    EXPECT_FALSE(db.Search(0x123456, out));
    const int iAfterMiss = db.m_iReads;
    EXPECT_FALSE(db.Search(0x123456, out));
    EXPECT_EQ(db.m_iReads, iAfterMiss);
}

TEST_F(FlarmNetTest, SmallFiles) {
    const std::string sHead = "000003\n";
    const std::string sA = Line("100000", "Alpha", "LS-4", "D-1000", "A1", "123.500");
    const std::string sB = Line("200000", "Bravo", "ASW-20", "D-2000", "B2", "");
    const std::string sC = Line("300000", "Charlie", "DG-300", "D-3000", "C3", "122.100");

    const struct {
        std::string sFile;
        std::vector<uint32_t> vFound, vMissing;
    } aCase[] = {
        {sHead, {}, {0x100000}},
        {sHead + sA, {0x100000}, {0x0FFFFF, 0x100001}},
        {sHead + sA.substr(0, 172), {0x100000}, {0x200000}},  // last line without line feed
        {sHead + sA + sB, {0x100000, 0x200000}, {0x150000, 0x300000, 0x000001}},
        {sHead + sA + sB + sC + Line("400000", "D", "T", "R", "C", "1") + Line("500000", "E", "T", "R", "C", "1") +
             Line("600000", "F", "T", "R", "C", "1"),
         {0x100000, 0x200000, 0x300000, 0x400000, 0x500000, 0x600000},
         {0x0FFFFF, 0x250000, 0x600001}},
        {"", {}, {0x100000}},
    };
    for (const auto& c : aCase) {
        WriteVolumeFile(c_pcFile, c.sFile);
        FlarmNet db;
        for (uint32_t uiId : c.vFound) {
            sFlarmNet out = {};
            EXPECT_TRUE(db.Search(uiId, out)) << std::hex << uiId << " in " << c.sFile.size();
            EXPECT_EQ(out.m_uiId, uiId);
        }
        for (uint32_t uiId : c.vMissing) {
            sFlarmNet out = {};
            EXPECT_FALSE(db.Search(uiId, out)) << std::hex << uiId << " in " << c.sFile.size();
        }
    }

    // A blank frequency means unknown.
    WriteVolumeFile(c_pcFile, sHead + sA + sB);
    FlarmNet db;
    sFlarmNet out = {};
    ASSERT_TRUE(db.Search(0x200000, out));
    EXPECT_FLOAT_EQ(out.m_fFrequency, 0.0f);
    EXPECT_STREQ(out.m_acType, "ASW-20");
}

TEST_F(FlarmNetTest, MissingFile) {
    FlarmNet db;
    sFlarmNet out = {};
    EXPECT_FALSE(db.Search(0xDDA857, out));
    EXPECT_EQ(db.GetNumberOfItems(), static_cast<uint32_t>(-1));
}

TEST_F(FlarmNetTest, FileEndingMidLine) {
    const std::string sFile = ReadTestData("flarmnet/data.fln");
    const std::vector<Record> v = Records(sFile);
    for (size_t uiLen = 0; uiLen <= sFile.size(); uiLen += 7) {
        WriteVolumeFile(c_pcFile, sFile.substr(0, uiLen));
        FlarmNet db;
        for (size_t i = 0; i < v.size(); ++i) {
            const bool bWhole = 7 + 173 * (i + 1) - 1 <= uiLen;  // the line's digits all present
            sFlarmNet out = {};
            const bool bFound = db.Search(v[i].uiId, out);
            if (bWhole) {
                EXPECT_TRUE(bFound) << uiLen << " " << i;
                EXPECT_EQ(out.m_acRegistration, v[i].sReg);
            } else if (bFound) {
                // A cut last line may still carry its id; its texts stay within their fields.
                EXPECT_EQ(out.m_uiId, v[i].uiId);
                EXPECT_LT(strlen(out.m_acPilot), sizeof out.m_acPilot);
                EXPECT_LT(strlen(out.m_acType), sizeof out.m_acType);
            }
        }
    }
}

TEST_F(FlarmNetTest, ReadItemPastTheEnd) {
    WriteVolumeFile(c_pcFile, ReadTestData("flarmnet/data.fln"));
    FlarmNet db;
    char acBuf[183];
    memset(acBuf, 'x', sizeof acBuf);
    db.ReadItem(acBuf, 6);
    EXPECT_STREQ(acBuf, "");
    db.ReadItem(acBuf, 1000000);
    EXPECT_STREQ(acBuf, "");
    db.ReadItem(acBuf, 5);
    EXPECT_EQ(strlen(acBuf), 172u);  // the last line has no line feed
    db.ReadItem(acBuf, 0);
    EXPECT_EQ(strlen(acBuf), 173u);
}

TEST_F(FlarmNetTest, FoldingAndFieldWidths) {
    // Pilot: A umlaut, n, n, a; type: a field of blanks; registration full width.
    std::string s = PadField("ABCDEF", 6) + "\xC4nna" + std::string(17, ' ') + PadField("", 21) +
                    std::string(21, ' ') + "D-KLMNO" + "X\x01Z" + PadField("123.45", 7);
    s[6 + 4] = '\xDF';   // sharp s
    s[6 + 5] = '\xE9';   // e acute
    s[6 + 6] = '\xA0';   // another high byte
    const std::string sFile = "000001\n" + testsupport::HexDigits(s) + "\n";
    WriteVolumeFile(c_pcFile, sFile);
    FlarmNet db;
    sFlarmNet out = {};
    ASSERT_TRUE(db.Search(0xABCDEF, out));
    EXPECT_STREQ(out.m_acPilot, "Annase?");
    EXPECT_STREQ(out.m_acType, "");
    EXPECT_STREQ(out.m_acRegistration, "D-KLMNO");
    EXPECT_STREQ(out.m_acCallsign, "X Z");
    EXPECT_FLOAT_EQ(out.m_fFrequency, 123.45f);
}

TEST_F(FlarmNetTest, LowerCaseHexDigits) {
    std::string sLine = Line("00abcd", "Lower", "T", "R", "C", "1");
    for (char& ch : sLine) {
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    }
    WriteVolumeFile(c_pcFile, "000001\n" + sLine);
    FlarmNet db;
    sFlarmNet out = {};
    ASSERT_TRUE(db.Search(0xABCD, out));
    EXPECT_STREQ(out.m_acPilot, "Lower");
}

TEST_F(FlarmNetTest, ReplacedFileIsSearchedAfresh) {
    const std::string sHead = "000001\n";
    WriteVolumeFile(c_pcFile, sHead + Line("100000", "Old", "T", "R", "C", "1") +
                                  Line("200000", "Old2", "T", "R", "C", "1") +
                                  Line("300000", "Old3", "T", "R", "C", "1"));
    FlarmNet db;
    sFlarmNet out = {};
    ASSERT_TRUE(db.Search(0x300000, out));
    // The file shrinks and changes under the reader.
    WriteVolumeFile(c_pcFile, sHead + Line("400000", "New", "T", "R", "C", "1"));
    EXPECT_TRUE(db.Search(0x400000, out));
    EXPECT_STREQ(out.m_acPilot, "New");
    EXPECT_FALSE(db.Search(0x100000, out));

    // Another file name clears the caches, also the cached id.
    WriteVolumeFile("0:/FLARM/OTHER.FLN", sHead + Line("400000", "Other", "T", "R", "C", "1"));
    db.SetFileNameSearch("0:/FLARM/OTHER.FLN");
    ASSERT_TRUE(db.Search(0x400000, out));
    EXPECT_STREQ(out.m_acPilot, "Other");
    db.SetFileNameSearch("0:/FLARM/MISSING.FLN");
    EXPECT_FALSE(db.Search(0x400000, out));
}

}  // namespace
