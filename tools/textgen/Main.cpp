// Text catalogue generator: reads the text table (texts.tsv) and the font tables
// (fonts.tsv, glyphsets.tsv) and writes the catalogue sources. It fails on a malformed
// table and on any character that the text's font cannot draw.
//
//   textgen --texts <texts.tsv> --fonts <fonts.tsv> --glyphs <glyphsets.tsv> --out <dir>
//
// Output: <dir>/include/texts/TextKeysAndLanguages.hpp, <dir>/include/texts/TypedTextDatabase.hpp,
// <dir>/src/TextStrings.hpp, TextStrings.cpp, LanguageEng.cpp, LanguageDe.cpp,
// TypedTextDatabase.cpp and Texts.cpp. Output is deterministic.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace textgen {
namespace {

const int kWildcard = 0x0002;
const char* const kLanguageNames[] = {"ENG", "DE"};
const char* const kLanguageTables[] = {"textsEng", "textsDe"};
const char* const kLanguageFiles[] = {"LanguageEng.cpp", "LanguageDe.cpp"};
const int kLanguages = 2;

struct Font {
    int id = 0;
    std::string getter;
    std::set<uint32_t> glyphs;
};

struct Text {
    int id = 0;
    std::string name;
    int font = 0;
    int alignment = 0;  // 0 left, 1 centre, 2 right
    std::u32string text[kLanguages];
    int line = 0;
};

bool g_failed = false;

void Fail(const std::string& file, int line, const std::string& message) {
    std::fprintf(stderr, "%s:%d: error: %s\n", file.c_str(), line, message.c_str());
    g_failed = true;
}

std::vector<std::string> Split(const std::string& s, char sep) {
    std::vector<std::string> out;
    std::string cur;
    for (char c : s) {
        if (c == sep) {
            out.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    out.push_back(cur);
    return out;
}

bool ReadLines(const std::string& path, std::vector<std::string>& lines) {
    std::ifstream f(path, std::ios::binary);
    if (!f) {
        std::fprintf(stderr, "%s: error: cannot read the file\n", path.c_str());
        return false;
    }
    std::string line;
    while (std::getline(f, line)) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        lines.push_back(line);
    }
    return true;
}

bool ParseInt(const std::string& s, int& out) {
    if (s.empty()) {
        return false;
    }
    char* end = nullptr;
    const long v = std::strtol(s.c_str(), &end, 10);
    if (*end != '\0' || v < 0 || v > 65535) {
        return false;
    }
    out = static_cast<int>(v);
    return true;
}

bool ParseHex(const std::string& s, uint32_t& out) {
    if (s.empty()) {
        return false;
    }
    char* end = nullptr;
    const unsigned long v = std::strtoul(s.c_str(), &end, 16);
    if (*end != '\0' || v > 0xFFFF) {
        return false;
    }
    out = static_cast<uint32_t>(v);
    return true;
}

// Decodes UTF-8; false on a malformed sequence.
bool DecodeUtf8(const std::string& s, std::u32string& out) {
    out.clear();
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        int extra = 0;
        uint32_t cp = 0;
        if (c < 0x80) {
            cp = c;
        } else if ((c & 0xE0) == 0xC0) {
            cp = c & 0x1F;
            extra = 1;
        } else if ((c & 0xF0) == 0xE0) {
            cp = c & 0x0F;
            extra = 2;
        } else {
            return false;  // beyond the basic plane or malformed
        }
        for (int k = 1; k <= extra; ++k) {
            if (i + k >= s.size()) {
                return false;
            }
            const unsigned char d = static_cast<unsigned char>(s[i + k]);
            if ((d & 0xC0) != 0x80) {
                return false;
            }
            cp = (cp << 6) | (d & 0x3F);
        }
        if ((extra == 1 && cp < 0x80) || (extra == 2 && cp < 0x800)) {
            return false;  // overlong
        }
        out += static_cast<char32_t>(cp);
        i += static_cast<size_t>(extra) + 1;
    }
    return true;
}

// A quoted text field: "..." with \\, \" and \uXXXX escapes. False when malformed.
bool ParseQuoted(const std::string& field, std::u32string& out) {
    if (field.size() < 2 || field.front() != '"' || field.back() != '"') {
        return false;
    }
    std::u32string raw;
    if (!DecodeUtf8(field.substr(1, field.size() - 2), raw)) {
        return false;
    }
    out.clear();
    for (size_t i = 0; i < raw.size(); ++i) {
        const char32_t c = raw[i];
        if (c == U'"') {
            return false;  // an unescaped quote inside
        }
        if (c != U'\\') {
            out += c;
            continue;
        }
        if (i + 1 >= raw.size()) {
            return false;
        }
        const char32_t e = raw[++i];
        if (e == U'\\' || e == U'"') {
            out += e;
        } else if (e == U'u' && i + 4 < raw.size()) {
            std::string hex;
            for (int k = 1; k <= 4; ++k) {
                const char32_t h = raw[i + k];
                if (h > 0x7F) {
                    return false;
                }
                hex += static_cast<char>(h);
            }
            uint32_t cp = 0;
            if (!ParseHex(hex, cp)) {
                return false;
            }
            out += static_cast<char32_t>(cp);
            i += 4;
        } else {
            return false;
        }
    }
    return true;
}

bool ReadGlyphSets(const std::string& path, std::map<std::string, std::set<uint32_t>>& sets,
                   std::set<uint32_t>& units) {
    std::vector<std::string> lines;
    if (!ReadLines(path, lines)) {
        return false;
    }
    for (size_t n = 0; n < lines.size(); ++n) {
        const std::string& line = lines[n];
        if (line.empty() || line[0] == '#') {
            continue;
        }
        const std::vector<std::string> f = Split(line, '\t');
        if (f.size() >= 3 && f[0] == "set") {
            std::set<uint32_t>& set = sets[f[1]];
            for (const std::string& item : Split(f[2], ' ')) {
                if (item.empty()) {
                    continue;
                }
                const std::vector<std::string> range = Split(item, '-');
                uint32_t first = 0, last = 0;
                if (range.size() > 2 || !ParseHex(range[0], first) || !ParseHex(range.back(), last) || last < first) {
                    Fail(path, static_cast<int>(n + 1), "bad code point range '" + item + "'");
                    continue;
                }
                for (uint32_t cp = first; cp <= last; ++cp) {
                    set.insert(cp);
                }
            }
        } else if (f.size() >= 3 && f[0] == "unit") {
            uint32_t cp = 0;
            if (!ParseHex(f[1], cp)) {
                Fail(path, static_cast<int>(n + 1), "bad unit code point '" + f[1] + "'");
                continue;
            }
            units.insert(cp);
        } else {
            Fail(path, static_cast<int>(n + 1), "unknown line");
        }
    }
    return true;
}

bool ReadFonts(const std::string& path, const std::map<std::string, std::set<uint32_t>>& sets,
               const std::set<uint32_t>& units, std::vector<Font>& fonts) {
    std::vector<std::string> lines;
    if (!ReadLines(path, lines)) {
        return false;
    }
    for (size_t n = 0; n < lines.size(); ++n) {
        const std::string& line = lines[n];
        if (line.empty() || line[0] == '#') {
            continue;
        }
        const int lineNo = static_cast<int>(n + 1);
        const std::vector<std::string> f = Split(line, '\t');
        Font font;
        if (f.size() != 8 || !ParseInt(f[0], font.id)) {
            Fail(path, lineNo, "expected 8 fields: id, getter, face, height, below, left, right, glyphs");
            continue;
        }
        if (font.id != static_cast<int>(fonts.size())) {
            Fail(path, lineNo, "font ids must run from 0 without gaps");
        }
        font.getter = f[1];
        for (const std::string& name : Split(f[7], '+')) {
            if (name == "units") {
                font.glyphs.insert(units.begin(), units.end());
                continue;
            }
            const auto it = sets.find(name);
            if (it == sets.end()) {
                Fail(path, lineNo, "unknown glyph set '" + name + "'");
                continue;
            }
            font.glyphs.insert(it->second.begin(), it->second.end());
        }
        fonts.push_back(font);
    }
    if (fonts.empty()) {
        Fail(path, 1, "no fonts");
    }
    return true;
}

std::string Describe(uint32_t cp) {
    char buf[32];
    if (cp >= 0x20 && cp < 0x7F) {
        std::snprintf(buf, sizeof buf, "'%c' (U+%04X)", static_cast<char>(cp), cp);
    } else {
        std::snprintf(buf, sizeof buf, "U+%04X", cp);
    }
    return buf;
}

bool ReadTexts(const std::string& path, const std::vector<Font>& fonts, std::vector<Text>& texts) {
    std::vector<std::string> lines;
    if (!ReadLines(path, lines)) {
        return false;
    }
    std::set<std::string> names;
    for (size_t n = 0; n < lines.size(); ++n) {
        const std::string& line = lines[n];
        if (line.empty() || line[0] == '#') {
            continue;
        }
        const int lineNo = static_cast<int>(n + 1);
        const std::vector<std::string> f = Split(line, '\t');
        if (f.size() != 6) {
            Fail(path, lineNo, "expected 6 tab-separated fields: id, name, font, alignment, english, german");
            continue;
        }
        Text t;
        t.line = lineNo;
        if (!ParseInt(f[0], t.id) || t.id != static_cast<int>(texts.size())) {
            Fail(path, lineNo, "text ids must run from 0 without gaps (expected " + std::to_string(texts.size()) + ")");
        }
        t.name = f[1];
        bool nameOk = t.name.size() > 2 && t.name.compare(0, 2, "T_") == 0;
        for (char c : t.name) {
            nameOk = nameOk && ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_');
        }
        if (!nameOk) {
            Fail(path, lineNo, "name '" + t.name + "' must begin with T_ and use A-Z, 0-9 and _");
        } else if (!names.insert(t.name).second) {
            Fail(path, lineNo, "duplicate name " + t.name);
        }
        if (!ParseInt(f[2], t.font) || t.font >= static_cast<int>(fonts.size())) {
            Fail(path, lineNo, "font id '" + f[2] + "' is not one of 0.." + std::to_string(fonts.size() - 1));
            t.font = -1;
        }
        if (f[3] == "left") {
            t.alignment = 0;
        } else if (f[3] == "centre") {
            t.alignment = 1;
        } else if (f[3] == "right") {
            t.alignment = 2;
        } else {
            Fail(path, lineNo, "alignment '" + f[3] + "' is not left, centre or right");
        }
        if (!ParseQuoted(f[4], t.text[0])) {
            Fail(path, lineNo, "English text must be a quoted string");
        }
        if (f[5].empty()) {
            t.text[1] = t.text[0];
        } else if (!ParseQuoted(f[5], t.text[1])) {
            Fail(path, lineNo, "German text must be empty or a quoted string");
        }
        if (t.font >= 0) {
            for (int lang = 0; lang < kLanguages; ++lang) {
                for (char32_t c : t.text[lang]) {
                    if (c == 0) {
                        Fail(path, lineNo, "a text must not contain U+0000");
                    } else if (static_cast<int>(c) != kWildcard &&
                               fonts[static_cast<size_t>(t.font)].glyphs.count(static_cast<uint32_t>(c)) == 0) {
                        Fail(path, lineNo,
                             std::string(kLanguageNames[lang]) + " text of " + t.name + " uses " +
                                 Describe(static_cast<uint32_t>(c)) + ", which font " + std::to_string(t.font) +
                                 " lacks");
                    }
                }
            }
        }
        texts.push_back(t);
    }
    if (texts.empty()) {
        Fail(path, 1, "no texts");
    }
    return true;
}

std::string UnitsOf(const std::u32string& s) {
    std::ostringstream os;
    for (char32_t c : s) {
        char buf[16];
        std::snprintf(buf, sizeof buf, "0x%04X, ", static_cast<unsigned>(c));
        os << buf;
    }
    os << "0";
    return os.str();
}

std::string Comment(const std::u32string& s) {
    std::string out;
    for (char32_t c : s) {
        if (c == static_cast<char32_t>(kWildcard)) {
            out += "<>";
        } else if (c >= 0x20 && c < 0x7F && c != '\\') {
            out += static_cast<char>(c);
        } else {
            out += '~';
        }
    }
    return out;
}

bool WriteFile(const std::string& path, const std::string& text) {
    std::ofstream f(path, std::ios::binary);
    f << text;
    f.close();
    if (!f) {
        std::fprintf(stderr, "%s: error: cannot write the file\n", path.c_str());
        return false;
    }
    return true;
}

const char* const kHeader = "// Generated by textgen from texts.tsv. Do not edit.\n";

bool Write(const std::string& out, const std::vector<Font>& fonts, const std::vector<Text>& texts) {
    // Unique strings of both languages, numbered in order of first use.
    std::vector<std::u32string> pool;
    std::map<std::u32string, size_t> index;
    std::vector<size_t> refs[kLanguages];
    for (int lang = 0; lang < kLanguages; ++lang) {
        for (const Text& t : texts) {
            auto it = index.find(t.text[lang]);
            if (it == index.end()) {
                it = index.emplace(t.text[lang], pool.size()).first;
                pool.push_back(t.text[lang]);
            }
            refs[lang].push_back(it->second);
        }
    }

    std::ostringstream keys;
    keys << kHeader << "#ifndef TEXTS_TEXTKEYSANDLANGUAGES_HPP\n#define TEXTS_TEXTKEYSANDLANGUAGES_HPP\n\n";
    keys << "/** Ids of the texts of the catalogue. */\nenum TEXTS\n{\n";
    for (const Text& t : texts) {
        keys << "    " << t.name << " = " << t.id << ",\n";
    }
    keys << "    NUMBER_OF_TEXT_KEYS = " << texts.size() << "\n};\n\n";
    keys << "/** Languages of the catalogue. */\nenum LANGUAGES\n{\n";
    for (int lang = 0; lang < kLanguages; ++lang) {
        keys << "    " << kLanguageNames[lang] << " = " << lang << ",\n";
    }
    keys << "    NUMBER_OF_LANGUAGES = " << kLanguages << "\n};\n\n#endif\n";

    std::ostringstream db;
    db << kHeader << "#ifndef TEXTS_TYPEDTEXTDATABASE_HPP\n#define TEXTS_TYPEDTEXTDATABASE_HPP\n\n";
    db << "#include <touchgfx/Font.hpp>\n#include <touchgfx/TypedText.hpp>\n#include <touchgfx/hal/Types.hpp>\n\n";
    db << "namespace TypedTextDatabase\n{\n";
    db << "/** The typed-text table of a language (font index, alignment, direction per text id); null for an "
          "unknown language. */\n";
    db << "const touchgfx::TypedText::TypedTextData* getInstance(touchgfx::LanguageId id);\n\n";
    db << "/** The number of entries of a typed-text table. */\nuint16_t getInstanceSize();\n\n";
    db << "/** The fonts the tables' font indexes refer to, in font-id order (built on the first call). */\n";
    db << "const touchgfx::Font* const* getFonts();\n\n";
    db << "/** The number of entries of getFonts(). */\nuint16_t getFontCount();\n";
    db << "} // namespace TypedTextDatabase\n\n#endif\n";

    std::ostringstream poolHpp;
    poolHpp << kHeader << "#ifndef TEXTS_TEXTSTRINGS_HPP\n#define TEXTS_TEXTSTRINGS_HPP\n\n";
    poolHpp << "#include <touchgfx/Unicode.hpp>\n\n";
    for (size_t i = 0; i < pool.size(); ++i) {
        poolHpp << "extern const touchgfx::Unicode::UnicodeChar textString" << i << "[];\n";
    }
    for (int lang = 0; lang < kLanguages; ++lang) {
        poolHpp << "extern const touchgfx::Unicode::UnicodeChar* const " << kLanguageTables[lang] << "[];\n";
    }
    poolHpp << "\n#endif\n";

    std::ostringstream poolCpp;
    poolCpp << kHeader << "#include \"TextStrings.hpp\"\n\n";
    for (size_t i = 0; i < pool.size(); ++i) {
        poolCpp << "// \"" << Comment(pool[i]) << "\"\n";
        poolCpp << "const touchgfx::Unicode::UnicodeChar textString" << i << "[] = {" << UnitsOf(pool[i]) << "};\n";
    }

    std::ostringstream lang[kLanguages];
    for (int l = 0; l < kLanguages; ++l) {
        lang[l] << kHeader << "#include <texts/TextKeysAndLanguages.hpp>\n\n#include \"TextStrings.hpp\"\n\n";
        lang[l] << "const touchgfx::Unicode::UnicodeChar* const " << kLanguageTables[l] << "[NUMBER_OF_TEXT_KEYS] = {\n";
        for (size_t i = 0; i < texts.size(); ++i) {
            lang[l] << "    textString" << refs[l][i] << ", // " << texts[i].name << "\n";
        }
        lang[l] << "};\n";
    }

    std::ostringstream tdb;
    tdb << kHeader << "#include <texts/TypedTextDatabase.hpp>\n\n#include <texts/TextKeysAndLanguages.hpp>\n";
    tdb << "#include <fonts/FontGetters.hpp>\n\n";
    tdb << "namespace\n{\n";
    tdb << "const touchgfx::TypedText::TypedTextData typedText_database_DEFAULT[NUMBER_OF_TEXT_KEYS] = {\n";
    const char* const alignNames[] = {"touchgfx::LEFT", "touchgfx::CENTER", "touchgfx::RIGHT"};
    for (const Text& t : texts) {
        tdb << "    {" << t.font << ", " << alignNames[t.alignment] << ", touchgfx::TEXT_DIRECTION_LTR}, // " << t.name
            << "\n";
    }
    tdb << "};\n\n";
    tdb << "// Font and alignment do not change with the language.\n";
    tdb << "const touchgfx::TypedText::TypedTextData* const typedTextDatabaseArray[NUMBER_OF_LANGUAGES] = {";
    for (int l = 0; l < kLanguages; ++l) {
        tdb << (l ? ", " : "") << "typedText_database_DEFAULT";
    }
    tdb << "};\n\nconst uint16_t fontCount = " << fonts.size() << ";\n} // namespace\n\n";
    tdb << "namespace TypedTextDatabase\n{\n";
    tdb << "const touchgfx::TypedText::TypedTextData* getInstance(touchgfx::LanguageId id)\n{\n";
    tdb << "    return id < NUMBER_OF_LANGUAGES ? typedTextDatabaseArray[id] : nullptr;\n}\n\n";
    tdb << "uint16_t getInstanceSize()\n{\n    return NUMBER_OF_TEXT_KEYS;\n}\n\n";
    tdb << "const touchgfx::Font* const* getFonts()\n{\n";
    tdb << "    // Filled on the first call, so it never depends on the order of static initialisation.\n";
    tdb << "    static const touchgfx::Font* const fonts[fontCount] = {\n";
    for (const Font& f : fonts) {
        tdb << "        &" << f.getter << "(),\n";
    }
    tdb << "    };\n    return fonts;\n}\n\n";
    tdb << "uint16_t getFontCount()\n{\n    return fontCount;\n}\n} // namespace TypedTextDatabase\n";

    std::ostringstream textsCpp;
    textsCpp << kHeader << "#include <touchgfx/Texts.hpp>\n#include <touchgfx/TypedText.hpp>\n\n";
    textsCpp << "#include <texts/TextKeysAndLanguages.hpp>\n#include <texts/TypedTextDatabase.hpp>\n\n";
    textsCpp << "#include \"TextStrings.hpp\"\n\n";
    textsCpp << "namespace\n{\n";
    textsCpp << "const touchgfx::Unicode::UnicodeChar* const* const languagesArray[NUMBER_OF_LANGUAGES] = {";
    for (int l = 0; l < kLanguages; ++l) {
        textsCpp << (l ? ", " : "") << kLanguageTables[l];
    }
    textsCpp << "};\n\n";
    textsCpp << "const touchgfx::Unicode::UnicodeChar* const* currentLanguagePtr = " << kLanguageTables[0] << ";\n";
    textsCpp << "} // namespace\n\n";
    textsCpp << "namespace touchgfx\n{\n";
    textsCpp << "LanguageId Texts::currentLanguage = 0;\n\n";
    textsCpp << "void Texts::setLanguage(LanguageId id)\n{\n";
    textsCpp << "    // An unknown language would index past the tables: keep the current one.\n";
    textsCpp << "    if (id >= NUMBER_OF_LANGUAGES)\n    {\n        return;\n    }\n";
    textsCpp << "    currentLanguage = id;\n    currentLanguagePtr = languagesArray[id];\n";
    textsCpp << "    TypedText::registerTypedTextDatabase(TypedTextDatabase::getInstance(id), TypedTextDatabase::getFonts(),\n";
    textsCpp << "                                         TypedTextDatabase::getInstanceSize());\n}\n\n";
    textsCpp << "const Unicode::UnicodeChar* Texts::getText(TypedTextId id) const\n{\n";
    textsCpp << "    return id < NUMBER_OF_TEXT_KEYS ? currentLanguagePtr[id] : nullptr;\n}\n";
    textsCpp << "} // namespace touchgfx\n";

    std::error_code ec;
    std::filesystem::create_directories(out + "/include/texts", ec);
    std::filesystem::create_directories(out + "/src", ec);
    bool ok = WriteFile(out + "/include/texts/TextKeysAndLanguages.hpp", keys.str()) &&
              WriteFile(out + "/include/texts/TypedTextDatabase.hpp", db.str()) &&
              WriteFile(out + "/src/TextStrings.hpp", poolHpp.str()) &&
              WriteFile(out + "/src/TextStrings.cpp", poolCpp.str()) &&
              WriteFile(out + "/src/TypedTextDatabase.cpp", tdb.str()) && WriteFile(out + "/src/Texts.cpp", textsCpp.str());
    for (int l = 0; l < kLanguages && ok; ++l) {
        ok = WriteFile(out + "/src/" + kLanguageFiles[l], lang[l].str());
    }
    return ok;
}

int Run(int argc, char** argv) {
    std::string textsPath, fontsPath, glyphsPath, out;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string arg = argv[i];
        if (arg == "--texts") {
            textsPath = argv[i + 1];
        } else if (arg == "--fonts") {
            fontsPath = argv[i + 1];
        } else if (arg == "--glyphs") {
            glyphsPath = argv[i + 1];
        } else if (arg == "--out") {
            out = argv[i + 1];
        }
    }
    if (textsPath.empty() || fontsPath.empty() || glyphsPath.empty() || out.empty() || argc != 9) {
        std::fprintf(stderr, "usage: textgen --texts <texts.tsv> --fonts <fonts.tsv> --glyphs <glyphsets.tsv> --out <dir>\n");
        return 2;
    }
    std::map<std::string, std::set<uint32_t>> sets;
    std::set<uint32_t> units;
    std::vector<Font> fonts;
    std::vector<Text> texts;
    if (!ReadGlyphSets(glyphsPath, sets, units) || !ReadFonts(fontsPath, sets, units, fonts) ||
        !ReadTexts(textsPath, fonts, texts) || g_failed) {
        return 1;
    }
    return Write(out, fonts, texts) ? 0 : 1;
}

}  // namespace
}  // namespace textgen

int main(int argc, char** argv) { return textgen::Run(argc, argv); }
