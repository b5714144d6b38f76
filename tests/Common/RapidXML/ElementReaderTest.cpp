/*
 * These tests check the element readers against documents parsed by RapidXML. The fixture copies
 * each text into a writable buffer, parses it in place and hands back the AIRPORT node. Each
 * reader looks only at direct children with an exactly matching, case-sensitive name and uses the
 * first match. It converts the text as a number and returns the default only when the element is
 * absent or the node is null; an element that is present but has no number yields zero. Malformed
 * XML surfaces as a parse_error exception.
 */
#include "Common/RapidXML/ElementReader.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace rapidxml {
namespace {

// The system's readers parse in full mode.
constexpr int c_iFullMode = 992;

// The buffer and the document are members because the parsed nodes point into both. A returned
// node is valid only while the fixture lives and until the next Parse.
class ElementReaderTest : public ::testing::Test {
protected:
    xml_node<char>* Parse(const char* pc) {
        // The + 1 copies the terminator, which the in-place parser needs.
        m_vText.assign(pc, pc + std::strlen(pc) + 1);
        m_doc.parse<c_iFullMode>(m_vText.data());
        // A null result means the root is missing, which the tests rule out with ASSERT_NE.
        return m_doc.first_node("AIRPORT");
    }

    std::vector<char> m_vText;
    xml_document<char> m_doc;
};

TEST_F(ElementReaderTest, Int) {
    xml_node<char>* p = Parse(
        "<AIRPORT><?ELEV 9?><ELEV>12abc</ELEV><ELEV>99</ELEV><EMPTY></EMPTY><WORD>abc</WORD>"
        "<BIG>99999999999</BIG><INNER><DEEP>5</DEEP></INNER><!-- DEEP --></AIRPORT>");
    ASSERT_NE(p, nullptr);
    // Only the leading digits count, so "12abc" gives 12, and a value beyond int range clamps to
    // 2147483647.
    EXPECT_EQ(ParseElemInt(p, "ELEV", 7), 12);      // first element; not the processing instruction
    EXPECT_EQ(ParseElemInt(p, "MISSING", 7), 7);
    EXPECT_EQ(ParseElemInt(p, "EMPTY", 7), 0);      // present without digits
    EXPECT_EQ(ParseElemInt(p, "WORD", 7), 0);
    EXPECT_EQ(ParseElemInt(p, "BIG", 7), 2147483647);
    EXPECT_EQ(ParseElemInt(p, "DEEP", 7), 7);       // grandchildren do not count
    EXPECT_EQ(ParseElemInt(p, "elev", 7), 7);       // case-sensitive
    EXPECT_EQ(ParseElemInt(p, "ELE", 7), 7);        // exact name
    EXPECT_EQ(ParseElemInt(nullptr, "ELEV", 7), 7);
}

TEST_F(ElementReaderTest, Float) {
    xml_node<char>* p = Parse("<AIRPORT><FREQ>122,475</FREQ><LEN> -1.5E2 m</LEN><NONE>x</NONE></AIRPORT>");
    ASSERT_NE(p, nullptr);
    // A comma is accepted as the decimal point. Leading space, an exponent and trailing text are
    // tolerated, so " -1.5E2 m" gives -150.
    EXPECT_FLOAT_EQ(ParseElemFloat(p, "FREQ", 1.0f), 122.475f);
    EXPECT_FLOAT_EQ(ParseElemFloat(p, "LEN", 1.0f), -150.0f);
    EXPECT_EQ(ParseElemFloat(p, "NONE", 1.0f), 0.0f);
    EXPECT_EQ(ParseElemFloat(p, "MISSING", 1.5f), 1.5f);
}

TEST_F(ElementReaderTest, Bool) {
    // Any nonzero number reads as true. Text that is not a number reads as false rather than as
    // the default.
    xml_node<char>* p = Parse("<AIRPORT><ZERO>0</ZERO><ONE>1</ONE><TWO>2</TWO><TEXT>yes</TEXT></AIRPORT>");
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(ParseElemBool(p, "ZERO", true));
    EXPECT_FALSE(ParseElemBool(p, "ZERO", false));
    EXPECT_TRUE(ParseElemBool(p, "ONE", false));
    EXPECT_TRUE(ParseElemBool(p, "TWO", false));
    EXPECT_FALSE(ParseElemBool(p, "TEXT", true));
    EXPECT_TRUE(ParseElemBool(p, "MISSING", true));
    EXPECT_FALSE(ParseElemBool(p, "MISSING", false));
}

TEST_F(ElementReaderTest, ParseErrorsArriveAsExceptions) {
    bool bCaught = false;
    try {
        Parse("<AIRPORT><ELEV>1</AIRPORT>");
    } catch (const parse_error&) {
        bCaught = true;
    }
    EXPECT_TRUE(bCaught);
}

TEST(ElementReaderDeathTest, ErrorHandlerNeverReturns) {
    // Called directly, the handler ends the process; the empty pattern accepts any output.
    EXPECT_DEATH(parse_error_handler("error", nullptr), "");
}

}  // namespace
}  // namespace rapidxml
