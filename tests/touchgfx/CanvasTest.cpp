#include <touchgfx/lcd/DisplayBuffer.hpp>
#include <touchgfx/widgets/canvas/CanvasWidgetRenderer.hpp>
#include <touchgfx/widgets/canvas/Circle.hpp>
#include <touchgfx/widgets/canvas/Line.hpp>
#include <touchgfx/widgets/canvas/PainterRGB565.hpp>
#include <touchgfx/widgets/canvas/PainterRGB888.hpp>
#include <touchgfx/widgets/canvas/Shape.hpp>

#include <gtest/gtest.h>

#include "touchgfx/src/Rasterizer.hpp"

#include <math.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <vector>

using namespace touchgfx;

namespace
{
// Canvas widgets drawn alone (no parent) into a black 64 x 64 buffer in white; the green
// channel gives the coverage.
class CanvasTest : public ::testing::Test
{
protected:
    CanvasTest() : pixels(64 * 64, 0), white(0xFFFFFF) { DisplayBuffer::set(pixels.data(), 64, 64); }
    ~CanvasTest() override { DisplayBuffer::set(nullptr, 0, 0); }

    void draw(const Drawable& d)
    {
        std::fill(pixels.begin(), pixels.end(), 0);
        d.draw(Rect(0, 0, d.getWidth(), d.getHeight()));
    }
    /** Coverage 0..1 of pixel (x, y). */
    double cov(int x, int y) const { return ((pixels[y * 64 + x] >> 5) & 0x3F) / 63.0; }
    double total() const
    {
        double sum = 0;
        for (int y = 0; y < 64; ++y)
        {
            for (int x = 0; x < 64; ++x)
            {
                sum += cov(x, y);
            }
        }
        return sum;
    }

    std::vector<uint16_t> pixels;
    PainterRGB565 white;
};

TEST_F(CanvasTest, NothingWithoutPainter)
{
    Circle c;
    c.setPosition(0, 0, 64, 64);
    c.setCenter(32, 32);
    c.setRadius(10);
    draw(c);
    EXPECT_EQ(0.0, total());
}

TEST_F(CanvasTest, DiscOfRadius18FillsItsBox)
{
    Circle disc;
    disc.setPosition(0, 0, 36, 36);
    disc.setCenter(18, 18);
    disc.setRadius(18);
    disc.setPainter(white);
    draw(disc);
    EXPECT_NEAR(M_PI * 18 * 18, total(), 4.0);
    EXPECT_GT(cov(18, 0), 0.9);  // top row at the centre
    EXPECT_GT(cov(0, 17), 0.9);  // left column at the centre
    EXPECT_GT(cov(35, 18), 0.9); // right column
    EXPECT_EQ(0.0, cov(0, 0));          // corners stay empty
    EXPECT_EQ(0.0, cov(36, 18));        // nothing outside the box
    // Anti-aliased edge: a pixel cut by the circle is partly covered.
    const double edge = cov(5, 5);
    EXPECT_GT(edge, 0.05);
    EXPECT_LT(edge, 0.95);
}

TEST_F(CanvasTest, RingIsCentredOnTheRadius)
{
    Circle ring;
    ring.setPosition(0, 0, 64, 64);
    ring.setCenter(32, 32);
    ring.setRadius(20);
    ring.setLineWidth(2);
    ring.setPainter(white);
    draw(ring);
    // Along the vertical through the centre: covered for y in [11, 13) and [51, 53).
    EXPECT_EQ(0.0, cov(32, 10));
    EXPECT_GT(cov(31, 11), 0.9);
    EXPECT_GT(cov(31, 12), 0.9);
    EXPECT_EQ(0.0, cov(31, 14));
    EXPECT_EQ(0.0, cov(32, 32));
    EXPECT_NEAR(2 * M_PI * 20 * 2, total(), 3.0);
}

// A whole ring, its outline open to the test.
class OpenRing : public Circle
{
public:
    using Circle::buildOutline;
};

TEST(RingTest, PartsDrawnAloneMatchTheWholeAndTheOutlineFill)
{
    // Centres on a pixel edge, on a pixel centre and elsewhere; thin, thick and filled rings;
    // rings cut by their box and by the display's edge.
    const struct
    {
        float cx, cy, r, w;
        int16_t x, y, width, height;
    } cases[] = {{40, 40, 30, 2, 0, 0, 80, 80},        {40.5f, 39.5f, 30, 2, 0, 0, 80, 80}, {37.3f, 41.8f, 25.6f, 3.5f, 2, 1, 76, 78},
                 {40, 40, 12, 5, 0, 0, 80, 80},        {40, 40, 6, 14, 0, 0, 80, 80},       {40, 40, 36, 2, 10, 10, 60, 50},
                 {40, 40, 50, 2, -30, -12, 100, 100}, {40.5f, 40, 20, 1, 50, 45, 80, 80}};
    const int SIZE = 96;
    std::vector<uint16_t> pixels(SIZE * SIZE);
    // A pattern below, so that every blend shows.
    const auto background = [&]() {
        for (int i = 0; i < SIZE * SIZE; ++i)
        {
            pixels[i] = static_cast<uint16_t>(i * 2654435761u >> 9);
        }
    };
    DisplayBuffer::set(pixels.data(), SIZE, SIZE);
    PainterRGB565 painter(0x30C0F0, 200);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.cx << ", " << c.cy << " r " << c.r << " w " << c.w);
        OpenRing ring;
        ring.setPosition(c.x, c.y, c.width, c.height);
        ring.setCenter(c.cx, c.cy);
        ring.setRadius(c.r);
        ring.setLineWidth(c.w);
        ring.setPainter(painter);
        ring.setAlpha(230);
        const Rect box(0, 0, c.width, c.height);
        background();
        ring.draw(box);
        const std::vector<uint16_t> whole = pixels;

        for (int16_t part = 1; part < 40; part += 3)
        {
            const Rect piece(static_cast<int16_t>(part * 7 % 50 - 5), static_cast<int16_t>(part * 13 % 60 - 5), part, static_cast<int16_t>(41 - part));
            Rect abs = piece & box;
            abs.x = static_cast<int16_t>(abs.x + c.x);
            abs.y = static_cast<int16_t>(abs.y + c.y);
            background();
            const std::vector<uint16_t> below = pixels;
            ring.draw(piece);
            int differing = 0;
            for (int y = 0; y < SIZE; ++y)
            {
                for (int x = 0; x < SIZE; ++x)
                {
                    const int i = y * SIZE + x;
                    differing += pixels[i] != (abs.intersect(static_cast<int16_t>(x), static_cast<int16_t>(y)) ? whole[i] : below[i]) ? 1 : 0;
                }
            }
            EXPECT_EQ(0, differing) << "part " << piece.x << ", " << piece.y << ", " << piece.width << " x " << piece.height;
        }

        // Against the outline filled by the rasteriser: close everywhere, in white over black.
        PainterRGB565 white(0xFFFFFF);
        ring.setPainter(white);
        ring.setAlpha(255);
        std::fill(pixels.begin(), pixels.end(), 0);
        ring.draw(box);
        const std::vector<uint16_t> byDistance = pixels;
        Outline outline;
        ring.buildOutline(outline);
        std::fill(pixels.begin(), pixels.end(), 0);
        const Rect frame = ring.getAbsoluteRect() & Rect(0, 0, SIZE, SIZE);
        Rasterizer().fill(outline, static_cast<float>(c.x), static_cast<float>(c.y), frame, frame, white, 255);
        int worst = 0;
        for (int i = 0; i < SIZE * SIZE; ++i)
        {
            worst = std::max(worst, std::abs(((byDistance[i] >> 5) & 0x3F) - ((pixels[i] >> 5) & 0x3F)));
        }
        EXPECT_LE(worst, 8) << "of 63";
    }
    DisplayBuffer::set(nullptr, 0, 0);
}

// A painter of its own whose colour follows a state of its own.
class TintPainter : public PainterRGB565
{
public:
    int tint = 0;
    void paint(int x, int y, int count, const uint8_t* coverage, uint8_t widgetAlpha) const override
    {
        PainterRGB565 tinted(tint ? 0xFF4000 : 0x00C0FF);
        tinted.paint(x, y, count, coverage, widgetAlpha);
    }
    void paintSpan(int x, int y, int count, uint8_t coverage, uint8_t widgetAlpha) const override
    {
        AbstractPainter::paintSpan(x, y, count, coverage, widgetAlpha);
    }
};

TEST_F(CanvasTest, PainterStateChangedBetweenDrawsIsWhatShows)
{
    // Drawn over the same pixels again and again, then with the painter's state changed:
    // exactly what a painter in that state draws the first time.
    Shape<4> shape;
    const ShapePoint<float> points[4] = {{4, 3}, {58, 9}, {50, 60}, {7, 44}};
    shape.setShape(points);
    shape.setPosition(0, 0, 64, 64);
    TintPainter painter;
    painter.tint = 1;
    shape.setPainter(painter);
    draw(shape);
    const std::vector<uint16_t> expected = pixels;
    painter.tint = 0;
    for (int i = 0; i < 4; ++i)
    {
        draw(shape);
    }
    painter.tint = 1;
    draw(shape);
    int differing = 0;
    for (size_t i = 0; i < pixels.size(); ++i)
    {
        differing += pixels[i] != expected[i] ? 1 : 0;
    }
    EXPECT_EQ(0, differing);
}

TEST_F(CanvasTest, CircleFollowsEveryChangeOfItsParameters)
{
    // One circle changed step by step draws as a new circle set up the same way.
    Circle changed;
    changed.setPosition(0, 0, 64, 64);
    changed.setPainter(white);
    const std::function<void(Circle&)> steps[] = {
        [](Circle& c) { c.setCircle(30, 31, 12); },
        [](Circle& c) { c.setLineWidth(3); },
        [](Circle& c) { c.setArc(20, 200); },
        [](Circle& c) { c.setCapPrecision(10); },
        [](Circle& c) { c.setCenter(30.5f, 31); },
        [](Circle& c) { c.setRadius(14); },
        [](Circle& c) { c.setLineWidth(0); },
        [](Circle& c) { c.setArc(-90, 90); },
        [](Circle& c) { c.setArc(0, 360); },
        [](Circle& c) { c.setCapPrecision(0); },
    };
    std::vector<const std::function<void(Circle&)>*> done;
    for (const auto& step : steps)
    {
        step(changed);
        done.push_back(&step);
        draw(changed);
        const std::vector<uint16_t> drawnChanged = pixels;
        Circle fresh;
        fresh.setPosition(0, 0, 64, 64);
        fresh.setPainter(white);
        for (const auto* s : done)
        {
            (*s)(fresh);
        }
        draw(fresh);
        ASSERT_EQ(pixels, drawnChanged) << "after step " << done.size();
    }
}

TEST_F(CanvasTest, ArcsRunClockwiseFromTwelveWithRoundCaps)
{
    Circle arc;
    arc.setPosition(0, 0, 64, 64);
    arc.setCenter(32, 32);
    arc.setRadius(20);
    arc.setLineWidth(6);
    arc.setPainter(white);
    arc.setArc(0, 90); // 12 o'clock to 3 o'clock
    draw(arc);
    EXPECT_DOUBLE_EQ(1.0, cov(45, 17)); // upper right quadrant, on the ring
    EXPECT_EQ(0.0, cov(18, 17));        // upper left: not in the arc
    EXPECT_EQ(0.0, cov(45, 46));        // lower right: not in the arc
    const double noCaps = total();
    EXPECT_NEAR(2 * M_PI * 20 * 6 / 4, noCaps, 3.0);

    arc.setCapPrecision(18);
    draw(arc);
    // Two half discs of diameter 6 are added.
    EXPECT_NEAR(noCaps + M_PI * 9, total(), 2.0);
    EXPECT_GT(cov(29, 11), 0.5); // the cap before 12 o'clock

    // Negative angles and start > end (swapped).
    arc.setCapPrecision(0);
    arc.setArc(0, -90);
    draw(arc);
    EXPECT_DOUBLE_EQ(1.0, cov(18, 17)); // upper left now
    EXPECT_EQ(0.0, cov(45, 17));

    // |end - start| >= 360 is the full ring.
    arc.setArc(-226, 134);
    draw(arc);
    EXPECT_NEAR(2 * M_PI * 20 * 6, total(), 3.0);
}

TEST_F(CanvasTest, ZeroLengthArcIsADotWithCapsAndNothingWithout)
{
    Circle arc;
    arc.setPosition(0, 0, 64, 64);
    arc.setCenter(32, 32);
    arc.setRadius(20);
    arc.setLineWidth(6);
    arc.setPainter(white);
    arc.setArc(-90, -90);
    draw(arc);
    EXPECT_EQ(0.0, total());
    arc.setCapPrecision(18);
    draw(arc);
    EXPECT_NEAR(M_PI * 9, total(), 1.0);
    EXPECT_DOUBLE_EQ(1.0, cov(12, 31)); // dot at 9 o'clock, (12, 32)
    EXPECT_DOUBLE_EQ(1.0, cov(11, 32));
}

TEST_F(CanvasTest, LineEndingsAndZeroLength)
{
    Line line;
    line.setPosition(0, 0, 64, 64);
    line.setPainter(white);
    line.setLineWidth(4);
    line.setLine(10, 20, 50, 20);
    draw(line);
    EXPECT_DOUBLE_EQ(1.0, cov(10, 18));
    EXPECT_DOUBLE_EQ(1.0, cov(49, 21));
    EXPECT_EQ(0.0, cov(9, 20)); // butt: stops at the end point
    EXPECT_EQ(0.0, cov(50, 20));
    EXPECT_EQ(0.0, cov(30, 22));
    EXPECT_NEAR(160.0, total(), 1.0);

    line.setLineEndingStyle(Line::SQUARE_CAP_ENDING);
    draw(line);
    EXPECT_NEAR(160.0 + 16.0, total(), 1.0);
    EXPECT_DOUBLE_EQ(1.0, cov(8, 19));

    line.setLineEndingStyle(Line::ROUND_CAP_ENDING);
    draw(line);
    EXPECT_NEAR(160.0 + M_PI * 4, total(), 1.0);

    // Zero length: a dot for round ends (the progress bar at its minimum), nothing for butt.
    line.setLineWidth(7);
    line.setLine(10, 10, 10, 10);
    draw(line);
    EXPECT_NEAR(M_PI * 3.5 * 3.5, total(), 1.0);
    EXPECT_DOUBLE_EQ(1.0, cov(9, 9));
    line.setLineEndingStyle(1);
    EXPECT_EQ(Line::ROUND_CAP_ENDING, line.getLineEndingStyle());
    line.setLineEndingStyle(Line::BUTT_CAP_ENDING);
    draw(line);
    EXPECT_EQ(0.0, total());
}

TEST_F(CanvasTest, DiagonalLineIsAntiAliased)
{
    Line line;
    line.setPosition(0, 0, 64, 64);
    line.setPainter(white);
    line.setLineWidth(3);
    line.setLine(5, 5, 55, 40);
    draw(line);
    const double length = sqrt(50.0 * 50 + 35 * 35);
    EXPECT_NEAR(length * 3, total(), 1.5);
    int partial = 0;
    for (int y = 0; y < 64; ++y)
    {
        for (int x = 0; x < 64; ++x)
        {
            partial += cov(x, y) > 0.05 && cov(x, y) < 0.95;
        }
    }
    EXPECT_GT(partial, 50);
}

// The part of a line that is drawn again when it moves: every pixel it covers lies inside,
// and the part is no larger than those pixels need (one pixel of slack on each side).
TEST_F(CanvasTest, MinimalRectHoldsEveryPixelTheLineCovers)
{
    struct Case
    {
        const char* name;
        Rect widget;
        float x1, y1, x2, y2, width;
        Line::LineEndingStyle style;
    };
    const Case cases[] = {
        {"horizontal, butt", Rect(0, 0, 64, 64), 10, 20, 50, 20, 4, Line::BUTT_CAP_ENDING},
        {"horizontal, square ends", Rect(0, 0, 64, 64), 10, 20, 50, 20, 4, Line::SQUARE_CAP_ENDING},
        {"diagonal, round ends", Rect(0, 0, 64, 64), 5, 5, 55, 40, 3, Line::ROUND_CAP_ENDING},
        {"steep, between pixels", Rect(0, 0, 64, 64), 10.3f, 12.7f, 14.6f, 50.2f, 3, Line::BUTT_CAP_ENDING},
        {"dot", Rect(0, 0, 64, 64), 10, 10, 10, 10, 7, Line::ROUND_CAP_ENDING},
        {"beyond the widget", Rect(0, 0, 64, 64), -10, 30, 80, 34, 3, Line::BUTT_CAP_ENDING},
        {"widget not at the origin", Rect(8, 4, 40, 50), 15, 40, 30, 20, 3, Line::BUTT_CAP_ENDING},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Line line;
        line.setPosition(c.widget.x, c.widget.y, c.widget.width, c.widget.height);
        line.setPainter(white);
        line.setLineWidth(c.width);
        line.setLineEndingStyle(c.style);
        line.setLine(c.x1, c.y1, c.x2, c.y2);
        draw(line);
        Rect drawn;
        for (int y = 0; y < 64; ++y)
        {
            for (int x = 0; x < 64; ++x)
            {
                if (pixels[y * 64 + x] != 0)
                {
                    drawn.expandToFit(Rect(static_cast<int16_t>(x - c.widget.x), static_cast<int16_t>(y - c.widget.y), 1, 1));
                }
            }
        }
        ASSERT_FALSE(drawn.isEmpty());
        const Rect minimal = line.getMinimalRect();
        EXPECT_EQ(drawn, drawn & minimal) << "drawn (" << drawn.x << ", " << drawn.y << ", " << drawn.width << " x "
                                          << drawn.height << "), minimal (" << minimal.x << ", " << minimal.y << ", "
                                          << minimal.width << " x " << minimal.height << ")";
        EXPECT_LE(drawn.x - 1, minimal.x);
        EXPECT_LE(drawn.y - 1, minimal.y);
        EXPECT_GE(drawn.right() + 1, minimal.right());
        EXPECT_GE(drawn.bottom() + 1, minimal.bottom());
    }

    // A line that draws nothing has no part to draw again.
    Line bare;
    bare.setPosition(0, 0, 64, 64);
    bare.setLine(10, 10, 10, 10);
    EXPECT_TRUE(bare.getMinimalRect().isEmpty());
    bare.setLine(100, 100, 120, 110);
    EXPECT_TRUE(bare.getMinimalRect().isEmpty());
}

TEST_F(CanvasTest, ShapeRotatesClockwiseAboutItsOrigin)
{
    // The needle: narrow end at -x.
    const ShapePoint<float> points[4] = {{-14, -1}, {14, -6}, {14, 6}, {-14, 1}};
    Shape<4> needle;
    needle.setShape(points);
    needle.setOrigin(14, 14);
    needle.setPosition(0, 0, 28, 28);
    needle.setPainter(white);
    draw(needle);
    EXPECT_DOUBLE_EQ(1.0, cov(25, 14)); // wide end on the right
    EXPECT_EQ(0.0, cov(25, 21));
    EXPECT_NEAR(28 * 7, total(), 1.0);

    needle.setAngle(90); // wide end down
    draw(needle);
    EXPECT_DOUBLE_EQ(1.0, cov(13, 25));
    EXPECT_EQ(0.0, cov(25, 14));

    needle.setAngle(-90); // wide end up
    draw(needle);
    EXPECT_DOUBLE_EQ(1.0, cov(13, 2));
    EXPECT_EQ(0.0, cov(20, 25));

    // Every change takes effect at the next draw; corners can be set one by one.
    needle.setAngle(0);
    needle.setCorner(0, -14, -6);
    needle.setCorner(3, -14, 6);
    draw(needle);
    EXPECT_NEAR(28 * 12, total(), 1.0);
}

TEST_F(CanvasTest, ConcaveShapeWithScale)
{
    const ShapePoint<float> arrow[7] = {{-5, 6}, {-5, 4}, {-1, -8}, {0, -8}, {5, 4}, {5, 6}, {0, 1}};
    Shape<7> shape;
    shape.setShape(arrow);
    shape.setOrigin(16, 16);
    shape.setPosition(0, 0, 40, 40);
    shape.setPainter(white);
    draw(shape);
    const double unscaled = total();
    shape.setScale(2);
    draw(shape);
    EXPECT_NEAR(4 * unscaled, total(), 2.0);
    EXPECT_DOUBLE_EQ(1.0, cov(12, 12)); // body of the arrow
    EXPECT_EQ(0.0, cov(16, 22));        // inside the notch: outside the shape
}

TEST_F(CanvasTest, AlphaIsCoverageTimesPainterTimesWidget)
{
    Circle disc;
    disc.setPosition(0, 0, 64, 64);
    disc.setCenter(32, 32);
    disc.setRadius(10);
    disc.setPainter(white);
    disc.setAlpha(175);
    draw(disc);
    // Full coverage: white at 175 over black.
    EXPECT_EQ(DisplayBuffer::toRGB565(175, 175, 175), pixels[32 * 64 + 32]);
    white.setAlpha(128);
    draw(disc);
    // (175 * 128 + 127) / 255 = 88
    EXPECT_EQ(DisplayBuffer::toRGB565(88, 88, 88), pixels[32 * 64 + 32]);
    disc.setAlpha(0);
    draw(disc);
    EXPECT_EQ(0.0, total());

    PainterRGB888 other(0x00FF00, 255);
    EXPECT_EQ(0x00FF00u, static_cast<uint32_t>(other.getColor()));
}

TEST_F(CanvasTest, ClippedToTheWidgetAndTheInvalidatedArea)
{
    Circle disc;
    disc.setPosition(10, 10, 20, 20); // the disc is larger than the widget
    disc.setCenter(10, 10);
    disc.setRadius(15);
    disc.setPainter(white);
    std::fill(pixels.begin(), pixels.end(), 0);
    disc.draw(Rect(0, 0, 10, 20)); // left half only
    EXPECT_DOUBLE_EQ(1.0, cov(15, 20));
    EXPECT_EQ(0.0, cov(25, 20));
    EXPECT_EQ(0.0, cov(9, 20));
    EXPECT_EQ(0.0, cov(15, 9));
}

TEST(PainterTest, CoverageRunsAndSpansBlendByTheDisplayRule)
{
    // Every coverage, over a spread of colours below, at several painter and widget alphas,
    // clipped at both ends of the row.
    std::vector<uint8_t> coverage(256);
    for (int i = 0; i < 256; ++i)
    {
        coverage[i] = static_cast<uint8_t>(i);
    }
    const uint16_t below[] = {0x0000, 0xFFFF, 0xF800, 0x07E0, 0x001F, 0x8410, 0xA5C3};
    const uint8_t alphas[] = {255, 254, 128, 1, 0};
    PainterRGB565 painter(0x4080C0);
    std::vector<uint16_t> row(240);
    DisplayBuffer::set(row.data(), 240, 1);
    for (uint16_t d : below)
    {
        for (uint8_t painterAlpha : alphas)
        {
            for (uint8_t widgetAlpha : alphas)
            {
                painter.setAlpha(painterAlpha);
                std::fill(row.begin(), row.end(), d);
                // Runs of every length from 1 to 19 one after the other, then the rest in one.
                int x0 = -10;
                for (int n = 1; n < 20; ++n)
                {
                    painter.paint(x0, 0, n, coverage.data() + x0 + 10, widgetAlpha);
                    x0 += n;
                }
                painter.paint(x0, 0, 246 - x0, coverage.data() + x0 + 10, widgetAlpha);
                const unsigned a = DisplayBuffer::mulAlpha(painterAlpha, widgetAlpha);
                for (int x = 0; x < 240; ++x)
                {
                    uint16_t expected = d;
                    DisplayBuffer::blend(expected, 0x40, 0x80, 0xC0, DisplayBuffer::mulAlpha(coverage[x + 10], a));
                    ASSERT_EQ(expected, row[x]) << "x " << x << " alpha " << int(painterAlpha) << "/" << int(widgetAlpha);
                }
                std::fill(row.begin(), row.end(), d);
                painter.paintSpan(-10, 0, 256, 77, widgetAlpha);
                uint16_t expected = d;
                DisplayBuffer::blend(expected, 0x40, 0x80, 0xC0, DisplayBuffer::mulAlpha(77, a));
                EXPECT_EQ(std::vector<uint16_t>(240, expected), row);
            }
        }
    }
    painter.paint(0, 1, 256, coverage.data(), 255); // below the display: nothing
    DisplayBuffer::set(nullptr, 0, 0);
}

TEST(CanvasWidgetRendererTest, BufferIsAcceptedAndNotNeeded)
{
    static uint8_t buffer[16];
    CanvasWidgetRenderer::setupBuffer(buffer, sizeof(buffer));
    EXPECT_TRUE(CanvasWidgetRenderer::hasBuffer());
    EXPECT_EQ(16u, CanvasWidgetRenderer::getBufferSize());
    CanvasWidgetRenderer::resetBuffer();
}
} // namespace
