// The process-wide map from multi-byte UTF-8 characters to short single-byte
// replacements, read from and written back to an XML file. Characters met
// without a mapping are added with the text they were found in.
#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include <rapidxml/rapidxml.hpp>

namespace parse {

struct MappingData {
    char m_achMap[4];        // replacement, at most 3 characters; empty when unmapped
    char m_achContext[129];  // a text holding the character, at most 128 characters

    MappingData();
};

class Utf8Map {
public:
    typedef std::map<uint32_t, MappingData> Map;

    static constexpr int c_iFileNameSize = 128;
    // Largest map file read.
    static constexpr uint32_t c_uiMaxFileSize = 4u * 1024u * 1024u;
    // Most entries kept; further unknown characters are not recorded.
    static constexpr size_t c_uiMaxEntries = 65536;

    // The instance, read from "utf8.xml" on the internal volume at the first call.
    static Utf8Map* GetInstance();

    // Reads the map from the file; a missing file gives an empty map. A file
    // that is there but does not open or cannot be read gives an empty map
    // and stays as it is, never written over. One that was read but is no
    // map (malformed, too large, no "map" element) gives an empty map and is
    // moved to "0:/CORRUPTED/<n>_<name>" (left in place when that fails).
    explicit Utf8Map(const char* pchFile);
    // Writes the map back to its file, unless a file it could not read is
    // still there.
    ~Utf8Map();
    Utf8Map(const Utf8Map&) = delete;
    Utf8Map& operator=(const Utf8Map&) = delete;

    // Replaces the map by the one in the text (parsed in place); false, with an
    // empty map, for malformed XML.
    bool Parse(char* pchText);

    // Code of the character at pch (its bytes, most significant first) and its
    // length in bytes; the length never runs past the end of the text.
    static uint32_t GetCode(const char* pch, int* piLen);

    // The entry of the code; an unknown code is added first with an empty
    // replacement and the context (at most 128 characters).
    const MappingData& Find(uint32_t uiUTF8, const char* pchContext);
    // Sets the replacement (at most 3 characters), creating the entry.
    void Update(uint32_t uiUTF8, const char* pch);
    void Insert(uint32_t uiUTF8, const MappingData& rMD);

    size_t GetCount() const { return m_map.size(); }
    Map::const_iterator GetBegin() const { return m_map.begin(); }
    Map::const_iterator GetEnd() const { return m_map.end(); }
    const char* GetFileName() const { return m_achFile; }

    // Replaces the file by the map (through a temporary file); true when all
    // of it was written. false, with nothing written, while a file it could
    // not read stands there.
    bool Sync();

private:
    // Parse, telling also whether the document holds the "map" element.
    bool ParseDocument(char* pchText, bool& bHasMap);
    bool MoveAside() const;

    static Utf8Map* s_pInstance;

    char m_achFile[c_iFileNameSize];
    std::unique_ptr<rapidxml::xml_document<char>> m_apDoc;
    Map m_map;
    // A file it could not read, or not move aside, stands at the name.
    bool m_bKeepFile;
};

}  // namespace parse
