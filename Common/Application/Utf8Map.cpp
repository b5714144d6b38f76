/*
 * Keeps one map from UTF-8 character codes to short replacements, each with the text it was first
 * met in. The constructor reads the XML file into a zero-terminated buffer. ParseDocument parses
 * that buffer with rapidxml, copies each char element into m_map and then drops the parsed tree,
 * so only m_map holds data. Find, Update and Insert change m_map, and Sync writes all of it back
 * as XML. m_bKeepFile, set in the constructor, blocks every write while a file that could not be
 * read stands at the name.
 */
#include "Common/Application/Utf8Map.h"

#include <cstring>
#include <string>
#include <vector>

#include "Common/Application/XmlNesting.h"
#include "Common/Fat/CommitFile.h"
#include "Common/Fat/Fat.h"
#include "Common/Fat/File.h"
#include "Common/Format.h"

namespace parse {

namespace {

const char c_acDefaultFile[] = "utf8.xml";
const char c_acCorruptedFolder[] = "0:/CORRUPTED";
// Numbered names tried for a copy kept aside.
const int c_iCorruptedNames = 100;

// The attribute of the element, or the empty text.
const char* AttributeText(rapidxml::xml_node<char>* pNode, const char* pcName) {
    // A missing attribute gives the empty text, so callers pass it on without a null check;
    // GetCode reads it as code 0.
    rapidxml::xml_attribute<char>* pAttr = pNode->first_attribute(pcName);
    return pAttr != nullptr ? pAttr->value() : "";
}

// Text escaped for an attribute or element content; with bBlanks also the
// blanks, which a text made only of them would otherwise lose when read.
void AppendEscaped(std::string& s, const char* pc, bool bBlanks = false) {
    for (; *pc != '\0'; ++pc) {
        // A space becomes "&#32;" and a tab "&#9;".
        if (bBlanks && (*pc == ' ' || *pc == '\t' || *pc == '\n' || *pc == '\r')) {
            s += "&#" + std::to_string(int(*pc)) + ";";
            continue;
        }
        switch (*pc) {
            case '&':
                s += "&amp;";
                break;
            case '<':
                s += "&lt;";
                break;
            case '>':
                s += "&gt;";
                break;
            case '"':
                s += "&quot;";
                break;
            case '\'':
                s += "&apos;";
                break;
            default:
                s += *pc;
                break;
        }
    }
}

void SetMap(MappingData& md, const char* pch) {
    common::CopyString(md.m_achMap, pch != nullptr ? pch : "", sizeof md.m_achMap);
}

void SetContext(MappingData& md, const char* pch) {
    common::CopyString(md.m_achContext, pch != nullptr ? pch : "", sizeof md.m_achContext);
}

}  // namespace

// Both arrays start zero-filled, so a new entry has an empty replacement and an empty context.
MappingData::MappingData() : m_achMap(), m_achContext() {}

Utf8Map* Utf8Map::s_pInstance = nullptr;

Utf8Map* Utf8Map::GetInstance() {
    // The instance is never deleted, so the destructor's write-back never runs for it; its changes
    // reach the file only through Sync.
    if (s_pInstance == nullptr) {
        // Lives for the rest of the run.
        s_pInstance = new Utf8Map(c_acDefaultFile);
    }
    return s_pInstance;
}

Utf8Map::Utf8Map(const char* pchFile)
    : m_achFile(), m_apDoc(new rapidxml::xml_document<char>()), m_map(), m_bKeepFile(false) {
    common::CopyString(m_achFile, pchFile != nullptr ? pchFile : "", c_iFileNameSize);
    if (m_achFile[0] != '\0') {
        core::RemoveTemporaryOf(m_achFile);
    }
    fat::File file;
    if (!file.Open(m_achFile, file::aRead)) {
        // A file that is there but does not open stays as it is.
        m_bKeepFile = !fat::NothingAt(m_achFile);
        return;
    }
    const uint32_t uiSize = file.GetSize();
    std::vector<char> vText;
    // A file over 4 MiB is not read and goes on to be moved aside. The extra zero byte ends the
    // text, which rapidxml needs.
    if (uiSize <= c_uiMaxFileSize) {
        vText.resize(static_cast<size_t>(uiSize) + 1, '\0');
        const bool bRead = file.ReadUpTo(vText.data(), uiSize) == uiSize;
        file.Close();
        if (!bRead) {
            m_bKeepFile = true;  // nothing is known of its content
            return;
        }
        bool bHasMap = false;
        // Only a parsed document with a map element keeps the file; malformed text, or text
        // without that element, goes on to MoveAside.
        if (ParseDocument(vText.data(), bHasMap) && bHasMap) {
            return;
        }
    }
    file.Close();
    // A file that is there but not a readable map is kept aside as it is; when
    // that fails it stays in place and is never written over.
    m_bKeepFile = !MoveAside();
}

bool Utf8Map::MoveAside() const {
    if (fat::MakePath(c_acCorruptedFolder) != FR_OK) {
        return false;
    }
    const char* pcSlash = std::strrchr(m_achFile, '/');
    const char* pcName = pcSlash != nullptr ? pcSlash + 1 : m_achFile;
    // For "utf8.xml" it tries "0:/CORRUPTED/1_utf8.xml", then "2_utf8.xml", and so on while each
    // rename fails, up to 100.
    for (int i = 1; i <= c_iCorruptedNames; ++i) {
        const std::string sAside = std::string(c_acCorruptedFolder) + "/" + std::to_string(i) + "_" + pcName;
        if (fat::Rename(m_achFile, sAside.c_str()) == FR_OK) {
            return true;
        }
    }
    return false;
}

Utf8Map::~Utf8Map() {
    if (!m_bKeepFile) {
        Sync();
    }
}

bool Utf8Map::Parse(char* pchText) {
    bool bHasMap = false;
    return ParseDocument(pchText, bHasMap);
}

bool Utf8Map::ParseDocument(char* pchText, bool& bHasMap) {
    bHasMap = false;
    // Both are cleared first, so every failure leaves an empty map.
    m_map.clear();
    m_apDoc->clear();
    // Nesting is bounded before the recursive rapidxml parser runs; the parse also changes the
    // text in place.
    if (pchText == nullptr || !IsXmlNestingWithin(pchText, c_iMaxXmlNesting)) {
        return false;
    }
    try {
        m_apDoc->parse<rapidxml::parse_full>(pchText);
    } catch (const rapidxml::parse_error&) {
        m_apDoc->clear();
        return false;
    }
    rapidxml::xml_node<char>* pRoot = m_apDoc->first_node("map");
    // Well-formed XML without a map element succeeds with an empty map; the constructor treats it
    // as not a map.
    if (pRoot == nullptr) {
        m_apDoc->clear();
        return true;
    }
    bHasMap = true;
    for (rapidxml::xml_node<char>* pChar = pRoot->first_node("char"); pChar != nullptr;
         pChar = pChar->next_sibling("char")) {
        // Elements past 65536 entries are ignored; an element whose code repeats replaces the
        // earlier entry.
        if (m_map.size() >= c_uiMaxEntries) {
            break;
        }
        MappingData md;
        SetContext(md, AttributeText(pChar, "context"));
        SetMap(md, pChar->value());
        const uint32_t uiCode = GetCode(AttributeText(pChar, "utf"), nullptr);
        m_map[uiCode] = md;
    }
    m_apDoc->clear();
    return true;
}

uint32_t Utf8Map::GetCode(const char* pch, int* piLen) {
    int iLen = 0;
    uint32_t uiCode = 0;
    if (pch != nullptr && pch[0] != '\0') {
        // The lead byte sets the length: 110xxxxx gives 2, 1110xxxx gives 3, 11110xxx gives 4 and
        // any other byte gives 1. For example, bytes C3 A9 pack to 0xC3A9 with length 2, and E2
        // followed by the terminator gives 0xE2 with length 1.
        const unsigned char uc = static_cast<unsigned char>(pch[0]);
        int iWant = 1;
        if ((uc & 0xE0u) == 0xC0u) {
            iWant = 2;
        } else if ((uc & 0xF0u) == 0xE0u) {
            iWant = 3;
        } else if ((uc & 0xF8u) == 0xF0u) {
            iWant = 4;
        }
        for (; iLen < iWant && pch[iLen] != '\0'; ++iLen) {
            uiCode = (uiCode << 8) | static_cast<unsigned char>(pch[iLen]);
        }
    }
    if (piLen != nullptr) {
        *piLen = iLen;
    }
    return uiCode;
}

const MappingData& Utf8Map::Find(uint32_t uiUTF8, const char* pchContext) {
    const Map::iterator it = m_map.find(uiUTF8);
    if (it != m_map.end()) {
        return it->second;
    }
    // When the map is full, an unknown code gets one shared empty entry that is not stored, so the
    // caller still receives a valid reference.
    if (m_map.size() >= c_uiMaxEntries) {
        static const MappingData c_mdNone;
        return c_mdNone;
    }
    // std::map keeps this reference valid across later insertions; the new entry's replacement
    // stays empty.
    MappingData& md = m_map[uiUTF8];
    SetContext(md, pchContext);
    return md;
}

void Utf8Map::Update(uint32_t uiUTF8, const char* pch) {
    // A new code gets an entry with an empty context, without the 65536 limit that Find keeps.
    SetMap(m_map[uiUTF8], pch);
}

void Utf8Map::Insert(uint32_t uiUTF8, const MappingData& rMD) {
    MappingData& md = m_map[uiUTF8];
    md = rMD;
    // Both terminators are forced, so an unterminated source cannot make Sync read past the
    // fields.
    md.m_achMap[sizeof md.m_achMap - 1] = '\0';
    md.m_achContext[sizeof md.m_achContext - 1] = '\0';
}

bool Utf8Map::Sync() {
    if (m_bKeepFile) {
        return false;
    }
    std::string s = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<map>\n";
    for (const Map::value_type& e : m_map) {
        char achUtf[5] = {};
        int iLen = 0;
        // Key bytes are written most significant first, with leading zero bytes dropped. So 0xC3A9
        // becomes two bytes, and key 0 becomes an empty utf attribute, which GetCode reads back as
        // 0.
        for (int iShift = 24; iShift >= 0; iShift -= 8) {
            const char ch = static_cast<char>((e.first >> iShift) & 0xFFu);
            if (iLen > 0 || ch != '\0') {
                achUtf[iLen++] = ch;
            }
        }
        s += "  <char context=\"";
        AppendEscaped(s, e.second.m_achContext);
        s += "\" utf=\"";
        AppendEscaped(s, achUtf);
        s += "\">";
        AppendEscaped(s, e.second.m_achMap, true);
        s += "</char>\n";
    }
    s += "</map>\n";

    return core::WriteWholeFile(m_achFile, s.data(), static_cast<uint32_t>(s.size()));
}

}  // namespace parse
