// Reader of openAIP airport files: one airfield per call from the AIRPORT
// elements of the XML text, names shortened through the UTF-8 character map.
#pragma once

#include <cstdint>
#include <memory>

#include <rapidxml/rapidxml.hpp>

#include "Common/Application/Airfield.h"

namespace parse {

class ParserAFAIP {
public:
    // Characters of the NAME text taken.
    static constexpr int c_iNameBufferSize = 33;

    ParserAFAIP();
    ~ParserAFAIP();
    ParserAFAIP(const ParserAFAIP&) = delete;
    ParserAFAIP& operator=(const ParserAFAIP&) = delete;

    // Parses the NUL-terminated text in place; it must stay alive while the
    // airfields are read. False for malformed XML or without OPENAIP/WAYPOINTS.
    bool SetSource(char* pchText);
    // Fills the airfield from the current AIRPORT element and moves to the
    // next; true when an airfield was produced.
    bool ParseNext();

    const data::Airfield& GetAirfield() const { return m_af; }
    int32_t GetAirfieldCount() const { return m_iAirfieldCount; }
    // A name held a character the map has no replacement for.
    bool IsUnmapped() const { return m_bUnmapped; }

    // The first 10 characters of the text as a number ('.' or ',' as the
    // decimal separator, whatever the locale).
    static float GetFloat(const char* pch);
    // Removes every occurrence of toremove from s.
    static void removeSubstring(char* s, const char* toremove);

private:
    void MoveNext();
    void BuildName(const char* pcName);

    int32_t m_iAirfieldCount;
    std::unique_ptr<rapidxml::xml_document<char>> m_apDoc;
    rapidxml::xml_node<char>* m_pNode;
    data::Airfield m_af;
    char m_achBuffer[c_iNameBufferSize];
    bool m_bUnmapped;
};

}  // namespace parse
