/*
 * Keeps one registered typed-text table, font list and text table in static members shared by all
 * TypedText objects. Registration must come first, because every accessor checks the id against
 * the registered size and otherwise returns null, font id 0, LEFT or left-to-right.
 */
#include <touchgfx/TypedText.hpp>

namespace touchgfx
{
const TypedText::TypedTextData* TypedText::typedTexts = nullptr;
const Font* const* TypedText::fonts = nullptr;
uint16_t TypedText::typedTextsSize = 0;
const Texts* TypedText::texts = nullptr;

void TypedText::registerTypedTextDatabase(const TypedTextData* data, const Font* const* fontList, uint16_t size)
{
    typedTexts = data;
    fonts = fontList;
    // A null table forces size 0, so that no id passes hasValidId.
    typedTextsSize = data ? size : 0;
}

void TypedText::registerTexts(const Texts* t)
{
    texts = t;
}

bool TypedText::hasValidId() const
{
    return typedTextId != TYPED_TEXT_INVALID && typedTextId < typedTextsSize;
}

const Unicode::UnicodeChar* TypedText::getText() const
{
    if (!hasValidId() || !texts)
    {
        return nullptr;
    }
    return texts->getText(typedTextId);
}

FontId TypedText::getFontId() const
{
    return hasValidId() ? typedTexts[typedTextId].fontIdx : 0;
}

const Font* TypedText::getFont() const
{
    if (!hasValidId() || !fonts)
    {
        return nullptr;
    }
    return fonts[typedTexts[typedTextId].fontIdx];
}

Alignment TypedText::getAlignment() const
{
    return hasValidId() ? static_cast<Alignment>(typedTexts[typedTextId].alignment) : LEFT;
}

TextDirection TypedText::getTextDirection() const
{
    return hasValidId() ? static_cast<TextDirection>(typedTexts[typedTextId].direction) : TEXT_DIRECTION_LTR;
}
} // namespace touchgfx
