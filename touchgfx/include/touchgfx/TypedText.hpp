#ifndef TOUCHGFX_TYPEDTEXT_HPP
#define TOUCHGFX_TYPEDTEXT_HPP

#include <touchgfx/Font.hpp>
#include <touchgfx/Texts.hpp>
#include <touchgfx/Unicode.hpp>
#include <touchgfx/hal/Types.hpp>

namespace touchgfx
{
/**
 * A text of the registered catalogue, referred to by its id: the string of the current
 * language plus the font, alignment and direction of the typed-text table.
 */
class TypedText
{
public:
    /** One entry of the typed-text table: index into the font array, alignment and direction. */
    struct TypedTextData
    {
        uint8_t fontIdx;
        uint8_t alignment : 2; ///< LEFT, CENTER or RIGHT
        uint8_t direction : 2; ///< TEXT_DIRECTION_LTR or TEXT_DIRECTION_RTL
    };

    TypedText(TypedTextId id = TYPED_TEXT_INVALID) : typedTextId(id) {}

    TypedTextId getId() const { return typedTextId; }

    /** True when the id lies inside the registered table. */
    bool hasValidId() const;

    /** The string of the current language, looked up at every call; null for an invalid id. */
    const Unicode::UnicodeChar* getText() const;

    /** The entry's font; null for an invalid id. */
    const Font* getFont() const;
    FontId getFontId() const;

    Alignment getAlignment() const;
    TextDirection getTextDirection() const;

    /** Registers the typed-text table and the font array its entries index (called by Texts::setLanguage). */
    static void registerTypedTextDatabase(const TypedTextData* data, const Font* const* fontList, uint16_t size);

    /** Registers the object through which strings are looked up. */
    static void registerTexts(const Texts* texts);

private:
    TypedTextId typedTextId;

    static const TypedTextData* typedTexts;
    static const Font* const* fonts;
    static uint16_t typedTextsSize;
    static const Texts* texts;
};
} // namespace touchgfx

#endif
