#ifndef TOUCHGFX_WIDGETS_TEXTAREA_HPP
#define TOUCHGFX_WIDGETS_TEXTAREA_HPP

#include <touchgfx/Drawable.hpp>
#include <touchgfx/TypedText.hpp>

namespace touchgfx
{
/**
 * One line of a typed text in its font, placed by the typed text's alignment inside the
 * area; the baseline lies getBaseline() below the area's top. The string is looked up at
 * every draw and measure. Each glyph stands at the pen moved by the font's kerning against the
 * glyph before it, then advances the pen; the drawn width equals getTextWidth(). The wildcard
 * placeholder U+0002 shows as nothing in a plain text area.
 */
class TextArea : public Drawable
{
public:
    static const Unicode::UnicodeChar WILDCARD = 0x0002;

    TextArea() : typedText(), color(0), alpha(255) {}

    void setTypedText(const TypedText& t) { typedText = t; }
    const TypedText& getTypedText() const { return typedText; }

    void setColor(colortype c) { color = c; }
    colortype getColor() const { return color; }
    void setAlpha(uint8_t a) { alpha = a; }
    uint8_t getAlpha() const { return alpha; }

    /** Width of the shown text: the advances of its glyphs and their kerning. */
    virtual int16_t getTextWidth() const;

    /**
     * Pen position, from the start of the shown text, of the shown character at index (its
     * kerning included); the text's width for an index past the end, 0 for a negative one.
     */
    int16_t getCharPosition(int index) const;

    /** Font height for a non-empty text, 0 for an empty one. */
    virtual int16_t getTextHeight() const;

    /** Puts the baseline at y (the area's y becomes y - baseline of the font). */
    void setBaselineY(int16_t baselineY);

    void draw(const Rect& invalidatedArea) const override;

protected:
    /**
     * What replaces the placeholder: null when it shows as nothing; otherwise the text to
     * insert (an empty string for no content).
     */
    virtual const Unicode::UnicodeChar* getWildcardContent() const { return nullptr; }

    /** Calls f(c) for each shown character, placeholder substituted. */
    template <typename F>
    void forEachShownChar(F f) const;

    /**
     * Calls f(glyph, pen) for each shown character with its glyph (null when the font has none)
     * and the pen position where it stands, kerning applied; returns the pen position at the end.
     */
    template <typename F>
    int forEachGlyph(const Font& font, F f) const;

    TypedText typedText;
    colortype color;
    uint8_t alpha;
};
} // namespace touchgfx

#endif
