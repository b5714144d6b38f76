/*
 * Walks an XML text the way rapidxml's parser walks it, using the parser's own character tables,
 * and counts how deep elements open without building any tree. Declarations, processing
 * instructions, comments, CDATA, DOCTYPE, other markup, elements, end tags and character data are
 * each skipped by the rules written here; wherever the scan meets something it cannot follow, it
 * returns true, as the parser stops there as well. Only an element opening beyond the limit yields
 * false.
 */
#include "Common/Application/XmlNesting.h"

#include <cstring>

#include <rapidxml/rapidxml.hpp>

namespace parse {

namespace {

// The character classes of the parser itself, so that the scan splits the
// text exactly where the parser does.
typedef rapidxml::internal::lookup_tables<0> Tables;

bool IsWhite(char ch) {
    return Tables::lookup_whitespace[static_cast<unsigned char>(ch)] != 0;
}

bool IsNameChar(char ch) {
    return Tables::lookup_node_name[static_cast<unsigned char>(ch)] != 0;
}

bool IsAttributeChar(char ch) {
    return Tables::lookup_attribute_name[static_cast<unsigned char>(ch)] != 0;
}

void SkipWhite(const char*& p) {
    while (IsWhite(*p)) {
        ++p;
    }
}

// Moves behind the next occurrence of pcEnd; false at the end of the text.
bool SkipPast(const char*& p, const char* pcEnd) {
    const char* pFound = std::strstr(p, pcEnd);
    if (pFound == nullptr) {
        return false;
    }
    p = pFound + std::strlen(pcEnd);
    return true;
}

// Attributes as the parser reads them; false where it stops with an error.
bool SkipAttributes(const char*& p) {
    // Zero attributes are accepted: with no name character at p the loop is skipped and true
    // returned. Each value runs from its quote to the next same quote, so the other quote
    // character may appear inside.
    while (IsAttributeChar(*p)) {
        while (IsAttributeChar(*p)) {
            ++p;
        }
        SkipWhite(p);
        if (*p != '=') {
            return false;
        }
        ++p;
        SkipWhite(p);
        const char chQuote = *p;
        if (chQuote != '\'' && chQuote != '"') {
            return false;
        }
        const char* pEnd = std::strchr(p + 1, chQuote);
        if (pEnd == nullptr) {
            return false;
        }
        p = pEnd + 1;
        SkipWhite(p);
    }
    return true;
}

bool Begins(const char* p, const char* pcText) {
    return std::strncmp(p, pcText, std::strlen(pcText)) == 0;
}

}  // namespace

bool IsXmlNestingWithin(const char* pchText, int iMaxDepth) {
    if (pchText == nullptr) {
        return true;
    }
    const char* p = pchText;
    // A UTF-8 byte order mark is passed over before the scan.
    if (Begins(p, "\xEF\xBB\xBF")) {
        p += 3;
    }
    int iDepth = 0;
    for (;;) {
        SkipWhite(p);
        if (*p == '\0') {
            return true;
        }
        // Inside an element everything up to the next '<' is character data, entities included.
        if (iDepth > 0 && *p != '<') {
            while (*p != '\0' && *p != '<') {
                ++p;  // character data
            }
            continue;
        }
        if (*p != '<') {
            return true;  // the parser stops: only nodes at the top level
        }
        ++p;
        // An end tag is taken only inside an element, and its name is not compared with the open
        // one. At depth 0 a '/' reaches the element branch, which stops the scan.
        if (iDepth > 0 && *p == '/') {
            ++p;
            while (IsNameChar(*p)) {
                ++p;
            }
            SkipWhite(p);
            if (*p != '>') {
                return true;
            }
            ++p;
            --iDepth;
            continue;
        }
        if (*p == '?') {
            ++p;
            // "xml" in any case followed by white space marks the declaration, which may carry
            // attributes and must end in "?>"; any other name opens a processing instruction
            // skipped up to "?>".
            const bool bDecl = (p[0] == 'x' || p[0] == 'X') && (p[1] == 'm' || p[1] == 'M') &&
                               (p[2] == 'l' || p[2] == 'L') && IsWhite(p[3]);
            if (bDecl) {
                p += 4;
                SkipWhite(p);
                if (!SkipAttributes(p) || !Begins(p, "?>")) {
                    return true;
                }
                p += 2;
            } else {
                if (!IsNameChar(*p) || !SkipPast(p, "?>")) {
                    return true;
                }
            }
            continue;
        }
        if (*p == '!') {
            if (Begins(p, "!--")) {
                p += 3;
                if (!SkipPast(p, "-->")) {
                    return true;
                }
                continue;
            }
            if (Begins(p, "![CDATA[")) {
                p += 8;
                if (!SkipPast(p, "]]>")) {
                    return true;
                }
                continue;
            }
            // DOCTYPE content is skipped up to the first '>' outside brackets; nested brackets are
            // counted, so "[a[b]]" closes at its second ']'.
            if (Begins(p, "!DOCTYPE") && IsWhite(p[8])) {
                p += 9;
                while (*p != '>') {
                    if (*p == '\0') {
                        return true;
                    }
                    if (*p == '[') {
                        ++p;
                        int iBracket = 1;
                        while (iBracket > 0) {
                            if (*p == '\0') {
                                return true;
                            }
                            if (*p == '[') {
                                ++iBracket;
                            } else if (*p == ']') {
                                --iBracket;
                            }
                            ++p;
                        }
                    } else {
                        ++p;
                    }
                }
                ++p;
                continue;
            }
            // Any other '!' construct is skipped up to the first '>'.
            ++p;
            if (!SkipPast(p, ">")) {
                return true;
            }
            continue;
        }
        // An element.
        if (!IsNameChar(*p)) {
            return true;
        }
        while (IsNameChar(*p)) {
            ++p;
        }
        SkipWhite(p);
        if (!SkipAttributes(p)) {
            return true;
        }
        // Only an opening ending in '>' deepens; with iMaxDepth 2, "<a><b><c>" reaches depth 3 at
        // c and returns false, while "<a><b/></a>" stays at 1.
        if (*p == '>') {
            ++p;
            if (++iDepth > iMaxDepth) {
                return false;
            }
        } else if (p[0] == '/' && p[1] == '>') {
            p += 2;
        } else {
            // Anything else after the attributes ends the parse, so the depth reached so far is
            // within.
            return true;
        }
    }
}

}  // namespace parse
