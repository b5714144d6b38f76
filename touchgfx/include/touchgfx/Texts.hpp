#ifndef TOUCHGFX_TEXTS_HPP
#define TOUCHGFX_TEXTS_HPP

#include <touchgfx/Unicode.hpp>
#include <touchgfx/hal/Types.hpp>

namespace touchgfx
{
/**
 * The strings of the text catalogue in the current language.
 *
 * The kit only declares this class. The application's generated text catalogue defines
 * setLanguage, getText and currentLanguage (and so the class's virtual table); the kit reaches
 * the strings only through a registered object (TypedText::registerTexts), so the kit library
 * itself has no link-time dependency on the catalogue.
 */
class Texts
{
public:
    Texts() {}
    virtual ~Texts() {}

    /**
     * Makes id the current language and registers its typed-text table with
     * TypedText::registerTypedTextDatabase. Invalidates nothing.
     */
    static void setLanguage(LanguageId id);

    static LanguageId getLanguage() { return currentLanguage; }

    /** The string of a text id in the current language. */
    virtual const Unicode::UnicodeChar* getText(TypedTextId id) const;

    static LanguageId currentLanguage;
};
} // namespace touchgfx

#endif
