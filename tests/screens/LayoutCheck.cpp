#include "screens/LayoutCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <set>

#include <touchgfx/Bitmap.hpp>
#include <touchgfx/Font.hpp>
#include <touchgfx/containers/Container.hpp>
#include <touchgfx/widgets/Box.hpp>
#include <touchgfx/widgets/Image.hpp>
#include <touchgfx/widgets/TextArea.hpp>
#include <touchgfx/widgets/TextAreaWithWildcard.hpp>
#include <touchgfx/widgets/canvas/Circle.hpp>

namespace screens {

namespace {

using touchgfx::Rect;

const Rect c_display(0, 0, 320, 320);

enum class Kind { Text, Icon, Backdrop, Drawing };

// One visible drawable of interest with its ink: the display pixels it colours (coverage
// above zero), and for a backdrop the coverage of each.
struct Item {
    Kind m_kind;
    std::string m_name;
    Rect m_clip;                         // area within every ancestor and the display
    std::vector<Rect> m_glyphs;          // texts: glyph boxes on the display
    std::vector<uint32_t> m_aInk;        // y * 320 + x of each coloured pixel, inside the clip
    std::vector<uint8_t> m_aCoverage;    // backdrops: coverage of each pixel of m_aInk
    Rect m_bounds;
    bool m_bImage = false;
};

uint32_t Key(int x, int y) {
    return static_cast<uint32_t>(y * 320 + x);
}

std::string Utf8(const std::vector<touchgfx::Unicode::UnicodeChar>& text) {
    std::string s;
    for (touchgfx::Unicode::UnicodeChar c : text) {
        if (c < 0x80) {
            s += static_cast<char>(c);
        } else if (c < 0x800) {
            s += static_cast<char>(0xC0 | (c >> 6));
            s += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            s += static_cast<char>(0xE0 | (c >> 12));
            s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            s += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return s;
}

std::string RectText(const Rect& r) {
    char ac[64];
    std::snprintf(ac, sizeof ac, "(%d,%d %dx%d)", r.x, r.y, r.width, r.height);
    return ac;
}

// The characters a text area shows, placeholder replaced as its draw does.
std::vector<touchgfx::Unicode::UnicodeChar> ShownText(const touchgfx::TextArea& t) {
    std::vector<touchgfx::Unicode::UnicodeChar> v;
    const touchgfx::Unicode::UnicodeChar* p = t.getTypedText().getText();
    const auto* pWild = dynamic_cast<const touchgfx::TextAreaWithOneWildcard*>(&t);
    for (; p != nullptr && *p != 0; ++p) {
        if (*p != touchgfx::TextArea::WILDCARD) {
            v.push_back(*p);
            continue;
        }
        for (const touchgfx::Unicode::UnicodeChar* w = pWild != nullptr ? pWild->getWildcard() : nullptr;
             w != nullptr && *w != 0; ++w) {
            v.push_back(*w);
        }
    }
    return v;
}

bool TextItem(const touchgfx::TextArea& t, const Rect& abs, Item& item) {
    const touchgfx::Font* pFont = t.getTypedText().getFont();
    const std::vector<touchgfx::Unicode::UnicodeChar> text = ShownText(t);
    if (pFont == nullptr || t.getAlpha() == 0 || text.empty()) {
        return false;
    }
    const int iWidth = t.getTextWidth();
    int iPen = 0;
    if (t.getTypedText().getAlignment() == touchgfx::CENTER) {
        iPen = (abs.width - iWidth) >> 1;
    } else if (t.getTypedText().getAlignment() == touchgfx::RIGHT) {
        iPen = abs.width - iWidth;
    }
    const int iBaseline = abs.y + pFont->getBaseline();
    for (touchgfx::Unicode::UnicodeChar c : text) {
        const touchgfx::GlyphNode* g = pFont->getGlyph(c);
        if (g == nullptr) {
            continue;
        }
        const int gx = abs.x + iPen + g->left;
        const int gy = iBaseline - g->top;
        iPen += g->advance;
        const uint8_t* data = pFont->getPixelData(g);
        const int stride = (g->width + 1) / 2;
        Rect ink;
        for (int y = 0; y < g->height; ++y) {
            for (int x = 0; x < g->width; ++x) {
                if (((data[y * stride + (x >> 1)] >> ((x & 1) * 4)) & 0x0F) == 0) {
                    continue;
                }
                ink.expandToFit(Rect(static_cast<int16_t>(gx + x), static_cast<int16_t>(gy + y), 1, 1));
                if (item.m_clip.intersect(static_cast<int16_t>(gx + x), static_cast<int16_t>(gy + y))) {
                    item.m_aInk.push_back(Key(gx + x, gy + y));
                }
            }
        }
        if (!ink.isEmpty()) {
            item.m_glyphs.push_back(ink);
        }
    }
    item.m_kind = Kind::Text;
    item.m_name = "text \"" + Utf8(text) + "\" " + RectText(abs);
    return !item.m_glyphs.empty();
}

bool ImageItem(const touchgfx::Image& img, const Rect& abs, Item& item) {
    const touchgfx::Bitmap::BitmapData* pData = img.getBitmap().getData();
    if (pData == nullptr || img.getAlpha() == 0) {
        return false;
    }
    Rect bounds;
    for (int y = 0; y < pData->height; ++y) {
        for (int x = 0; x < pData->width; ++x) {
            const uint8_t a = touchgfx::Bitmap::alpha(*pData, x, y);
            if (a == 0) {
                continue;
            }
            bounds.expandToFit(Rect(static_cast<int16_t>(x), static_cast<int16_t>(y), 1, 1));
            const int dx = abs.x + x;
            const int dy = abs.y + y;
            if (item.m_clip.intersect(static_cast<int16_t>(dx), static_cast<int16_t>(dy))) {
                item.m_aInk.push_back(Key(dx, dy));
                item.m_aCoverage.push_back(static_cast<uint8_t>((a * img.getAlpha() + 127) / 255));
            }
        }
    }
    if (item.m_aInk.empty()) {
        return false;
    }
    item.m_bImage = true;
    item.m_kind = bounds.width <= c_iIconSize && bounds.height <= c_iIconSize ? Kind::Icon : Kind::Backdrop;
    item.m_name = "image " + std::to_string(img.getBitmapId()) + " " + RectText(abs);
    return true;
}

bool BoxItem(const touchgfx::Box& box, Item& item) {
    if (box.getAlpha() == 0 || item.m_clip.isEmpty()) {
        return false;
    }
    const Rect& r = item.m_clip;
    for (int y = r.y; y < r.bottom(); ++y) {
        for (int x = r.x; x < r.right(); ++x) {
            item.m_aInk.push_back(Key(x, y));
            item.m_aCoverage.push_back(box.getAlpha());
        }
    }
    item.m_kind = Kind::Backdrop;
    item.m_name = "box " + RectText(r);
    return true;
}

// The pixels a ring, arc or disc may colour: those whose square reaches into it (the drawn
// edges are anti-aliased, so a pixel it only grazes counts as well). Round caps stand out
// half the line width past each end of an arc.
bool CircleItem(const touchgfx::Circle& c, const Rect& abs, Item& item) {
    if (c.getPainter() == nullptr || c.getAlpha() == 0 || item.m_clip.isEmpty()) {
        return false;
    }
    const double dHalfDiagonal = std::sqrt(0.5);
    const double dHalfWidth = c.getLineWidth() / 2.0;
    const double dInner = c.getLineWidth() > 0 ? c.getRadius() - dHalfWidth - dHalfDiagonal : -1.0;
    const double dOuter = c.getRadius() + dHalfWidth + dHalfDiagonal;
    const double dSpan = c.getArcEnd() - c.getArcStart();
    const bool bFull = std::fabs(dSpan) >= 360.0;
    const double dFrom = std::min<double>(c.getArcStart(), c.getArcEnd());
    const double dReach = c.getRadius() > 0 ? (dHalfWidth + dHalfDiagonal) / c.getRadius() * 180.0 / M_PI : 360.0;
    const Rect& r = item.m_clip;
    for (int y = r.y; y < r.bottom(); ++y) {
        for (int x = r.x; x < r.right(); ++x) {
            const double dx = x + 0.5 - abs.x - c.getCenterX();
            const double dy = y + 0.5 - abs.y - c.getCenterY();
            const double d = std::hypot(dx, dy);
            if (d < dInner || d > dOuter) {
                continue;
            }
            // Degrees clockwise from 12 o'clock, taken into the arc's turn.
            const double dAngle = std::fmod(std::atan2(dx, -dy) * 180.0 / M_PI - dFrom + 720.0 + dReach, 360.0) - dReach;
            if (bFull || dAngle <= std::fabs(dSpan) + dReach) {
                item.m_aInk.push_back(Key(x, y));
            }
        }
    }
    item.m_kind = Kind::Drawing;
    item.m_name = "circle " + RectText(abs);
    return !item.m_aInk.empty();
}

void Collect(const touchgfx::Drawable& d, const Rect& clip, std::vector<Item>& items) {
    if (!d.isVisible()) {
        return;
    }
    const Rect abs = d.getAbsoluteRect();
    Item item;
    item.m_clip = abs & clip;
    if (const auto* pContainer = dynamic_cast<const touchgfx::Container*>(&d)) {
        for (const touchgfx::Drawable* p = pContainer->getFirstChild(); p != nullptr; p = p->getNextSibling()) {
            Collect(*p, item.m_clip, items);
        }
        return;
    }
    bool bUse = false;
    if (const auto* pText = dynamic_cast<const touchgfx::TextArea*>(&d)) {
        bUse = TextItem(*pText, abs, item);
    } else if (const auto* pImage = dynamic_cast<const touchgfx::Image*>(&d)) {
        bUse = ImageItem(*pImage, abs, item);
    } else if (const auto* pBox = dynamic_cast<const touchgfx::Box*>(&d)) {
        bUse = BoxItem(*pBox, item);
    } else if (const auto* pCircle = dynamic_cast<const touchgfx::Circle*>(&d)) {
        bUse = CircleItem(*pCircle, abs, item);
    }
    if (bUse) {
        std::sort(item.m_aInk.begin(), item.m_aInk.end());
        for (uint32_t k : item.m_aInk) {
            item.m_bounds.expandToFit(Rect(static_cast<int16_t>(k % 320), static_cast<int16_t>(k / 320), 1, 1));
        }
        items.push_back(std::move(item));
    }
}

bool Shares(const Item& a, const Item& b) {
    if (!a.m_bounds.intersect(b.m_bounds)) {
        return false;
    }
    std::vector<uint32_t> common;
    std::set_intersection(a.m_aInk.begin(), a.m_aInk.end(), b.m_aInk.begin(), b.m_aInk.end(),
                          std::back_inserter(common));
    return !common.empty();
}

// Coverage by backdrop b at each ink pixel of a (0 where b does not reach).
std::vector<uint8_t> CoverageOver(const Item& a, const Item& b) {
    std::vector<uint8_t> cover(a.m_aInk.size(), 0);
    if (!a.m_bounds.intersect(b.m_bounds)) {
        return cover;
    }
    // Backdrops keep their pixels sorted with the coverage beside each (SortBackdrop).
    for (size_t i = 0; i < a.m_aInk.size(); ++i) {
        const auto it = std::lower_bound(b.m_aInk.begin(), b.m_aInk.end(), a.m_aInk[i]);
        if (it != b.m_aInk.end() && *it == a.m_aInk[i]) {
            cover[i] = b.m_aCoverage[static_cast<size_t>(it - b.m_aInk.begin())];
        }
    }
    return cover;
}

// Backdrops keep their coverage next to each sorted pixel.
void SortBackdrop(Item& item) {
    std::vector<std::pair<uint32_t, uint8_t>> v;
    for (size_t i = 0; i < item.m_aInk.size(); ++i) {
        v.emplace_back(item.m_aInk[i], item.m_aCoverage[i]);
    }
    std::sort(v.begin(), v.end());
    for (size_t i = 0; i < v.size(); ++i) {
        item.m_aInk[i] = v[i].first;
        item.m_aCoverage[i] = v[i].second;
    }
}

// The ink of a text or icon with the ring of pixels around it.
Item Dilated(const Item& item) {
    Item ring;
    for (uint32_t k : item.m_aInk) {
        const int x = static_cast<int>(k % 320);
        const int y = static_cast<int>(k / 320);
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                if (c_display.intersect(static_cast<int16_t>(x + dx), static_cast<int16_t>(y + dy))) {
                    ring.m_aInk.push_back(Key(x + dx, y + dy));
                }
            }
        }
    }
    std::sort(ring.m_aInk.begin(), ring.m_aInk.end());
    ring.m_aInk.erase(std::unique(ring.m_aInk.begin(), ring.m_aInk.end()), ring.m_aInk.end());
    for (uint32_t k : ring.m_aInk) {
        ring.m_bounds.expandToFit(Rect(static_cast<int16_t>(k % 320), static_cast<int16_t>(k / 320), 1, 1));
    }
    return ring;
}

// True when a backdrop drawn after item iAfter covers the pixel solidly.
bool SolidAfter(const std::vector<Item>& items, size_t iAfter, uint32_t uiPixel) {
    for (size_t j = iAfter + 1; j < items.size(); ++j) {
        const Item& b = items[j];
        if (b.m_kind != Kind::Backdrop) {
            continue;
        }
        const auto it = std::lower_bound(b.m_aInk.begin(), b.m_aInk.end(), uiPixel);
        if (it != b.m_aInk.end() && *it == uiPixel && b.m_aCoverage[static_cast<size_t>(it - b.m_aInk.begin())] == 255) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::string Finding::ToString() const {
    return m_kind + ": " + m_first + (m_second.empty() ? "" : " / " + m_second) + " at " + RectText(m_where);
}

std::vector<Finding> CheckLayout(const touchgfx::Drawable& root) {
    std::vector<Item> items;
    Collect(root, c_display, items);
    for (Item& item : items) {
        if (!item.m_aCoverage.empty()) {
            SortBackdrop(item);
        }
    }

    std::vector<Finding> findings;
    // Glyphs cut by the text's area or an ancestor.
    for (const Item& item : items) {
        if (item.m_kind != Kind::Text) {
            continue;
        }
        for (const Rect& g : item.m_glyphs) {
            if ((g & item.m_clip) != g) {
                findings.push_back({"cut", item.m_name, "area " + RectText(item.m_clip), g});
                break;
            }
        }
    }

    // Texts and icons hidden in part by a backdrop drawn later; those hidden whole drop out.
    std::vector<bool> hidden(items.size(), false);
    for (size_t i = 0; i < items.size(); ++i) {
        const Item& a = items[i];
        if (a.m_kind == Kind::Backdrop || a.m_kind == Kind::Drawing) {
            continue;
        }
        std::vector<uint8_t> opaque(a.m_aInk.size(), 0);
        std::vector<uint8_t> partial(a.m_aInk.size(), 0);
        std::string cover;
        for (size_t j = i + 1; j < items.size(); ++j) {
            if (items[j].m_kind != Kind::Backdrop) {
                continue;
            }
            const std::vector<uint8_t> c = CoverageOver(a, items[j]);
            for (size_t k = 0; k < c.size(); ++k) {
                if (c[k] == 255) {
                    opaque[k] = 1;
                } else if (c[k] != 0) {
                    partial[k] = 1;
                }
                if (c[k] != 0 && cover.empty()) {
                    cover = items[j].m_name;
                }
            }
        }
        size_t nOpaque = 0;
        size_t nFree = 0;
        for (size_t k = 0; k < a.m_aInk.size(); ++k) {
            nOpaque += opaque[k];
            nFree += (opaque[k] == 0 && partial[k] == 0) ? 1 : 0;
        }
        if (nOpaque == a.m_aInk.size()) {
            hidden[i] = true;
        } else if (nFree != a.m_aInk.size()) {
            findings.push_back({"covered", a.m_name, cover, a.m_bounds});
        }
    }

    // Texts that sit on the edge of a backdrop image: each pixel of the ink and of the ring
    // around it lies on the last backdrop drawn before the text that is solid there (or on
    // none); a text whose pixels lie on more than one, one of them an image, sits on an edge.
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i].m_kind != Kind::Text || hidden[i]) {
            continue;
        }
        const Item ring = Dilated(items[i]);
        std::vector<int> under(ring.m_aInk.size(), -1);
        size_t nOpen = under.size();
        for (size_t j = i; j-- > 0 && nOpen != 0;) {
            if (items[j].m_kind != Kind::Backdrop) {
                continue;
            }
            const std::vector<uint8_t> c = CoverageOver(ring, items[j]);
            for (size_t k = 0; k < c.size(); ++k) {
                if (under[k] < 0 && c[k] >= 128) {
                    under[k] = static_cast<int>(j);
                    --nOpen;
                }
            }
        }
        const std::set<int> backdrops(under.begin(), under.end());
        int iImage = -1;
        for (int j : backdrops) {
            iImage = (j >= 0 && items[static_cast<size_t>(j)].m_bImage) ? j : iImage;
        }
        if (backdrops.size() > 1 && iImage >= 0) {
            findings.push_back({"edge", items[i].m_name, items[static_cast<size_t>(iImage)].m_name, items[i].m_bounds});
        }
    }

    // Visible texts and icons that share a pixel; a text and an icon, or two icons, may not
    // even touch (an i-dot that touches an icon above it reads as part of the icon).
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i].m_kind == Kind::Backdrop || items[i].m_kind == Kind::Drawing || hidden[i]) {
            continue;
        }
        const Item ring = Dilated(items[i]);
        for (size_t j = i + 1; j < items.size(); ++j) {
            const bool bTexts = items[i].m_kind == Kind::Text && items[j].m_kind == Kind::Text;
            if (items[j].m_kind == Kind::Backdrop || items[j].m_kind == Kind::Drawing || hidden[j] ||
                !Shares(bTexts ? items[i] : ring, items[j])) {
                continue;
            }
            findings.push_back({"overlap", items[i].m_name, items[j].m_name, ring.m_bounds & items[j].m_bounds});
        }
    }

    // Visible texts that touch a canvas drawing (a value running into an arc or a ring) where
    // no solid backdrop drawn after the earlier of the two lies over both.
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i].m_kind != Kind::Text || hidden[i]) {
            continue;
        }
        const Item ring = Dilated(items[i]);
        for (size_t j = 0; j < items.size(); ++j) {
            if (items[j].m_kind != Kind::Drawing || !ring.m_bounds.intersect(items[j].m_bounds)) {
                continue;
            }
            std::vector<uint32_t> common;
            std::set_intersection(ring.m_aInk.begin(), ring.m_aInk.end(), items[j].m_aInk.begin(),
                                  items[j].m_aInk.end(), std::back_inserter(common));
            Rect where;
            for (uint32_t k : common) {
                if (!SolidAfter(items, std::min(i, j), k)) {
                    where.expandToFit(Rect(static_cast<int16_t>(k % 320), static_cast<int16_t>(k / 320), 1, 1));
                }
            }
            if (!where.isEmpty()) {
                findings.push_back({"overlap", items[i].m_name, items[j].m_name, where});
            }
        }
    }
    return findings;
}

}  // namespace screens
