// Where the glyphs of a text area land, from the kit's font metrics: the text as shown (the
// wildcard filled in), each glyph's box placed by the area's alignment and the font's
// baseline, and checks of those boxes against the area, its containers and the round display.
#pragma once

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <touchgfx/Font.hpp>
#include <touchgfx/containers/Container.hpp>
#include <touchgfx/widgets/TextArea.hpp>
#include <touchgfx/widgets/TextAreaWithWildcard.hpp>

namespace testsupport {

// The characters a text area shows: its typed text with the placeholder replaced by the
// wildcard buffer (plain text areas show the placeholder as nothing).
inline std::u16string ShownText(const touchgfx::TextArea& rText) {
    std::u16string s;
    const touchgfx::Unicode::UnicodeChar* p = rText.getTypedText().getText();
    const auto* pWild = dynamic_cast<const touchgfx::TextAreaWithOneWildcard*>(&rText);
    for (; p != nullptr && *p != 0; ++p) {
        if (*p != touchgfx::TextArea::WILDCARD) {
            s += static_cast<char16_t>(*p);
            continue;
        }
        for (const touchgfx::Unicode::UnicodeChar* w = pWild != nullptr ? pWild->getWildcard() : nullptr; w != nullptr && *w != 0;
             ++w) {
            s += static_cast<char16_t>(*w);
        }
    }
    return s;
}

// Narrow form of a shown text for messages (characters above 0x7F as '?').
inline std::string Narrow(const std::u16string& s) {
    std::string out;
    for (char16_t c : s) {
        out += c < 0x80 ? static_cast<char>(c) : '?';
    }
    return out;
}

// The box of every drawn glyph, relative to the area's own top left corner.
inline std::vector<touchgfx::Rect> GlyphBoxes(const touchgfx::TextArea& rText) {
    std::vector<touchgfx::Rect> boxes;
    const touchgfx::Font* pFont = rText.getTypedText().getFont();
    if (pFont == nullptr) {
        return boxes;
    }
    const int iWidth = rText.getTextWidth();
    int pen = 0;
    switch (rText.getTypedText().getAlignment()) {
        case touchgfx::CENTER:
            pen = (rText.getWidth() - iWidth) >> 1;
            break;
        case touchgfx::RIGHT:
            pen = rText.getWidth() - iWidth;
            break;
        default:
            break;
    }
    for (char16_t c : ShownText(rText)) {
        const touchgfx::GlyphNode* g = pFont->getGlyph(c);
        if (g == nullptr) {
            continue;
        }
        if (g->width > 0 && g->height > 0) {
            boxes.emplace_back(static_cast<int16_t>(pen + g->left), static_cast<int16_t>(pFont->getBaseline() - g->top),
                               static_cast<int16_t>(g->width), static_cast<int16_t>(g->height));
        }
        pen += g->advance;
    }
    return boxes;
}

// The union of the glyph boxes relative to the area (empty for a text without ink).
inline touchgfx::Rect InkBox(const touchgfx::TextArea& rText) {
    int l = 0x7FFF, t = 0x7FFF, r = -0x7FFF, b = -0x7FFF;
    for (const touchgfx::Rect& g : GlyphBoxes(rText)) {
        l = std::min<int>(l, g.x);
        t = std::min<int>(t, g.y);
        r = std::max<int>(r, g.right());
        b = std::max<int>(b, g.bottom());
    }
    if (r < l) {
        return touchgfx::Rect();
    }
    return touchgfx::Rect(static_cast<int16_t>(l), static_cast<int16_t>(t), static_cast<int16_t>(r - l), static_cast<int16_t>(b - t));
}

// The ink box on the display.
inline touchgfx::Rect AbsoluteInkBox(const touchgfx::TextArea& rText) {
    touchgfx::Rect r = InkBox(rText);
    if (!r.isEmpty()) {
        rText.translateRectToAbsolute(r);
    }
    return r;
}

// What cuts the text's ink, or an empty string: the area's edges, the edges of a container
// it lies in, the round display (a glyph box corner farther than 160 px from the centre).
inline std::string InkCut(const touchgfx::TextArea& rText) {
    const touchgfx::Rect ink = InkBox(rText);
    if (ink.isEmpty()) {
        return "";
    }
    if (ink.x < 0 || ink.y < 0 || ink.right() > rText.getWidth() || ink.bottom() > rText.getHeight()) {
        return "its area";
    }
    touchgfx::Rect abs = ink;
    rText.translateRectToAbsolute(abs);
    for (const touchgfx::Drawable* p = rText.getParent(); p != nullptr; p = p->getParent()) {
        const touchgfx::Rect parent = p->getAbsoluteRect();
        if ((abs & parent).width != abs.width || (abs & parent).height != abs.height) {
            return "a container";
        }
    }
    for (const touchgfx::Rect& g : GlyphBoxes(rText)) {
        touchgfx::Rect a = g;
        rText.translateRectToAbsolute(a);
        for (int x : {static_cast<int>(a.x), a.right() - 1}) {
            for (int y : {static_cast<int>(a.y), a.bottom() - 1}) {
                if (std::hypot(x + 0.5 - 160.0, y + 0.5 - 160.0) > 160.0) {
                    return "the round display";
                }
            }
        }
    }
    return "";
}

// Every text area shown on the display under root (visible, with all its containers).
inline void CollectShownTexts(const touchgfx::Drawable& rRoot, std::vector<const touchgfx::TextArea*>& out) {
    if (!rRoot.isVisible()) {
        return;
    }
    if (const auto* pText = dynamic_cast<const touchgfx::TextArea*>(&rRoot)) {
        if (!ShownText(*pText).empty() && pText->getAlpha() > 0) {
            out.push_back(pText);
        }
        return;
    }
    if (const auto* pCon = dynamic_cast<const touchgfx::Container*>(&rRoot)) {
        for (const touchgfx::Drawable* p = pCon->getFirstChild(); p != nullptr; p = p->getNextSibling()) {
            CollectShownTexts(*p, out);
        }
    }
}

// "text" is cut by ... for every shown text under root whose glyphs something cuts.
inline std::vector<std::string> CutTexts(const touchgfx::Drawable& rRoot) {
    std::vector<const touchgfx::TextArea*> texts;
    CollectShownTexts(rRoot, texts);
    std::vector<std::string> faults;
    for (const touchgfx::TextArea* p : texts) {
        const std::string cut = InkCut(*p);
        if (!cut.empty()) {
            faults.push_back("\"" + Narrow(ShownText(*p)) + "\" is cut by " + cut);
        }
    }
    return faults;
}

}  // namespace testsupport
