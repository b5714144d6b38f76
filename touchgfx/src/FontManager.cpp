/*
 * Holds one global font provider; getFont returns null until a provider is set.
 */
#include <touchgfx/FontManager.hpp>

namespace touchgfx
{
FontProvider* FontManager::provider = nullptr;

void FontManager::setFontProvider(FontProvider* fontProvider)
{
    provider = fontProvider;
}

Font* FontManager::getFont(FontId fontId)
{
    return provider ? provider->getFont(fontId) : nullptr;
}
} // namespace touchgfx
