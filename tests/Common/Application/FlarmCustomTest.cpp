#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Common/Application/FlarmCustom.h"
#include "Common/Application/FlarmFileReaders.h"
#include "Common/Fat/File.h"
#include "support/AllocationWatch.h"
#include "support/ImagePins.h"
#include "support/ProcessCost.h"
#include "support/TempWorkDir.h"
#include "tests/Common/Application/StorageFaults.h"

namespace {

const char* const c_pcFile = "0:/FLARM/USER.net";
const char* const c_pcHostFile = "internal/FLARM/USER.net";

sFlarmNet Rec(uint32_t uiId, const char* pcPilot, const char* pcReg, float fFreq) {
    sFlarmNet r = {};
    r.m_uiId = uiId;
    strncpy(r.m_acPilot, pcPilot, sizeof r.m_acPilot - 1);
    strncpy(r.m_acRegistration, pcReg, sizeof r.m_acRegistration - 1);
    strcpy(r.m_acCallsign, "AB");
    strcpy(r.m_acType, "Type");
    r.m_fFrequency = fFreq;
    return r;
}

std::vector<uint8_t> HostBytes() {
    std::vector<uint8_t> v;
    fat::File f;
    if (f.Open(c_pcFile, file::aRead)) {
        v.resize(f.GetSize());
        if (!v.empty()) {
            f.Read(v.data(), static_cast<uint32_t>(v.size()));
        }
        f.Close();
    }
    return v;
}

void WriteHost(const std::vector<uint8_t>& v) {
    fat::File f;
    ASSERT_TRUE(f.Open(c_pcFile, file::aWriteNew));
    if (!v.empty()) {
        f.Write(v.data(), static_cast<uint32_t>(v.size()));
    }
    f.Close();
}

class FlarmCustomTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::error_code ec;
        std::filesystem::create_directories("internal/FLARM", ec);
    }

    testsupport::TempWorkDir m_dir;
};

// Each id is looked up right after a miss, in both readers: the answers, the
// records, and what a following lookup of the cached record gives must be the same.
template <typename A, typename B>
void ExpectSameAnswers(A& a, B& b, const std::vector<uint32_t>& vId, const char* pcWhen) {
    for (uint32_t uiId : vId) {
        sFlarmNet outA, outB;
        memset(&outA, 0x5A, sizeof outA);
        memset(&outB, 0x5A, sizeof outB);
        ASSERT_EQ(a.Search(0xFFFFFF0, outA), b.Search(0xFFFFFF0, outB)) << pcWhen;
        ASSERT_EQ(a.Search(uiId, outA), b.Search(uiId, outB)) << std::hex << uiId << " " << pcWhen;
        ASSERT_EQ(memcmp(&outA, &outB, sizeof outA), 0) << std::hex << uiId << " " << pcWhen;
    }
}

// A list with repeated ids and a partial last record, then records written
// over, appended and given another id: the list in memory answers as a reader
// of the file does.
TEST_F(FlarmCustomTest, SameAnswersAsTheFileReader) {
    std::vector<uint8_t> v;
    std::vector<uint32_t> vId = {0, 1, 0x7FFFFFFF};
    for (uint32_t i = 0; i < 60; ++i) {
        const uint32_t uiId = 0x400000 + (i * 7919) % 45;  // some ids twice
        sFlarmNet r = Rec(uiId, ("P" + std::to_string(i)).c_str(), "D-REG", static_cast<float>(i));
        uint8_t aby[64];
        r.Encode(aby);
        v.insert(v.end(), aby, aby + 64);
        vId.insert(vId.end(), {uiId, uiId + 1000});
    }
    v.resize(v.size() + 30, 0x44);
    WriteHost(v);

    FlarmCustom user;
    {
        testsupport::FileFlarmUserList ref;
        ExpectSameAnswers(user, ref, vId, "as read");
    }
    const struct {
        uint32_t uiId;
        uint32_t uiRecId;
    } aWrite[] = {
        {0x400000 + 5, 0x400000 + 5},    // over the first of its records
        {0x500001, 0x500001},            // appended over the partial record
        {0x500002, 0x500002},            // appended
        {0x400000 + 9, 0x500001},        // over a record, with another id
        {0x400000 + 10, 0x400000 + 10},  // over a record
    };
    for (const auto& w : aWrite) {
        sFlarmNet r = Rec(w.uiRecId, "Written", "D-NEW", 1.5f);
        ASSERT_TRUE(user.Update(w.uiId, r));
        vId.insert(vId.end(), {w.uiId, w.uiRecId});
        testsupport::FileFlarmUserList ref;
        FlarmCustom fresh;
        ExpectSameAnswers(user, ref, vId, "after a write");
        ExpectSameAnswers(fresh, ref, vId, "read afresh");
    }
    EXPECT_EQ(std::filesystem::file_size(c_pcHostFile), 62u * 64u);
}

TEST_F(FlarmCustomTest, MissingListIsCreatedByUpdate) {
    FlarmCustom user;
    sFlarmNet out = {};
    EXPECT_FALSE(user.Search(0x123456, out));
    EXPECT_EQ(user.GetNumberOfItemsInFile(), -1);

    sFlarmNet r = Rec(0x123456, "Pilot", "D-1234", 123.45f);
    ASSERT_TRUE(user.Update(0x123456, r));
    EXPECT_EQ(std::filesystem::file_size(c_pcHostFile), 64u);
    EXPECT_EQ(user.GetNumberOfItemsInFile(), 1);

    // The stored record: little-endian at the fixed offsets.
    const std::vector<uint8_t> v = HostBytes();
    ASSERT_EQ(v.size(), 64u);
    EXPECT_EQ(v[0], 0x56);
    EXPECT_EQ(v[1], 0x34);
    EXPECT_EQ(v[2], 0x12);
    EXPECT_EQ(v[3], 0x00);
    EXPECT_EQ(memcmp(v.data() + 4, "Pilot", 6), 0);
    EXPECT_EQ(memcmp(v.data() + 26, "AB", 3), 0);
    EXPECT_EQ(memcmp(v.data() + 30, "D-1234", 7), 0);
    EXPECT_EQ(memcmp(v.data() + 38, "Type", 5), 0);
    float f;
    memcpy(&f, v.data() + 60, 4);
    EXPECT_FLOAT_EQ(f, 123.45f);

    FlarmCustom fresh;
    ASSERT_TRUE(fresh.Search(0x123456, out));
    EXPECT_STREQ(out.m_acPilot, "Pilot");
    EXPECT_STREQ(out.m_acRegistration, "D-1234");
    EXPECT_FLOAT_EQ(out.m_fFrequency, 123.45f);
}

TEST_F(FlarmCustomTest, UpdateInPlaceOrAppend) {
    FlarmCustom user;
    sFlarmNet a = Rec(0xA, "A", "D-A", 1.0f);
    sFlarmNet b = Rec(0xB, "B", "D-B", 2.0f);
    ASSERT_TRUE(user.Update(0xA, a));
    ASSERT_TRUE(user.Update(0xB, b));
    EXPECT_EQ(std::filesystem::file_size(c_pcHostFile), 128u);

    sFlarmNet a2 = Rec(0xA, "A new", "D-A2", 3.0f);
    ASSERT_TRUE(user.Update(0xA, a2));
    EXPECT_EQ(std::filesystem::file_size(c_pcHostFile), 128u);

    FlarmCustom fresh;
    sFlarmNet out = {};
    ASSERT_TRUE(fresh.Search(0xA, out));
    EXPECT_STREQ(out.m_acPilot, "A new");
    ASSERT_TRUE(fresh.Search(0xB, out));
    EXPECT_STREQ(out.m_acPilot, "B");
    EXPECT_FALSE(fresh.Search(0xC, out));
}

// A record of the list byte for byte; a full text field keeps no terminator.
TEST(FlarmUserRecord, ImageStaysAsStored) {
    sFlarmNet r = Rec(0xDD1234, "Pilot Name", "D-1234", 123.45f);
    std::memcpy(r.m_acType, "Made-up Type Twenty 22", sizeof r.m_acType);
    uint8_t aby[sFlarmNet::c_uiSize];
    r.Encode(aby);
    EXPECT_EQ(testsupport::Hex(aby, sizeof aby), 
              "3412dd0050696c6f74204e616d6500000000000000000000000041420000442d3132333400004d6164652d75702054797065205477656e747920323266e6f642");
}

TEST_F(FlarmCustomTest, PartialTrailingRecord) {
    sFlarmNet a = Rec(0xA, "A", "D-A", 1.0f);
    uint8_t aby[64];
    a.Encode(aby);
    std::vector<uint8_t> v(aby, aby + 64);
    v.resize(100, 0x11);  // a partial second record
    WriteHost(v);

    FlarmCustom user;
    EXPECT_EQ(user.GetNumberOfItemsInFile(), 1);
    sFlarmNet out = {};
    EXPECT_TRUE(user.Search(0xA, out));
    EXPECT_FALSE(user.Search(0x11111111, out));

    sFlarmNet b = Rec(0xB, "B", "D-B", 2.0f);
    ASSERT_TRUE(user.Update(0xB, b));  // appended over the partial record
    EXPECT_EQ(std::filesystem::file_size(c_pcHostFile), 128u);
    FlarmCustom fresh;
    ASSERT_TRUE(fresh.Search(0xB, out));
    EXPECT_STREQ(out.m_acPilot, "B");
}

TEST_F(FlarmCustomTest, FullWidthTextFieldsAreTerminated) {
    std::vector<uint8_t> v(64, 'X');
    v[0] = 0x21;
    v[1] = 0x43;
    v[2] = 0x65;
    v[3] = 0x00;
    WriteHost(v);
    FlarmCustom user;
    sFlarmNet out = {};
    ASSERT_TRUE(user.Search(0x654321, out));
    EXPECT_EQ(std::string(out.m_acPilot), std::string(21, 'X'));
    EXPECT_EQ(std::string(out.m_acCallsign), std::string(3, 'X'));
    EXPECT_EQ(std::string(out.m_acRegistration), std::string(7, 'X'));
    EXPECT_EQ(std::string(out.m_acType), std::string(21, 'X'));
}

TEST_F(FlarmCustomTest, IdZeroIsNoRecord) {
    FlarmCustom user;
    sFlarmNet out = {};
    out.m_uiId = 99;
    EXPECT_FALSE(user.Search(0, out));
    EXPECT_EQ(out.m_uiId, 99u);

    std::vector<uint8_t> v(64, 0);  // a record with id 0 in the file
    WriteHost(v);
    EXPECT_FALSE(user.Search(0, out));
}

std::vector<uint8_t> Image(const sFlarmNet& r) {
    std::vector<uint8_t> v(sFlarmNet::c_uiSize);
    r.Encode(v.data());
    return v;
}

// A list of as many records as a list may hold is searched whole; an edit may
// change its records but not add one. Of a longer one only those are searched,
// and no edit is saved: the list stays as it is.
TEST_F(FlarmCustomTest, AListHoldsUpToItsLimit) {
    const uint32_t c_uiMax = 3;
    const struct {
        uint32_t uiRecords;
        bool bChanged;  // an edit of a record held is saved
    } aCase[] = {{2, true}, {3, true}, {4, false}, {5, false}};
    for (const auto& c : aCase) {
        std::vector<uint8_t> v;
        for (uint32_t i = 1; i <= c.uiRecords; ++i) {
            const std::vector<uint8_t> vRec = Image(Rec(i, ("P" + std::to_string(i)).c_str(), "D-R", 1.0f));
            v.insert(v.end(), vRec.begin(), vRec.end());
        }
        WriteHost(v);
        FlarmCustom user(c_uiMax);
        sFlarmNet out = {};
        for (uint32_t i = 1; i <= c.uiRecords; ++i) {
            EXPECT_EQ(user.Search(i, out), i <= c_uiMax) << c.uiRecords << " records, id " << i;
        }

        sFlarmNet changed = Rec(2, "Changed", "D-C", 2.0f);
        EXPECT_EQ(user.Update(2, changed), c.bChanged) << c.uiRecords;
        sFlarmNet added = Rec(9, "Added", "D-A", 2.0f);
        EXPECT_EQ(user.Update(9, added), c.uiRecords < c_uiMax) << c.uiRecords;
        FlarmCustom fresh(c_uiMax);
        EXPECT_EQ(fresh.Search(2, out) && std::string(out.m_acPilot) == "Changed", c.bChanged) << c.uiRecords;
        EXPECT_EQ(fresh.Search(9, out), c.uiRecords < c_uiMax) << c.uiRecords;
        if (!c.bChanged) {
            EXPECT_EQ(HostBytes(), v) << c.uiRecords;
        }
        EXPECT_FALSE(std::filesystem::exists("internal/FLARM/USER.net.tmp")) << c.uiRecords;
    }
}

// Records on either side of each end of the lookup's read buffer, in lists
// that end in the middle of a buffer and right after one: each is found with
// its own fields by a fresh reader and after a miss (which leaves the list's
// last record cached), and an id the list does not hold is missed.
TEST_F(FlarmCustomTest, RecordsAtTheEndsOfEachReadBufferAreFound) {
    const uint32_t c_uiBuffer = FlarmCustom::c_uiScanRecords;
    const uint32_t c_uiFirstId = 0xA00000;
    for (const uint32_t uiRecords : {2 * c_uiBuffer, 2 * c_uiBuffer + 44}) {
        std::vector<uint8_t> v;
        for (uint32_t i = 0; i < uiRecords; ++i) {
            const std::vector<uint8_t> vRec = Image(Rec(c_uiFirstId + i, ("P" + std::to_string(i)).c_str(), "D-R", 1.0f));
            v.insert(v.end(), vRec.begin(), vRec.end());
        }
        WriteHost(v);
        FlarmCustom after;
        for (const uint32_t uiAt : {0u, c_uiBuffer - 1, c_uiBuffer, 2 * c_uiBuffer - 1, 2 * c_uiBuffer, uiRecords - 1}) {
            if (uiAt >= uiRecords) {
                continue;
            }
            SCOPED_TRACE("record " + std::to_string(uiAt) + " of " + std::to_string(uiRecords));
            const std::string sPilot = "P" + std::to_string(uiAt);
            sFlarmNet out = {};
            FlarmCustom fresh;
            EXPECT_TRUE(fresh.Search(c_uiFirstId + uiAt, out) && sPilot == out.m_acPilot);
            EXPECT_FALSE(after.Search(c_uiFirstId - 1, out));
            out = {};
            EXPECT_TRUE(after.Search(c_uiFirstId + uiAt, out) && sPilot == out.m_acPilot);
            EXPECT_FALSE(fresh.Search(c_uiFirstId + uiRecords, out));
        }
    }
}

// A list of gigabytes (sparse, so cheap): a lookup reads only the records a
// list can have, and finds a record at its start and at the last
// place held; an edit reads next to nothing, writes nothing and leaves the
// list as it is.
TEST_F(FlarmCustomTest, AHugeListCostsALookupAndAnEditItsLimitOnly) {
    const uint32_t c_uiMax = FlarmCustom::c_uiMaxRecords;
    for (const uint64_t uiSize : {uint64_t(3000000000u), (uint64_t(4) << 30) + 64}) {
        WriteHost(Image(Rec(0xDD0001, "Start", "D-S", 1.0f)));
        std::filesystem::resize_file(c_pcHostFile, uiSize);
        {
            std::fstream f(c_pcHostFile, std::ios::in | std::ios::out | std::ios::binary);
            const std::vector<uint8_t> vLast = Image(Rec(0xDD0002, "Last held", "D-L", 1.0f));
            const std::vector<uint8_t> vBeyond = Image(Rec(0xDD0003, "Beyond", "D-B", 1.0f));
            f.seekp(std::streamoff(uint64_t(c_uiMax - 1) * 64));
            f.write(reinterpret_cast<const char*>(vLast.data()), 64);
            f.write(reinterpret_cast<const char*>(vBeyond.data()), 64);
        }
        ASSERT_EQ(std::filesystem::file_size(c_pcHostFile), uiSize);

        const testsupport::ProcessCost cost;
        FlarmCustom user;
        sFlarmNet out = {};
        ASSERT_TRUE(user.Search(0xDD0001, out)) << uiSize;
        EXPECT_STREQ(out.m_acPilot, "Start");
        ASSERT_TRUE(user.Search(0xDD0002, out)) << uiSize;
        EXPECT_STREQ(out.m_acPilot, "Last held");
        EXPECT_FALSE(user.Search(0xDD0003, out)) << uiSize;
        EXPECT_LT(cost.HeapGrown(), size_t(4) << 20) << uiSize;
        EXPECT_TRUE(cost.BytesReadBelow(uint64_t(4) << 20)) << uiSize;

        const testsupport::ProcessCost editCost;
        sFlarmNet changed = Rec(0xDD0001, "Changed", "D-C", 2.0f);
        EXPECT_FALSE(user.Update(0xDD0001, changed)) << uiSize;
        sFlarmNet added = Rec(0xDD0009, "Added", "D-A", 2.0f);
        EXPECT_FALSE(user.Update(0xDD0009, added)) << uiSize;
        EXPECT_LT(editCost.HeapGrown(), size_t(1) << 20) << uiSize;
        EXPECT_TRUE(editCost.BytesReadBelow(uint64_t(1) << 20)) << uiSize;
        EXPECT_EQ(std::filesystem::file_size(c_pcHostFile), uiSize);
        EXPECT_FALSE(std::filesystem::exists("internal/FLARM/USER.net.tmp"));
        FlarmCustom fresh;
        ASSERT_TRUE(fresh.Search(0xDD0001, out)) << uiSize;
        EXPECT_STREQ(out.m_acPilot, "Start");
        EXPECT_FALSE(fresh.Search(0xDD0009, out)) << uiSize;
    }
}

// A list at its limit: a lookup, the first of a reader too, finds a record
// at the start and at the end and misses, allocating nothing in proportion to
// the list (touching fresh memory of its size stalls the first turn to the
// radar page).
TEST_F(FlarmCustomTest, ALookupInAFullListAllocatesNothingOfItsSize) {
    std::vector<uint8_t> v;
    for (uint32_t i = 0; i < FlarmCustom::c_uiMaxRecords; ++i) {
        const std::vector<uint8_t> vRec = Image(Rec(0x100000 + i, ("P" + std::to_string(i)).c_str(), "D-R", 1.0f));
        v.insert(v.end(), vRec.begin(), vRec.end());
    }
    WriteHost(v);
    const uint32_t uiLast = 0x100000 + FlarmCustom::c_uiMaxRecords - 1;
    const testsupport::AllocationWatch watch;
    for (const uint32_t uiId : {uiLast, 0x100000u, 0x0FFFFFu, uiLast}) {
        FlarmCustom user;
        sFlarmNet out = {};
        EXPECT_EQ(user.Search(uiId, out), uiId != 0x0FFFFF) << std::hex << uiId;
        EXPECT_EQ(user.Search(0x100010, out), true);
        EXPECT_STREQ(out.m_acPilot, "P16");
    }
    EXPECT_LT(watch.Largest(), 64u * sFlarmNet::c_uiSize);
}

TEST(FlarmCustomFreshVolume, TheFirstEditMakesTheFolderAndTheList) {
    testsupport::TempWorkDir dir;  // nothing on the volume yet
    {
        FlarmCustom user;
        sFlarmNet r = Rec(0xDD1001, "", "D-1001", 0.0f);
        ASSERT_TRUE(user.Update(0xDD1001, r));
    }
    // Also after a restart.
    FlarmCustom user;
    sFlarmNet out = {};
    ASSERT_TRUE(user.Search(0xDD1001, out));
    EXPECT_STREQ(out.m_acRegistration, "D-1001");
    EXPECT_EQ(user.GetNumberOfItemsInFile(), 1);
}

TEST_F(FlarmCustomTest, AFailedSaveKeepsTheListAndReportsIt) {
    FlarmCustom user;
    sFlarmNet a = Rec(0xA, "A", "D-A", 1.0f);
    ASSERT_TRUE(user.Update(0xA, a));
    const std::vector<uint8_t> vGood = HostBytes();
    sFlarmNet a2 = Rec(0xA, "A new", "D-A2", 3.0f);
    sFlarmNet b = Rec(0xB, "B", "D-B", 2.0f);
    {
        storagetest::FileSizeLimit limit(32);  // a full card
        EXPECT_FALSE(user.Update(0xA, a2));
        EXPECT_FALSE(user.Update(0xB, b));
    }
    EXPECT_EQ(HostBytes(), vGood);
    FlarmCustom fresh;
    sFlarmNet out = {};
    ASSERT_TRUE(fresh.Search(0xA, out));
    EXPECT_STREQ(out.m_acPilot, "A");
    EXPECT_FALSE(fresh.Search(0xB, out));
    EXPECT_FALSE(std::filesystem::exists("internal/FLARM/USER.net.tmp"));
}

// A list of three records.
std::vector<uint8_t> ThreeRecords() {
    std::vector<uint8_t> v;
    for (uint32_t i = 1; i <= 3; ++i) {
        const std::vector<uint8_t> vRec = Image(Rec(0xA0 + i, ("P" + std::to_string(i)).c_str(), "D-R", 1.0f));
        v.insert(v.end(), vRec.begin(), vRec.end());
    }
    return v;
}

// An edit whose open or read of the list fails is not saved and says so: the
// list stays byte for byte, never replaced by the one record edited. Once the
// list reads again, the same edit is saved beside the records.
TEST_F(FlarmCustomTest, AnEditThatCannotReadTheListKeepsIt) {
    const struct {
        uint32_t uiOpen, uiRead;  // the one that fails (1 = the first)
    } aCase[] = {{1, 0}, {0, 1}};
    for (const auto& c : aCase) {
        SCOPED_TRACE("open " + std::to_string(c.uiOpen) + ", read " + std::to_string(c.uiRead));
        const std::vector<uint8_t> vList = ThreeRecords();
        WriteHost(vList);
        FlarmCustom user;
        sFlarmNet b = Rec(0xB, "B", "D-B", 2.0f);
        fat::fault::ArmOpen(c.uiOpen);
        fat::fault::ArmRead(c.uiRead);
        EXPECT_FALSE(user.Update(0xB, b));
        fat::fault::Disarm();
        EXPECT_EQ(HostBytes(), vList);
        EXPECT_FALSE(std::filesystem::exists("internal/FLARM/USER.net.tmp"));

        ASSERT_TRUE(user.Update(0xB, b));
        EXPECT_EQ(std::filesystem::file_size(c_pcHostFile), 4u * 64u);
        sFlarmNet out = {};
        EXPECT_TRUE(user.Search(0xA1, out));
        EXPECT_TRUE(user.Search(0xB, out));
    }
}

// Each open and each read of an edit failing in turn, on a list of records
// (a record written over, one appended) and where there is none yet: nothing
// stored is lost, and a failure is told.
TEST_F(FlarmCustomTest, ReadFaultsNeverLoseTheList) {
    const std::vector<uint8_t> vList = ThreeRecords();
    const struct {
        bool bList;
        uint32_t uiId;
    } aCase[] = {{true, 0xA2}, {true, 0xB}, {false, 0xB}};
    for (const auto& c : aCase) {
        SCOPED_TRACE((c.bList ? "a list, id " : "no list, id ") + std::to_string(c.uiId));
        const auto prepare = [&] {
            std::filesystem::remove_all("internal");
            std::filesystem::create_directories("internal/FLARM");
            if (c.bList) {
                WriteHost(vList);
            }
        };
        sFlarmNet r = Rec(c.uiId, "Edited", "D-E", 3.0f);
        storagetest::SweepReadFaults(m_dir.Path(), prepare, [&] { return FlarmCustom().Update(c.uiId, r); });
    }
}

// A lookup that cannot open or read the list finds nothing, and that is no
// miss to remember: the next lookup of the id reads the list again.
TEST_F(FlarmCustomTest, ALookupThatCannotReadTheListIsNoMiss) {
    WriteHost(ThreeRecords());
    const struct {
        uint32_t uiOpen, uiRead;
    } aCase[] = {{1, 0}, {0, 1}};
    for (const auto& c : aCase) {
        SCOPED_TRACE("open " + std::to_string(c.uiOpen) + ", read " + std::to_string(c.uiRead));
        FlarmCustom user;
        sFlarmNet out = {};
        fat::fault::ArmOpen(c.uiOpen);
        fat::fault::ArmRead(c.uiRead);
        EXPECT_FALSE(user.Search(0xA2, out));
        fat::fault::Disarm();
        ASSERT_TRUE(user.Search(0xA2, out));
        EXPECT_STREQ(out.m_acPilot, "P2");
    }
}

// A list replaced by another of the same size (renamed over it): the next
// lookup answers from the new one, of the id asked last as of any other.
TEST_F(FlarmCustomTest, AListRenamedOverIsReadAfresh) {
    WriteHost(ThreeRecords());
    FlarmCustom user;
    sFlarmNet out = {};
    EXPECT_FALSE(user.Search(0xC, out));
    ASSERT_TRUE(user.Search(0xA2, out));
    EXPECT_STREQ(out.m_acPilot, "P2");

    std::vector<uint8_t> vNew;
    for (const sFlarmNet& r : {Rec(0xA1, "P1", "D-R", 1.0f), Rec(0xA2, "P2 new", "D-R", 1.0f), Rec(0xC, "C", "D-C", 1.0f)}) {
        const std::vector<uint8_t> vRec = Image(r);
        vNew.insert(vNew.end(), vRec.begin(), vRec.end());
    }
    {
        std::ofstream f("internal/FLARM/USER.new", std::ios::binary);
        f.write(reinterpret_cast<const char*>(vNew.data()), std::streamsize(vNew.size()));
    }
    std::filesystem::rename("internal/FLARM/USER.new", c_pcHostFile);
    ASSERT_TRUE(user.Search(0xA2, out));
    EXPECT_STREQ(out.m_acPilot, "P2 new");
    ASSERT_TRUE(user.Search(0xC, out));
    EXPECT_STREQ(out.m_acPilot, "C");
    EXPECT_FALSE(user.Search(0xA3, out));
}

}  // namespace
