/*
 * Lays text out along a pen and uses that one walk both to measure and to draw. Wildcard
 * characters are replaced by the wildcard content, characters become glyphs with kerning between
 * neighbours, and each glyph is reported with its pen offset. Drawing shifts the run by the
 * alignment, clips every glyph to the invalidated part of the display and hands its run data to an
 * ink made from the widget's colour and alpha.
 */
#include <touchgfx/lcd/DisplayBuffer.hpp>
#include <touchgfx/widgets/TextArea.hpp>
#include <touchgfx/widgets/TextAreaWithWildcard.hpp>

#include "GlyphInk.hpp"
#include "GlyphRuns.hpp"

namespace touchgfx
{
const Unicode::UnicodeChar TextArea::WILDCARD;

// Each WILDCARD unit expands to the whole wildcard content, fetched again for every occurrence;
// null text calls f for nothing, and null content adds nothing.
template <typename F>
void TextArea::forEachShownChar(F f) const
{
    const Unicode::UnicodeChar* text = typedText.getText();
    if (!text)
    {
        return;
    }
    for (; *text; ++text)
    {
        if (*text != WILDCARD)
        {
            f(*text);
            continue;
        }
        const Unicode::UnicodeChar* w = getWildcardContent();
        for (; w && *w; ++w)
        {
            f(*w);
        }
    }
}

// Calls f with each glyph and the pen where it starts, then returns the final pen, which is the
// total advance. Example: advances 5 and 6 with kerning -1 between them give pens 0 and 4 and
// return 10. A character without a glyph is reported as null and does not move the pen.
template <typename F>
int TextArea::forEachGlyph(const Font& font, F f) const
{
    int pen = 0;
    Unicode::UnicodeChar previous = 0;
    forEachShownChar(
        [&](Unicode::UnicodeChar c)
        {
            const GlyphNode* glyph = font.getGlyph(c);
            if (!glyph)
            {
                f(glyph, pen);
                // Resetting previous means no kerning is applied across a missing glyph.
                previous = 0;
                return;
            }
            pen += font.getKerning(previous, glyph);
            f(glyph, pen);
            pen += glyph->advance;
            previous = glyph->unicode;
        });
    return pen;
}

namespace
{
int16_t Clamped(int v)
{
    // Keeps a pen total within int16_t; a negative total, possible through kerning, becomes 0.
    return static_cast<int16_t>(v > 0x7FFF ? 0x7FFF : (v < 0 ? 0 : v));
}
} // namespace

int16_t TextArea::getTextWidth() const
{
    const Font* font = typedText.getFont();
    return font ? Clamped(forEachGlyph(*font, [](const GlyphNode*, int) {})) : 0;
}

int16_t TextArea::getCharPosition(int index) const
{
    const Font* font = typedText.getFont();
    if (!font || index < 0)
    {
        return 0;
    }
    // at stays -1 when index is past the last glyph, so such an index gets the end pen; null
    // glyphs count as positions too.
    int at = -1;
    int count = 0;
    const int end = forEachGlyph(*font,
                                 [&](const GlyphNode*, int pen)
                                 {
                                     if (count++ == index)
                                     {
                                         at = pen;
                                     }
                                 });
    return Clamped(at >= 0 ? at : end);
}

int16_t TextArea::getTextHeight() const
{
    const Font* font = typedText.getFont();
    if (!font)
    {
        return 0;
    }
    bool any = false;
    forEachShownChar([&](Unicode::UnicodeChar) { any = true; });
    // Any shown character, even one from wildcard content, gives the full font height; a wildcard
    // that expands to nothing counts as no text.
    return any ? static_cast<int16_t>(font->getFontHeight()) : 0;
}

void TextArea::setBaselineY(int16_t baselineY)
{
    const Font* font = typedText.getFont();
    setY(font ? static_cast<int16_t>(baselineY - font->getBaseline()) : baselineY);
}

void TextArea::draw(const Rect& invalidatedArea) const
{
    const Font* font = typedText.getFont();
    // Only fonts with 4 bits per pixel are drawn.
    if (!font || alpha == 0 || !DisplayBuffer::pixels() || font->getBitsPerPixel() != 4)
    {
        return;
    }
    const int16_t textWidth = getTextWidth();
    if (textWidth == 0)
    {
        return;
    }
    int pen = 0;
    switch (typedText.getAlignment())
    {
    case CENTER:
        // Example: a width of 100 and a text width of 40 give a start pen of 30.
        pen = (rect.width - textWidth) >> 1;
        break;
    case RIGHT:
        pen = rect.width - textWidth;
        break;
    default:
        break;
    }

    Rect abs = invalidatedArea;
    translateRectToAbsolute(abs);
    const Rect clip = abs & DisplayBuffer::rect();
    if (clip.isEmpty())
    {
        return;
    }
    // Display position of the area's origin.
    const int originX = abs.x - invalidatedArea.x;
    const int originY = abs.y - invalidatedArea.y;
    // The baseline sits getBaseline() below the widget's top, the same offset that setBaselineY
    // subtracts.
    const int baseline = originY + font->getBaseline();
    const std::shared_ptr<const GlyphInk> ink = GlyphInk::of(color, alpha);

    forEachGlyph(*font,
                 [&](const GlyphNode* glyph, int at)
                 {
                     if (!glyph || glyph->width == 0 || glyph->height == 0)
                     {
                         return;
                     }
                     // The glyph box starts at the origin plus the alignment pen, the kerned pen
                     // and the left bearing, with its top glyph->top above the baseline.
                     const int gx = originX + pen + at + glyph->left;
                     const int gy = baseline - glyph->top;
                     const Rect glyphRect(static_cast<int16_t>(gx), static_cast<int16_t>(gy), static_cast<int16_t>(glyph->width),
                                          static_cast<int16_t>(glyph->height));
                     const Rect part = glyphRect & clip;
                     if (part.isEmpty())
                     {
                         return;
                     }
                     const GlyphRuns* runs = font->getGlyphRuns(glyph);
                     if (!runs)
                     {
                         return;
                     }
                     ink->draw(*runs, gx, gy, part);
                 });
}

const Unicode::UnicodeChar* TextAreaWithOneWildcard::getWildcardContent() const
{
    static const Unicode::UnicodeChar empty[1] = {0};
    return wildcard ? wildcard : empty;
}
} // namespace touchgfx
