#ifndef TOUCHGFX_FONTMANAGER_HPP
#define TOUCHGFX_FONTMANAGER_HPP

#include <touchgfx/Font.hpp>

namespace touchgfx
{
/** Maps font ids to fonts; the application supplies one. */
class FontProvider
{
public:
    virtual ~FontProvider() {}
    /** The font of an id, or null for an unknown id. */
    virtual Font* getFont(FontId fontId) = 0;
};

class FontManager
{
public:
    static void setFontProvider(FontProvider* fontProvider);
    /** The provider's font of an id; null without a provider or for an unknown id. */
    static Font* getFont(FontId fontId);

private:
    static FontProvider* provider;
};
} // namespace touchgfx

#endif
