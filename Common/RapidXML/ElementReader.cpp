/*
 * Reads typed values from the direct child elements of a rapidxml node. A linear search finds the
 * first element child with exactly the requested name, and the int, float and bool readers return
 * the caller's default only when no such child exists. The bool reader goes through the int
 * reader. A parse error handed to the handler aborts the process.
 */
#include "Common/RapidXML/ElementReader.h"

#include <cstdlib>
#include <cstring>

#include "Common/Format.h"

namespace rapidxml {

namespace {

// The name length is checked before memcmp, so a child named "Speed" never matches a request for
// "SpeedMax", or the reverse. Null arguments find nothing.
xml_node<char>* FindChildElement(xml_node<char>* pParent, const char* pcElement) {
    if (pParent == nullptr || pcElement == nullptr) {
        return nullptr;
    }
    const size_t uiLen = std::strlen(pcElement);
    for (xml_node<char>* pNode = pParent->first_node(); pNode != nullptr; pNode = pNode->next_sibling()) {
        if (pNode->type() == node_element && pNode->name_size() == uiLen &&
            std::memcmp(pNode->name(), pcElement, uiLen) == 0) {
            return pNode;
        }
    }
    return nullptr;
}

}  // namespace

int ParseElemInt(xml_node<char>* pParent, const char* pcElement, int iDefault) {
    const xml_node<char>* pNode = FindChildElement(pParent, pcElement);
    if (pNode == nullptr) {
        return iDefault;
    }
    // Once the child exists, its parsed text is returned and iDefault is ignored, even when the
    // text is empty.
    return common::StrToInt(pNode->value(), 0);
}

float ParseElemFloat(xml_node<char>* pParent, const char* pcElement, float fDefault) {
    const xml_node<char>* pNode = FindChildElement(pParent, pcElement);
    if (pNode == nullptr) {
        return fDefault;
    }
    return common::StrToFloat(pNode->value());
}

bool ParseElemBool(xml_node<char>* pParent, const char* pcElement, bool bDefault) {
    return ParseElemInt(pParent, pcElement, bDefault ? 1 : 0) != 0;
}

void parse_error_handler(const char* /*pcWhat*/, void* /*pWhere*/) {
    std::abort();
}

}  // namespace rapidxml
