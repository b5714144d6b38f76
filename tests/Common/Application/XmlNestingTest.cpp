#include <gtest/gtest.h>

#include <string>

#include "Common/Application/XmlNesting.h"

namespace {

using parse::IsXmlNestingWithin;

std::string Nested(int iDepth, const std::string& sOpen = "<a>", const std::string& sClose = "</a>") {
    std::string s;
    for (int i = 0; i < iDepth; ++i) {
        s += sOpen;
    }
    for (int i = 0; i < iDepth; ++i) {
        s += sClose;
    }
    return s;
}

TEST(XmlNestingTest, DepthOfOrdinaryDocuments) {
    EXPECT_TRUE(IsXmlNestingWithin(nullptr, 1));
    EXPECT_TRUE(IsXmlNestingWithin("", 1));
    EXPECT_TRUE(IsXmlNestingWithin(Nested(3).c_str(), 3));
    EXPECT_FALSE(IsXmlNestingWithin(Nested(4).c_str(), 3));
    // Siblings and empty elements do not add up.
    EXPECT_TRUE(IsXmlNestingWithin("<?xml version=\"1.0\"?><r><a x='1'/><b>t</b><c/><d></d></r>", 2));
    EXPECT_TRUE(IsXmlNestingWithin("<r><a><b/></a></r>", 2));
    EXPECT_FALSE(IsXmlNestingWithin("<r><a><b></b></a></r>", 2));
    EXPECT_TRUE(IsXmlNestingWithin("\xEF\xBB\xBF<r><a><b/></a></r>", 3));
}

TEST(XmlNestingTest, DeepNestingIsCaughtWhereverItHides) {
    const std::string sDeep = Nested(100000);
    EXPECT_FALSE(IsXmlNestingWithin(sDeep.c_str(), parse::c_iMaxXmlNesting));
    // Behind a BOM, a declaration, a comment, a doctype with a subset, a PI and CDATA.
    const std::string sPrefix =
        "\xEF\xBB\xBF<?xml version=\"1.0\"?><!-- c <x> --><!DOCTYPE map [ <!ELEMENT a ANY> ]><?pi x?>";
    EXPECT_FALSE(IsXmlNestingWithin((sPrefix + "<r><![CDATA[<b>]]>" + Nested(100) + "</r>").c_str(), 64));
    // Elements whose names hold quotes or '=' are still elements to the parser.
    EXPECT_FALSE(IsXmlNestingWithin(("<r\"" + Nested(100) + "\"/>").c_str(), 64));
    EXPECT_FALSE(IsXmlNestingWithin(("<r=\"" + Nested(100) + "\">").c_str(), 64));
    // An unknown <! construct ends at its first '>'.
    EXPECT_FALSE(IsXmlNestingWithin(("<!X [>" + Nested(100) + "]>").c_str(), 64));
    // Text that only looks like closing tags.
    EXPECT_FALSE(IsXmlNestingWithin(Nested(100, "<a>/>", "</a>").c_str(), 64));
}

TEST(XmlNestingTest, MarkupInsideTextsIsNoElement) {
    EXPECT_TRUE(IsXmlNestingWithin(("<r x=\"" + Nested(100) + "\"/>").c_str(), 1));
    EXPECT_TRUE(IsXmlNestingWithin(("<r><!--" + Nested(100) + "--></r>").c_str(), 1));
    EXPECT_TRUE(IsXmlNestingWithin(("<r><![CDATA[" + Nested(100) + "]]></r>").c_str(), 1));
    EXPECT_TRUE(IsXmlNestingWithin(("<!DOCTYPE r [" + Nested(100) + "]><r/>").c_str(), 1));
}

}  // namespace
