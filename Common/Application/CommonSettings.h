// The settings records: small fixed-layout records with factory defaults.
//
// Every record keeps its stored image exactly (reserves, gaps and bits
// without a field included). Each record lists its fields once, in image
// order, in Fields(v, r); Encode and Decode walk that list (SettingsImage.h),
// little-endian, checking the offsets it marks. Character fields are held with one
// extra terminating byte so that a full field is still read as a bounded
// C string; only the field's own bytes are stored.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Common/Application/SettingsImage.h"
#include "Common/Application/CUBTypes.h"
#include "Common/Application/IndVarSCBox.h"
#include "Common/Application/VariableMass.h"
#include "Common/Format.h"

namespace settings {

// Data port.
class Nmea {
public:
    static constexpr size_t c_uiSize = 48;

    void Initialize();
    void Encode(uint8_t* pImage) const { WriteFields(*this, pImage, c_uiSize); }
    void Decode(const uint8_t* pImage) { ReadFields(*this, pImage, c_uiSize); }
    template <class V, class R>
    static void Fields(V& v, R& r) {
        v.U32(r.m_uiUserBaud, r.m_uiFlarmBaud);
        v.U8(r.m_byIsGGA, r.m_byIsRMC, r.m_byIsRMB, r.m_byIsPMWP, r.m_byIsFlarm, r.m_uiRadio,
            r.m_byTransponder, r.m_byUserMode);
        v.At(16);
        v.Bytes(r.m_abyFree);
    }

    uint32_t GetUserBaudrate() const { return m_uiUserBaud; }
    void SetUserBaudrate(uint32_t ui) { m_uiUserBaud = ui; }
    uint32_t GetFlarmBaudrate() const { return m_uiFlarmBaud; }
    void SetFlarmBaudrate(uint32_t ui) { m_uiFlarmBaud = ui; }
    bool IsGGA() const { return m_byIsGGA != 0; }
    void SetGGA(uint8_t by) { m_byIsGGA = by; }
    bool IsRMC() const { return m_byIsRMC != 0; }
    void SetRMC(uint8_t by) { m_byIsRMC = by; }
    bool IsRMB() const { return m_byIsRMB != 0; }
    void SetRMB(uint8_t by) { m_byIsRMB = by; }
    bool IsPMWP() const { return m_byIsPMWP != 0; }
    void SetPMWP(uint8_t by) { m_byIsPMWP = by; }
    bool IsFlarm() const { return m_byIsFlarm != 0; }
    void SetFlarm(uint8_t by) { m_byIsFlarm = by; }
    uint8_t GetRadio() const { return m_uiRadio; }
    void SetRadio(uint8_t ui) { m_uiRadio = ui; }
    uint8_t GetTransponder() const { return m_byTransponder; }
    void SetTransponder(uint8_t by) { m_byTransponder = by; }
    uint8_t GetUserMode() const { return m_byUserMode; }
    void SetUserMode(uint8_t by) { m_byUserMode = by; }

private:
    uint32_t m_uiUserBaud = 0;
    uint32_t m_uiFlarmBaud = 0;
    uint8_t m_byIsGGA = 0;
    uint8_t m_byIsRMC = 0;
    uint8_t m_byIsRMB = 0;
    uint8_t m_byIsPMWP = 0;
    uint8_t m_byIsFlarm = 0;
    uint8_t m_uiRadio = 0;
    uint8_t m_byTransponder = 0;
    uint8_t m_byUserMode = 0;
    uint8_t m_abyFree[32] = {};
};

// Warning limits.
class Warnings {
public:
    static constexpr size_t c_uiSize = 52;

    void Initialize();
    void Encode(uint8_t* pImage) const { WriteFields(*this, pImage, c_uiSize); }
    void Decode(const uint8_t* pImage) { ReadFields(*this, pImage, c_uiSize); }
    template <class V, class R>
    static void Fields(V& v, R& r) {
        v.F32In(c_rAltitude, r.m_fAltitude);
        v.F32In(c_rSpeed, r.m_fStallSpeed, r.m_fVne);
        v.U8(r.m_byFlarm, r.m_byAudio, r.m_byInputs, r.m_byAirspace);
        v.I8(r.m_iMaxG, r.m_iMinG);
        v.U8(r.m_uiASCloseButton);
        v.At(19);
        v.Bytes(r.m_abyFree);
        v.At(51);
        v.Bytes(r.m_abyGap51);
    }

    float GetAltitude() const { return m_fAltitude; }
    void SetAltitude(float f) { m_fAltitude = f; }
    float GetStallSpeed() const { return m_fStallSpeed; }
    void SetStallSpeed(float f) { m_fStallSpeed = f; }
    float GetVne() const { return m_fVne; }
    void SetVne(float f) { m_fVne = f; }
    bool IsFlarm() const { return m_byFlarm != 0; }
    void SetFlarm(uint8_t by) { m_byFlarm = by; }
    bool IsAudio() const { return m_byAudio != 0; }
    void SetAudio(uint8_t by) { m_byAudio = by; }
    bool IsInputs() const { return m_byInputs != 0; }
    void SetInputs(uint8_t by) { m_byInputs = by; }
    bool IsAirspace() const { return m_byAirspace != 0; }
    void SetAirspace(uint8_t by) { m_byAirspace = by; }
    int8_t GetMaxG() const { return m_iMaxG; }
    void SetMaxG(int8_t i) { m_iMaxG = i; }
    int8_t GetMinG() const { return m_iMinG; }
    void SetMinG(int8_t i) { m_iMinG = i; }
    uint8_t GetASCloseButton() const { return m_uiASCloseButton; }
    void SetASCloseButton(uint8_t ui) { m_uiASCloseButton = ui; }

private:
    float m_fAltitude = 0.0f;
    float m_fStallSpeed = 0.0f;
    float m_fVne = 0.0f;
    uint8_t m_byFlarm = 0;
    uint8_t m_byAudio = 0;
    uint8_t m_byInputs = 0;
    uint8_t m_byAirspace = 0;
    int8_t m_iMaxG = 0;
    int8_t m_iMinG = 0;
    uint8_t m_uiASCloseButton = 0;
    uint8_t m_abyFree[32] = {};
    uint8_t m_abyGap51[1] = {};
};

// Functions of the five digital inputs.
class Inputs {
public:
    static constexpr size_t c_uiSize = 37;
    static constexpr uint8_t c_uiCount = 5;

    void Initialize();
    void Encode(uint8_t* pImage) const { WriteFields(*this, pImage, c_uiSize); }
    void Decode(const uint8_t* pImage) { ReadFields(*this, pImage, c_uiSize); }
    template <class V, class R>
    static void Fields(V& v, R& r) {
        v.Bytes(r.m_byInput);
        v.Bytes(r.m_abyFree);
    }

    // Inputs beyond the fifth read 0 and are not written.
    uint8_t GetInput(uint8_t uiInput) const { return uiInput < c_uiCount ? m_byInput[uiInput] : 0; }
    void SetInput(uint8_t uiInput, uint8_t byFunction) {
        if (uiInput < c_uiCount) {
            m_byInput[uiInput] = byFunction;
        }
    }

private:
    uint8_t m_byInput[c_uiCount] = {};
    uint8_t m_abyFree[32] = {};
};

// Voice output.
class Voice {
public:
    static constexpr size_t c_uiSize = 40;
    // The flags word: five flags, then one number in bits 5..31.
    static constexpr uint32_t c_auiVoiceMasks[] = {0xFFFFFFE0u};
    static constexpr BitParts c_voiceParts{c_auiVoiceMasks, 1};

    enum VoiceLanguage : uint8_t { vlEnglish = 0, vlGerman = 1 };

    // Which FLARM announcements are spoken; bit numbers of the flags word.
    class sVoiceFlags {
    public:
        enum eFlag : uint8_t { bFlTrafic = 0, bFlWarning = 1, bFlObstacle = 2, bFlHDist = 3, bFlVDist = 4 };
        static constexpr uint32_t c_uiFlagMask = 0x1Fu;

        // Clears the five flags; the other bits stay.
        void Clear() { m_uiWord &= ~c_uiFlagMask; }
        bool IsSet(eFlag e) const { return (m_uiWord >> e) & 1u; }
        void Set(eFlag e, bool b) {
            m_uiWord = b ? (m_uiWord | (1u << e)) : (m_uiWord & ~(1u << e));
        }
        bool IsFlTrafic() const { return IsSet(bFlTrafic); }
        bool IsFlWarning() const { return IsSet(bFlWarning); }
        bool IsFlObstacle() const { return IsSet(bFlObstacle); }
        bool IsFlHDist() const { return IsSet(bFlHDist); }
        bool IsFlVDist() const { return IsSet(bFlVDist); }
        // Bits 5..31.
        uint32_t GetEmpty() const { return m_uiWord >> 5; }
        void SetEmpty(uint32_t ui) { m_uiWord = (m_uiWord & c_uiFlagMask) | (ui << 5); }

        uint32_t GetWord() const { return m_uiWord; }
        void SetWord(uint32_t ui) { m_uiWord = ui; }

    private:
        uint32_t m_uiWord = 0;
    };

    void Initialize();
    void Encode(uint8_t* pImage) const { WriteFields(*this, pImage, c_uiSize); }
    void Decode(const uint8_t* pImage) { ReadFields(*this, pImage, c_uiSize); }
    template <class V, class R>
    static void Fields(V& v, R& r) {
        v.U8(r.m_byMix, r.m_byVolume, r.m_byLanguage, r.empty);
        v.BitsVia(r.m_sVoiceFlags, &sVoiceFlags::GetWord, &sVoiceFlags::SetWord, c_voiceParts);
        v.Bytes(r.m_abyFree);
    }

    uint8_t GetMix() const { return m_byMix; }
    void SetMix(uint8_t by) { m_byMix = by; }
    uint8_t GetVolume() const { return m_byVolume; }
    void SetVolume(uint8_t by) { m_byVolume = by; }
    VoiceLanguage GetLanguage() const { return static_cast<VoiceLanguage>(m_byLanguage); }
    void SetLanguage(VoiceLanguage e) { m_byLanguage = e; }
    sVoiceFlags& GetVoiceFlags() { return m_sVoiceFlags; }
    const sVoiceFlags& GetVoiceFlags() const { return m_sVoiceFlags; }

private:
    uint8_t m_byMix = 0;
    uint8_t m_byVolume = 0;
    uint8_t m_byLanguage = 0;
    uint8_t empty = 0;
    sVoiceFlags m_sVoiceFlags;
    uint8_t m_abyFree[32] = {};
};

// The active glider as chosen by the pilot; also the glider settings file.
class Glider {
public:
    static constexpr size_t c_uiSize = 84;
    static constexpr size_t c_uiNameSize = 19;
    // What the glider menu offers: coefficients, masses (kg), wing area (m²).
    static constexpr FloatRange c_rCoefficient{-10.0f, 10.0f};
    static constexpr FloatRange c_rMass{100.0f, 999.0f};
    static constexpr FloatRange c_rWingArea{0.0f, 50.0f};
    // A stored mass of 0 is none given (the table's defaults stand in for it).
    static constexpr FloatRange c_rStoredMass{0.0f, c_rMass.fHigh};

    // Sets the fields with a default; byte 51, the reserve and the trailer keep what they hold.
    void Initialize();
    // Every byte 0 (the state of a freshly created record).
    void ZeroFill() { *this = Glider(); }
    void Encode(uint8_t* pImage) const { WriteFields(*this, pImage, c_uiSize); }
    void Decode(const uint8_t* pImage) { ReadFields(*this, pImage, c_uiSize); }
    template <class V, class R>
    static void Fields(V& v, R& r) {
        v.I32(r.m_iPolarIndex);
        v.At(c_uiUserPolarAt);
        v.F32In(c_rCoefficient, r.m_fUserA, r.m_fUserB, r.m_fUserC);
        v.At(c_uiUserEmptyAt);
        v.F32In(c_rStoredMass, r.m_fUserEmpty, r.m_fUserRef, r.m_fUserMax);
        v.F32In(c_rWingArea, r.m_fUserWing);
        v.At(c_uiUserPolarEnd);
        v.Text(r.m_acName);
        v.At(51);
        v.U8(r.empty);
        v.Bytes(r.m_abyFree);
        v.At(80);
        v.U32(r.m_uiCrc);
    }

    int32_t GetPolarIndex() const { return m_iPolarIndex; }
    void SetPolarIndex(int32_t i) { m_iPolarIndex = i; }
    float GetUserA() const { return m_fUserA; }
    void SetUserA(float f) { m_fUserA = f; }
    float GetUserB() const { return m_fUserB; }
    void SetUserB(float f) { m_fUserB = f; }
    float GetUserC() const { return m_fUserC; }
    void SetUserC(float f) { m_fUserC = f; }
    float GetUserEmpty() const { return m_fUserEmpty; }
    void SetUserEmpty(float f) { m_fUserEmpty = f; }
    float GetUserRef() const { return m_fUserRef; }
    void SetUserRef(float f) { m_fUserRef = f; }
    float GetUserMax() const { return m_fUserMax; }
    void SetUserMax(float f) { m_fUserMax = f; }
    float GetUserWing() const { return m_fUserWing; }
    void SetUserWing(float f) { m_fUserWing = f; }
    // At most 19 characters, always terminated.
    const char* GetName() const { return m_acName; }
    void SetName(const char* pcName);
    uint32_t GetCrc() const { return m_uiCrc; }
    void SetCrc(uint32_t ui) { m_uiCrc = ui; }
    // The user polar's masses in the order a polar needs: empty <= reference <= maximum,
    // within c_rMass, a mass of 0 (none given) aside. The empty mass counts only while the
    // user polar is chosen (a type from the table flies it beside its own masses) and is then
    // replaced with the others.
    // Masses out of that order take those of rDefaults; true when they did.
    bool KeepMassesInOrder(const Glider& rDefaults);
    // The user polar is one value at a merge of pMine's marks (pSet: a mark bit for each bit
    // of an image that was set) into pTheirs, both images. Where the merged record chooses a
    // type, a mark on any of its fields marks them all; the empty mass is one of them while
    // pMine chooses the user polar, beside a type it is the type's own value. Where it chooses
    // the user polar, all of it comes from one side: pMine's when the run set any of it while
    // pMine chose it, else pTheirs' (what pMine set beside a type is not kept then). A choice of
    // the user polar set in pMine that would fly pTheirs' polar, which pfnFlies refuses, is not
    // kept either, and the result is true: the record keeps pTheirs' type.
    static bool MarkUserPolarWhole(const uint8_t* pMine, const uint8_t* pTheirs, uint8_t* pSet,
                                   bool (*pfnFlies)(const Glider&));

private:
    // The user polar's place in the image: the coefficients, the empty mass, then the
    // reference and maximum mass and the wing area.
    static constexpr size_t c_uiUserPolarAt = 4;
    static constexpr size_t c_uiUserEmptyAt = 16;
    static constexpr size_t c_uiUserPolarEnd = 32;

    int32_t m_iPolarIndex = 0;
    float m_fUserA = 0.0f;
    float m_fUserB = 0.0f;
    float m_fUserC = 0.0f;
    float m_fUserEmpty = 0.0f;
    float m_fUserRef = 0.0f;
    float m_fUserMax = 0.0f;
    float m_fUserWing = 0.0f;
    char m_acName[c_uiNameSize + 1] = {};
    uint8_t empty = 0;
    uint8_t m_abyFree[28] = {};
    uint32_t m_uiCrc = 0;
};

// Event recording after a pilot event.
class Event {
public:
    static constexpr size_t c_uiSize = 34;

    void Initialize();
    void Encode(uint8_t* pImage) const { WriteFields(*this, pImage, c_uiSize); }
    void Decode(const uint8_t* pImage) { ReadFields(*this, pImage, c_uiSize); }
    template <class V, class R>
    static void Fields(V& v, R& r) {
        v.U8(r.m_byInterval, r.m_byNrOfFixes);
        v.Bytes(r.m_abyFree);
    }

    uint8_t GetInterval() const { return m_byInterval; }
    void SetInterval(uint8_t by) { m_byInterval = by; }
    uint8_t GetNrOfFixes() const { return m_byNrOfFixes; }
    void SetNrOfFixes(uint8_t by) { m_byNrOfFixes = by; }

private:
    uint8_t m_byInterval = 0;
    uint8_t m_byNrOfFixes = 0;
    uint8_t m_abyFree[32] = {};
};

// Flight recorder.
class Logger {
public:
    static constexpr size_t c_uiSize = 72;

    void Initialize();
    void Encode(uint8_t* pImage) const { WriteFields(*this, pImage, c_uiSize); }
    void Decode(const uint8_t* pImage) { ReadFields(*this, pImage, c_uiSize); }
    template <class V, class R>
    static void Fields(V& v, R& r) {
        v.Record(r.m_event);
        v.At(34);
        v.U8(r.m_byInterval);
        v.Bytes(r.m_abyGap35);
        v.At(36);
        v.U16(r.m_uiStartSpeed);
        v.Bytes(r.byPad);
        v.At(39);
        v.Bytes(r.m_abyFree);
        v.At(71);
        v.Bytes(r.m_abyGap71);
    }

    Event& GetEvent() { return m_event; }
    const Event& GetEvent() const { return m_event; }
    uint8_t GetInterval() const { return m_byInterval; }
    void SetInterval(uint8_t by) { m_byInterval = by; }
    uint16_t GetStartSpeed() const { return m_uiStartSpeed; }
    void SetStartSpeed(uint16_t ui) { m_uiStartSpeed = ui; }

private:
    Event m_event;
    uint8_t m_byInterval = 0;
    uint8_t m_abyGap35[1] = {};
    uint16_t m_uiStartSpeed = 0;
    uint8_t byPad[1] = {};
    uint8_t m_abyFree[32] = {};
    uint8_t m_abyGap71[1] = {};
};

// Pilot, second pilot and the masses of crew and ballast.
class Pilot {
public:
    static constexpr size_t c_uiSize = 96;
    static constexpr size_t c_uiNameSize = 12;
    // What the pilot menu offers (kg); a second pilot of 0 kg is none.
    static constexpr FloatRange c_rPilotMass{40.0f, 200.0f};
    static constexpr FloatRange c_rSecondPilotMass{0.0f, c_rPilotMass.fHigh};
    // What the ballast quick dialog offers (kg).
    static constexpr FloatRange c_rBallast{0.0f, 250.0f};
    // No menu sets the equipment: at most what a glider can weigh.
    static constexpr FloatRange c_rEquipment{0.0f, Glider::c_rMass.fHigh};

    void Initialize();
    void Encode(uint8_t* pImage) const { WriteFields(*this, pImage, c_uiSize); }
    void Decode(const uint8_t* pImage) { ReadFields(*this, pImage, c_uiSize); }
    template <class V, class R>
    static void Fields(V& v, R& r) {
        v.Text(r.m_acName, r.m_acSurname, r.m_ac2ndName, r.m_ac2ndSurname);
        v.At(48);
        using M = glider::VariableMass;
        v.F32Via(r.m_mass, &M::GetEquipment, &M::SetEquipment, c_rEquipment);
        v.F32Via(r.m_mass, &M::GetPilot, &M::SetPilot, c_rPilotMass);
        v.F32Via(r.m_mass, &M::GetSecondPilot, &M::SetSecondPilot, c_rSecondPilotMass);
        v.F32Via(r.m_mass, &M::GetBallast, &M::SetBallast, c_rBallast);
        v.At(64);
        v.Bytes(r.m_abyFree);
    }

    // Names of at most 12 characters, always terminated.
    const char* GetName() const { return m_acName; }
    const char* GetSurname() const { return m_acSurname; }
    const char* Get2ndName() const { return m_ac2ndName; }
    const char* Get2ndSurname() const { return m_ac2ndSurname; }
    void SetName(const char* pc);
    void SetSurname(const char* pc);
    void Set2ndName(const char* pc);
    void Set2ndSurname(const char* pc);
    // A free user slot: name and surname both "EMPTY".
    bool IsEmpty() const;

    glider::VariableMass& GetMass() { return m_mass; }
    const glider::VariableMass& GetMass() const { return m_mass; }

private:
    char m_acName[c_uiNameSize + 1] = {};
    char m_acSurname[c_uiNameSize + 1] = {};
    char m_ac2ndName[c_uiNameSize + 1] = {};
    char m_ac2ndSurname[c_uiNameSize + 1] = {};
    glider::VariableMass m_mass;
    uint8_t m_abyFree[32] = {};
};

// Unit chosen per category, as an index into the category's unit table.
class Units {
public:
    static constexpr size_t c_uiSize = 41;

    void Initialize();
    void Encode(uint8_t* pImage) const { WriteFields(*this, pImage, c_uiSize); }
    void Decode(const uint8_t* pImage) { ReadFields(*this, pImage, c_uiSize); }
    template <class V, class R>
    static void Fields(V& v, R& r) {
        v.U8(r.byVario, r.byAltitude, r.byDistance, r.bySpeed, r.byPressure, r.byTemperature, r.byWeight,
            r.byArea, r.byWind);
        v.Bytes(r.m_abyFree);
    }

    uint8_t GetVario() const { return byVario; }
    void SetVario(uint8_t by) { byVario = by; }
    uint8_t GetAltitude() const { return byAltitude; }
    void SetAltitude(uint8_t by) { byAltitude = by; }
    uint8_t GetDistance() const { return byDistance; }
    void SetDistance(uint8_t by) { byDistance = by; }
    uint8_t GetSpeed() const { return bySpeed; }
    void SetSpeed(uint8_t by) { bySpeed = by; }
    uint8_t GetPressure() const { return byPressure; }
    void SetPressure(uint8_t by) { byPressure = by; }
    uint8_t GetTemperature() const { return byTemperature; }
    void SetTemperature(uint8_t by) { byTemperature = by; }
    uint8_t GetWeight() const { return byWeight; }
    void SetWeight(uint8_t by) { byWeight = by; }
    uint8_t GetArea() const { return byArea; }
    void SetArea(uint8_t by) { byArea = by; }
    uint8_t GetWindSpeed() const { return byWind; }
    void SetWindSpeed(uint8_t by) { byWind = by; }

private:
    uint8_t byVario = 0;
    uint8_t byAltitude = 0;
    uint8_t byDistance = 0;
    uint8_t bySpeed = 0;
    uint8_t byPressure = 0;
    uint8_t byTemperature = 0;
    uint8_t byWeight = 0;
    uint8_t byArea = 0;
    uint8_t byWind = 0;
    uint8_t m_abyFree[32] = {};
};

// Vario and speed command.
class VarioSc {
public:
    static constexpr size_t c_uiSize = 64;

    enum AltitudeSensor : uint8_t { asIGC = 0, asPTE = 1 };

    // What the vario menu offers, in SI whatever the user's units: the filter (s), the SC
    // speed from 50 kt to 160 km/h, the SC silence (0: off), the vario silence down to
    // -800 ft/min (0: off) and the maximum SC speed up to 162 kt (0: off), all in m/s.
    static constexpr float c_fKnot = 1852.0f / 3600.0f;
    static constexpr float c_fFootPerMinute = 0.3048f / 60.0f;
    static constexpr FloatRange c_rFilter{0.2f, 5.0f};
    static constexpr FloatRange c_rScSpeed{50.0f * c_fKnot, 160.0f / 3.6f};
    static constexpr FloatRange c_rScSilence{0.0f, 5.0f};
    static constexpr FloatRange c_rVarioSilence{-800.0f * c_fFootPerMinute, 0.0f};
    static constexpr FloatRange c_rMaxScSpeed{0.0f, 162.0f * c_fKnot};

    void Initialize();
    void Encode(uint8_t* pImage) const { WriteFields(*this, pImage, c_uiSize); }
    void Decode(const uint8_t* pImage) { ReadFields(*this, pImage, c_uiSize); }
    template <class V, class R>
    static void Fields(V& v, R& r) {
        v.F32In(c_rFilter, r.m_fFilter);
        v.U8(r.m_byScMode, r.m_byRange, r.m_bTABeep, r.m_byZeroFreq);
        v.F32In(c_rScSpeed, r.m_fScSpeeed);
        v.F32In(c_rScSilence, r.m_fScSilence);
        v.U16(r.m_uiIntTime);
        v.U8(r.m_byNegFreq, r.m_byPosFreq);
        v.F32In(c_rVarioSilence, r.m_fVarioSilence);
        v.F32In(c_rMaxScSpeed, r.m_fMaxScSpeed);
        v.At(28);
        v.U8(r.m_byAltSensor, r.m_byScServoPulse);
        v.Bytes(r.m_abyFree);
        v.At(62);
        v.Bytes(r.m_abyGap62);
    }

    float GetFilter() const { return m_fFilter; }
    void SetFilter(float f) { m_fFilter = f; }
    uint8_t GetScMode() const { return m_byScMode; }
    void SetScMode(uint8_t by) { m_byScMode = by; }
    // Scale range; stored in tenths, truncated.
    float GetRange() const { return m_byRange / 10.0f; }
    void SetRange(float f);
    bool IsTABeep() const { return m_bTABeep != 0; }
    void SetTABeep(uint8_t by) { m_bTABeep = by; }
    // Audio frequencies in Hz; stored in units of 10 Hz, truncated.
    uint16_t GetZeroVarioFrequency() const { return static_cast<uint16_t>(m_byZeroFreq * 10); }
    void SetZeroVarioFrequency(uint16_t uiHz) { m_byZeroFreq = static_cast<uint8_t>(uiHz / 10); }
    uint16_t GetNegativeVarioFrequency() const { return static_cast<uint16_t>(m_byNegFreq * 10); }
    void SetNegativeVarioFrequency(uint16_t uiHz) { m_byNegFreq = static_cast<uint8_t>(uiHz / 10); }
    uint16_t GetPositiveVarioFrequency() const { return static_cast<uint16_t>(m_byPosFreq * 10); }
    void SetPositiveVarioFrequency(uint16_t uiHz) { m_byPosFreq = static_cast<uint8_t>(uiHz / 10); }
    void InitFreq();
    float GetScSpeed() const { return m_fScSpeeed; }
    void SetScSpeed(float f) { m_fScSpeeed = f; }
    float GetScSilence() const { return m_fScSilence; }
    void SetScSilence(float f) { m_fScSilence = f; }
    uint16_t GetIntTime() const { return m_uiIntTime; }
    void SetIntTime(uint16_t ui) { m_uiIntTime = ui; }
    float GetVarioSilence() const { return m_fVarioSilence; }
    void SetVarioSilence(float f) { m_fVarioSilence = f; }
    float GetMaxScSpeed() const { return m_fMaxScSpeed; }
    void SetMaxScSpeed(float f) { m_fMaxScSpeed = f; }
    AltitudeSensor GetAltitudeSensor() const { return static_cast<AltitudeSensor>(m_byAltSensor); }
    void SetAltitudeSensor(AltitudeSensor e) { m_byAltSensor = e; }
    uint8_t GetScServoPulse() const { return m_byScServoPulse; }
    void SetScServoPulse(uint8_t by) { m_byScServoPulse = by; }

private:
    float m_fFilter = 0.0f;
    uint8_t m_byScMode = 0;
    uint8_t m_byRange = 0;
    uint8_t m_bTABeep = 0;
    uint8_t m_byZeroFreq = 0;
    float m_fScSpeeed = 0.0f;
    float m_fScSilence = 0.0f;
    uint16_t m_uiIntTime = 0;
    uint8_t m_byNegFreq = 0;
    uint8_t m_byPosFreq = 0;
    float m_fVarioSilence = 0.0f;
    float m_fMaxScSpeed = 0.0f;
    uint8_t m_byAltSensor = 0;
    uint8_t m_byScServoPulse = 0;
    uint8_t m_abyFree[32] = {};
    uint8_t m_abyGap62[2] = {};
};

// Thermal assistant options: one 32-bit word of fields and flags.
class ThermalAssistant {
public:
    static constexpr size_t c_uiSize = 36;
    // The numbers of the word (see sTA); the other bits are flags.
    static constexpr uint32_t c_auiTAMasks[] = {0xFFu, 0xFF00u, 0x1Fu << 19, 0x7Fu << 24};
    static constexpr BitParts c_taParts{c_auiTAMasks, 4};

    // Bits 0-7 uiUpper, 8-15 uiLower, 16 bTABeep, 17 bAutoTA, 18 bMCColor,
    // 19-23 uiBeepTime, 24-30 empty, 31 bValid.
    struct sTA {
        uint32_t m_uiWord = 0;
        // Zero-fills the word and sets the defaults.
        void Clear();
    };

    void Initialize();
    void Encode(uint8_t* pImage) const { WriteFields(*this, pImage, c_uiSize); }
    void Decode(const uint8_t* pImage) { ReadFields(*this, pImage, c_uiSize); }
    template <class V, class R>
    static void Fields(V& v, R& r) {
        v.Bits(r.m_sTA.m_uiWord, c_taParts);
        v.Bytes(r.m_abyFree);
    }

    uint8_t GetUpper() const { return static_cast<uint8_t>(m_sTA.m_uiWord); }
    void SetUpper(uint8_t ui) { SetBits(0, 0xFFu, ui); }
    uint8_t GetLower() const { return static_cast<uint8_t>(m_sTA.m_uiWord >> 8); }
    void SetLower(uint8_t ui) { SetBits(8, 0xFFu, ui); }
    bool IsTABeep() const { return GetBit(16); }
    void SetTABeep(uint8_t by) { SetBits(16, 1u, by); }
    bool IsAutoTA() const { return GetBit(17); }
    void SetAutoTA(uint8_t by) { SetBits(17, 1u, by); }
    bool IsMCColor() const { return GetBit(18); }
    void SetMCColor(uint8_t by) { SetBits(18, 1u, by); }
    uint8_t GetBeepOffset() const { return static_cast<uint8_t>((m_sTA.m_uiWord >> 19) & 0x1Fu); }
    // Keeps the low five bits of the argument.
    void SetBeepOffset(uint8_t ui) { SetBits(19, 0x1Fu, ui); }
    bool IsValid() const { return GetBit(31); }
    void SetValid(uint8_t by) { SetBits(31, 1u, by); }

    uint32_t GetWord() const { return m_sTA.m_uiWord; }

private:
    bool GetBit(unsigned uiBit) const { return (m_sTA.m_uiWord >> uiBit) & 1u; }
    void SetBits(unsigned uiShift, uint32_t uiMask, uint32_t uiValue) {
        m_sTA.m_uiWord = (m_sTA.m_uiWord & ~(uiMask << uiShift)) | ((uiValue & uiMask) << uiShift);
    }

    sTA m_sTA;
    uint8_t m_abyFree[32] = {};
};

// Language, coordinate format and time zone.
class Locale {
public:
    static constexpr size_t c_uiSize = 48;

    // Language codes; the system stores English and German.
    enum TranslationLanguage : int32_t {
        AnyLanguage = 0,
        C = 1,
        Abkhazian = 2,
        English = 31,
        German = 42,
        Kurundi = 68,
        NorwegianBokmal = 85,
        NorwegianNynorsk = 141,
        Yangben = 234,
        LastLanguage = 234
    };

    enum eLocaleFlags : uint8_t { lfDST = 0 };

    void Initialize();
    void Encode(uint8_t* pImage) const { WriteFields(*this, pImage, c_uiSize); }
    void Decode(const uint8_t* pImage) { ReadFields(*this, pImage, c_uiSize); }
    template <class V, class R>
    static void Fields(V& v, R& r) {
        v.I32(r.m_language, r.m_eAngleFormat, r.m_iUTCOffset);
        v.Bits(r.m_uiLocaleFlags);
        v.Bytes(r.m_abyFree);
        v.At(45);
        v.Bytes(r.m_abyGap45);
    }

    TranslationLanguage GetLanguage() const { return static_cast<TranslationLanguage>(m_language); }
    void SetLanguage(TranslationLanguage e) { m_language = e; }
    // A stored value outside the format list reads as degrees, minutes and seconds.
    common::AngleFormat GetAngleFormat() const;
    void SetAngleFormat(common::AngleFormat e) { m_eAngleFormat = static_cast<int32_t>(e); }
    int32_t GetUTCOffset() const { return m_iUTCOffset; }
    void SetUTCOffset(int32_t i) { m_iUTCOffset = i; }
    bool GetLocaleFlag(eLocaleFlags e) const { return e < 8 && ((m_uiLocaleFlags >> e) & 1u) != 0; }
    void SetLocaleFlag(eLocaleFlags e, bool b);
    bool IsDST() const { return GetLocaleFlag(lfDST); }

private:
    int32_t m_language = 0;
    int32_t m_eAngleFormat = 0;
    int32_t m_iUTCOffset = 0;
    uint8_t m_uiLocaleFlags = 0;
    uint8_t m_abyFree[32] = {};
    uint8_t m_abyGap45[3] = {};
};

// Synchronisation with a second unit.
class Sync {
public:
    static constexpr size_t c_uiSize = 34;

    void Initialize();
    void Encode(uint8_t* pImage) const { WriteFields(*this, pImage, c_uiSize); }
    void Decode(const uint8_t* pImage) { ReadFields(*this, pImage, c_uiSize); }
    template <class V, class R>
    static void Fields(V& v, R& r) {
        v.U8(r.m_uiSyncOnChange, r.m_uiSyncDB);
        v.Bytes(r.m_abyFree);
    }

    bool IsSyncOnChange() const { return m_uiSyncOnChange != 0; }
    void SetSyncOnChange(uint8_t ui) { m_uiSyncOnChange = ui; }
    bool IsSyncDB() const { return m_uiSyncDB != 0; }
    void SetSyncDB(uint8_t ui) { m_uiSyncDB = ui; }

private:
    uint8_t m_uiSyncOnChange = 0;
    uint8_t m_uiSyncDB = 0;
    uint8_t m_abyFree[32] = {};
};

// Speed limits of the glider (m/s).
class Speed {
public:
    static constexpr size_t c_uiSize = 60;

    void Initialize();
    void Encode(uint8_t* pImage) const { WriteFields(*this, pImage, c_uiSize); }
    void Decode(const uint8_t* pImage) { ReadFields(*this, pImage, c_uiSize); }
    template <class V, class R>
    static void Fields(V& v, R& r) {
        v.F32In(c_rSpeed, r.m_fVS0, r.m_fVS1, r.m_fVFE, r.m_fVNO, r.m_fVNE, r.m_fVSW, r.m_fVREF);
        v.At(28);
        v.Bytes(r.m_abyFree);
    }

    float GetVS0() const { return m_fVS0; }
    void SetVS0(float f) { m_fVS0 = f; }
    float GetVS1() const { return m_fVS1; }
    void SetVS1(float f) { m_fVS1 = f; }
    float GetVFE() const { return m_fVFE; }
    void SetVFE(float f) { m_fVFE = f; }
    float GetVNO() const { return m_fVNO; }
    void SetVNO(float f) { m_fVNO = f; }
    float GetVNE() const { return m_fVNE; }
    void SetVNE(float f) { m_fVNE = f; }
    float GetVSW() const { return m_fVSW; }
    void SetVSW(float f) { m_fVSW = f; }
    float GetVREF() const { return m_fVREF; }
    void SetVREF(float f) { m_fVREF = f; }

private:
    float m_fVS0 = 0.0f;
    float m_fVS1 = 0.0f;
    float m_fVFE = 0.0f;
    float m_fVNO = 0.0f;
    float m_fVNE = 0.0f;
    float m_fVSW = 0.0f;
    float m_fVREF = 0.0f;
    uint8_t m_abyFree[32] = {};
};

// ---------------------------------------------------------------------------
// Screen layout and airspace.

enum PageType : int32_t {
    ptMain = 0,
    ptThermalAssistant = 1,
    ptTp = 2,
    ptApt = 3,
    ptTsk = 4,
    ptGforce = 5,
    ptAHRS = 6,
    ptFlarm = 7,
    ptNearest = 8
};

// Navbox items per page slot, box position and variant (vario / speed command).
class NavBoxes {
public:
    static constexpr size_t c_uiSize = 305;
    static constexpr uint8_t c_uiPages = 11;
    static constexpr uint8_t c_uiPositions = 8;

    void Initialize();
    void Encode(uint8_t* pImage) const { WriteFields(*this, pImage, c_uiSize); }
    void Decode(const uint8_t* pImage) { ReadFields(*this, pImage, c_uiSize); }
    template <class V, class R>
    static void Fields(V& v, R& r) {
        v.Bytes(r.m_aNavBox);
        v.At(176);
        v.U8(r.m_uiNumberOfNavBox);
        v.Bytes(r.m_abyFree);
    }

    // Out-of-range page slots and positions read indEmpty and are not written.
    void SetNavBoxItem(PageType ePage, uint8_t uiItem, uint8_t uiPos, bool bSC);
    data::eIndVarSCBox GetNavBox(PageType ePage, uint8_t uiPos, bool bSC) const;
    uint8_t GetNumberOfNavBox() const { return m_uiNumberOfNavBox; }
    void SetNumberOfNavBox(uint8_t ui) { m_uiNumberOfNavBox = ui; }

private:
    uint8_t m_aNavBox[c_uiPages][c_uiPositions][2] = {};
    uint8_t m_uiNumberOfNavBox = 0;
    uint8_t m_abyFree[128] = {};
};

// One indicator set: needle and navboxes per variant.
class Indicators {
public:
    static constexpr size_t c_uiSize = 56;
    static constexpr uint8_t c_uiPositions = 8;

    void Initialize();
    void Encode(uint8_t* pImage) const { WriteFields(*this, pImage, c_uiSize); }
    void Decode(const uint8_t* pImage) { ReadFields(*this, pImage, c_uiSize); }
    template <class V, class R>
    static void Fields(V& v, R& r) {
        v.U32(r.m_uiSerialNr);
        v.Bytes(r.m_iNeedle);
        v.At(6);
        v.Bytes(r.m_aNavBox);
        v.At(22);
        v.Bytes(r.m_uiNumberOfNavBox);
        v.Bytes(r.m_abyFree);
    }

    uint32_t GetSerialNr() const { return m_uiSerialNr; }
    void SetSerialNr(uint32_t ui) { m_uiSerialNr = ui; }
    uint8_t GetNeedle(bool bSC) const { return m_iNeedle[bSC ? 1 : 0]; }
    void SetNeedle(uint8_t uiValue, bool bSC) { m_iNeedle[bSC ? 1 : 0] = uiValue; }
    // indEmpty for a position not below the variant's box count (or beyond the eighth).
    data::eIndVarSCBox GetNavBox(uint8_t uiPos, bool bSC) const;
    // Positions beyond the eighth are not written.
    void SetNavBoxItem(uint8_t uiItem, uint8_t uiPos, bool bSC);
    uint8_t GetNumberOfNavBox(bool bSC) const { return m_uiNumberOfNavBox[bSC ? 1 : 0]; }
    void SetNumberOfNavBox(uint8_t uiN, bool bSC) { m_uiNumberOfNavBox[bSC ? 1 : 0] = uiN; }

private:
    uint32_t m_uiSerialNr = 0;
    uint8_t m_iNeedle[2] = {};
    uint8_t m_aNavBox[c_uiPositions][2] = {};
    uint8_t m_uiNumberOfNavBox[2] = {};
    uint8_t m_abyFree[32] = {};
};

// Which pages are shown, and their order.
class Pages {
public:
    static constexpr size_t c_uiSize = 40;
    static constexpr uint8_t c_uiMapperSize = 16;
    static constexpr uint8_t c_uiMapperValid = 100;

    // Two words of page visibility bits (see the accessors).
    struct sPages {
        uint32_t m_auiWord[2] = {};
    };

    void Initialize();
    void Encode(uint8_t* pImage) const { WriteFields(*this, pImage, c_uiSize); }
    void Decode(const uint8_t* pImage) { ReadFields(*this, pImage, c_uiSize); }
    template <class V, class R>
    static void Fields(V& v, R& r) {
        v.Bits(r.m_sPages.m_auiWord[0]);
        v.Bits(r.m_sPages.m_auiWord[1]);
        v.Bytes(r.m_pageMapper);
        v.At(24);
        v.Bytes(r.m_abyFree);
    }

    bool IsTA() const { return GetBit(0); }
    void SetTA(uint8_t by) { SetBit(0, by & 1u); }
    bool IsFlarm() const { return GetBit(1); }
    void SetFlarm(uint8_t by) { SetBit(1, by & 1u); }
    bool IsTP() const { return GetBit(2); }
    void SetTP(uint8_t by) { SetBit(2, by & 1u); }
    bool IsTSK() const { return GetBit(3); }
    void SetTSK(uint8_t by) { SetBit(3, by & 1u); }
    bool IsGpsInfo() const { return GetBit(4); }
    void SetGpsInfo(uint8_t by) { SetBit(4, by & 1u); }
    bool IsAHRS() const { return false; }
    void SetAHRS(uint8_t by) { SetBit(6, by & 1u); }
    // Stored inverted: the bit set hides the page.
    bool IsGForce() const { return false; }
    void SetGForce(uint8_t by) { SetBit(7, by == 0); }
    bool IsAPT() const { return !GetBit(8); }
    void SetAPT(uint8_t by) { SetBit(8, by == 0); }
    bool IsNRST() const { return !GetBit(10); }
    void SetNRST(uint8_t by) { SetBit(10, by == 0); }
    bool IsAirspace() const { return !GetBit(11); }
    void SetAirspace(uint8_t by) { SetBit(11, by == 0); }

    // Identity map with 100 in entry 0 (the mark of a valid mapper).
    void InitMapper();
    uint8_t GetMappedPageIndex(uint8_t byInd) const { return m_pageMapper[byInd % c_uiMapperSize]; }

    uint32_t GetWord(uint8_t uiWord) const { return m_sPages.m_auiWord[uiWord & 1u]; }

private:
    bool GetBit(unsigned uiBit) const { return (m_sPages.m_auiWord[0] >> uiBit) & 1u; }
    void SetBit(unsigned uiBit, bool b) {
        uint32_t& ui = m_sPages.m_auiWord[0];
        ui = b ? (ui | (1u << uiBit)) : (ui & ~(1u << uiBit));
    }

    sPages m_sPages;
    uint8_t m_pageMapper[c_uiMapperSize] = {};
    uint8_t m_abyFree[16] = {};
};

// Airspace warning switches: one 32-bit word.
class AirspaceFlags {
public:
    enum eBit : uint8_t {
        m_bAudio = 0,
        m_bWarnAB = 1,
        m_bWarnC = 2,
        m_bWarnD = 3,
        m_bWarnE = 4,
        m_bWarnF = 5,
        m_bWarnCTR = 6,
        m_bWarnP = 7,
        m_bWarnR = 8,
        m_bWarnDanger = 9,
        m_bWarnGlider = 10,
        m_bWarnTMZ = 11,
        m_bWarnAWY = 12,
        m_bWarnMIL = 13,
        m_bWarnOther = 14
    };

    // The defaults, with the unused bits 15..31 cleared.
    void Initialize();
    bool Get(eBit e) const { return (m_uiWord >> e) & 1u; }
    void Set(eBit e, bool b) { m_uiWord = b ? (m_uiWord | (1u << e)) : (m_uiWord & ~(1u << e)); }
    uint32_t GetWord() const { return m_uiWord; }
    void SetWord(uint32_t ui) { m_uiWord = ui; }

private:
    uint32_t m_uiWord = 0;
};

// Airspace warnings.
class SettingsAirspace {
public:
    static constexpr size_t c_uiSize = 60;

    void Initialize();
    void Encode(uint8_t* pImage) const { WriteFields(*this, pImage, c_uiSize); }
    void Decode(const uint8_t* pImage) { ReadFields(*this, pImage, c_uiSize); }
    template <class V, class R>
    static void Fields(V& v, R& r) {
        v.F32In(c_rDistance, r.m_fHorDist, r.m_fVerDist);
        v.I32(r.m_iHideAbove, r.m_iWarningTimeout);
        v.F32In(c_rDistance, r.m_fMaxInfoDistHor, r.m_fMaxInfoDistVer);
        v.At(24);
        v.BitsVia(r.m_uiAirspaceFlags, &AirspaceFlags::GetWord, &AirspaceFlags::SetWord);
        v.Bytes(r.m_abyFree);
    }

    float GetHorDist() const { return m_fHorDist; }
    void SetHorDist(float f) { m_fHorDist = f; }
    float GetVerDist() const { return m_fVerDist; }
    void SetVerDist(float f) { m_fVerDist = f; }
    int32_t GetHideAbove() const { return m_iHideAbove; }
    void SetHideAbove(int32_t i) { m_iHideAbove = i; }
    int32_t GetWarningTimeout() const { return m_iWarningTimeout; }
    void SetWarningTimeout(int32_t i) { m_iWarningTimeout = i; }
    float GetMaxInfoDistHor() const { return m_fMaxInfoDistHor; }
    void SetMaxInfoDistHor(float f) { m_fMaxInfoDistHor = f; }
    float GetMaxInfoDistVer() const { return m_fMaxInfoDistVer; }
    void SetMaxInfoDistVer(float f) { m_fMaxInfoDistVer = f; }
    bool IsAudio() const { return m_uiAirspaceFlags.Get(AirspaceFlags::m_bAudio); }
    void SetAudio(bool b) { m_uiAirspaceFlags.Set(AirspaceFlags::m_bAudio, b); }
    AirspaceFlags& GetFlags() { return m_uiAirspaceFlags; }
    const AirspaceFlags& GetFlags() const { return m_uiAirspaceFlags; }

    bool GetWarning(cub::Class eClass) const;
    bool GetWarning(cub::Type eType) const;
    void SetWarning(cub::Class eClass, bool bWarn);
    void SetWarning(cub::Type eType, bool bWarn);

private:
    float m_fHorDist = 0.0f;
    float m_fVerDist = 0.0f;
    int32_t m_iHideAbove = 0;
    int32_t m_iWarningTimeout = 0;
    float m_fMaxInfoDistHor = 0.0f;
    float m_fMaxInfoDistVer = 0.0f;
    AirspaceFlags m_uiAirspaceFlags;
    uint8_t m_abyFree[32] = {};
};

// Drawing of airspace zones: show limit, outline and fill per group.
class SettingsGraphic {
public:
    static constexpr size_t c_uiSize = 312;
    // Fill of the groups drawn without fill.
    static constexpr uint32_t c_uiNoFill = 0xFFFFFFFEu;

    void Initialize();
    void Encode(uint8_t* pImage) const { WriteFields(*this, pImage, c_uiSize); }
    void Decode(const uint8_t* pImage) { ReadFields(*this, pImage, c_uiSize); }
    template <class V, class R>
    static void Fields(V& v, R& r) {
        for (int i = gAB; i <= gOther; ++i) {
            v.I32(r.ShowOf(static_cast<Group>(i)));
        }
        v.At(56);
        for (int i = gAB; i <= gOther; ++i) {
            v.U32(r.ColOf(static_cast<Group>(i)));
        }
        v.U32(r.m_uiColSelected);
        v.At(116);
        for (int i = gAB; i <= gOther; ++i) {
            v.U32(r.FillOf(static_cast<Group>(i)));
        }
        v.U32(r.m_uiFillSelected);
        v.At(176);
        v.I32(r.m_iHideZonesAbove, r.m_iHideAboveQNH);
        v.At(184);
        v.Bytes(r.m_abyFree);
    }

    int32_t GetShowLimit(cub::Class eClass) const;
    int32_t GetShowLimit(cub::Type eType) const;
    void SetShowLimit(cub::Class eClass, int32_t iLimit);
    void SetShowLimit(cub::Type eType, int32_t iLimit);
    uint32_t GetPenColor(cub::Class eClass) const;
    uint32_t GetPenColor(cub::Type eType) const;
    void SetPenColor(cub::Class eClass, uint32_t uiColor);
    void SetPenColor(cub::Type eType, uint32_t uiColor);
    uint32_t GetBrushColor(cub::Class eClass) const;
    uint32_t GetBrushColor(cub::Type eType) const;
    void SetBrushColor(cub::Class eClass, uint32_t uiColor);
    void SetBrushColor(cub::Type eType, uint32_t uiColor);
    // By type unless the type is atUnknown, else by class.
    uint32_t GetZonePenColor(cub::Class eClass, cub::Type eType) const;
    uint32_t GetZoneBrushColor(cub::Class eClass, cub::Type eType) const;
    uint32_t GetSelectedPenColor() const { return m_uiColSelected; }
    uint32_t GetSelectedBrushColor() const { return m_uiFillSelected; }

    int32_t GetHideZonesAbove() const { return m_iHideZonesAbove; }
    void SetHideZonesAbove(int32_t i) { m_iHideZonesAbove = i; }
    int32_t GetHideAboveQNH() const { return m_iHideAboveQNH; }
    void SetHideAboveQNH(int32_t i) { m_iHideAboveQNH = i; }

    // The base colour's RGB with byAlpha in the top byte.
    static uint32_t GetAlphaColor(uint32_t uiBaseColor, uint8_t byAlpha) {
        return (uiBaseColor & 0x00FFFFFFu) | (static_cast<uint32_t>(byAlpha) << 24);
    }

private:
    enum Group : uint8_t { gAB, gC, gD, gE, gF, gCTR, gP, gDanger, gR, gGlider, gTMZ, gAWY, gMIL, gOther, gNone };

    static Group GroupOf(cub::Class eClass);
    static Group GroupOf(cub::Type eType);
    int32_t& ShowOf(Group e);
    uint32_t& ColOf(Group e);
    uint32_t& FillOf(Group e);
    int32_t ShowOf(Group e) const { return const_cast<SettingsGraphic*>(this)->ShowOf(e); }
    uint32_t ColOf(Group e) const { return const_cast<SettingsGraphic*>(this)->ColOf(e); }
    uint32_t FillOf(Group e) const { return const_cast<SettingsGraphic*>(this)->FillOf(e); }

    int32_t m_iShowAB = 0;
    int32_t m_iShowC = 0;
    int32_t m_iShowD = 0;
    int32_t m_iShowE = 0;
    int32_t m_iShowF = 0;
    int32_t m_iShowCTR = 0;
    int32_t m_iShowP = 0;
    int32_t m_iShowDanger = 0;
    int32_t m_iShowR = 0;
    int32_t m_iShowGlider = 0;
    int32_t m_iShowTMZ = 0;
    int32_t m_iShowAWY = 0;
    int32_t m_iShowMIL = 0;
    int32_t m_iShowOther = 0;
    uint32_t m_uiColAB = 0;
    uint32_t m_uiColC = 0;
    uint32_t m_uiColD = 0;
    uint32_t m_uiColE = 0;
    uint32_t m_uiColF = 0;
    uint32_t m_uiColCTR = 0;
    uint32_t m_uiColP = 0;
    uint32_t m_uiColDanger = 0;
    uint32_t m_uiColR = 0;
    uint32_t m_uiColGlider = 0;
    uint32_t m_uiColTMZ = 0;
    uint32_t m_uiColAWY = 0;
    uint32_t m_uiColMIL = 0;
    uint32_t m_uiColOther = 0;
    uint32_t m_uiColSelected = 0;
    uint32_t m_uiFillAB = 0;
    uint32_t m_uiFillC = 0;
    uint32_t m_uiFillD = 0;
    uint32_t m_uiFillE = 0;
    uint32_t m_uiFillF = 0;
    uint32_t m_uiFillCTR = 0;
    uint32_t m_uiFillP = 0;
    uint32_t m_uiFillDanger = 0;
    uint32_t m_uiFillR = 0;
    uint32_t m_uiFillGlider = 0;
    uint32_t m_uiFillTMZ = 0;
    uint32_t m_uiFillAWY = 0;
    uint32_t m_uiFillMIL = 0;
    uint32_t m_uiFillOther = 0;
    uint32_t m_uiFillSelected = 0;
    int32_t m_iHideZonesAbove = 0;
    int32_t m_iHideAboveQNH = 0;
    uint8_t m_abyFree[128] = {};
};

}  // namespace settings
