// Spoken announcements as a play list of numbered sound clips: announcement
// requests and number-speaking rules fill the list, and Process hands the
// whole list to the voice player once per model update. The sample FIFO and
// the clip source serve a device that plays the clips itself.
#pragma once

#include <cstdint>

class AbstractVoicePlayer;

namespace set {
class AbstractSettings;
}

class AbstractVoiceAnnouncement {
public:
    static constexpr int c_iPlayListSize = 30;
    static constexpr int c_iFifoSize = 2048;

    // Clip numbers beyond the numbers 0..20 (21..27 are 30..90).
    enum Clip : uint8_t {
        cHundred = 28,
        cThousand = 29,
        cLandingGear = 30,
        cLowBattery = 35,
        cSelectPilot = 36,
        cSetQNH = 37,
        cSetElevation = 38,
        cApproachingFinalGlide = 39,
        cFinalGlideEstablished = 40,
        cTaskDeclared = 41,
        cTaskStarted = 42,
        cTaskRestarted = 43,
        cTaskFinished = 44,
        cInsideZone = 45,
        cOutsideZone = 46,
        cEventMarked = 47,
        cApproachingAirspace = 48,
        cFlarmConnected = 49,
        cWarning = 50,
        cNext = 51,
        cAirport1 = 52,
        cAirport2 = 53,
        cFrequency = 54,
        cDecimalPoint = 55,
        cMetresPerSecond = 56,
        cKnots = 57,
        cAnd = 58,
        cObstacle = 59,
        cTraffic = 60,
        cOClock = 61,
        cDistanceUnit = 62,
        cAbove = 63,
        cBelow = 64
    };

    AbstractVoiceAnnouncement();
    virtual ~AbstractVoiceAnnouncement();

    AbstractVoiceAnnouncement(const AbstractVoiceAnnouncement&) = delete;
    AbstractVoiceAnnouncement& operator=(const AbstractVoiceAnnouncement&) = delete;

    // Language and voice flags are read from these settings (not owned);
    // without settings the language is English and no FLARM flag is set.
    void SetSettings(const set::AbstractSettings* pSet) { m_pSet = pSet; }
    // The player Process hands the list to (not owned); null drops the list.
    void SetPlayer(AbstractVoicePlayer* pPlayer) { m_pPlayer = pPlayer; }

    // --- Play list ------------------------------------------------------------
    // Queues a clip; a full list drops it.
    void AddFileToPlay(uint8_t fileNr);
    void ClearPlayList();
    // Removes the first entry.
    void RefreshBuffer();
    // Hands every queued clip, in order, to one call of the player.
    void Process();
    // Entry i of the play list, -1 when free.
    int16_t GetPlayListEntry(int i) const;

    // --- Numbers --------------------------------------------------------------
    // The clip of 0..20, 30..90 in tens, 100 or 1000; false (nothing added)
    // for any other number.
    bool AddNumber(uint16_t uiNr);
    void SayInteger(uint16_t iNr);
    // |nr|; below 2100 as counts of hundreds ("fifteen hundred"), from there on in thousands,
    // hundreds and the rest by the rules of the language.
    void SpeakNumber(int16_t nr);

    // --- Announcements (each clears the list first) ---------------------------
    void SayTaskDeclared();
    void SayApproachingToAS();
    void SayEventMarked();
    void SayInsideZone();
    void SayOutsideZone();
    void SayNext();
    void SayTaskStarted();
    void SayTaskRestarted();
    void SayTaskFinished();
    void SayCheckLandingGear();
    void SayFinalGlideEstablished();
    void SayApproachingToFinalGlide();
    void SayLowBattery();
    void SaySelectPilot();
    void SaySetElevation();
    void SaySetQNH();
    // Only the first time.
    void SayFlarmConnected();
    // Type 1 traffic, 2 warning, 3 obstacle; clock position, horizontal and
    // vertical distance (m).
    void SayFlarm(uint8_t uiType, uint8_t uiRelBrg, uint32_t uiHDist, int32_t iVDist);
    // These two add to the list without clearing it.
    void SayVario(float fVar, bool bMps);
    void SayAirport(uint8_t byRw, float fFreq);

    // --- Sample path ----------------------------------------------------------
    // Copies at most the free space of the FIFO.
    void WriteToBuffer(uint8_t* Ptr, int16_t Cnt);
    uint16_t GetPlayByte();
    uint16_t FillPlayBuffer();
    float GetProgress() const;
    void PlayExternalFile(char* pfileName);
    int16_t GetFifoCount() const { return m_iPlayFifoCnt; }

    // --- Clip source ----------------------------------------------------------
    virtual bool OpenDataSource();
    virtual void CloseDataSource();
    virtual uint32_t GetDataSourceSize();
    virtual void SetDataSource(uint8_t uiLanguage, uint16_t voiceId);
    virtual uint32_t ReadFromDataSource(void* pReadBuffer, uint32_t uiBytesToRead);

protected:
    bool IsEnglish() const;

    char m_VoiceFileName[30];
    bool m_bCheckFolder;
    bool m_bVoicePlayingInProgress;
    bool m_bVoiceOpenNewFile;
    char m_acExternalVoiceFileName[20];
    int16_t m_iPlayList[c_iPlayListSize];
    uint8_t m_VoiceTmpBuff[512];
    int16_t m_iPlayFifoRdInd;
    int16_t m_iPlayFifoWrInd;
    int16_t m_iPlayFifoCnt;
    int32_t m_iPlayCounter;
    bool m_bAudioPlayer;
    int32_t m_iAudioFileSize;
    bool m_bPause;
    bool m_bFlarmConn;

    static uint8_t m_PlayFifoBuffer[c_iFifoSize];

private:
    // Clears the list and queues one clip.
    void Say(uint8_t byClip);
    void SayIntegerEnglish(uint16_t uiNr);
    void SayIntegerGerman(uint16_t uiNr);
    // 0..99 by the rules of the language ("twenty one", "einundzwanzig").
    void SayBelowHundred(uint16_t uiNr);
    // 2100..32768: thousands, hundreds, then the rest.
    void SpeakThousands(uint16_t uiNr);

    const set::AbstractSettings* m_pSet;
    AbstractVoicePlayer* m_pPlayer;
};
