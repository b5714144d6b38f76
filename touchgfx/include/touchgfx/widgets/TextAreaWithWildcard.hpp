#ifndef TOUCHGFX_WIDGETS_TEXTAREAWITHWILDCARD_HPP
#define TOUCHGFX_WIDGETS_TEXTAREAWITHWILDCARD_HPP

#include <touchgfx/widgets/TextArea.hpp>

namespace touchgfx
{
/**
 * A text area whose typed text may hold the placeholder U+0002, replaced at draw and measure
 * time by the current contents of the wildcard buffer (null counts as empty). The buffer is
 * not copied: changes show at the next redraw.
 */
class TextAreaWithOneWildcard : public TextArea
{
public:
    TextAreaWithOneWildcard() : wildcard(nullptr) {}

    void setWildcard(const Unicode::UnicodeChar* value) { wildcard = value; }
    const Unicode::UnicodeChar* getWildcard() const { return wildcard; }

protected:
    const Unicode::UnicodeChar* getWildcardContent() const override;

private:
    const Unicode::UnicodeChar* wildcard;
};
} // namespace touchgfx

#endif
