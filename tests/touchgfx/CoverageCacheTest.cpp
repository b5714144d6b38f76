// Kept coverage of canvas outlines: recognised only by the whole outline, offset and frame,
// painted again exactly as the rasteriser paints it, in any part and in any colour.
#include <touchgfx/lcd/DisplayBuffer.hpp>
#include <touchgfx/widgets/canvas/Circle.hpp>
#include <touchgfx/widgets/canvas/PainterRGB565.hpp>
#include <touchgfx/widgets/canvas/Shape.hpp>

#include <gtest/gtest.h>

#include <math.h>

#include <random>
#include <vector>

#include "touchgfx/src/CoverageCache.hpp"
#include "touchgfx/src/Rasterizer.hpp"

using namespace touchgfx;

namespace
{
const int SIZE = 96;

// A ring with its outline open to the test.
class OpenCircle : public Circle
{
public:
    using Circle::buildOutline;
};

// Drawn over a pattern (so that every blend shows), into a SIZE x SIZE display.
class CoverageCacheTest : public ::testing::Test
{
protected:
    CoverageCacheTest() : pixels(SIZE * SIZE)
    {
        // The cache is shared between tests, so clearing it here makes every test start with
        // nothing kept; otherwise coverage kept by an earlier test could be found on the very
        // first draw.
        CoverageCache::shared().clear();
        // The display writes straight into this vector, which is never resized, so the pointer
        // stays valid until the destructor unsets it.
        DisplayBuffer::set(pixels.data(), SIZE, SIZE);
        // The ring's frame spans absolute (4, 6) to (92, 92), inside the 96 x 96 display; the
        // fractional centre, radius and width leave partly covered pixels on every edge.
        ring.setPosition(4, 6, 88, 86);
        ring.setCenter(44.25f, 42.5f);
        ring.setRadius(30.3f);
        ring.setLineWidth(3.5f);
        ring.setPainter(painter);
    }
    ~CoverageCacheTest() override
    {
        CoverageCache::shared().clear();
        // Unsetting the display keeps later code from writing into this fixture's vector after it
        // is freed.
        DisplayBuffer::set(nullptr, 0, 0);
    }

    void background()
    {
        for (int i = 0; i < SIZE * SIZE; ++i)
        {
            // Each pixel gets a value from its index and pattern, so neighbours differ and a blend
            // made over the wrong pixel below shows up; a non-zero pattern gives a different
            // background.
            pixels[i] = static_cast<uint16_t>((i + pattern) * 2654435761u >> 7);
        }
    }

    // The ring drawn through the widget (and the shared cache) in the part given.
    std::vector<uint16_t> drawn(const Rect& part)
    {
        // Repainting first keeps earlier draws from showing through; the returned copy survives
        // the next background() call.
        background();
        ring.draw(part);
        return pixels;
    }

    // The ring rasterised directly, all of it.
    std::vector<uint16_t> direct()
    {
        Outline outline;
        ring.buildOutline(outline);
        background();
        // The widget's absolute frame clipped to the display is passed as both rectangles, with
        // the ring's position as the offset.
        const Rect frame = ring.getAbsoluteRect() & Rect(0, 0, SIZE, SIZE);
        Rasterizer().fill(outline, static_cast<float>(ring.getX()), static_cast<float>(ring.getY()), frame, frame, painter,
                          ring.getAlpha());
        return pixels;
    }

    // Pixels that differ from whole inside the widget's part and from the background outside.
    int differing(const std::vector<uint16_t>& drawnPixels, const std::vector<uint16_t>& whole, const Rect& part)
    {
        // The part is in widget coordinates; adding the position moves it to the display, e.g.
        // part (0, 0, 44, 43) on the ring at (4, 6) becomes (4, 6, 44, 43).
        Rect abs = part;
        abs.x = static_cast<int16_t>(abs.x + ring.getX());
        abs.y = static_cast<int16_t>(abs.y + ring.getY());
        // Reloading the background makes pixels the expected value outside the part; it also
        // overwrites pixels, so drawnPixels has to be a copy, as drawn() and direct() return.
        background();
        int n = 0;
        for (int y = 0; y < SIZE; ++y)
        {
            for (int x = 0; x < SIZE; ++x)
            {
                const int i = y * SIZE + x;
                // Inside the absolute part a pixel must equal the reference, and outside it the
                // untouched background.
                n += drawnPixels[i] != (abs.intersect(static_cast<int16_t>(x), static_cast<int16_t>(y)) ? whole[i] : pixels[i]) ? 1 : 0;
            }
        }
        return n;
    }

    std::vector<uint16_t> pixels;
    unsigned pattern = 0;
    // Alpha 200 makes even fully covered pixels a blend, so a wrong pixel below changes the
    // result.
    PainterRGB565 painter{0x30C0F0, 200};
    OpenCircle ring;
};

TEST_F(CoverageCacheTest, WholeThenPartsThenChangedThenBackMatchTheRasteriser)
{
    const Rect whole(0, 0, ring.getWidth(), ring.getHeight());
    // The parts cover the whole frame, both halves, a one-pixel row and column, and corners that
    // stick out beyond the frame.
    std::vector<Rect> parts = {whole, Rect(0, 0, 44, 43), Rect(44, 43, 44, 43), Rect(0, 40, 88, 1), Rect(30, 0, 1, 86),
                               Rect(-5, -5, 20, 20), Rect(80, 70, 30, 30)};
    std::mt19937 random(7);
    // Positions from -10 to 90 let random parts fall partly or wholly outside the 88 x 86 frame;
    // the fixed seed keeps the parts the same on every run.
    std::uniform_int_distribution<int> pos(-10, 90);
    std::uniform_int_distribution<int> size(1, 60);
    for (int i = 0; i < 40; ++i)
    {
        parts.push_back(Rect(static_cast<int16_t>(pos(random)), static_cast<int16_t>(pos(random)), static_cast<int16_t>(size(random)),
                             static_cast<int16_t>(size(random))));
    }
    const std::vector<uint16_t> wide = direct();
    // First sighting, second (kept now), and every part from the kept coverage.
    for (int pass = 0; pass < 2; ++pass)
    {
        // The first draw finds nothing kept and the second keeps the coverage, so both the plain
        // and the kept path are compared with the rasteriser.
        EXPECT_EQ(0, differing(drawn(whole), wide, whole)) << "pass " << pass;
    }
    for (const Rect& part : parts)
    {
        EXPECT_EQ(0, differing(drawn(part), wide, part)) << part.x << ", " << part.y << ", " << part.width << " x " << part.height;
    }

    // A new radius gives a new outline, so the old coverage must not be used.
    ring.setRadius(31.0f);
    const std::vector<uint16_t> wider = direct();
    // Checking that the two radii differ by more than 100 pixels shows that a stale coverage would
    // be caught by the loop that follows.
    EXPECT_GT(differing(wider, wide, whole), 100);
    for (const Rect& part : parts)
    {
        EXPECT_EQ(0, differing(drawn(part), wider, part)) << part.x << ", " << part.y << ", " << part.width << " x " << part.height;
    }

    // Back to the first outline: whatever the cache now holds, every part must again match the
    // first reference.
    ring.setRadius(30.3f);
    for (const Rect& part : parts)
    {
        EXPECT_EQ(0, differing(drawn(part), wide, part)) << part.x << ", " << part.y << ", " << part.width << " x " << part.height;
    }
}

TEST_F(CoverageCacheTest, KeptCoverageTakesThePainterAndAlphaOfTheDraw)
{
    const Rect whole(0, 0, ring.getWidth(), ring.getHeight());
    // Two draws get the coverage kept before the colours and alphas change.
    drawn(whole);
    drawn(whole);
    const struct
    {
        uint32_t color;
        uint8_t painterAlpha;
        uint8_t widgetAlpha;
    } cases[] = {{0xFF0000, 255, 255}, {0x00FF80, 255, 90}, {0x123456, 77, 255}, {0xFFFFFF, 128, 200}};
    for (const auto& c : cases)
    {
        painter.setColor(c.color);
        painter.setAlpha(c.painterAlpha);
        ring.setAlpha(c.widgetAlpha);
        // drawn() and direct() each repaint the background and return a copy, so the order in
        // which the arguments are evaluated does not matter.
        EXPECT_EQ(0, differing(drawn(whole), direct(), whole)) << std::hex << c.color;
    }
}

TEST_F(CoverageCacheTest, StoredBlendsFollowThePixelsBelowAndThePainter)
{
    const Rect whole(0, 0, ring.getWidth(), ring.getHeight());
    // Over a background that changes now and then, in a part now and then.
    for (int frame = 0; frame < 12; ++frame)
    {
        // The background changes on frames 2, 5, 8 and 11, and a part is drawn on frames 3, 7 and
        // 11, so frame 11 has both.
        pattern = frame % 3 == 2 ? frame : 0;
        const Rect part = frame % 4 == 3 ? Rect(10, 5, 50, 30) : whole;
        EXPECT_EQ(0, differing(drawn(part), direct(), part)) << "frame " << frame;
    }

    // Two rings of one outline in two colours, drawn in turn.
    pattern = 0;
    OpenCircle twin;
    // The twin copies the ring's geometry, so both build the same outline at the same place, and
    // only the painter differs.
    twin.setPosition(ring.getX(), ring.getY(), ring.getWidth(), ring.getHeight());
    twin.setCenter(ring.getCenterX(), ring.getCenterY());
    twin.setRadius(ring.getRadius());
    twin.setLineWidth(ring.getLineWidth());
    PainterRGB565 other(0xF08010, 255);
    twin.setPainter(other);
    for (int frame = 0; frame < 4; ++frame)
    {
        EXPECT_EQ(0, differing(drawn(whole), direct(), whole)) << "frame " << frame;
        background();
        twin.draw(whole);
        const std::vector<uint16_t> twinDrawn = pixels;
        background();
        Outline outline;
        twin.buildOutline(outline);
        // The twin lies wholly inside the display, so its absolute rect needs no clipping here.
        Rasterizer().fill(outline, static_cast<float>(twin.getX()), static_cast<float>(twin.getY()), twin.getAbsoluteRect(),
                          twin.getAbsoluteRect(), other, 255);
        const std::vector<uint16_t> twinDirect = pixels;
        // differing() places the part by the ring's position, which is also the twin's.
        EXPECT_EQ(0, differing(twinDrawn, twinDirect, whole)) << "frame " << frame;
    }
}

TEST_F(CoverageCacheTest, MovedOrResizedWidgetIsRasterisedAfresh)
{
    const Rect whole(0, 0, ring.getWidth(), ring.getHeight());
    drawn(whole);
    drawn(whole);
    // A shift of one pixel changes the offset, so the test expects the moved ring to be drawn
    // afresh.
    ring.setXY(5, 6);
    EXPECT_EQ(0, differing(drawn(whole), direct(), whole));
    // Same place, the frame cut by the display.
    ring.setXY(20, 6);
    EXPECT_EQ(0, differing(drawn(whole), direct(), whole));
    EXPECT_EQ(0, differing(drawn(whole), direct(), whole));
    // Same place and outline, a narrower frame.
    ring.setWidth(60);
    const Rect narrower(0, 0, ring.getWidth(), ring.getHeight());
    EXPECT_EQ(0, differing(drawn(narrower), direct(), narrower));
    EXPECT_EQ(0, differing(drawn(narrower), direct(), narrower));
}

// The cache alone, with outlines of its own.
class CoverageCacheKeyTest : public ::testing::Test
{
protected:
    CoverageCacheKeyTest()
    {
        // There are two contours of three points each, so index 4 is the point (12, 10).
        outline.moveTo(2.0f, 3.0f);
        outline.lineTo(40.5f, 7.25f);
        outline.lineTo(30.0f, 41.0f);
        outline.moveTo(10.0f, 10.0f);
        outline.lineTo(12.0f, 10.0f);
        outline.lineTo(11.0f, 14.0f);
    }

    // All the key tests use offset (1, 2) and a 50 x 50 frame unless they pass others.
    const CoverageRuns* find(const Outline& o, float x = 1.0f, float y = 2.0f, const Rect& frame = Rect(0, 0, 50, 50))
    {
        return cache.find(o, x, y, frame, rasterizer);
    }

    CoverageCache cache;
    Rasterizer rasterizer;
    Outline outline;
};

TEST_F(CoverageCacheKeyTest, KeptFromTheSecondSightingOn)
{
    // The first sighting returns nothing, the second returns the kept runs, and the third returns
    // the same pointer.
    EXPECT_EQ(nullptr, find(outline));
    const CoverageRuns* kept = find(outline);
    ASSERT_NE(nullptr, kept);
    EXPECT_FALSE(kept->empty());
    EXPECT_EQ(kept, find(outline));
    EXPECT_GT(cache.bytes(), 0u);
    cache.clear();
    EXPECT_EQ(nullptr, find(outline));
    EXPECT_EQ(0u, cache.bytes());
}

TEST_F(CoverageCacheKeyTest, AnythingDifferentIsNotTakenFromTheCache)
{
    find(outline);
    ASSERT_NE(nullptr, find(outline));

    Outline point = outline;
    // nextafterf moves y by the smallest float step towards 20, the least change an outline can
    // take.
    point.points[4].y = nextafterf(point.points[4].y, 20.0f);
    Outline contours = outline;
    contours.contourStarts[1] = 2;
    Outline longer = outline;
    longer.lineTo(11.0f, 14.0f);
    Outline negativeZero = outline;
    // -0.0 and 0.0 compare equal as floats; negativeZero is sighted once here, so a positiveZero
    // treated as the same key would be returned on the next line.
    negativeZero.points.push_back(Outline::Point{-0.0f, 0.0f});
    Outline positiveZero = outline;
    positiveZero.points.push_back(Outline::Point{0.0f, 0.0f});
    find(negativeZero);

    EXPECT_EQ(nullptr, find(point));
    EXPECT_EQ(nullptr, find(contours));
    EXPECT_EQ(nullptr, find(longer));
    EXPECT_EQ(nullptr, find(positiveZero));
    // The same outline under a different x offset, a negative y offset or a frame one row shorter
    // must not match.
    EXPECT_EQ(nullptr, find(outline, 1.5f));
    EXPECT_EQ(nullptr, find(outline, 1.0f, -2.0f));
    EXPECT_EQ(nullptr, find(outline, 1.0f, 2.0f, Rect(0, 0, 50, 49)));
    // The original is still kept.
    EXPECT_NE(nullptr, find(outline));
}

TEST_F(CoverageCacheKeyTest, MovingShapesDoNotPushOutWhatIsKept)
{
    find(outline);
    ASSERT_NE(nullptr, find(outline));
    for (int i = 0; i < 10 * CoverageCache::CANDIDATES; ++i)
    {
        Outline moved = outline;
        // Each copy moves by a different multiple of 0.125, so every one is a first sighting.
        moved.points[0].x += static_cast<float>(i + 1) * 0.125f;
        EXPECT_EQ(nullptr, find(moved));
    }
    EXPECT_NE(nullptr, find(outline));
}

TEST_F(CoverageCacheKeyTest, MoreOutlinesInUseThanPlacesKeepThoseKeptAndDrawTheRestDirectly)
{
    // Drawn over and over in turn: the first KEPT are kept for good, the others never push
    // them out (which would rasterise whole frames at every draw).
    std::vector<Outline> shapes(CoverageCache::KEPT + 8, outline);
    for (size_t i = 0; i < shapes.size(); ++i)
    {
        // The shift of i makes every copy distinct, and copy 0 is the outline itself.
        shapes[i].points[0].x += static_cast<float>(i);
    }
    for (int round = 0; round < 6; ++round)
    {
        for (size_t i = 0; i < shapes.size(); ++i)
        {
            const bool kept = find(shapes[i]) != nullptr;
            // Round 0 is every shape's first sighting, so none is kept; after that only the first
            // KEPT are kept.
            EXPECT_EQ(round > 0 && i < static_cast<size_t>(CoverageCache::KEPT), kept) << "round " << round << " shape " << i;
        }
    }
    // Once the first ones are no longer drawn, the others take their places.
    for (int round = 0; round < 6; ++round)
    {
        // Only the shapes that were never kept are drawn now.
        for (size_t i = CoverageCache::KEPT; i < shapes.size(); ++i)
        {
            find(shapes[i]);
        }
    }
    for (size_t i = CoverageCache::KEPT; i < shapes.size(); ++i)
    {
        EXPECT_NE(nullptr, find(shapes[i])) << i;
    }
}

TEST_F(CoverageCacheKeyTest, LeastRecentlyUsedGivesWayAndMemoryStaysBounded)
{
    const size_t bound = 10000;
    // The constructor argument bounds the bytes the cache may hold.
    CoverageCache small(bound);
    const Rect frame(0, 0, 200, 200);
    std::vector<Outline> discs(CoverageCache::KEPT + 4);
    for (size_t i = 0; i < discs.size(); ++i)
    {
        // The radius grows with i, so each disc is a new key with more coverage than the last.
        discs[i].circle(100.0f, 100.0f, 20.0f + static_cast<float>(i), true);
        small.find(discs[i], 0.0f, 0.0f, frame, rasterizer);
        ASSERT_NE(nullptr, small.find(discs[i], 0.0f, 0.0f, frame, rasterizer)) << i;
        EXPECT_LE(small.bytes(), bound);
    }
    // The most recent are kept, the oldest gave way.
    EXPECT_NE(nullptr, small.find(discs.back(), 0.0f, 0.0f, frame, rasterizer));
    EXPECT_NE(nullptr, small.find(discs[discs.size() - 2], 0.0f, 0.0f, frame, rasterizer));
    EXPECT_EQ(nullptr, small.find(discs[0], 0.0f, 0.0f, frame, rasterizer));

    // Coverage larger than the bound alone is drawn directly, never kept.
    Outline huge;
    // Four circles about one centre reach radius 99.5, so the runs cover nearly the whole 200 x
    // 200 frame.
    huge.circle(100.0f, 100.0f, 99.5f, true);
    huge.circle(100.0f, 100.0f, 97.0f, false);
    huge.circle(100.0f, 100.0f, 80.0f, true);
    huge.circle(100.0f, 100.0f, 78.0f, false);
    small.find(huge, 0.0f, 0.0f, frame, rasterizer);
    EXPECT_EQ(nullptr, small.find(huge, 0.0f, 0.0f, frame, rasterizer));
    EXPECT_EQ(nullptr, small.find(huge, 0.0f, 0.0f, frame, rasterizer));
    EXPECT_LE(small.bytes(), bound);
    // Refusing the huge outline must not have pushed out the most recent disc.
    EXPECT_NE(nullptr, small.find(discs.back(), 0.0f, 0.0f, frame, rasterizer));
}
} // namespace
