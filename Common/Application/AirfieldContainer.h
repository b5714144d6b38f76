// The airfield database: airfields read from the binary database, from a
// comma-separated airfield file or from an openAIP airport file, with their
// nearest-point sort and the sorted list of their countries.
#pragma once

#include <cassert>
#include <cstdint>
#include <vector>

#include "Common/Application/Airfield.h"
#include "Common/Application/WaypointSort.h"
#include "Common/Fat/File.h"

namespace data {

typedef std::vector<Airfield> ConAirfield;
typedef std::vector<uint16_t> ConCountry;

enum AirfieldInputFileType {
    aiftQKA = 0,  // binary database or comma-separated file
    aiftAIP = 1   // openAIP XML
};

class AirfieldContainer {
public:
    // Airfields and countries reserved at construction.
    static constexpr int c_iReserve = 5000;
    static constexpr int c_iCountryReserve = 200;
    // Largest openAIP file read.
    static constexpr uint32_t c_uiMaxAIPFileSize = 64u * 1024u * 1024u;

    // Results of a loading step below 0.
    enum Error {
        eOpen = -1,       // the file cannot be opened
        eMagic = -2,      // the binary file does not begin with the magic
        eVersion = -3,    // the binary file's version is above 1
        eNotEmpty = -4,   // the airfield list is not empty (nothing is done)
        eDamaged = -5     // the binary file does not hold the records it announces
    };

    // Reads one binary or text file in portions.
    class Reader {
    public:
        // Records of the binary file and lines of the text file per step.
        static constexpr int32_t c_iStepRecords = 250;
        static constexpr int32_t c_iStepLines = 200;
        // Magic at the start of the binary database, with its zero byte.
        static constexpr uint32_t c_uiMagicSize = 8;
        static constexpr uint32_t c_uiHeaderSize = 32;

        Reader();

        // Opens the file and reads its first portion; a progress percentage or
        // an error code.
        int32_t Start(const char* pcFileName, ConAirfield& vA);
        // Reads the next portion; the progress percentage or eDamaged.
        int32_t Update(ConAirfield& vA);
        // A file is open and being read.
        bool IsReading() const { return m_file.IsOpen(); }

    private:
        fat::File m_file;
        int32_t m_iCount;
        uint8_t m_byType;
    };

    static const char* GetMagic();

    AirfieldContainer();
    AirfieldContainer(const AirfieldContainer&) = delete;
    AirfieldContainer& operator=(const AirfieldContainer&) = delete;

    void Clear();
    // One loading step: a progress percentage (100 when done) or an error code.
    int32_t LoadInSequence(const char* pcFileName);
    // Loads the whole file; false when it could not be read completely.
    bool Load(const char* pcFileName, AirfieldInputFileType aift, bool* pbUnmapped);
    // Writes the binary database; false when it could not be written whole.
    bool Save(const char* pcFileName) const;

    // First airfield whose code equals the text exactly, -1 when none.
    int32_t GetAirfieldIndex(const char* pcICAO) const;
    AirfieldContainer& operator<<(const Airfield& af);

    int32_t GetCount() const { return static_cast<int32_t>(m_vAirfield.size()); }
    const Airfield& GetAirfield(int32_t i) const {
        assert(i >= 0 && i < GetCount());
        return m_vAirfield[static_cast<size_t>(i)];
    }
    const ConAirfield& GetAirfields() const { return m_vAirfield; }
    WaypointSort& GetSort() { return m_sort; }
    const WaypointSort& GetSort() const { return m_sort; }
    const ConCountry& GetCountries() const { return m_vCountry; }

private:
    // Refills the sort and the country list from the valid airfields.
    void UpdateIndex();
    // Adds a valid airfield of the list to the sort and its country.
    void AddToIndex(const Airfield& af);

    ConAirfield m_vAirfield;
    Reader m_reader;
    WaypointSort m_sort;
    ConCountry m_vCountry;
};

}  // namespace data
