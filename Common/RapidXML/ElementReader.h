// Typed values of child elements in a rapidxml document tree.
//
// The XML readers use rapidxml with exceptions: parse failures arrive as
// rapidxml::parse_error and are caught by the reader. The document must be
// parsed with string terminators (the rapidxml default).
#pragma once

#if defined(RAPIDXML_NO_EXCEPTIONS)
#error "the XML readers rely on rapidxml::parse_error"
#endif

#include <rapidxml/rapidxml.hpp>

namespace rapidxml {

// Value of the first direct child element named exactly pcElement
// (case-sensitive): iDefault when there is none, else the number at the
// start of its text (0 when it has none).
int ParseElemInt(xml_node<char>* pParent, const char* pcElement, int iDefault);
// The same for a decimal number ('.' or ',' as separator).
float ParseElemFloat(xml_node<char>* pParent, const char* pcElement, float fDefault);
// ParseElemInt(pParent, pcElement, bDefault ? 1 : 0) != 0.
bool ParseElemBool(xml_node<char>* pParent, const char* pcElement, bool bDefault);

// Error handler for a library built without exceptions; parsing must not go
// on past an error, so it never returns.
void parse_error_handler(const char* pcWhat, void* pWhere);

}  // namespace rapidxml
