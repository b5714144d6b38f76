#include <touchgfx/lcd/DisplayBuffer.hpp>
#include <touchgfx/widgets/TextArea.hpp>
#include <touchgfx/widgets/TextAreaWithWildcard.hpp>

namespace touchgfx
{
namespace
{
/**
 * The text colour at each of the 16 levels of a 4-bit glyph pixel, the text's alpha applied:
 * the colour's share of the blend and the share left to the pixel below.
 */
class GlyphInk
{
public:
    GlyphInk(colortype color, uint8_t alpha) : solid(DisplayBuffer::toRGB565(color))
    {
        for (unsigned n = 0; n < 16; ++n)
        {
            const uint16_t a = static_cast<uint16_t>(alpha == 255 ? n * 17 : DisplayBuffer::mulAlpha(n * 17, alpha));
            Level& l = levels[n];
            l.a = a;
            l.ia = static_cast<uint16_t>(255 - a);
            l.r = static_cast<uint16_t>(color.red() * a);
            l.g = static_cast<uint16_t>(color.green() * a);
            l.b = static_cast<uint16_t>(color.blue() * a);
        }
    }

    /** Puts the glyph pixel of level n (0..15) onto dst. */
    void put(uint16_t& dst, unsigned n) const
    {
        const Level& l = levels[n];
        if (l.a == 255)
        {
            dst = solid;
        }
        else if (l.a != 0)
        {
            const uint16_t d = dst;
            dst = DisplayBuffer::toRGB565(channel(l.r, DisplayBuffer::red8(d), l.ia),
                                          channel(l.g, DisplayBuffer::green8(d), l.ia),
                                          channel(l.b, DisplayBuffer::blue8(d), l.ia));
        }
    }

private:
    struct Level
    {
        uint16_t a;
        uint16_t ia;
        uint16_t r;
        uint16_t g;
        uint16_t b;
    };

    static uint8_t channel(uint16_t share, uint16_t d, uint16_t ia)
    {
        return static_cast<uint8_t>(DisplayBuffer::div255(share + d * ia));
    }

    uint16_t solid;
    Level levels[16];
};
} // namespace

const Unicode::UnicodeChar TextArea::WILDCARD;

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

int16_t TextArea::getTextWidth() const
{
    const Font* font = typedText.getFont();
    if (!font)
    {
        return 0;
    }
    int32_t width = 0;
    forEachShownChar([&](Unicode::UnicodeChar c) { width += font->getCharWidth(c); });
    return static_cast<int16_t>(width > 0x7FFF ? 0x7FFF : width);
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
    const int baseline = originY + font->getBaseline();
    const GlyphInk ink(color, alpha);

    forEachShownChar(
        [&](Unicode::UnicodeChar c)
        {
            const GlyphNode* glyph = font->getGlyph(c);
            if (!glyph)
            {
                return;
            }
            const int gx = originX + pen + glyph->left;
            const int gy = baseline - glyph->top;
            pen += glyph->advance;
            if (glyph->width == 0 || glyph->height == 0)
            {
                return;
            }
            const Rect glyphRect(static_cast<int16_t>(gx), static_cast<int16_t>(gy), static_cast<int16_t>(glyph->width),
                                 static_cast<int16_t>(glyph->height));
            const Rect part = glyphRect & clip;
            if (part.isEmpty())
            {
                return;
            }
            const uint8_t* data = font->getPixelData(glyph);
            const int stride = (glyph->width + 1) / 2;
            for (int y = part.y; y < part.y + part.height; ++y)
            {
                const uint8_t* row = data + (y - gy) * stride;
                uint16_t* dst = DisplayBuffer::pixelAt(0, y);
                for (int x = part.x; x < part.x + part.width; ++x)
                {
                    const int col = x - gx;
                    const unsigned nibble = (row[col >> 1] >> ((col & 1) * 4)) & 0x0F;
                    if (nibble != 0)
                    {
                        ink.put(dst[x], nibble);
                    }
                }
            }
        });
}

const Unicode::UnicodeChar* TextAreaWithOneWildcard::getWildcardContent() const
{
    static const Unicode::UnicodeChar empty[1] = {0};
    return wildcard ? wildcard : empty;
}
} // namespace touchgfx
