/*
 * Turns announcements, numbers and traffic alerts into sequences of voice clip numbers and hands
 * them to a player in English or German. Clip numbers wait in a fixed queue whose free slots hold
 * -1; AddFileToPlay appends at the first free slot, and Process empties the queue front to back
 * into one call of the player. Most announcements go through Say, which clears the queue and the
 * playback state first, so the newest request replaces pending speech, while number words are
 * appended after it. A separate byte FIFO carries sample data: WriteToBuffer fills it, GetPlayByte
 * drains it and counts bytes of an external file for GetProgress. The data-source hooks here do
 * nothing and report zero.
 */
#include "Common/Application/AbstractVoiceAnnouncement.h"

#include <cassert>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "Common/Application/AbstractSettings.h"
#include "Common/Application/CommonSettings.h"
#include "Common/Application/VoicePlayer.h"
#include "Common/Format.h"

// Static, so every instance shares this storage, while each keeps its own indices and count.
uint8_t AbstractVoiceAnnouncement::m_PlayFifoBuffer[c_iFifoSize];

AbstractVoiceAnnouncement::AbstractVoiceAnnouncement()
    : m_VoiceFileName(),
      m_bCheckFolder(true),
      m_bVoicePlayingInProgress(false),
      m_bVoiceOpenNewFile(true),
      m_acExternalVoiceFileName(),
      m_iPlayList(),
      m_VoiceTmpBuff(),
      m_iPlayFifoRdInd(0),
      m_iPlayFifoWrInd(0),
      m_iPlayFifoCnt(0),
      m_iPlayCounter(0),
      m_bAudioPlayer(false),
      m_iAudioFileSize(0),
      m_bPause(false),
      m_bFlarmConn(false),
      m_pSet(nullptr),
      m_pPlayer(nullptr)
{
    // -1 marks a free slot; AddFileToPlay and Process both rely on it.
    for (int16_t& i : m_iPlayList) {
        i = -1;
    }
}

AbstractVoiceAnnouncement::~AbstractVoiceAnnouncement() = default;

bool AbstractVoiceAnnouncement::IsEnglish() const
{
    // Without settings the language falls back to English.
    return m_pSet == nullptr ||
           m_pSet->GetSystem().GetLocale().GetLanguage() == settings::Locale::English;
}

// --- Play list -----------------------------------------------------------------

void AbstractVoiceAnnouncement::AddFileToPlay(uint8_t fileNr)
{
    // A full queue silently drops the clip.
    for (int16_t& i : m_iPlayList) {
        if (i == -1) {
            i = fileNr;
            return;
        }
    }
}

void AbstractVoiceAnnouncement::ClearPlayList()
{
    for (int16_t& i : m_iPlayList) {
        i = -1;
    }
    // Also empties the sample FIFO and resets the playback state, so a new announcement cuts off
    // queued samples.
    m_iPlayFifoRdInd = 0;
    m_iPlayFifoWrInd = 0;
    m_iPlayFifoCnt = 0;
    m_bPause = false;
    m_bVoiceOpenNewFile = true;
    m_bVoicePlayingInProgress = false;
    m_bAudioPlayer = false;
    m_iPlayCounter = 0;
    m_iAudioFileSize = 0;
}

void AbstractVoiceAnnouncement::RefreshBuffer()
{
    // Shifts each entry one slot forward to drop the front one, so the filled slots stay at the
    // start of the list.
    for (int i = 0; i + 1 < c_iPlayListSize; ++i) {
        m_iPlayList[i] = m_iPlayList[i + 1];
    }
    m_iPlayList[c_iPlayListSize - 1] = -1;
}

int16_t AbstractVoiceAnnouncement::GetPlayListEntry(int i) const
{
    // An out-of-range index reads as a free slot.
    return (i >= 0 && i < c_iPlayListSize) ? m_iPlayList[i] : -1;
}

void AbstractVoiceAnnouncement::Process()
{
    if (m_iPlayList[0] == -1) {
        return;
    }
    uint8_t abyClip[c_iPlayListSize];
    int iCount = 0;
    // The count is bounded by the list size, so abyClip cannot be overrun; entries are removed
    // even when no player is set.
    while (m_iPlayList[0] != -1 && iCount < c_iPlayListSize) {
        abyClip[iCount++] = static_cast<uint8_t>(m_iPlayList[0]);
        RefreshBuffer();
    }
    if (m_pPlayer != nullptr) {
        m_pPlayer->Play(IsEnglish() ? "en" : "de", abyClip, iCount);
    }
}

// --- Numbers -------------------------------------------------------------------

bool AbstractVoiceAnnouncement::AddNumber(uint16_t uiNr)
{
    // Mapping: 0..20 keep their own number, tens 30..90 become 21..27 (e.g. 50 gives 23), and 100
    // and 1000 have named clips; any other value, such as 45, queues nothing and returns false.
    if (uiNr <= 20) {
        AddFileToPlay(static_cast<uint8_t>(uiNr));
    } else if (uiNr >= 30 && uiNr <= 90 && uiNr % 10 == 0) {
        AddFileToPlay(static_cast<uint8_t>(21 + (uiNr - 30) / 10));
    } else if (uiNr == 100) {
        AddFileToPlay(cHundred);
    } else if (uiNr == 1000) {
        AddFileToPlay(cThousand);
    } else {
        return false;
    }
    return true;
}

void AbstractVoiceAnnouncement::SayIntegerEnglish(uint16_t uiNr)
{
    static const uint16_t c_auiPlace[2] = {1000, 100};
    uint16_t n = uiNr;
    // 1250 gives a thousands count of 1, a hundreds count of 2, and a remainder of 50: "1
    // thousand", "2 hundred", then "fifty".
    for (uint16_t uiPlace : c_auiPlace) {
        uint16_t q = n / uiPlace;
        n = n % uiPlace;
        // Counts 11..20 have a single clip, so the count is spoken before its place.
        if (q >= 11 && q <= 20) {
            AddNumber(q);
            AddNumber(uiPlace);
        } else if (q > 20) {
            // "sixty five thousand": the tens, then the units with the place.
            AddNumber(q / 10 * 10);
            q = q % 10;
            if (q == 0) {
                AddNumber(uiPlace);
            }
        }
        if (q >= 1 && q <= 10) {
            AddNumber(q);
            AddNumber(uiPlace);
        }
        if (n == 0) {
            return;
        }
    }
    SayBelowHundred(n);
}

void AbstractVoiceAnnouncement::SayIntegerGerman(uint16_t uiNr)
{
    static const uint16_t c_auiPlace[2] = {1000, 100};
    uint16_t n = uiNr;
    // 1250 yields 1, the thousand clip, 2, the hundred clip and then 50, the same order as in
    // English.
    for (uint16_t uiPlace : c_auiPlace) {
        const uint16_t q = n / uiPlace;
        n = n % uiPlace;
        if (q >= 1) {
            // A count above 20 has no clip: only the place is spoken.
            if (q <= 20) {
                AddNumber(q);
            }
            AddNumber(uiPlace);
        }
        if (n == 0) {
            return;
        }
    }
    SayBelowHundred(n);
}

void AbstractVoiceAnnouncement::SayBelowHundred(uint16_t uiNr)
{
    assert(uiNr < 100);
    // Every value below 21 has its own clip.
    if (uiNr < 21) {
        AddNumber(uiNr);
    } else if (IsEnglish()) {
        // 45 yields 40 and then 5.
        AddNumber(uiNr / 10 * 10);
        if (uiNr % 10 != 0) {
            AddNumber(uiNr % 10);
        }
    } else {
        // "einundzwanzig": the units, the joining word, then the tens.
        if (uiNr % 10 != 0) {
            AddNumber(uiNr % 10);
            AddFileToPlay(cAnd);
        }
        AddNumber(uiNr / 10 * 10);
    }
}

// 2500 yields "2", "thousand", "5", "hundred", and the zero remainder adds nothing.
void AbstractVoiceAnnouncement::SpeakThousands(uint16_t uiNr)
{
    // The thousands count (up to 32) by the rules of the language, then the place values.
    SayBelowHundred(uiNr / 1000);
    AddNumber(1000);
    const uint16_t uiHundreds = uiNr % 1000 / 100;
    if (uiHundreds != 0) {
        AddNumber(uiHundreds);
        AddNumber(100);
    }
    if (uiNr % 100 != 0) {
        SayBelowHundred(uiNr % 100);
    }
}

void AbstractVoiceAnnouncement::SayInteger(uint16_t iNr)
{
    // Zero needs its own case: both language paths return at the first place with nothing queued.
    if (iNr == 0) {
        AddNumber(0);
    } else if (IsEnglish()) {
        SayIntegerEnglish(iNr);
    } else {
        SayIntegerGerman(iNr);
    }
}

void AbstractVoiceAnnouncement::SpeakNumber(int16_t nr)
{
    // Taken in 32 bits so -32768 has a magnitude; the sign is never spoken.
    int32_t n = nr < 0 ? -static_cast<int32_t>(nr) : nr;
    if (n == 0) {
        AddFileToPlay(0);
        return;
    }
    // From 21 hundreds up the count has no clip of its own.
    if (n >= 2100) {
        SpeakThousands(static_cast<uint16_t>(n));
        return;
    }
    // 1547 queues clip 15, hundred, then 47 continues below.
    int32_t q = n / 100;
    n = n % 100;
    if (q != 0) {
        // "fifteen hundred": the count itself is the clip number.
        AddFileToPlay(static_cast<uint8_t>(q));
        AddFileToPlay(cHundred);
    }
    q = n / 10;
    if (q != 0) {
        // 10..20 are a single clip and end the number.
        if (n < 21) {
            AddFileToPlay(static_cast<uint8_t>(n));
            return;
        }
        // Matches AddNumber's tens mapping: 4 tens become 22, the same as 40.
        AddFileToPlay(static_cast<uint8_t>(q + 18));
    }
    n = n % 10;
    if (n != 0) {
        AddFileToPlay(static_cast<uint8_t>(n));
    }
}

// --- Announcements ---------------------------------------------------------------

void AbstractVoiceAnnouncement::Say(uint8_t byClip)
{
    // Clearing first lets each announcement replace anything still queued.
    ClearPlayList();
    AddFileToPlay(byClip);
}

void AbstractVoiceAnnouncement::SayTaskDeclared() { Say(cTaskDeclared); }
void AbstractVoiceAnnouncement::SayApproachingToAS() { Say(cApproachingAirspace); }
void AbstractVoiceAnnouncement::SayEventMarked() { Say(cEventMarked); }
void AbstractVoiceAnnouncement::SayInsideZone() { Say(cInsideZone); }
void AbstractVoiceAnnouncement::SayOutsideZone() { Say(cOutsideZone); }
void AbstractVoiceAnnouncement::SayNext() { Say(cNext); }
void AbstractVoiceAnnouncement::SayTaskStarted() { Say(cTaskStarted); }
void AbstractVoiceAnnouncement::SayTaskRestarted() { Say(cTaskRestarted); }
void AbstractVoiceAnnouncement::SayTaskFinished() { Say(cTaskFinished); }
void AbstractVoiceAnnouncement::SayFinalGlideEstablished() { Say(cFinalGlideEstablished); }
void AbstractVoiceAnnouncement::SayApproachingToFinalGlide() { Say(cApproachingFinalGlide); }
void AbstractVoiceAnnouncement::SayLowBattery() { Say(cLowBattery); }
void AbstractVoiceAnnouncement::SaySelectPilot() { Say(cSelectPilot); }
void AbstractVoiceAnnouncement::SaySetElevation() { Say(cSetElevation); }
void AbstractVoiceAnnouncement::SaySetQNH() { Say(cSetQNH); }

void AbstractVoiceAnnouncement::SayCheckLandingGear()
{
    Say(cWarning);
    AddFileToPlay(cLandingGear);
}

void AbstractVoiceAnnouncement::SayFlarmConnected()
{
    // Speaks only on the first call; later calls stay silent while the flag is set.
    if (m_bFlarmConn) {
        return;
    }
    m_bFlarmConn = true;
    Say(cFlarmConnected);
}

void AbstractVoiceAnnouncement::SayFlarm(uint8_t uiType, uint8_t uiRelBrg, uint32_t uiHDist,
                                         int32_t iVDist)
{
    // Plain traffic does not interrupt what is queued.
    if (uiType == 0 && m_iPlayList[0] != -1) {
        return;
    }
    // Every other alert type clears the queue, even when its setting then suppresses it.
    ClearPlayList();

    settings::Voice::sVoiceFlags flags;
    if (m_pSet != nullptr) {
        flags = m_pSet->GetUser().GetVoice().GetVoiceFlags();
    }
    // Type 3 speaks only the obstacle clip and no direction or distance; types other than 1..3
    // skip the leading clip and go straight to the direction and distance.
    switch (uiType) {
    case 2:
        if (!flags.IsFlWarning()) {
            return;
        }
        AddFileToPlay(cWarning);
        break;
    case 3:
        if (flags.IsFlObstacle()) {
            AddFileToPlay(cObstacle);
        }
        return;
    case 1:
        if (!flags.IsFlTrafic()) {
            return;
        }
        AddFileToPlay(cTraffic);
        break;
    default:
        break;
    }
    // Clock position 0 marks an alarm without a direction: no clock position is spoken.
    if (uiRelBrg != 0) {
        // A clock position of 1..12 maps straight to its number clip.
        AddNumber(uiRelBrg);
        AddFileToPlay(cOClock);
    }
    if (flags.IsFlHDist()) {
        SayInteger(static_cast<uint16_t>(uiHDist));
        AddFileToPlay(cDistanceUnit);
    }
    if (flags.IsFlVDist()) {
        // A vertical distance of 0 or less counts as below.
        AddFileToPlay(iVDist >= 1 ? cAbove : cBelow);
    }
}

void AbstractVoiceAnnouncement::SayVario(float fVar, bool bMps)
{
    if (!std::isfinite(fVar)) {
        return;
    }
    // Tenths, with a small allowance for values just below a tenth (1.3).
    const double dTenths = std::trunc(std::fabs(static_cast<double>(fVar)) * 10.0 + 0.001);
    // -2.35 gives 23 tenths, so the digit after the point is 3 and the whole part 2.
    const double dDecimal = std::fmod(dTenths, 10.0);
    const double dWhole = (dTenths - dDecimal) / 10.0;
    if (dWhole <= 65535.0) {
        AddNumber(static_cast<uint16_t>(dWhole));
    }
    AddNumber(static_cast<uint16_t>(dDecimal));
    AddFileToPlay(bMps ? cMetresPerSecond : cKnots);
}

void AbstractVoiceAnnouncement::SayAirport(uint8_t byRw, float fFreq)
{
    AddFileToPlay(cAirport1);
    AddFileToPlay(cAirport2);
    char ac[16];
    // Two digits are always produced, so runway 7 is spoken as "0", "7".
    std::snprintf(ac, sizeof ac, "%02u", static_cast<unsigned>(byRw));
    SayInteger(static_cast<uint16_t>(ac[0] - '0'));
    SayInteger(static_cast<uint16_t>(ac[1] - '0'));

    const double dFreq = static_cast<double>(fFreq);
    // 122.5 MHz rounds to 122500 kHz: "1", "2", "2", point, "5", "0", "0".
    if (dFreq > 116.9 && dFreq < 137.1) {
        AddFileToPlay(cFrequency);
        // Nearest kHz: a channel stored just below its value keeps its digits.
        const unsigned long ulKHz = static_cast<unsigned long>(std::floor(dFreq * 1000.0 + 0.5));
        std::snprintf(ac, sizeof ac, "%lu", ulKHz);
        for (int i = 0; i < 3; ++i) {
            SayInteger(static_cast<uint16_t>(ac[i] - '0'));
        }
        AddFileToPlay(cDecimalPoint);
        for (int i = 3; i < 6; ++i) {
            SayInteger(static_cast<uint16_t>(ac[i] - '0'));
        }
    }
}

// --- Sample path -----------------------------------------------------------------

void AbstractVoiceAnnouncement::WriteToBuffer(uint8_t* Ptr, int16_t Cnt)
{
    if (Ptr == nullptr || Cnt <= 0) {
        return;
    }
    // Only what fits is copied; the rest of the chunk is dropped and the write index wraps around
    // the ring.
    const int iFree = c_iFifoSize - m_iPlayFifoCnt;
    const int iCount = Cnt < iFree ? Cnt : iFree;
    for (int i = 0; i < iCount; ++i) {
        m_PlayFifoBuffer[m_iPlayFifoWrInd] = Ptr[i];
        m_iPlayFifoWrInd = static_cast<int16_t>((m_iPlayFifoWrInd + 1) % c_iFifoSize);
    }
    m_iPlayFifoCnt = static_cast<int16_t>(m_iPlayFifoCnt + iCount);
}

uint16_t AbstractVoiceAnnouncement::GetPlayByte()
{
    // Pausing and an empty FIFO return fixed values and consume nothing.
    if (m_bPause) {
        return 0;
    }
    if (m_iPlayFifoCnt <= 0) {
        return 128;
    }
    const uint8_t by = m_PlayFifoBuffer[m_iPlayFifoRdInd];
    m_iPlayFifoRdInd = static_cast<int16_t>((m_iPlayFifoRdInd + 1) % c_iFifoSize);
    --m_iPlayFifoCnt;
    // Counts only bytes of an external file, for GetProgress.
    if (m_bAudioPlayer) {
        ++m_iPlayCounter;
    }
    return by;
}

uint16_t AbstractVoiceAnnouncement::FillPlayBuffer() { return 0; }

float AbstractVoiceAnnouncement::GetProgress() const
{
    // Percent of bytes played; a size of zero returns 0 instead of dividing.
    if (m_iAudioFileSize == 0) {
        return 0.0f;
    }
    return static_cast<float>(m_iPlayCounter) / static_cast<float>(m_iAudioFileSize) * 100.0f;
}

void AbstractVoiceAnnouncement::PlayExternalFile(char* pfileName)
{
    if (pfileName == nullptr) {
        return;
    }
    // The name is copied limited to the buffer's size and the counted byte path is switched on.
    m_bAudioPlayer = true;
    common::CopyString(m_acExternalVoiceFileName, pfileName, sizeof m_acExternalVoiceFileName);
}

// --- Clip source -------------------------------------------------------------------

bool AbstractVoiceAnnouncement::OpenDataSource() { return false; }
void AbstractVoiceAnnouncement::CloseDataSource() {}
uint32_t AbstractVoiceAnnouncement::GetDataSourceSize() { return 0; }
void AbstractVoiceAnnouncement::SetDataSource(uint8_t, uint16_t) {}
uint32_t AbstractVoiceAnnouncement::ReadFromDataSource(void*, uint32_t) { return 0; }
