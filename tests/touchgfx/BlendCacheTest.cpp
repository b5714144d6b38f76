#include <touchgfx/lcd/DisplayBuffer.hpp>

#include <gtest/gtest.h>

#include <vector>

#include "touchgfx/src/BlendCache.hpp"

using namespace touchgfx;

namespace
{
class BlendCacheTest : public ::testing::Test
{
protected:
    BlendCacheTest() : pixels(100 * 100, 0)
    {
        BlendCache::clear();
        DisplayBuffer::set(pixels.data(), 100, 100);
    }
    ~BlendCacheTest() override
    {
        BlendCache::clear();
        DisplayBuffer::set(nullptr, 0, 0);
    }

    // A half-transparent red over the key's area, counted.
    void draw(const BlendCache::Key& key)
    {
        BlendCache::draw(key, [&]() {
            ++blends;
            DisplayBuffer::fillRect(key.area, 0xFF0000, 100);
        });
    }

    // The same blend drawn directly into a copy of the present display.
    std::vector<uint16_t> expected(const BlendCache::Key& key)
    {
        std::vector<uint16_t> copy = pixels;
        DisplayBuffer::set(copy.data(), 100, 100);
        DisplayBuffer::fillRect(key.area, 0xFF0000, 100);
        DisplayBuffer::set(pixels.data(), 100, 100);
        return copy;
    }

    std::vector<uint16_t> pixels;
    int blends = 0;
};

const uint8_t kBitmap[2] = {0, 0};

TEST_F(BlendCacheTest, SameBlendOverSamePixelsIsPutBackOtherwiseDrawn)
{
    const BlendCache::Key key{kBitmap, Rect(10, 20, 80, 60), 0, 0, 255};
    DisplayBuffer::fillRect(DisplayBuffer::rect(), 0x3080C0, 255);
    std::vector<uint16_t> want = expected(key);
    draw(key);
    EXPECT_EQ(1, blends);
    EXPECT_EQ(want, pixels);

    // Same pixels below: the stored result, the blend not run.
    DisplayBuffer::fillRect(DisplayBuffer::rect(), 0x3080C0, 255);
    draw(key);
    EXPECT_EQ(1, blends);
    EXPECT_EQ(want, pixels);

    // Cases that must blend afresh: one pixel below differs (in the area's last row and
    // column), another bitmap, another place of the bitmap, another alpha.
    struct Case
    {
        const char* what;
        BlendCache::Key key;
        bool touchCorner;
    };
    const uint8_t other[2] = {0, 0};
    const Case cases[] = {
        {"pixel below", key, true},
        {"bitmap", BlendCache::Key{other, key.area, 0, 0, 255}, false},
        {"offset", BlendCache::Key{kBitmap, key.area, 1, 0, 255}, false},
        {"alpha", BlendCache::Key{kBitmap, key.area, 0, 0, 254}, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        DisplayBuffer::fillRect(DisplayBuffer::rect(), 0x3080C0, 255);
        if (c.touchCorner)
        {
            *DisplayBuffer::pixelAt(89, 79) = 0x1234;
        }
        want = expected(c.key);
        const int before = blends;
        draw(c.key);
        EXPECT_EQ(before + 1, blends);
        EXPECT_EQ(want, pixels);
    }

    // Forgotten after clear.
    DisplayBuffer::fillRect(DisplayBuffer::rect(), 0x3080C0, 255);
    BlendCache::clear();
    const int before = blends;
    draw(key);
    EXPECT_EQ(before + 1, blends);
}
} // namespace
