// Depth check of an XML text before it is handed to rapidxml, whose parser
// recurses once per nested element: a deeply nested file from outside would
// otherwise exhaust the stack.
#pragma once

namespace parse {

// Deepest element nesting accepted in the files the system reads.
constexpr int c_iMaxXmlNesting = 64;

// True unless rapidxml (full mode) would nest elements deeper than iMaxDepth
// while parsing the NUL-terminated text. The text is only read. A text that
// rapidxml rejects before reaching that depth counts as within.
bool IsXmlNestingWithin(const char* pchText, int iMaxDepth);

}  // namespace parse
