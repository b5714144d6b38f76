/*
 * Checks that VoiceAnnouncement turns numbers, FLARM alarms, vario values, airport data and fixed
 * announcements into a queue of numbered clips, and that Process hands that queue to a player. The
 * VoiceTest fixture connects in-memory settings and a RecordingPlayer before each test. Its
 * helpers clear the queue, make one call and read back the filled slots in order. Later tests
 * cover the sample ring written by WriteToBuffer and drained by GetPlayByte, clip reads through
 * SetClipStore and SetDataSource, and the shared instance from GetInstance.
 */
#include "Common/Application/VoiceAnnouncement.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Common/Application/CommonSettings.h"
#include "Common/Application/VoicePlayer.h"
#include "support/MemorySettings.h"

namespace {

typedef std::vector<int> Clips;

using PlainSettings = testsupport::MemorySettings;

// Records the language and a copy of the clips for each Play call, so tests can see what Process
// passed on without any audio.
class RecordingPlayer : public AbstractVoicePlayer {
public:
    void Play(const char* pcLanguage, const uint8_t* pbyClips, int iCount) override
    {
        calls.push_back(std::string(pcLanguage));
        // Each byte of the clip array is widened to int, so the result compares directly with
        // Clips literals.
        played.push_back(Clips(pbyClips, pbyClips + iCount));
    }
    std::vector<std::string> calls;
    std::vector<Clips> played;
};

class VoiceTest : public ::testing::Test {
protected:
    // Every test starts in English with the low five flag bits set, and the settings and player
    // are attached before any Say call.
    void SetUp() override
    {
        m_set.GetSystem().GetLocale().SetLanguage(settings::Locale::English);
        settings::Voice::sVoiceFlags& f = m_set.GetUser().GetVoice().GetVoiceFlags();
        // The Flarm test relies on the flags it later clears being on here.
        f.SetWord(0x1F);
        m_voice.SetSettings(&m_set);
        m_voice.SetPlayer(&m_player);
    }
    void German() { m_set.GetSystem().GetLocale().SetLanguage(settings::Locale::German); }
    void SetFlag(settings::Voice::sVoiceFlags::eFlag e, bool b)
    {
        m_set.GetUser().GetVoice().GetVoiceFlags().Set(e, b);
    }
    // Reads every one of the c_iPlayListSize slots and skips those holding -1, so an empty queue
    // equals Clips{} and the queued order is kept.
    Clips Queue() const
    {
        Clips v;
        for (int i = 0; i < AbstractVoiceAnnouncement::c_iPlayListSize; ++i) {
            if (m_voice.GetPlayListEntry(i) != -1) {
                v.push_back(m_voice.GetPlayListEntry(i));
            }
        }
        return v;
    }
    // Clears first, so the result holds only the clips of this one SayInteger call.
    Clips Integer(uint16_t ui)
    {
        m_voice.ClearPlayList();
        m_voice.SayInteger(ui);
        return Queue();
    }
    // Same pattern as Integer, but through SpeakNumber, which takes a signed value.
    Clips Speak(int16_t i)
    {
        m_voice.ClearPlayList();
        m_voice.SpeakNumber(i);
        return Queue();
    }

    PlainSettings m_set;
    RecordingPlayer m_player;
    VoiceAnnouncement m_voice;
};

TEST_F(VoiceTest, NumbersWithClips)
{
    struct Case {
        uint16_t ui;
        int iClip;
    };
    // Values with a clip of their own queue that clip and return true. Values without one (21, 95,
    // 200, 65535) return false and queue nothing.
    const Case aCase[] = {{0, 0},   {7, 7},   {20, 20}, {30, 21}, {50, 23},   {90, 27},
                          {100, 28}, {1000, 29}, {21, -1}, {95, -1}, {200, -1}, {65535, -1}};
    for (const Case& c : aCase) {
        m_voice.ClearPlayList();
        EXPECT_EQ(m_voice.AddNumber(c.ui), c.iClip >= 0) << c.ui;
        EXPECT_EQ(Queue(), c.iClip >= 0 ? Clips{c.iClip} : Clips{}) << c.ui;
    }
}

TEST_F(VoiceTest, EnglishIntegers)
{
    // 1250 gives count 1 then 29 (AddNumber(1000)), count 2 then 28 (AddNumber(100)), and then 50,
    // which has its own clip 23.
    EXPECT_EQ(Integer(1250), (Clips{1, 29, 2, 28, 23}));
    EXPECT_EQ(Integer(15), (Clips{15}));
    EXPECT_EQ(Integer(0), (Clips{0}));
    // 21 has no clip of its own, so it is said as tens 20 followed by units 1.
    EXPECT_EQ(Integer(21), (Clips{20, 1}));
    EXPECT_EQ(Integer(100), (Clips{1, 28}));
    EXPECT_EQ(Integer(1905), (Clips{1, 29, 9, 28, 5}));
    EXPECT_EQ(Integer(12000), (Clips{12, 29}));
    EXPECT_EQ(Integer(30000), (Clips{21, 29}));
    // 65535 gives 65 thousand as a tens clip and unit 5 before 29, then 5 hundred, then 35 as a
    // tens clip and unit 5.
    EXPECT_EQ(Integer(65535), (Clips{24, 5, 29, 5, 28, 21, 5}));
}

TEST_F(VoiceTest, GermanIntegers)
{
    German();
    // German says units before tens with clip 58 between them, so 21 becomes 1, 58, 20 and the 45
    // in 1245 becomes 5, 58, 22.
    EXPECT_EQ(Integer(21), (Clips{1, 58, 20}));
    EXPECT_EQ(Integer(30), (Clips{21}));
    EXPECT_EQ(Integer(115), (Clips{1, 28, 15}));
    EXPECT_EQ(Integer(0), (Clips{0}));
    EXPECT_EQ(Integer(1245), (Clips{1, 29, 2, 28, 5, 58, 22}));
    // A count above 20 has no clip: only the place is spoken.
    EXPECT_EQ(Integer(25000), (Clips{29}));
}

TEST_F(VoiceTest, SpeakNumber)
{
    // The sign is dropped, so -7 speaks the same as 7.
    EXPECT_EQ(Speak(-7), (Clips{7}));
    EXPECT_EQ(Speak(0), (Clips{0}));
    // Below 2100, a number with hundreds is counted in hundreds: 1500 gives 15 then 28, and 2099
    // gives 20, 28, then 99 as 27, 9.
    EXPECT_EQ(Speak(1500), (Clips{15, 28}));
    EXPECT_EQ(Speak(123), (Clips{1, 28, 20, 3}));
    EXPECT_EQ(Speak(-115), (Clips{1, 28, 15}));
    EXPECT_EQ(Speak(2099), (Clips{20, 28, 27, 9}));
    EXPECT_EQ(Speak(-2099), (Clips{20, 28, 27, 9}));
}

// From 2100 upward, thousands are used as in SayInteger. The language only changes how a two-digit
// count is ordered. -32768 is spoken as 32768.
TEST_F(VoiceTest, SpeakNumberFromTwentyOneHundredInThousands)
{
    struct Case {
        int16_t i;
        Clips english;
        Clips german;
    };
    const Case aCase[] = {
        {2100, {2, 29, 1, 28}, {2, 29, 1, 28}},
        {2500, {2, 29, 5, 28}, {2, 29, 5, 28}},
        {5000, {5, 29}, {5, 29}},
        {-9999, {9, 29, 9, 28, 27, 9}, {9, 29, 9, 28, 9, 58, 27}},
        {10020, {10, 29, 20}, {10, 29, 20}},
        {21045, {20, 1, 29, 22, 5}, {1, 58, 20, 29, 5, 58, 22}},
        {30000, {21, 29}, {21, 29}},
        {-32768, {21, 2, 29, 7, 28, 24, 8}, {2, 58, 21, 29, 7, 28, 8, 58, 24}},
    };
    for (const Case& c : aCase) {
        EXPECT_EQ(Speak(c.i), c.english) << c.i;
    }
    // Runs the same table again after switching the locale, because the fixture starts every test
    // in English.
    German();
    for (const Case& c : aCase) {
        EXPECT_EQ(Speak(c.i), c.german) << c.i;
    }
}

TEST_F(VoiceTest, Flarm)
{
    // Alarm level 2 at clock 3, 500 distance and +30 vertical gives 50, the clock 3, 61, then 5
    // hundred and 62, and finally 63 for a positive vertical value.
    m_voice.SayFlarm(2, 3, 500, 30);
    EXPECT_EQ(Queue(), (Clips{50, 3, 61, 5, 28, 62, 63}));

    // Plain traffic does not interrupt a queued announcement.
    m_voice.SayFlarm(0, 9, 100, -5);
    EXPECT_EQ(Queue(), (Clips{50, 3, 61, 5, 28, 62, 63}));
    m_voice.ClearPlayList();
    // Level 0 on an empty queue has no leading alarm clip. Its negative vertical value ends with
    // 64.
    m_voice.SayFlarm(0, 9, 100, -5);
    EXPECT_EQ(Queue(), (Clips{9, 61, 1, 28, 62, 64}));

    // Level 1 replaces the queue that was still filled. It opens with 60, and 4464 is said as 4
    // thousand, 4 hundred, then 64 as two clips.
    m_voice.SayFlarm(1, 12, 70000, 1);  // the distance is taken as 16 bits: 4464
    EXPECT_EQ(Queue(), (Clips{60, 12, 61, 4, 29, 4, 28, 24, 4, 62, 63}));

    // Level 3 says only 59, with no clock, distance or height.
    m_voice.SayFlarm(3, 12, 300, 0);
    EXPECT_EQ(Queue(), (Clips{59}));

    // An alarm without a direction (clock 0) says no clock position.
    m_voice.SayFlarm(2, 0, 500, 30);
    EXPECT_EQ(Queue(), (Clips{50, 5, 28, 62, 63}));
    m_voice.SayFlarm(2, 0, 500, -30);
    EXPECT_EQ(Queue(), (Clips{50, 5, 28, 62, 64}));

    // With both distance flags off, only the alarm clip, the clock and 61 remain.
    SetFlag(settings::Voice::sVoiceFlags::bFlHDist, false);
    SetFlag(settings::Voice::sVoiceFlags::bFlVDist, false);
    m_voice.SayFlarm(2, 3, 500, 30);
    EXPECT_EQ(Queue(), (Clips{50, 3, 61}));

    // Clearing the warning, obstacle and traffic flags silences levels 2, 3 and 1 in turn. Even
    // the queue left by the previous call ends up empty.
    SetFlag(settings::Voice::sVoiceFlags::bFlWarning, false);
    m_voice.SayFlarm(2, 3, 500, 30);
    EXPECT_EQ(Queue(), Clips{});
    SetFlag(settings::Voice::sVoiceFlags::bFlObstacle, false);
    m_voice.SayFlarm(3, 3, 500, 30);
    EXPECT_EQ(Queue(), Clips{});
    SetFlag(settings::Voice::sVoiceFlags::bFlTrafic, false);
    m_voice.SayFlarm(1, 3, 500, 30);
    EXPECT_EQ(Queue(), Clips{});

    // Without settings no FLARM flag is set.
    VoiceAnnouncement bare;
    bare.SetPlayer(nullptr);
    bare.SayFlarm(2, 3, 500, 30);
    EXPECT_EQ(bare.GetPlayListEntry(0), -1);
}

TEST_F(VoiceTest, VarioAndAirport)
{
    // The whole part and one decimal are spoken without the sign: 2.36 gives 2 and 3. The boolean
    // picks the closing clip, 56 for true and 57 for false.
    m_voice.SayVario(-2.36f, true);
    EXPECT_EQ(Queue(), (Clips{2, 3, 56}));
    m_voice.ClearPlayList();
    m_voice.SayVario(1.3f, false);  // just below 1.3 as a float
    EXPECT_EQ(Queue(), (Clips{1, 3, 57}));
    m_voice.ClearPlayList();
    // Non-finite values queue nothing.
    m_voice.SayVario(NAN, true);
    m_voice.SayVario(INFINITY, true);
    EXPECT_EQ(Queue(), Clips{});
    m_voice.SayVario(1e30f, true);  // no clip for the whole part
    EXPECT_EQ(Queue(), (Clips{0, 56}));

    m_voice.ClearPlayList();
    // Runway 9 is said as the two digits 0 and 9, and the frequency 128.025 as digits 1 2 8, then
    // 55, then 0 2 5.
    m_voice.SayAirport(9, 128.025f);  // stored just below 128.025
    EXPECT_EQ(Queue(), (Clips{52, 53, 0, 9, 54, 1, 2, 8, 55, 0, 2, 5}));
    m_voice.ClearPlayList();
    // A frequency of 100.0 adds nothing after the runway digits.
    m_voice.SayAirport(27, 100.0f);
    EXPECT_EQ(Queue(), (Clips{52, 53, 2, 7}));
}

TEST_F(VoiceTest, AnnouncementsReplaceTheQueue)
{
    // A pointer to a member lets one table drive every no-argument announcement.
    typedef void (AbstractVoiceAnnouncement::*Say)();
    struct Case {
        Say pf;
        Clips clips;
    };
    const Case aCase[] = {
        {&AbstractVoiceAnnouncement::SayTaskDeclared, {41}},
        {&AbstractVoiceAnnouncement::SayApproachingToAS, {48}},
        {&AbstractVoiceAnnouncement::SayEventMarked, {47}},
        {&AbstractVoiceAnnouncement::SayInsideZone, {45}},
        {&AbstractVoiceAnnouncement::SayOutsideZone, {46}},
        {&AbstractVoiceAnnouncement::SayNext, {51}},
        {&AbstractVoiceAnnouncement::SayTaskStarted, {42}},
        {&AbstractVoiceAnnouncement::SayTaskRestarted, {43}},
        {&AbstractVoiceAnnouncement::SayTaskFinished, {44}},
        {&AbstractVoiceAnnouncement::SayCheckLandingGear, {50, 30}},
        {&AbstractVoiceAnnouncement::SayFinalGlideEstablished, {40}},
        {&AbstractVoiceAnnouncement::SayApproachingToFinalGlide, {39}},
        {&AbstractVoiceAnnouncement::SayLowBattery, {35}},
        {&AbstractVoiceAnnouncement::SaySelectPilot, {36}},
        {&AbstractVoiceAnnouncement::SaySetElevation, {38}},
        {&AbstractVoiceAnnouncement::SaySetQNH, {37}},
    };
    for (const Case& c : aCase) {
        // Pre-filling clip 7 shows that each announcement replaces the queue instead of appending
        // to it.
        m_voice.AddFileToPlay(7);
        (m_voice.*c.pf)();
        EXPECT_EQ(Queue(), c.clips);
    }

    m_voice.SayFlarmConnected();
    EXPECT_EQ(Queue(), (Clips{49}));
    m_voice.SayNext();
    // The second SayFlarmConnected leaves the queue unchanged, so only the first call announces.
    m_voice.SayFlarmConnected();  // only once
    EXPECT_EQ(Queue(), (Clips{51}));
}

TEST_F(VoiceTest, ProcessHandsTheWholeQueueToThePlayer)
{
    // With an empty queue the player is never called.
    m_voice.Process();
    EXPECT_TRUE(m_player.calls.empty());

    m_voice.AddFileToPlay(60);
    m_voice.AddFileToPlay(2);
    m_voice.AddFileToPlay(61);
    m_voice.Process();
    // A single Play call receives the locale code and the whole queue, and the queue is then
    // empty.
    ASSERT_EQ(m_player.calls.size(), 1u);
    EXPECT_EQ(m_player.calls[0], "en");
    EXPECT_EQ(m_player.played[0], (Clips{60, 2, 61}));
    EXPECT_EQ(Queue(), Clips{});

    // Thirty-one clips in one update: the first thirty are played.
    German();
    for (int i = 0; i < 31; ++i) {
        m_voice.AddFileToPlay(static_cast<uint8_t>(100 + i));
    }
    m_voice.Process();
    ASSERT_EQ(m_player.calls.size(), 2u);
    EXPECT_EQ(m_player.calls[1], "de");
    Clips expected;
    for (int i = 0; i < 30; ++i) {
        expected.push_back(100 + i);
    }
    EXPECT_EQ(m_player.played[1], expected);
    // The 31st clip is not carried over: the queue was emptied entirely, so this Process plays
    // nothing.
    m_voice.Process();
    EXPECT_EQ(m_player.calls.size(), 2u);

    // Without a player the queue is dropped.
    m_voice.SetPlayer(nullptr);
    m_voice.SayNext();
    m_voice.Process();
    EXPECT_EQ(Queue(), Clips{});
}

TEST_F(VoiceTest, SampleFifo)
{
    m_voice.ClearPlayList();
    // An empty FIFO returns 128.
    EXPECT_EQ(m_voice.GetPlayByte(), 128);
    std::vector<uint8_t> data(3000);
    for (size_t i = 0; i < data.size(); ++i) {
        data[i] = static_cast<uint8_t>(i * 7);
    }
    // Writing 1500 bytes and reading 1000 leaves 500 queued.
    m_voice.WriteToBuffer(data.data(), 1500);
    for (int i = 0; i < 1000; ++i) {
        ASSERT_EQ(m_voice.GetPlayByte(), data[static_cast<size_t>(i)]);
    }
    // The ring wraps; only the free space is taken.
    m_voice.WriteToBuffer(data.data() + 1500, 1500);
    EXPECT_EQ(m_voice.GetFifoCount(), 2000);
    // The ring holds 2048 bytes, so with 2000 queued only the first 48 of these 100 bytes are
    // taken.
    m_voice.WriteToBuffer(data.data(), 100);
    EXPECT_EQ(m_voice.GetFifoCount(), 2048);
    for (int i = 1000; i < 3000; ++i) {
        ASSERT_EQ(m_voice.GetPlayByte(), data[static_cast<size_t>(i)]);
    }
    for (int i = 0; i < 48; ++i) {
        ASSERT_EQ(m_voice.GetPlayByte(), data[static_cast<size_t>(i)]);
    }
    // Once drained, the FIFO returns 128 again.
    EXPECT_EQ(m_voice.GetPlayByte(), 128);
    // A negative count writes nothing.
    m_voice.WriteToBuffer(data.data(), -5);
    EXPECT_EQ(m_voice.GetFifoCount(), 0);
    EXPECT_EQ(m_voice.GetProgress(), 0.0f);
    EXPECT_EQ(m_voice.FillPlayBuffer(), 0);
}

// Writes a little-endian record: a 2-byte clip number, then a 4-byte offset and a 4-byte size.
// Callers place records 12 bytes apart, leaving the last two bytes of each slot zero.
void PutEntry(std::vector<uint8_t>& store, uint32_t uiAt, uint16_t uiClip, uint32_t uiOffset, uint32_t uiSize)
{
    store[uiAt] = static_cast<uint8_t>(uiClip);
    store[uiAt + 1] = static_cast<uint8_t>(uiClip >> 8);
    for (int i = 0; i < 4; ++i) {
        store[uiAt + 2 + i] = static_cast<uint8_t>(uiOffset >> (8 * i));
        store[uiAt + 6 + i] = static_cast<uint8_t>(uiSize >> (8 * i));
    }
}

TEST_F(VoiceTest, ClipStore)
{
    uint8_t abyBuf[16] = {};
    // With no store attached, opening fails and reads return 0.
    EXPECT_FALSE(m_voice.OpenDataSource());
    m_voice.SetDataSource(0, 5);
    EXPECT_EQ(m_voice.ReadFromDataSource(abyBuf, 4), 0u);

    // The samples sit just after two directories. Offsets in a record count from c_uiDataOffset,
    // which is why uiOffset subtracts it.
    const uint32_t uiData = 2 * VoiceAnnouncement::c_uiDirectorySize;
    std::vector<uint8_t> store(uiData + 32, 0);
    const uint8_t abySamples[] = {128, 255, 0, 129, 127};
    for (size_t i = 0; i < sizeof abySamples; ++i) {
        store[uiData + i] = abySamples[i];
    }
    const uint32_t uiOffset = uiData - VoiceAnnouncement::c_uiDataOffset;
    PutEntry(store, VoiceAnnouncement::c_uiDirectorySize + 5 * 12, 5, uiOffset, 5);  // German clip 5
    PutEntry(store, 6 * 12, 7, uiOffset, 5);                                          // English 6 names clip 7
    PutEntry(store, 8 * 12, 8, uiOffset, 33);                                         // beyond the store
    PutEntry(store, 9 * 12, 9, 0xFFFFFFF0u, 0x20);                                    // wraps 32 bits
    m_voice.SetClipStore(store.data(), static_cast<uint32_t>(store.size()));

    m_voice.SetDataSource(1, 5);
    ASSERT_EQ(m_voice.GetDataSourceSize(), 5u);
    EXPECT_TRUE(m_voice.OpenDataSource());
    // Each sample maps to 128 + floor((s - 128) * 1000 / 1024). For 255 that is 128 +
    // floor(124.02) = 252, for 0 it is 128 - 125 = 3, and for 127 it is 128 + floor(-0.98) = 127.
    EXPECT_EQ(m_voice.ReadFromDataSource(abyBuf, 3), 3u);
    // Scaled by 1000/1024 around 128, rounded toward minus infinity.
    EXPECT_EQ(abyBuf[0], 128);
    EXPECT_EQ(abyBuf[1], 252);
    EXPECT_EQ(abyBuf[2], 3);
    // The last chunk reports what was copied.
    EXPECT_EQ(m_voice.ReadFromDataSource(abyBuf, 8), 2u);
    EXPECT_EQ(abyBuf[0], 128);
    EXPECT_EQ(abyBuf[1], 127);
    // Once all five bytes are read, the source cannot be reopened or read.
    EXPECT_FALSE(m_voice.OpenDataSource());
    EXPECT_EQ(m_voice.ReadFromDataSource(abyBuf, 8), 0u);

    // No size is reported for any of these. Slot 6's record names clip 7, clip 8's size runs past
    // the store, clip 9's offset plus size overflows 32 bits, and 900 and 65535 have no matching
    // record.
    for (uint16_t uiClip : {uint16_t(6), uint16_t(8), uint16_t(9), uint16_t(900), uint16_t(65535)}) {
        m_voice.SetDataSource(0, uiClip);
        EXPECT_EQ(m_voice.GetDataSourceSize(), 0u) << uiClip;
        EXPECT_FALSE(m_voice.OpenDataSource());
    }
    m_voice.SetDataSource(2, 0);  // no third directory
    EXPECT_EQ(m_voice.GetDataSourceSize(), 0u);
}

// GetInstance returns the same non-null object on every call.
TEST(VoiceSingletonTest, OneInstance)
{
    VoiceAnnouncement* p = VoiceAnnouncement::GetInstance();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p, VoiceAnnouncement::GetInstance());
}

}  // namespace
