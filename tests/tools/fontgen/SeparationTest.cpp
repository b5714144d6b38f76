/*
 * Checks the font generator's separation helpers on the repository's font files, loaded through
 * FreeType. OutlineParts splits an unscaled outline into parts stacked one above another. InkBands
 * counts runs of rows that stay visible once coverage is packed to four bits. LiftParts moves the
 * upper parts of a hinted outline so each keeps a background row. DotClearance gives the columns a
 * dot needs beside the glyph before it. The fixture sets up a new FreeType library for each test
 * and releases it afterwards.
 */
#include "tools/fontgen/Separation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// The outline-part and lifted-part tests run every check on each of these faces, read from the
// fonts folder of the source tree.
const char* const kFaces[] = {"BarlowCondensed_400Regular.ttf", "BarlowCondensed_500Medium.ttf",
                              "BarlowCondensed_600SemiBold.ttf", "BarlowCondensed_600SemiBold_Italic.ttf",
                              "BarlowSemiCondensed_500Medium.ttf"};

// Letters and signs made of parts one above the other.
const uint32_t kSeparated[] = {'i', 'j', '?', '!', ':', 0x00E4, 0x00F6, 0x00FC, 0x00C4, 0x00D6, 0x00DC};

class SeparationTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp stops the test before its body, so no test runs without a
        // library.
        ASSERT_EQ(0, FT_Init_FreeType(&m_pLibrary));
    }

    void TearDown() override
    {
        FT_Done_FreeType(m_pLibrary);
    }

    FT_Face open(const char* name)
    {
        FT_Face face = nullptr;
        const std::string path = std::string(FS_SOURCE_DIR) + "/fonts/" + name;
        // EXPECT rather than ASSERT, because ASSERT cannot be used in a function returning a
        // value; on failure face stays null and each caller's ASSERT_NE stops the test.
        EXPECT_EQ(0, FT_New_Face(m_pLibrary, path.c_str(), 0, &face)) << path;
        return face;
    }

    static std::vector<std::vector<int>> parts(FT_Face face, uint32_t code)
    {
        // FT_LOAD_NO_SCALE keeps the outline in font units, so the parts do not depend on the
        // face's size; the lifted-part test computes them once per glyph and reuses them at every
        // size.
        EXPECT_EQ(0, FT_Load_Glyph(face, FT_Get_Char_Index(face, code), FT_LOAD_NO_SCALE));
        return fontgen::OutlineParts(face->glyph->outline);
    }

    /** Renders the glyph loaded in the slot; returns its ink bands at 4 bits per pixel. */
    static int render(FT_Face face)
    {
        EXPECT_EQ(0, FT_Render_Glyph(face->glyph, FT_RENDER_MODE_LIGHT));
        const FT_Bitmap& b = face->glyph->bitmap;
        std::vector<uint8_t> coverage;
        for (unsigned y = 0; y < b.rows; ++y)
        {
            // Only width bytes of each row are copied, dropping the pitch padding, so InkBands
            // gets a tight width-by-rows buffer.
            coverage.insert(coverage.end(), b.buffer + y * b.pitch, b.buffer + y * b.pitch + b.width);
        }
        return fontgen::InkBands(coverage, static_cast<int>(b.width), static_cast<int>(b.rows));
    }

    FT_Library m_pLibrary = nullptr;
};

TEST_F(SeparationTest, InkBandsCountRowsThatStayVisibleAtFourBits)
{
    struct Case
    {
        const char* what;
        std::vector<uint8_t> rows; // one pixel wide
        int bands;
    };
    // For example, {255, 0, 255, 255} has row 0 inked, row 1 blank and rows 2 and 3 inked, so two
    // bands; 8 packs to 0 and counts as blank, while 9 packs to 1 and joins its neighbours.
    const Case cases[] = {
        {"nothing", {}, 0},
        {"blank rows only", {0, 0, 0}, 0},
        {"dot on the stem", {255, 255, 200, 255, 255}, 1},
        {"dot, free row, stem", {255, 0, 255, 255}, 2},
        {"faint row that packs to 0", {255, 8, 255, 255}, 2},
        {"faint row that packs to 1", {255, 9, 255, 255}, 1},
        {"three parts", {255, 0, 255, 0, 0, 255}, 3},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.bands, fontgen::InkBands(c.rows, 1, static_cast<int>(c.rows.size()))) << c.what;
    }
    // Ink in any column of a row makes the row part of a band.
    const std::vector<uint8_t> wide = {0, 255, 0, 40, 0, 0, 0, 0, 0, 0, 0, 9};
    // Three columns by four rows: 255 in row 0, 40 in row 1, nothing in row 2 and 9 in row 3, so
    // rows 0 and 1 form one band and row 3 another.
    EXPECT_EQ(2, fontgen::InkBands(wide, 3, 4));
}

TEST_F(SeparationTest, OutlinePartsFindDotsUmlautsAndMarks)
{
    struct Case
    {
        uint32_t code;
        size_t parts;
    };
    const Case cases[] = {{'i', 2}, {'j', 2}, {0x00E4, 2}, {0x00D6, 2}, {'?', 2}, {':', 2}, {'!', 2},
                          {'l', 1}, {'o', 1}, {'B', 1},    {'%', 1},    {'"', 1}, {'A', 1}};
    for (const char* name : kFaces)
    {
        FT_Face face = open(name);
        ASSERT_NE(nullptr, face);
        for (const Case& c : cases)
        {
            const std::vector<std::vector<int>> p = parts(face, c.code);
            EXPECT_EQ(c.parts, p.size()) << name << " U+" << std::hex << c.code;
        }
        // The two dots of an umlaut form one part, above the body.
        const std::vector<std::vector<int>> a = parts(face, 0x00E4);
        ASSERT_EQ(2u, a.size());
        EXPECT_EQ(2u, a[0].size()) << name;
        FT_Done_Face(face);
    }
}

// Hinted at any small size, every letter of parts keeps a background row between them once
// lifted; the lowest part, the advance and the glyphs that need no help stay as they are.
TEST_F(SeparationTest, LiftedPartsKeepABackgroundRowAtEverySmallSize)
{
    for (const char* name : kFaces)
    {
        FT_Face face = open(name);
        ASSERT_NE(nullptr, face);
        for (const uint32_t code : kSeparated)
        {
            const FT_UInt index = FT_Get_Char_Index(face, code);
            const std::vector<std::vector<int>> p = parts(face, code);
            // Sizes are in 26.6 units, from 8 to 24 points in steps of 16/64, a quarter point; at
            // 72 dpi a point is a pixel, so each glyph is checked at 65 pixel sizes.
            for (FT_F26Dot6 size = 8 * 64; size <= 24 * 64; size += 16)
            {
                ASSERT_EQ(0, FT_Set_Char_Size(face, 0, size, 72, 72));
                ASSERT_EQ(0, FT_Load_Glyph(face, index, FT_LOAD_TARGET_LIGHT));
                const FT_Pos advance = face->glyph->advance.x;
                render(face);
                // The unlifted render only supplies the references: the advance, and the bitmap's
                // bottom edge (top minus rows), which lifting must leave where they are.
                const int bottom = face->glyph->bitmap_top - static_cast<int>(face->glyph->bitmap.rows);

                // Rendering turns the slot's glyph into a bitmap, so a new hinted outline is
                // loaded before it is lifted.
                ASSERT_EQ(0, FT_Load_Glyph(face, index, FT_LOAD_TARGET_LIGHT));
                fontgen::LiftParts(face->glyph->outline, p);
                const int lifted = render(face);
                const std::string where = std::string(name) + " U+" + std::to_string(code) + " at " +
                                          std::to_string(size / 64.0);
                EXPECT_EQ(static_cast<int>(p.size()), lifted) << where;
                EXPECT_EQ(advance, face->glyph->advance.x) << where;
                EXPECT_EQ(bottom, face->glyph->bitmap_top - static_cast<int>(face->glyph->bitmap.rows)) << where;
            }
        }
        FT_Done_Face(face);
    }
}

TEST_F(SeparationTest, PartsAlreadyApartAreNotMoved)
{
    FT_Face face = open("BarlowCondensed_600SemiBold.ttf");
    ASSERT_NE(nullptr, face);
    // At 48 pixels the parts are taken to be apart already, so LiftParts must leave every point's
    // y as it was.
    ASSERT_EQ(0, FT_Set_Pixel_Sizes(face, 0, 48));
    for (const uint32_t code : kSeparated)
    {
        const std::vector<std::vector<int>> p = parts(face, code);
        ASSERT_EQ(0, FT_Load_Glyph(face, FT_Get_Char_Index(face, code), FT_LOAD_TARGET_LIGHT));
        FT_Outline& outline = face->glyph->outline;
        // The points are compared after LiftParts, so their values are copied first.
        const std::vector<FT_Vector> before(outline.points, outline.points + outline.n_points);
        fontgen::LiftParts(outline, p);
        for (int k = 0; k < outline.n_points; ++k)
        {
            EXPECT_EQ(before[k].y, outline.points[k].y) << code << " point " << k;
        }
    }
    FT_Done_Face(face);
}
/** A glyph drawn in characters: '#' full ink, '+' faint ink that stays at 4 bits, '-' a trace that does not, '.' none. */
struct Drawn
{
    std::vector<std::string> rows;
    int left;
    int top;
    int advance;
};

std::vector<uint8_t> CoverageOf(const Drawn& d)
{
    std::vector<uint8_t> out;
    for (const std::string& row : d.rows)
    {
        for (char c : row)
        {
            // 8 is the coverage the InkBands cases show packing to 0 at four bits, and 40 one that
            // stays visible.
            out.push_back(c == '#' ? 255 : (c == '+' ? 40 : (c == '-' ? 8 : 0)));
        }
    }
    return out;
}

// The ink keeps a pointer to coverage, so the vector must outlive it; width is taken from the
// first row, so every row must be as long.
fontgen::GlyphInk InkOf(const Drawn& d, const std::vector<uint8_t>& coverage)
{
    fontgen::GlyphInk ink;
    ink.left = d.left;
    ink.top = d.top;
    ink.width = static_cast<int>(d.rows.front().size());
    ink.height = static_cast<int>(d.rows.size());
    ink.advance = d.advance;
    ink.coverage = &coverage;
    return ink;
}

TEST(DotClearanceTest, ADotLevelWithTheBarBeforeItGetsOneBackgroundColumn)
{
    // A T whose bar reaches one column past its advance, over the next letter.
    const Drawn bar = {{"#####", "..#..", "..#..", "..#.."}, 0, 4, 4};
    const Drawn fadingBar = {{"####+", "..#..", "..#..", "..#.."}, 0, 4, 4};
    const Drawn tracedBar = {{"####-", "..#..", "..#..", "..#.."}, 0, 4, 4};
    const Drawn stem = {{"#", "#", "#", "#"}, 0, 4, 1};
    struct Case
    {
        const char* what;
        Drawn left;
        Drawn right;
        int room;
    };
    // The expected values treat the right glyph as starting at the left one's advance of 4. At
    // left 1 the dot is in column 5, beside the bar's last column 4, so it needs 1. At left 0 it
    // shares column 4 and needs 2. At left 2, column 5 stays free, so it needs 0.
    const Case cases[] = {
        {"dot right beside the bar", bar, {{"#", ".", "#", "#"}, 1, 4, 2}, 1},
        {"dot under the bar's end", bar, {{"#", ".", "#", "#"}, 0, 4, 2}, 2},
        {"dot a column clear", bar, {{"#", ".", "#", "#"}, 2, 4, 2}, 0},
        {"faint end of the bar", fadingBar, {{"#", ".", "#", "#"}, 1, 4, 2}, 1},
        {"trace below four bits", tracedBar, {{"#", ".", "#", "#"}, 1, 4, 2}, 0},
        {"dot above the bar", bar, {{"#", ".", "#", "#", "#"}, 0, 5, 2}, 0},
        {"two umlaut dots", bar, {{"#.#", "...", "###", "###"}, 1, 4, 4}, 1},
        // Only the dot's rows count: the body beside a stem keeps its plain spacing.
        {"body beside a stem", stem, {{"..#", "...", "#..", "#.."}, 0, 4, 3}, 0},
    };
    for (const Case& c : cases)
    {
        const std::vector<uint8_t> left = CoverageOf(c.left);
        const std::vector<uint8_t> right = CoverageOf(c.right);
        EXPECT_EQ(c.room, fontgen::DotClearance(InkOf(c.left, left), InkOf(c.right, right))) << c.what;
    }
}
} // namespace
