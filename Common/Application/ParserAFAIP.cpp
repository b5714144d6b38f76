/*
 * Reads airports from OPENAIP XML text one per call. SetSource parses the text in place with
 * rapidxml, so the buffer must outlive the parsed nodes. It counts the AIRPORT elements under
 * OPENAIP/WAYPOINTS and points a cursor at the first. Each ParseNext fills m_af from the cursor's
 * airport and advances the cursor. False also means an airport was skipped, so the return value
 * alone cannot mark the end.
 */
#include "Common/Application/ParserAFAIP.h"

#include <cmath>
#include <cstring>

#include "Common/Application/Utf8Map.h"
#include "Common/Application/XmlNesting.h"
#include "Common/Format.h"
#include "Common/MathEx.h"
#include "Common/Route/Country.h"

namespace parse {

namespace {

// Characters of a waypoint name.
const int c_iNameLen = 16;
// Characters of a number read by GetFloat.
const int c_iFloatLen = 10;

typedef rapidxml::xml_node<char> Node;

// A null parent gives null, so lookups chain without checks: Child(Child(doc, "OPENAIP"),
// "WAYPOINTS") is null if either element is missing.
Node* Child(Node* pParent, const char* pcName) {
    return pParent != nullptr ? pParent->first_node(pcName) : nullptr;
}

// The attribute's value, null when the element or the attribute is missing.
const char* Attribute(Node* pNode, const char* pcName) {
    if (pNode == nullptr) {
        return nullptr;
    }
    rapidxml::xml_attribute<char>* pAttr = pNode->first_attribute(pcName);
    return pAttr != nullptr ? pAttr->value() : nullptr;
}

bool IsText(const char* pc, const char* pcText) {
    return pc != nullptr && std::strcmp(pc, pcText) == 0;
}

}  // namespace

ParserAFAIP::ParserAFAIP()
    : m_iAirfieldCount(0),
      m_apDoc(new rapidxml::xml_document<char>()),
      m_pNode(nullptr),
      m_af(),
      m_achBuffer(),
      m_bUnmapped(false) {}

ParserAFAIP::~ParserAFAIP() = default;

bool ParserAFAIP::SetSource(char* pchText) {
    // Cleared before any check, so a failed call leaves no count and no cursor, and ParseNext then
    // returns false.
    m_iAirfieldCount = 0;
    m_pNode = nullptr;
    m_apDoc->clear();
    // The nesting depth is checked before parsing, so over-deep input is rejected without reaching
    // rapidxml.
    if (pchText == nullptr || !IsXmlNestingWithin(pchText, c_iMaxXmlNesting)) {
        return false;
    }
    try {
        m_apDoc->parse<rapidxml::parse_full>(pchText);
    } catch (const rapidxml::parse_error&) {
        m_apDoc->clear();
        return false;
    }
    Node* pWaypoints = Child(Child(m_apDoc.get(), "OPENAIP"), "WAYPOINTS");
    if (pWaypoints == nullptr) {
        return false;
    }
    m_pNode = pWaypoints->first_node("AIRPORT");
    for (Node* p = m_pNode; p != nullptr; p = p->next_sibling("AIRPORT")) {
        ++m_iAirfieldCount;
    }
    m_bUnmapped = false;
    return true;
}

void ParserAFAIP::MoveNext() {
    // m_pNode must not be null; ParseNext calls this only after checking it.
    m_pNode = m_pNode->next_sibling("AIRPORT");
}

// Writes at most 16 bytes. Single bytes are copied as they are, multibyte characters become their
// mapping text, or their raw bytes when unmapped (setting m_bUnmapped). The cut at 16 can split
// either.
void ParserAFAIP::BuildName(const char* pcName) {
    common::CopyString(m_achBuffer, pcName, c_iNameBufferSize);
    char achName[c_iNameLen + 1] = {};
    int iOut = 0;
    const char* p = m_achBuffer;
    while (*p != '\0' && iOut < c_iNameLen) {
        int iLen = 0;
        const uint32_t uiCode = Utf8Map::GetCode(p, &iLen);
        if (iLen <= 1) {
            achName[iOut++] = *p++;
            continue;
        }
        const MappingData& md = Utf8Map::GetInstance()->Find(uiCode, pcName);
        if (md.m_achMap[0] != '\0') {
            for (const char* pMap = md.m_achMap; *pMap != '\0' && iOut < c_iNameLen; ++pMap) {
                achName[iOut++] = *pMap;
            }
        } else {
            for (int i = 0; i < iLen && iOut < c_iNameLen; ++i) {
                achName[iOut++] = p[i];
            }
            m_bUnmapped = true;
        }
        p += iLen;
    }
    achName[iOut] = '\0';
    // The removal is case-sensitive and runs after the cut; "BIG AIRPORT" becomes "BIG " with its
    // space kept.
    removeSubstring(achName, "AIRFIELD");
    removeSubstring(achName, "AIRPORT");
    m_af.SetName(achName);
}

bool ParserAFAIP::ParseNext() {
    // Reset first, so after a false return m_af holds no values from the previous airport.
    m_af.Reset();
    if (m_pNode == nullptr) {
        return false;
    }
    Node* pAirport = m_pNode;
    // The cursor advances before any check, so a rejected airport is skipped rather than retried.
    MoveNext();

    const char* pcType = Attribute(pAirport, "TYPE");
    if (IsText(pcType, "HELI_CIVIL") || IsText(pcType, "HELI_MIL") || IsText(pcType, "AF_WATER")) {
        return false;
    }
    Node* pName = Child(pAirport, "NAME");
    Node* pGeo = Child(pAirport, "GEOLOCATION");
    Node* pLon = Child(pGeo, "LON");
    Node* pLat = Child(pGeo, "LAT");
    Node* pElev = Child(pGeo, "ELEV");
    if (pName == nullptr || pLon == nullptr || pLat == nullptr || pElev == nullptr) {
        return false;
    }

    // A position that is not a position on earth would poison every distance.
    const float fLonDeg = GetFloat(pLon->value());
    const float fLatDeg = GetFloat(pLat->value());
    if (!std::isfinite(fLonDeg) || !std::isfinite(fLatDeg) || std::fabs(fLonDeg) > 180.0f ||
        std::fabs(fLatDeg) > 90.0f) {
        return false;
    }

    BuildName(pName->value());
    Node* pCountry = Child(pAirport, "COUNTRY");
    if (pCountry != nullptr) {
        m_af.SetCountry(route::ParseCountry(pCountry->value()));
    }
    Node* pICAO = Child(pAirport, "ICAO");
    if (pICAO != nullptr) {
        m_af.SetCode(pICAO->value());
    }

    // Stored in radians, longitude first.
    m_af.SetPosition(common::Rad(fLonDeg), common::Rad(fLatDeg));
    float fElev = GetFloat(pElev->value());
    // A missing UNIT means metres; "F" converts feet, so 1000 becomes 304.8.
    if (IsText(Attribute(pElev, "UNIT"), "F")) {
        fElev *= 0.3048f;
    }
    m_af.SetElevation(std::isfinite(fElev) ? fElev : 0.0f);

    Node* pFreq = Child(Child(pAirport, "RADIO"), "FREQUENCY");
    if (pFreq != nullptr) {
        const float fFreq = GetFloat(pFreq->value());
        m_af.SetFrequency(std::isfinite(fFreq) ? fFreq : 0.0f);
    }

    Node* pRwy = Child(pAirport, "RWY");
    if (pRwy != nullptr) {
        Node* pSfc = Child(pRwy, "SFC");
        // Only "ASPH" counts as paved; a missing SFC or any other value gives grass.
        m_af.SetSurfaceType(pSfc != nullptr && IsText(pSfc->value(), "ASPH") ? data::Airfield::stPaved
                                                                             : data::Airfield::stGrass);
        const char* pcTC = Attribute(Child(pRwy, "DIRECTION"), "TC");
        if (pcTC != nullptr) {
            // A direction is 0 to 360 degrees; it is kept in one byte as tens.
            const int iDeg = common::GetMinMax(common::StrToInt(pcTC, 0), 0, 360);
            // Rounds to the nearest ten: 274 gives 27, 275 gives 28, and 360 gives 36.
            m_af.SetRunwayDirection(static_cast<uint8_t>((iDeg + 5) / 10));
        }
    }
    return true;
}

float ParserAFAIP::GetFloat(const char* pch) {
    if (pch == nullptr) {
        return 0.0f;
    }
    // Copied into an 11-byte buffer before conversion, so long numeric text is cut short.
    char ach[c_iFloatLen + 1];
    common::CopyString(ach, pch, sizeof ach);
    return common::StrToFloat(ach);
}

void ParserAFAIP::removeSubstring(char* s, const char* toremove) {
    if (s == nullptr || toremove == nullptr || toremove[0] == '\0') {
        return;
    }
    const size_t uiLen = std::strlen(toremove);
    char* p;
    // Each pass searches from the start again, so a removal that joins text into a new match is
    // removed too: "AIRAIRPORTPORT" becomes "AIRPORT" and then "".
    while ((p = std::strstr(s, toremove)) != nullptr) {
        std::memmove(p, p + uiLen, std::strlen(p + uiLen) + 1);
    }
}

}  // namespace parse
