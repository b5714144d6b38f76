/*
 * Plain value types shared by the kit: 16-bit ids with an all-ones "invalid" value, alignment and
 * direction codes, a 24-bit colour, an int16_t rectangle with point and rectangle intersection and
 * bounding-box growth, and touch event records. Rect computes edges in int and narrows each result
 * back to int16_t by cast. The event classes only carry data given at construction.
 */
#ifndef TOUCHGFX_HAL_TYPES_HPP
#define TOUCHGFX_HAL_TYPES_HPP

#include <stdint.h>

namespace touchgfx
{
typedef uint16_t BitmapId;
typedef uint16_t TypedTextId;
typedef uint16_t FontId;
typedef uint16_t LanguageId;

// The all-ones value of the 16-bit id type means "no bitmap" or "no text"; a default TypedText
// holds TYPED_TEXT_INVALID.
const BitmapId BITMAP_INVALID = 0xFFFF;
const TypedTextId TYPED_TEXT_INVALID = 0xFFFF;

/** Horizontal placement of a text inside its area. */
typedef uint8_t Alignment;
// 0 to 2, so each fits the 2-bit alignment field of TypedText::TypedTextData.
static const Alignment LEFT = 0;
static const Alignment CENTER = 1;
static const Alignment RIGHT = 2;

/** Writing direction of a text. */
typedef uint8_t TextDirection;
// Both fit the 2-bit direction field of TypedText::TypedTextData.
static const TextDirection TEXT_DIRECTION_LTR = 0;
static const TextDirection TEXT_DIRECTION_RTL = 1;

enum DisplayOrientation
{
    ORIENTATION_LANDSCAPE,
    ORIENTATION_PORTRAIT
};

/** A colour as 24-bit RGB, 0x00RRGGBB; reduced to the display format only when a pixel is written. */
struct colortype
{
    // Bits above 24 are masked off: 0xFF123456 stores 0x123456, so red() gives 0x12, green() 0x34
    // (the cast drops the red byte) and blue() 0x56.
    constexpr colortype(uint32_t rgb = 0) : color(rgb & 0xFFFFFFu) {}
    constexpr operator uint32_t() const { return color; }
    constexpr uint8_t red() const { return static_cast<uint8_t>(color >> 16); }
    constexpr uint8_t green() const { return static_cast<uint8_t>(color >> 8); }
    constexpr uint8_t blue() const { return static_cast<uint8_t>(color); }

    uint32_t color;
};

/** An axis-aligned rectangle: x, y of the top-left corner, width and height. */
class Rect
{
public:
    constexpr Rect() : x(0), y(0), width(0), height(0) {}
    constexpr Rect(int16_t x_, int16_t y_, int16_t w, int16_t h) : x(x_), y(y_), width(w), height(h) {}

    int16_t right() const { return static_cast<int16_t>(x + width); }
    int16_t bottom() const { return static_cast<int16_t>(y + height); }

    // Zero or negative width or height counts as empty.
    bool isEmpty() const { return width <= 0 || height <= 0; }

    bool intersect(int16_t px, int16_t py) const
    {
        // Half-open: the left and top edges are inside, the right and bottom edges outside;
        // Rect(10, 10, 5, 5) holds (14, 14) but not (15, 10).
        return px >= x && py >= y && px < x + width && py < y + height;
    }

    /** The common part of both rectangles (empty when they do not overlap). */
    Rect operator&(const Rect& other) const
    {
        const int l = x > other.x ? x : other.x;
        const int t = y > other.y ? y : other.y;
        const int r = (x + width) < (other.x + other.width) ? (x + width) : (other.x + other.width);
        const int b = (y + height) < (other.y + other.height) ? (y + height) : (other.y + other.height);
        // Rect(0, 0, 10, 10) & Rect(5, 5, 10, 10) gives l = t = 5 and r = b = 10, so Rect(5, 5, 5,
        // 5). Rectangles that only touch (r == l) give Rect(0, 0, 0, 0), not a zero-width
        // rectangle at the contact edge.
        if (r <= l || b <= t)
        {
            return Rect();
        }
        return Rect(static_cast<int16_t>(l), static_cast<int16_t>(t), static_cast<int16_t>(r - l), static_cast<int16_t>(b - t));
    }

    void operator&=(const Rect& other) { *this = *this & other; }

    bool intersect(const Rect& other) const { return !(*this & other).isEmpty(); }

    /** Grows this rectangle to the bounding box of both (an empty one is ignored). */
    void expandToFit(const Rect& other)
    {
        if (other.isEmpty())
        {
            return;
        }
        // An empty rectangle is replaced outright, so its corner does not pull the bounding box
        // towards it.
        if (isEmpty())
        {
            *this = other;
            return;
        }
        // (0, 0, 4, 4) grown by (10, 2, 3, 3): l = 0, t = 0, r = 13, b = 5, giving (0, 0, 13, 5).
        const int l = x < other.x ? x : other.x;
        const int t = y < other.y ? y : other.y;
        const int r = right() > other.right() ? right() : other.right();
        const int b = bottom() > other.bottom() ? bottom() : other.bottom();
        x = static_cast<int16_t>(l);
        y = static_cast<int16_t>(t);
        width = static_cast<int16_t>(r - l);
        height = static_cast<int16_t>(b - t);
    }

    // All four fields are compared, so two empty rectangles at different corners are unequal.
    bool operator==(const Rect& o) const { return x == o.x && y == o.y && width == o.width && height == o.height; }
    bool operator!=(const Rect& o) const { return !(*this == o); }

    int16_t x;
    int16_t y;
    int16_t width;
    int16_t height;
};

/** Touch and gesture events: plain data. */
class ClickEvent
{
public:
    enum ClickEventType
    {
        PRESSED,
        RELEASED,
        CANCEL
    };
    ClickEvent(ClickEventType t = PRESSED, int16_t x_ = 0, int16_t y_ = 0) : type(t), x(x_), y(y_) {}
    ClickEventType getType() const { return type; }
    int16_t getX() const { return x; }
    int16_t getY() const { return y; }

private:
    ClickEventType type;
    int16_t x;
    int16_t y;
};

class GestureEvent
{
public:
    enum GestureEventType
    {
        SWIPE_HORIZONTAL,
        SWIPE_VERTICAL
    };
    GestureEvent(GestureEventType t = SWIPE_HORIZONTAL, int16_t v = 0, int16_t x_ = 0, int16_t y_ = 0) : type(t), velocity(v), x(x_), y(y_) {}
    GestureEventType getType() const { return type; }
    int16_t getVelocity() const { return velocity; }
    int16_t getX() const { return x; }
    int16_t getY() const { return y; }

private:
    GestureEventType type;
    int16_t velocity;
    int16_t x;
    int16_t y;
};

class DragEvent
{
public:
    enum DragEventType
    {
        DRAGGED
    };
    DragEvent(DragEventType t = DRAGGED, int16_t ox = 0, int16_t oy = 0, int16_t nx = 0, int16_t ny = 0) : type(t), oldX(ox), oldY(oy), newX(nx), newY(ny) {}
    DragEventType getType() const { return type; }
    int16_t getOldX() const { return oldX; }
    int16_t getOldY() const { return oldY; }
    int16_t getNewX() const { return newX; }
    int16_t getNewY() const { return newY; }
    // The difference is narrowed to int16_t: oldX 100 and newX 40 give -60.
    int16_t getDeltaX() const { return static_cast<int16_t>(newX - oldX); }
    int16_t getDeltaY() const { return static_cast<int16_t>(newY - oldY); }

private:
    DragEventType type;
    int16_t oldX;
    int16_t oldY;
    int16_t newX;
    int16_t newY;
};
} // namespace touchgfx

#endif
