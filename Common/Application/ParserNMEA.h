// NMEA 0183 sentence records, the field splitter and the field readers.
// The base class recognises no sentence; a device parser derives from it and
// fills the records in its own Parse(data, fields, count).
#pragma once

#include <cstdint>

#include "Common/JulianDay.h"

namespace common {

class ParserNMEA {
public:
    enum Sentence {
        sInvalid = 0,
        sRMC,
        sGGA,
        sGSA,
        sGSV,
        sGNS,
        sPFLAU,
        sPFLAA,
        sPFLAC,
        sPFLAE,
        sPFLAL,
        sPFLAQ,
        sPMREQ,
        sPMANS,
        sPMWP,
        sC302,
        sPCAID,
        sPGRMZ,
        sPMGRB,
        sPFPM0,
        sPFPM2,
        sRPYL
    };

    enum S_GSV {
        eGPGSV = 0,
        eGNGSV = 2,
        eGLGSV = 4,
        eGAGSV = 8
    };

    // Latitudes and longitudes in radians.
    class GPRMC {
    public:
        float m_fDaySeconds = 0.0f;
        bool m_bStatus = false;
        float m_fLatitude = 0.0f;
        float m_fLongitude = 0.0f;
        float m_fGS = 0.0f;
        float m_fTrack = 0.0f;
        common::JulianDay m_jdDate;
    };

    class GPGGA {
    public:
        float m_fDaySeconds = 0.0f;
        float m_fLatitude = 0.0f;
        float m_fLongitude = 0.0f;
        int16_t m_iQuality = 0;
        int16_t m_iSatInUse = 0;
        float m_fHDOP = 0.0f;
        float m_fAltitude = 0.0f;
        float m_fGeoidSep = 0.0f;
        float m_fDiffAge = 0.0f;
        int32_t m_iRefStation = 0;
    };

    class GNGNS : public GPGGA {};

    class GPGSA {
    public:
        int16_t m_iMode = 0;
        int16_t m_iFix = 0;
        uint8_t m_abySatId[12] = {};
        float m_fPDOP = 0.0f;
        float m_fHDOP = 0.0f;
        float m_fVDOP = 0.0f;
    };

    class GSV {
    public:
        struct Sat {
            int16_t iId = 0;
            int16_t iElevation = 0;
            int16_t iAzimuth = 0;
            int16_t iSNR = 0;
        };

        int16_t m_iSatInView = 0;
        int16_t m_iIndex = 0;
        Sat m_S[12];
    };

    // FLARM alarm and status.
    class PFLAU {
    public:
        bool IsObstacle() const { return m_iAlarmType == 3; }
        bool IsAlertZone() const { return m_iAlarmType > 15; }
        bool IsNonDirectional() const { return m_iBearingRel == 999; }
        void Clear() { *this = PFLAU(); }

        int8_t m_iRxCount = 0;
        int8_t m_iTxStatus = 0;
        int8_t m_iGPSStatus = 0;
        int8_t m_iPowerStatus = 0;
        int8_t m_iAlarmLevel = 0;     // 0 = no alarm
        int8_t m_iAlarmType = 0;      // 3 = obstacle, above 15 = alert zone
        int16_t m_iBearingRel = 0;    // degrees, 999 = no direction
        int16_t m_iVerticalRel = 0;   // m
        int16_t m_iDistanceRel = 0;   // m
        int32_t m_uiId = 0;
        uint32_t m_uiGPSFailTime = 0;
        uint32_t m_uiTimeRec = 0;
    };

    // One FLARM traffic target.
    class PFLAA {
    public:
        // Horizontal distance in metres.
        float GetDistance() const;

        int8_t m_iAlarmLevel = 0;
        int8_t m_iIdType = 0;
        int8_t m_iAircraftType = 0;
        int8_t m_iActiveCount = 0;   // remaining life in the traffic table; 0 = free
        int16_t m_iNorthRel = 0;     // m
        int16_t m_iEastRel = 0;      // m
        int16_t m_iVerticalRel = 0;  // m, positive above
        int16_t m_iTrack = 0;        // degrees
        uint32_t m_uiId = 0;         // 24-bit id; 0 = empty slot
        float m_fTurnRate = 0.0f;
        float m_fGS = 0.0f;          // m/s
        float m_fVario = 0.0f;       // m/s
        uint32_t m_uiTimeRec = 0;
    };

    class PFLAC {
    public:
        char m_acObstacles[19] = {};
        char m_acDate[11] = {};
        char m_acSN[11] = {};
        char m_acSW[7] = {};
        char m_acHW[7] = {};
        int8_t m_iPrivacy = -1;
        int8_t m_iFrequency = -1;
        uint8_t m_byAck = 0;
        char m_acRadioID[7] = {};
        char m_acExpDate[11] = {};
    };

    class PFLAE {
    public:
        int8_t m_iSeverity = -1;
        uint16_t m_iError = 65535;
        char m_acMessage[41] = {};
        bool m_bProccessed = false;
        uint32_t m_uiReceivedTime = 0;
    };

    class PFLAL {
    public:
        char m_acText[82] = {};
    };

    class PFLAQ {
    public:
        char m_acOperation[11] = {};
        char m_acInfo[21] = {};
        uint8_t m_uiProgress = 0;
        uint32_t m_uiReceivedTime = 0;
    };

    class PGRMZ {
    public:
        float m_fAltitudeIGC = 0.0f;
    };

    class PMWP {
    public:
        float m_fIAS = 0.0f;
        float m_fAltitudeIGC = 0.0f;
        float m_fVario = 0.0f;
    };

    class C302 {
    public:
        uint16_t m_uiWindDirDeg = 0;
        float m_fWindSpeed = 0.0f;
        uint16_t m_uiWindAge = 0;
        float m_fWindComponent = 0.0f;
        float m_fAltitude = 0.0f;
        uint16_t m_uiQNH = 0;
        float m_fTAS = 0.0f;
        float m_fVario = 0.0f;
        float m_fAvg = 0.0f;
        float m_fRelative = 0.0f;
        float m_fMC = 0.0f;
        uint16_t m_uiBalast = 0;
        uint16_t m_uiBugs = 0;
    };

    class PCAID {
    public:
        bool m_bLastPointLog = false;
        float m_fAltitude = 0.0f;
        uint16_t m_uiENL = 0;
        uint16_t m_uiLogFlags = 0;
    };

    class PMGRB {
    public:
        uint8_t m_byGrab = 0;
    };

    class PFPM0 {
    public:
        static constexpr int8_t c_iWp0 = 1;
        static constexpr int8_t c_iWp1 = 60;
        static constexpr int8_t c_iWp2 = 5;
        static constexpr int8_t c_iWp3 = 59;

        void ClearWp0() { iWp0 = c_iWp0; }
        void ClearWp1() { iWp1 = c_iWp1; }
        void ClearWp2() { iWp2 = c_iWp2; }
        void ClearWp3() { iWp3 = c_iWp3; }
        // Every field that holds -1 back to its default.
        void ClearImidiateRequests();

        int8_t iWp0 = c_iWp0;
        int8_t iWp1 = c_iWp1;
        int8_t iWp2 = c_iWp2;
        int8_t iWp3 = c_iWp3;
    };

    // -1 = not received.
    class PFPM2 {
    public:
        PFPM2() { ClearVariables(); }
        void ClearVariables();

        float fMC = 0.0f;
        float fBugs = 0.0f;
        float fBalast = 0.0f;
        float fVolume = 0.0f;
    };

    class RPYL {
    public:
        float fRoll = 0.0f;
        float fPitch = 0.0f;
    };

    ParserNMEA();
    virtual ~ParserNMEA();

    // Recognises the sentence from its split fields and fills its record.
    // The base recognises nothing.
    virtual Sentence Parse(const char* data, const uint8_t* fields, uint8_t count);

    // Splits the text in place at ',' and '*' (the checksum becomes the last
    // field and is not verified) and dispatches it. Texts longer than 255
    // characters or with more than 23 separators give sInvalid.
    Sentence Parse(char* data);

    bool ParseRMC();
    bool ParseGGA();
    bool ParseGSA();
    bool ParseGNS();
    bool ParseGSV(S_GSV eGsv);
    bool ParsePFLAU();
    bool ParsePFLAA();
    bool ParsePFLAC();
    bool ParsePFLAE();
    bool ParsePFLAL();
    bool ParsePFLAQ();
    bool ParsePMWP();
    bool ParsePMGRB();
    bool ParseC302();
    bool ParsePCAID();
    bool ParsePGRMZ();
    bool ParsePFPM0();
    bool ParsePFPM2();
    bool ParseRPYL();

    // Up to n leading decimal digits; 0 for an empty text.
    static int GetInt(const char* p, int n);
    static int GetInt(const char* p);
    static float GetFloat(const char* p);
    // ddmm.mmm (degDigits degree digits) in radians, without hemisphere;
    // 0 when the field holds no minutes.
    static float GetCoordinate(const char* p, int degDigits);

    void EnableDebug(bool bEnable) { m_bDebug = bEnable; }

    const GPRMC& GetRMC() const { return m_rmc; }
    const GPGGA& GetGGA() const { return m_gga; }
    const GNGNS& GetGNS() const { return m_gns; }
    const GPGSA& GetGSA() const { return m_gsa; }
    const GSV& GetGPGSV() const { return m_gpgsv; }
    const GSV& GetGLGSV() const { return m_glgsv; }
    const GSV& GetGAGSV() const { return m_gagsv; }
    const PGRMZ& GetRMZ() const { return m_rmz; }
    const PFLAU& GetPFLAU() const { return m_pflau; }
    const PFLAA& GetPFLAA() const { return m_pflaa; }
    const PFLAC& GetPFLAC() const { return m_pflac; }
    const PFLAE& GetPFLAE() const { return m_pflae; }
    const PFLAL& GetPFLAL() const { return m_pflal; }
    const PFLAQ& GetPFLAQ() const { return m_pflaq; }
    const PMWP& GetPMWP() const { return m_pmwp; }
    const PMGRB& GetPMGRB() const { return m_pmgrb; }
    const PFPM0& GetPFPM0() const { return m_pfpm0; }
    const PFPM2& GetPFPM2() const { return m_pfpm2; }
    const C302& GetC302() const { return m_c302; }
    const PCAID& GetPCAID() const { return m_pcaid; }
    const RPYL& GetRPYL() const { return m_rpyl; }
    uint32_t GetLastRecTime() const { return m_uiLastRecTime; }

    // Longest text the splitter accepts; field offsets are single bytes.
    static constexpr int c_iMaxLength = 255;
    // Separators the splitter accepts.
    static constexpr int c_iMaxSeparators = 23;

protected:
    bool m_bDebug;
    const char* m_pcData;       // the sentence being read
    const uint8_t* m_pbyField;  // field start offsets
    uint8_t m_byFieldCount;
    uint32_t m_uiLastRecTime;

    GPRMC m_rmc;
    GPGGA m_gga;
    GNGNS m_gns;
    GPGSA m_gsa;
    GSV m_gpgsv;
    GSV m_gagsv;
    GSV m_glgsv;
    PFLAU m_pflau;
    PFLAA m_pflaa;
    PFLAC m_pflac;
    PFLAE m_pflae;
    PFLAL m_pflal;
    PFLAQ m_pflaq;
    PMWP m_pmwp;
    C302 m_c302;
    PCAID m_pcaid;
    PGRMZ m_rmz;
    PMGRB m_pmgrb;
    PFPM0 m_pfpm0;
    PFPM2 m_pfpm2;
    RPYL m_rpyl;
};

}  // namespace common
